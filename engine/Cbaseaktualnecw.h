#pragma once

#include "platform/AnsiString.h"
#include "platform/TDateTime.h"

// The state every exercise module keeps for the task on screen: the task state of the exercise
// form's one-second state machine with its countdown, the flags and counters of the answer, the
// task's own clock and the message saved while paused. The form reads and writes the fields.
class CBaseAktualneCw {
public:
    CBaseAktualneCw();

    // Counters, flags and the saved state to 0, the pause time to 0, StartTime to the steady
    // clock's reading now, the saved text empty.
    void reset();

    void setText(const AnsiString& text) { SavedText = text; }
    AnsiString GetText() const { return SavedText; }
    void addPauseTime(TDateTime span) { PauseTime = PauseTime + span; }

    TDateTime GetStart() const { return StartTime; }
    void SetStart(TDateTime start) { StartTime = start; }
    TDateTime GetPause() const { return PauseTime; }
    int GetAttempts() const { return Attempts; }
    void CountAttempt() { ++Attempts; }
    void AddFadeStep(int steps) { FadeSteps += steps; }
    int GetFadeSteps() const { return FadeSteps; }

    int State { 0 }; // The task-state code of the exercise form's state machine.
    int TimedOut { 0 }; // The reaction time of the task ran out.
    int Countdown { 0 }; // Timer ticks left in the current state.
    int Pauses { 0 };
    int SavedState { 0 }; // State and countdown saved while paused.
    int SavedCountdown { 0 };
    bool IsCorrect { false };
    int Attempts { 0 }; // Checks of the answer.
    int FadeSteps { 0 }; // Steps by which the dial has been drained after a time-out.
    // On the steady clock (SteadyNow): the answer time and the reaction deadline are measured
    // against it, so neither midnight nor a clock change moves them.
    TDateTime StartTime {};
    TDateTime PauseTime {}; // Pause time during the task, a fraction of a day.
    AnsiString SavedText; // The message shown when the pause began.
};
