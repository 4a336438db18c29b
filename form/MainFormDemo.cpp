// The exercise form's demonstration, which solves task after task through the on-screen
// keyboard as a user would, and its information box about the task on screen.
#include "controls/Kbdpanel.h"
#include "controls/UntControlPanel.h"
#include "engine/Cthisproperties.h"
#include "form/MainForm.h"
#include "form/detail/MainFormConstants.h"
#include "form/detail/TaskCycle.h"
#include "platform/Dialogs.h"
#include "platform/Keys.h"
#include "platform/SysUtils.h"
#include "platform/TPanel.h"
#include "platform/TTimer.h"

#include <algorithm>

namespace {

constexpr unsigned kFirstStepMs = 20;
// One step per interval: the full keyboard is walked fastest, the few keys of the vowels slowest.
constexpr unsigned kLettersStepMs = 40;
constexpr unsigned kScrambleStepMs = 100;
constexpr unsigned kVowelsStepMs = 150;
constexpr unsigned kSolvedPauseMs = 2000; // A solved task stays this long before the next one.
constexpr float kPulseStep = 0.02f; // The strip's dial breathes while the demonstration runs.

// The statistics rows of the strip the demonstration fills.
constexpr int kRowLetter = 2;
constexpr int kRowPresses = 3;
constexpr int kRowLevel = 4;
constexpr int kRowTasks = 5;
constexpr int kRowLevelTasks = 6;
constexpr int kRowLevelNumber = 7;

// Whether a shown key of the keyboard carries the lower-case letter.
bool Offers(const TKbdPanel& keyboard, const AnsiString& letter)
{
    const KbdLayout& layout = keyboard.Layout;
    for (int slot = 0; slot < kKbdSlotCount; ++slot) {
        if (layout.isShown(slot) && AnsiLowerCase(AnsiString(layout.SlotLetters[slot])) == letter)
            return true;
    }
    return false;
}

} // namespace

void TMirvelMainForm::startDemo()
{
    CThisProperties& settings = Scenario.Properties;
    TimerTics->SetInterval(kFirstStepMs);
    TimerTics->SetEnabled(true);
    // Until the first step shows a task, the task cycle must not show one of its own.
    TimerSec->SetEnabled(false);
    DemoStep = dsNextTask;
    Scenario.Task.State = tsDemo;
    DemoPulseRising = true;
    if (settings.Litery || settings.Samogloski || settings.Rozsypanka)
        return;

    // The demonstration types on the full keyboard, for the rest of this training.
    settings.Litery = true;
    settings.Samogloski = false;
    settings.Rozsypanka = false;
    freeKeyboard();
    FormResize(this);
    clearTaskView();
}

void TMirvelMainForm::TimerTicsTimer(TObject*)
{
    // A tick that was due when the training closed finds its controls gone.
    if (!Visible() || !ControlStrip)
        return;
    ControlStrip->setClockProportion(1.0f - DemoPulse);
    DemoPulse += DemoPulseRising ? kPulseStep : -kPulseStep;
    if (DemoPulseRising && DemoPulse >= 1.0f)
        DemoPulseRising = false;
    else if (!DemoPulseRising && DemoPulse <= 0.0f)
        DemoPulseRising = true;

    switch (DemoStep) {
    case dsStop:
        demoStop();
        break;
    case dsNextTask:
        demoNextTask();
        break;
    case dsPickLetter:
        demoPickLetter();
        break;
    case dsActivate:
        demoActivate();
        break;
    case dsSeek:
        demoSeek();
        break;
    case dsRight:
        demoRight();
        break;
    case dsDown:
        demoDown();
        break;
    case dsPress:
        demoPress();
        break;
    default:
        break;
    }
}

void TMirvelMainForm::demoStop()
{
    TimerTics->SetEnabled(false);
    // A closing training has stopped its task cycle for good: Close() only asked the modal
    // loop to close the form, and another tick must not start the cycle again.
    if (ModalResult() == mrNone)
        TimerSec->SetEnabled(true);
    // Stopped before its first task: the task on screen is the user's again.
    if (Scenario.Task.State == tsDemo)
        Scenario.Task.State = tsTyping;
}

void TMirvelMainForm::demoNextTask()
{
    const CThisProperties& settings = Scenario.Properties;
    DemoStep = dsPickLetter;
    TimerTics->SetInterval(settings.Litery ? kLettersStepMs
            : settings.Rozsypanka          ? kScrambleStepMs
                                           : kVowelsStepMs);
    TimerSec->SetEnabled(true);
    const bool shown = showNextTask();
    // The closing message counts down on the task cycle.
    if (Scenario.Task.State != tsEnding)
        TimerSec->SetEnabled(false);
    if (!shown)
        return;
    if (settings.Poziom != DemoLevel)
        DemoLevelTasks = 0;
    DemoLevel = settings.Poziom;
    ++DemoTasks;
    ++DemoLevelTasks;
    ControlStrip->setInfoText(kRowLevel, IntToStr(DemoLevel + 1));
    ControlStrip->setInfoText(kRowTasks, IntToStr(DemoTasks));
    ControlStrip->setInfoText(kRowLevelTasks, IntToStr(DemoLevelTasks));
    ControlStrip->setInfoText(kRowLevelNumber, IntToStr(DemoLevel + 1));
}

