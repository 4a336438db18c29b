// The exercise form's one-second task cycle: the dispatcher and every state's handler, from the
// training's opening to its close: typing with its reaction time, the check and its feedback, the
// time-out and the dial drain, correction, the answer shown, the transition with its level
// message, the training time running out, the pause, and the recording of an answer.
#include "controls/InfoPanel.h"
#include "controls/TLInfo.h"
#include "controls/UntControlPanel.h"
#include "engine/Mytime.h"
#include "form/MainForm.h"
#include "form/detail/MainFormConstants.h"
#include "form/detail/TaskCycle.h"
#include "platform/Sound.h"
#include "platform/TDateTime.h"
#include "platform/TFont.h"
#include "platform/TPanel.h"
#include "platform/TTimer.h"

#include <cmath>

namespace {

constexpr unsigned kDrainIntervalMs = 15;
constexpr int kDrainSteps = 50;
constexpr float kDrainStep = 0.02f;
constexpr int kMinutesShown = 60; // The strip counts down from at most an hour.
constexpr int kSecondsPerMinute = 60;

// Times are compared in whole milliseconds, so that a tick exactly on a limit is not past it.
long long MsOf(TDateTime value)
{
    return std::llround(static_cast<double>(value) * 86400000.0);
}

} // namespace

// Runs the exercise as a state machine on a timer: each tick looks at Scenario.Task.State and
// calls the handler for that state, and a handler moves the exercise on by writing another state
// for a later tick. Waiting is done through Scenario.Task.Countdown, so a state that waits needs
// both values set. States without a case here, such as tsDemo, let the tick pass unused.
void TMirvelMainForm::TimerSecTimer(TObject*)
{
    // A tick that was due when the training closed finds its controls gone.
    if (!Visible() || !ControlStrip)
        return;
    switch (Scenario.Task.State) {
    case tsTyping:
        tickTyping();
        break;
    case tsPaused:
        Scenario.addPauseTime(kTickDays, Scenario.Task);
        break;
    case tsDetectionFeedback:
        tickDetectionFeedback();
        break;
    case tsAnalysisFeedback:
        tickAnalysisFeedback();
        break;
    case tsTransition:
        tickTransition();
        break;
    case tsCheck:
        tickCheck();
        break;
    case tsAnswerShown:
        tickAnswerShown();
        break;
    case tsTimeOut:
        tickTimeOut();
        break;
    case tsEnding:
        tickEnding();
        break;
    case tsCorrection:
        tickCorrection();
        break;
    case tsIntro:
        tickIntro();
        break;
    case tsTrainingOverClose:
        tickTrainingOverClose();
        break;
    case tsTrainingOver:
        tickTrainingOver();
        break;
    case tsLevelMessage:
        tickLevelMessage();
        break;
    default:
        break;
    }
}

void TMirvelMainForm::tickIntro()
{
    if (PSummary && PSummary->Visible())
        PSummary->Hide();
    PCenter->Hide();
    if (ControlStrip)
        ControlStrip->showResult(kNoBanner);
    if (!CountDownExpired(Scenario.Task.Countdown))
        return;
    // Set before the call, because showNextTask can end in another state, such as tsEnding, and
    // that one has to last.
    Scenario.Task.State = tsTyping;
    PCenter->Show();
    showNextTask();
}

void TMirvelMainForm::tickEnding()
{
    PCenter->Hide();
    if (!CountDownExpired(Scenario.Task.Countdown))
        return;
    Scenario.Task.State = tsTyping;
    closeFromCycle();
}

// Leaves tsTransition behind with a countdown of n scaled by perTempo. A caller that wants another
// follow-up overwrites the state afterwards, as Escape does with tsEnding.
void TMirvelMainForm::showTransition(AnsiString text, int n)
{
    PCenter->Hide();
    LMessage->SetCaption(text);
    if (ControlStrip)
        ControlStrip->showResult(kNoBanner);
    Scenario.Task.State = tsTransition;
    Scenario.Task.Countdown = perTempo(n);
}

bool TMirvelMainForm::trainingTimeOver() const
{
    const TDateTime elapsed = SteadyNow() - Scenario.SessionStartTime - Scenario.PauseTotal;
    return MsOf(elapsed)
        > MsOf(SecondsToTime(Scenario.Properties.CzasTreningu * kSecondsPerMinute));
}

TDateTime TMirvelMainForm::trainingLimit() const
{
    const int minutes = std::min(Scenario.Properties.CzasTreningu, kMinutesShown);
    return SecondsToTime(minutes * kSecondsPerMinute);
}

void TMirvelMainForm::showBanner(int code)
{
    ControlStrip->showResult(Scenario.Properties.InformacjaWzrokowa ? code : kNoBanner);
}

