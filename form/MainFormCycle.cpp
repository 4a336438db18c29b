// The exercise form's one-second task cycle: the dispatcher and the states that open and close
// a training.
#include "controls/InfoPanel.h"
#include "controls/TLInfo.h"
#include "controls/UntControlPanel.h"
#include "form/MainForm.h"
#include "form/detail/MainFormConstants.h"
#include "form/detail/TaskCycle.h"
#include "platform/TDateTime.h"
#include "platform/TPanel.h"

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
    // Leaving tsEnding keeps a further tick from calling Close() again.
    Scenario.Task.State = tsTyping;
    Close();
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