void TMirvelMainForm::demoAfterResize()
{
    // A resize is neither a key nor a click: the demonstration goes on. Nothing changes when its
    // next step shows a task anyway, or when a key has just stopped it.
    if (!TimerTics->Enabled() || DemoStep == dsStop || DemoStep == dsNextTask)
        return;
    DemoStep = dsNextTask;
    // The intro shows as long as a solved task does: a window dragged through many sizes drops
    // one task every pause, not one every step.
    TimerTics->SetEnabled(false);
    TimerTics->SetInterval(kSolvedPauseMs);
    TimerTics->SetEnabled(true);
}

void TMirvelMainForm::demoPickLetter()
{
    CThisCwiczenie& task = Scenario.Task;
    DemoStep = dsActivate;
    DemoLetter = AnsiLowerCase(task.getLetter(task.CurrentLetter, task.getCurrentWord()));
    ControlStrip->setInfoText(kRowLetter, DemoLetter);
    DemoRowWrapped = false;
    // A task with nothing left to type (a verb without letters, or every letter given) is
    // solved as it stands; the seek would never find an empty letter.
    if (allWordsRight()) {
        finishDemoTask();
        return;
    }
    // A letter the keyboard does not offer is typed straight into its cell.
    if (Keyboard && !Offers(*Keyboard, DemoLetter))
        DemoStep = dsPress;
}

void TMirvelMainForm::demoActivate()
{
    CThisCwiczenie& task = Scenario.Task;
    DemoStep = dsSeek;
    if (Scenario.Properties.Klawiatura == 0)
        return;
    if (Keyboard)
        task.KbdMode = true;
    if (task.KbdMode && Keyboard) {
        Keyboard->activate();
        Keyboard->resetSelection();
    }
}

void TMirvelMainForm::demoSeek()
{
    const CThisProperties& settings = Scenario.Properties;
    // Without a keyboard there is nothing to seek on: the task goes back to the user.
    if (!Keyboard) {
        DemoStep = dsStop;
        return;
    }
    const AnsiString key = AnsiLowerCase(Keyboard->getCurrentKeyText());
    // The key seen before is compared as it was when this step began.
    const bool moved = key != DemoLastKey;
    if (key == DemoLetter) {
        DemoStep = dsPress;
    } else if (moved) {
        DemoStep = dsRight;
    } else if (settings.Rozsypanka) {
        // The selection stopped at the end of the row.
        DemoStep = dsSeek;
        DemoLastKey = "";
    } else if (!DemoRowWrapped && settings.Litery) {
        DemoStep = dsDown;
        DemoRowWrapped = true;
    } else {
        DemoStep = dsSeek;
        Keyboard->resetSelection();
        DemoLastKey = "";
    }
    if (moved)
        DemoLastKey = key;
}

void TMirvelMainForm::demoRight()
{
    DemoStep = dsSeek;
    if (inKeyboardMode()) {
        WORD right = VK_RIGHT;
        Keyboard->keyDown(this, right, {});
        Keyboard->activate();
    }
}

void TMirvelMainForm::demoDown()
{
    DemoStep = dsSeek;
    if (inKeyboardMode()) {
        Keyboard->resetSelection();
        WORD down = VK_DOWN;
        Keyboard->keyDown(this, down, {});
        Keyboard->activate();
    }
}

void TMirvelMainForm::demoPress()
{
    DemoStep = dsPickLetter;
    if (Keyboard && !Offers(*Keyboard, DemoLetter)) {
        enterLetter(DemoLetter);
    } else if (inKeyboardMode()) {
        // The keyboard clicks its press notifier: the letter goes into the cursor cell.
        WORD insert = VK_INSERT;
        Keyboard->keyDown(this, insert, {});
    }
    placeKeyboard();
    ++DemoPresses;
    ControlStrip->setInfoText(kRowPresses, IntToStr(DemoPresses));
    if (allWordsRight())
        finishDemoTask();
}

void TMirvelMainForm::finishDemoTask()
{
    DemoStep = dsNextTask;
    TimerTics->SetInterval(kSolvedPauseMs);
    DemoPulse = 0.0f;
    hideCursor();
    if (Scenario.Properties.InformacjaWzrokowa) {
        ControlStrip->showResult(kBannerPrawidlowe);
    } else {
        for (const char* button : { "PGotowe", "PTak", "PNie" })
            ControlStrip->showButton(false, button);
    }
    markWords();
}

void TMirvelMainForm::showInfoBox()
{
    const CThisCwiczenie& task = Scenario.Task;
    const CThisProperties& settings = Scenario.Properties;
    AnsiString text = "\nPoziom = \t" + IntToStr(settings.Poziom + 1) + "\nLosowane = \t"
        + Scenario.usedItemsMask() + "\nObrazek = \t" + task.getPictureName();
    if (settings.MaterialCw == 0 || settings.MaterialCw == 1) {
        text += "\nPrzed = \t" + task.getInitDescr() + "\nWord =  \t" + task.getWord(0)
            + "\nZa   =    \t" + TrimLeft(task.getBackDescr()) + "\nBezok. =\t"
            + task.getInfinitive();
    } else {
        for (int row = 0; row < kCellRows; ++row) {
            text += "\n\nPrzed = \t" + task.getRowInitDescr(row) + "\nWord =  \t"
                + task.getRowWord(row) + "\nZa   =    \t" + task.getRowBackDescr(row);
        }
        text += "\n\nBezok. =\t" + task.getInfinitive();
    }
    MessageDlg(text, mtInformation, TMsgDlgButtons() << mbCancel, 0);
}