void TMirvelMainForm::playFeedbackSound(const char* name)
{
    if (Scenario.Properties.InformacjaSluchowa)
        Scenario.DataFile.playSound(name, SND_ASYNC, false);
}

void TMirvelMainForm::showMessageText(const AnsiString& text)
{
    LMessage->Font()->SetSize(messageFontSize());
    LMessage->SetTop(ClientHeight() / 3);
    LMessage->SetCaption(text);
}

void TMirvelMainForm::tickTyping()
{
    CThisCwiczenie& task = Scenario.Task;
    const CThisProperties& settings = Scenario.Properties;
    const TDateTime now = SteadyNow();
    // Once the training time is over the reaction time stops: the end waits for the check.
    if (!trainingTimeOver()) {
        const TDateTime deadline
            = task.StartTime + SecondsToTime(settings.CzasReakcji) + task.PauseTime;
        const int elapsed = SecondsOf(now - task.StartTime - task.PauseTime);
        const float left = settings.CzasReakcji > 0
            ? static_cast<float>(1.0 - static_cast<double>(elapsed) / settings.CzasReakcji)
            : 0.0f;
        ControlStrip->setClockProportion(left);
        if (MsOf(deadline) < MsOf(now)) {
            task.TimedOut = 1;
            startTimeOut();
        }
    }

    int correct = 0;
    int incorrect = 0;
    Scenario.countAnswers(correct, incorrect);
    const TDateTime worked = now - SessionStart - task.PauseTime;
    const int level
        = (settings.Poziomy ? settings.Poziom : Scenario.localLevel(settings.Poziom)) + 1;
    AnsiString text;
    ControlStrip->setInfoText(2, TimeToStr(worked));
    ControlStrip->setInfoText(3, TimeLeftText(trainingLimit(), worked));
    ControlStrip->setInfoText(4, intToText(level, text));
    ControlStrip->setInfoText(7, text);
    ControlStrip->setInfoText(5, intToText(correct, text));
    ControlStrip->setInfoText(6, intToText(incorrect, text));
}

void TMirvelMainForm::startTimeOut()
{
    Scenario.Task.State = tsTimeOut;
    Scenario.Task.Countdown = kTimeOutTicks;
    FadeValue = 1.0f;
    LMessage->SetCaption("");
    TimerOpoznienie->SetInterval(kDrainIntervalMs);
    TimerOpoznienie->SetEnabled(true);
}

void TMirvelMainForm::TimerOpoznienieTimer(TObject*)
{
    if (!Visible() || !ControlStrip)
        return;
    CThisCwiczenie& task = Scenario.Task;
    // Outside a time-out the timer is the arrow guard: its one tick ends the guard.
    bool stop = true;
    if (task.State == tsTimeOut) {
        task.AddFadeStep(1);
        if (task.GetFadeSteps() <= kDrainSteps) {
            FadeValue -= kDrainStep;
            ControlStrip->setClockProportion(FadeValue);
            stop = false;
        } else {
            ControlStrip->setClockProportion(0.0f);
        }
    }
    if (stop) {
        TimerOpoznienie->SetEnabled(false);
        TimerOpoznienie->SetInterval(kArrowGuardMs);
    }
}

void TMirvelMainForm::tickTimeOut()
{
    CThisCwiczenie& task = Scenario.Task;
    if (task.Countdown == kTimeOutTicks)
        playFeedbackSound(kSoundMinalCzas);
    // The message time does not count against the answer.
    task.addPauseTime(kTickDays);
    if (!CountDownExpired(task.Countdown)) {
        showMessageText("MINĄŁ CZAS");
        showBanner(kBannerMinalCzas);
        return;
    }
    PCenter->Show();
    TimerOpoznienie->SetEnabled(false);
    TimerOpoznienie->SetInterval(kArrowGuardMs);
    showAnswer(kRightAnswerTicks);
    showBanner(kBannerPrawidlowe);
    playFeedbackSound(kSoundPrawidlowe);
}

void TMirvelMainForm::tickAnswerShown()
{
    if (!CountDownExpired(Scenario.Task.Countdown))
        return;
    showTransition("", 0);
    ControlStrip->hideResult();
}

void TMirvelMainForm::tickTransition()
{
    CThisCwiczenie& task = Scenario.Task;
    PCenter->Hide();
    if (!CountDownExpired(task.Countdown))
        return;
    task.State = tsTyping;
    PCenter->Show();
    if (trainingTimeOver()) {
        // The task on screen is dropped: it was answered after the time ran out.
        PCenter->Hide();
        LMessage->SetCaption("MINĄŁ CZAS TRENINGU");
        ControlStrip->showResult(kNoBanner);
        task.Countdown = perTempo(kMessageTicks);
        task.State = tsTrainingOverClose;
        InputBlocked = true;
        return;
    }
    const char verdict = Scenario.Verdict;
    if (Scenario.Properties.InformacjaZmianyPoziomu && verdict != 0) {
        PCenter->Hide();
        task.Countdown = perTempo(kMessageTicks);
        task.State = tsLevelMessage;
        switch (verdict) {
        case 'C':
            showMessageText("Proszę poćwiczyć podobne zadania.");
            break;
        case 'N':
            showMessageText("Następne zadania będą trudniejsze.");
            break;
        case 'P':
            showMessageText("Następne zadania będą łatwiejsze.");
            break;
        default:
            break;
        }
        Scenario.Verdict = 0;
        return;
    }
    nextTask();
}

