#pragma once

// What the exercise form's task-cycle, check and input files share: the feedback sounds and the
// counting of a state's ticks.

// Sound entries of the data file.
inline constexpr const char* kSoundMinalCzas = "minął czas.wav";
inline constexpr const char* kSoundPrawidlowe = "prawidłowe wykonanie.wav";
inline constexpr const char* kSoundPoprawic = "proszę poprawić.wav";
inline constexpr const char* kSoundDobrze = "_ping_dobrze.wav";
inline constexpr const char* kSoundZle = "_ping_zle.wav";

inline constexpr double kTickDays = 1.0 / 86400.0; // One tick of the task cycle, in days.
// The period of TimerOpoznienie as the arrow keys' guard; a time-out's drain runs it faster.
inline constexpr unsigned kArrowGuardMs = 200;

// Countdowns of the states, in ticks before the division by the pace.
inline constexpr int kMessageTicks = 7; // Level messages, the training-over and closing messages.
inline constexpr int kFeedbackTicks = 3;
inline constexpr int kCorrectionTicks = 2;
inline constexpr int kTimeOutTicks = 2;
inline constexpr int kRightAnswerTicks = 5; // The answer shown after a right one or a time-out.
inline constexpr int kShownAnswerTicks = 6; // The answer shown when no correction is left.

// Counts one tick off a state's countdown; true when the state's time is up, which a state
// entered with n reaches at its (n + 1)-th tick.
inline bool CountDownExpired(int& countdown)
{
    return --countdown < 0;
}