void TMirvelMainForm::tickLevelMessage()
{
    CThisCwiczenie& task = Scenario.Task;
    task.addPauseTime(kTickDays);
    PCenter->Hide();
    if (!CountDownExpired(task.Countdown))
        return;
    task.State = tsTyping;
    PCenter->Show();
    nextTask();
}

void TMirvelMainForm::tickCorrection()
{
    CThisCwiczenie& task = Scenario.Task;
    if (task.Countdown == kCorrectionTicks)
        playFeedbackSound(kSoundPoprawic);
    if (!CountDownExpired(task.Countdown))
        return;
    ControlStrip->setClockProportion(1.0f);
    // The reaction time starts again in full; the answer time is measured from here too.
    task.StartTime = SteadyNow() - task.PauseTime;
    task.State = tsTyping;
    PCenter->Show();
    ControlStrip->restoreControls(true);
    placeKeyboard();
}

void TMirvelMainForm::tickTrainingOver()
{
    CThisCwiczenie& task = Scenario.Task;
    if (!CountDownExpired(task.Countdown))
        return;
    PCenter->Hide();
    LMessage->SetCaption("MINĄŁ CZAS TRENINGU");
    ControlStrip->showResult(kNoBanner);
    task.Countdown = perTempo(kMessageTicks);
    task.State = tsTrainingOverClose;
}

void TMirvelMainForm::tickTrainingOverClose()
{
    PCenter->Hide();
    if (!CountDownExpired(Scenario.Task.Countdown))
        return;
    closeFromCycle();
}

void TMirvelMainForm::togglePause()
{
    CThisCwiczenie& task = Scenario.Task;
    if (task.State == tsPaused) {
        PSummary->Hide();
        task.State = task.SavedState;
        task.Countdown = task.SavedCountdown;
        LMessage->SetCaption(task.GetText());
        if (task.State != tsTransition)
            PCenter->Show();
        ControlStrip->restoreControls(false);
        return;
    }
    if (task.State != tsTyping)
        return;
    TRN_RESULTS summary = Scenario.currentSummary();
    summary.LevelStart = StartLevel;
    PSummary->showResults(summary, trainingLimit());
    PSummary->BringToFront();
    ++task.Pauses;
    task.SavedState = task.State;
    task.SavedCountdown = task.Countdown;
    task.State = tsPaused;
    task.setText(LMessage->Caption());
    PCenter->Hide();
    showMessageText("PAUZA");
    ControlStrip->showResult(kNoBanner);
}

void TMirvelMainForm::nextTask()
{
    recordResult();
    showNextTask();
}

void TMirvelMainForm::recordResult()
{
    const CThisCwiczenie& task = Scenario.Task;
    CWyniki answer;
    answer.Pauses = task.Pauses;
    answer.Corrections = std::min(task.Attempts, Scenario.Properties.LiczbaPoprawek);
    answer.PauseTime = task.PauseTime;
    answer.AnswerTime = SteadyNow() - task.StartTime - task.PauseTime;
    // A quicker answer counts as one second.
    if (MsOf(answer.AnswerTime) < 0 || SecondsOf(answer.AnswerTime) <= 0)
        answer.AnswerTime = SecondsToTime(1);
    answer.IsCorrect = task.IsCorrect;
    answer.TimeExp = task.TimedOut;
    answer.Level = Scenario.Properties.Poziom + 1;
    Scenario.addResult(answer);
}

void TMirvelMainForm::tickCheck()
{
    CThisCwiczenie& task = Scenario.Task;
    if (!CountDownExpired(task.Countdown))
        return;
    task.IsCorrect = allWordsRight();
    if (Scenario.Properties.Detekcja)
        evaluateDetection();
    if (Scenario.Properties.Analiza)
        evaluateAnalysis();
}

void TMirvelMainForm::tickDetectionFeedback()
{
    if (!CountDownExpired(Scenario.Task.Countdown))
        return;
    endFeedback();
}

void TMirvelMainForm::tickAnalysisFeedback()
{
    if (!CountDownExpired(Scenario.Task.Countdown))
        return;
    clearWrongLetters();
    endFeedback();
}
