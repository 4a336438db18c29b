// The exercise form's keys, pointer, strip buttons and on-screen keyboard reports.
#include "controls/InfoPanel.h"
#include "controls/Kbdpanel.h"
#include "controls/TLInfo.h"
#include "controls/UntControlPanel.h"
#include "form/MainForm.h"
#include "form/detail/MainFormConstants.h"
#include "form/detail/TaskCycle.h"
#include "platform/SysUtils.h"
#include "platform/TFont.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TPen.h"
#include "platform/TShape.h"
#include "platform/TTimer.h"

#include <cstring>

namespace {

constexpr TColor kCursorActivePen = 0x00C6C6; // A darker yellow.
constexpr TColor kCursorPen = clYellow;

// With Alt these keys give the Polish letters below them, by position.
constexpr char kAltKeys[] = "ACEONSZXL";
constexpr char kAltLetters[] = "ąćęóńśżźł";
// Holds only while each Polish letter takes one byte, so the text must be compiled in a
// single-byte code page. In UTF-8 the letters would take two bytes and an index from the key table
// would hit the wrong place.
static_assert(sizeof kAltKeys == sizeof kAltLetters, "one Polish letter per Alt key");

bool IsArrow(WORD key)
{
    // The codes of left, up, right and down are consecutive, 0x25 to 0x28, so one range test
    // covers all four.
    return key >= VK_LEFT && key <= VK_DOWN;
}

// A pointer action stops the demonstration at once and gives the task cycle back. Before the
// demonstration's first step the task on screen is still marked as the demonstration's: it
// becomes the user's again, or no tick would ever move it on.
void TakeTaskFromDemo(TTimer* timerSec, TTimer* timerTics, CThisCwiczenie& task)
{
    timerSec->SetEnabled(true);
    timerTics->SetEnabled(false);
    if (task.State == tsDemo)
        task.State = tsTyping;
}

} // namespace

// Expects a key from 'A' to 'Z', which applyKeyTable checks first. Without Alt, 'C' gives 67 - 65
// + 97 = 99, which is 'c'; with Alt the key's index in the first table picks the letter from the
// second. An Alt key without a counterpart gives an empty string, which the caller must not enter.
AnsiString TMirvelMainForm::keyLetter(WORD key, TShiftState shift)
{
    AnsiString letter;
    if (shift.Contains(ssAlt)) {
        const char* at = std::strchr(kAltKeys, static_cast<char>(key));
        if (!at)
            return "";
        letter = AnsiString(kAltLetters[at - kAltKeys]);
    } else {
        letter = AnsiString(static_cast<char>(key - 'A' + 'a'));
    }
    return shift.Contains(ssShift) ? AnsiUpperCase(letter) : letter;
}

bool TMirvelMainForm::inKeyboardMode() const
{
    // The flag alone is not enough: the keyboard is deleted when the settings do not need it, so
    // callers rely on this test before they use the pointer.
    return Scenario.Task.KbdMode && Keyboard;
}

void TMirvelMainForm::emptyCurrentCell()
{
    CThisCwiczenie& task = Scenario.Task;
    const int w = task.getCurrentWord();
    // The cursor can stand past the last word, where there is no label to clear.
    if (isCell(w, task.CurrentLetter))
        LCells[w][task.CurrentLetter]->SetCaption("");
}

void TMirvelMainForm::FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift)
{
    CThisCwiczenie& task = Scenario.Task;
    const CThisProperties& settings = Scenario.Properties;
    WORD key = Key; // The keyboard may change its copy; the caller's key stays.
    if (InputBlocked || !ControlStrip)
        return;
    if (task.State == tsPaused && key != VK_ESCAPE && key != VK_PAUSE)
        return;
    const bool ctrlAlone = Shift == TShiftState { ssCtrl };
    const bool demoRunning = TimerTics->Enabled();
    if (demoRunning)
        DemoStep = dsStop;

    if (key == VK_ESCAPE) {
        UserBreak = true;
        PSummary->Hide();
        DemoStep = dsStop;
        if (task.State == tsEnding) {
            closeFromCycle();
            return;
        }
        ControlStrip->showResult(kNoBanner);
        LMessage->Font()->SetSize(messageFontSize());
        LMessage->SetTop(ClientHeight() / 3);
        showTransition("KONIEC TRENINGU", kMessageTicks);
        task.State = tsEnding;
        return;
    }
    if (task.State != tsTyping && task.State != tsPaused)
        return;
    if (key == VK_PAUSE) {
        togglePause();
        return;
    }
    if (demoRunning || settings.Klawiatura == 0)
        return;

    // Up enters the on-screen keyboard when it offers letters.
    if (key == VK_UP && Keyboard
        && (settings.Samogloski || settings.Litery || settings.Rozsypanka)) {
        task.KbdMode = true;
        Keyboard->keyDown(Sender, key, Shift);
        BActiveNotifierClick(Sender);
        return;
    }
    if (inKeyboardMode() && key != VK_RETURN) {
        Keyboard->keyDown(Sender, key, Shift);
        if (Key == VK_INSERT || Key == VK_NUMPAD0)
            placeKeyboard();
        return;
    }
    if (key == VK_RETURN) {
        finishTyping();
        return;
    }
    applyKeyTable(key, Shift, ctrlAlone);
    if (Keyboard)
        setCursorColour(Keyboard->isActive());
    afterInput();
}

void TMirvelMainForm::applyKeyTable(WORD key, TShiftState shift, bool ctrlAlone)
{
    switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        // Up and down move nothing here, but they do start the guard timer in stepCursor.
        stepCursor(key);
        placeKeyboard();
        break;
    case VK_BACK:
        emptyCurrentCell();
        // Backspace clears and then steps back, while Delete below clears and stays.
        previousMissingCell();
        placeKeyboard();
        break;
    case VK_DELETE:
        emptyCurrentCell();
        placeKeyboard();
        break;
    case VK_MULTIPLY:
        choosePace();
        break;
    case VK_ADD:
        // The task is skipped: no answer is recorded for it.
        showNextTask();
        break;
    case VK_F11:
        if (ctrlAlone)
            startDemo();
        break;
    case VK_F12:
        if (ctrlAlone)
            showInfoBox();
        break;
    default:
        if (key >= 'A' && key <= 'Z' && LetterKeyArmed) {
            // One letter per press: the key-up arms the next one.
            LetterKeyArmed = false;
            const AnsiString letter = keyLetter(key, shift);
            if (!letter.IsEmpty())
                enterLetter(letter);
            placeKeyboard();
        }
        break;
    }
}

void TMirvelMainForm::choosePace()
{
    // The dialog checks nothing for a pace it does not know and then returns 0: the pace stays.
    const int pace = ShowSpeedDialog(ControlStrip, Tempo);
    if (pace >= 1 && pace <= kPaceCount)
        Tempo = pace;
    // Written back even when the pace stays, so the setting and Tempo agree.
    Scenario.Properties.Szybkosc = Tempo;
}

void TMirvelMainForm::FormKeyUp(TObject* Sender, WORD& Key, TShiftState Shift)
{
    CThisCwiczenie& task = Scenario.Task;
    const CThisProperties& settings = Scenario.Properties;
    if (InputBlocked || TimerTics->Enabled())
        return;
    LetterKeyArmed = true;
    if (task.State != tsTyping || settings.Klawiatura == 0)
        return;
    WORD key = Key;
    // A keyboard made only for a pointer device stays hidden: letters must not go into it.
    if (key == VK_TAB && settings.needsKbdPanel() && PParent->Visible()) {
        task.KbdMode = !task.KbdMode;
        // A word with nothing left to offer keeps the cell cursor.
        if (missingLettersHint(task.getTargetWord()) == " ")
            task.KbdMode = false;
        placeKeyboard();
        if (Keyboard) {
            if (task.KbdMode)
                Keyboard->activate();
            else
                Keyboard->deactivate();
        }
    }
    if (Keyboard && IsArrow(key))
        Keyboard->keyUp(Sender, key, Shift);
    if (Keyboard)
        setCursorColour(Keyboard->isActive());
}

void TMirvelMainForm::stepCursor(WORD key)
{
    // The guard timer's next tick stops it: a held arrow moves once per guard period.
    if (TimerOpoznienie->Enabled())
        return;
    // Started before the move and for any arrow, so repeats of a held key return above until the
    // timer is off again.
    TimerOpoznienie->SetEnabled(true);
    if (key == VK_RIGHT)
        nextMissingCell();
    else if (key == VK_LEFT)
        previousMissingCell();
}

// Shared end of typing for Enter and the GOTOWE button. The answer is not judged here: tsCheck
// makes the task cycle do it, and FormKeyDown lets only Escape through from then on.
void TMirvelMainForm::finishTyping()
{
    CThisCwiczenie& task = Scenario.Task;
    for (const char* button : { "PTak", "PNie", "PGotowe" })
        ControlStrip->showButton(false, button);
    if (Keyboard) {
        Keyboard->deactivate();
        task.KbdMode = false;
        if (Scenario.Properties.Rozsypanka)
            Keyboard->setLetters(AnsiString(), true);
    }
    hideCursor();
    task.State = tsCheck;
    task.Countdown = perTempo(1);
}

void TMirvelMainForm::setCursorColour(bool active)
{
    CThisCwiczenie& task = Scenario.Task;
    const int w = task.getCurrentWord();
    if (isInsideArrays(w, task.CurrentLetter))
        SCellBoxes[w][task.CurrentLetter]->Pen()->SetColor(active ? kCursorActivePen : kCursorPen);
}

void TMirvelMainForm::PGotoweClick(TObject*)
{
    if (Scenario.Properties.Mysz == 0)
        return;
    TakeTaskFromDemo(TimerSec, TimerTics, Scenario.Task);
    // The buttons stay on screen for a moment after typing ends, as at a reaction time-out.
    if (Scenario.Task.State != tsTyping)
        return;
    finishTyping();
    if (Keyboard)
        setCursorColour(Keyboard->isActive());
}

void TMirvelMainForm::PTakClick(TObject* Sender)
{
    if (Scenario.Properties.Mysz == 0)
        return;
    TakeTaskFromDemo(TimerSec, TimerTics, Scenario.Task);
    if (Scenario.Task.State != tsTyping)
        return;
    // The keyboard presses its selected key, which comes back as its press notifier's click.
    if (inKeyboardMode()) {
        WORD press = VK_NUMPAD0;
        Keyboard->keyDown(Sender, press, {});
        setCursorColour(Keyboard->isActive());
    }
    placeKeyboard();
}

void TMirvelMainForm::PNieClick(TObject*)
{
    if (Scenario.Properties.Mysz == 0)
        return;
    TakeTaskFromDemo(TimerSec, TimerTics, Scenario.Task);
    if (Scenario.Task.State != tsTyping || inKeyboardMode())
        return;
    emptyCurrentCell();
    if (Scenario.Properties.PlynneKasowanie)
        previousMissingCell();
    placeKeyboard();
    if (Keyboard)
        setCursorColour(Keyboard->isActive());
}

void TMirvelMainForm::LabelKratkaMouseDown(
    TObject* Sender, TMouseButton Button, TShiftState, int, int)
{
    CThisCwiczenie& task = Scenario.Task;
    TakeTaskFromDemo(TimerSec, TimerTics, Scenario.Task);
    if (task.State != tsTyping || Scenario.Properties.Mysz == 0)
        return;
    int word = -1;
    int letter = -1;
    // The inner break leaves only the letter loop; the test of word ends the outer one. If no cell
    // matches the sender, word stays -1 and the click is dropped.
    for (int w = 0; w < cellWords() && word < 0; ++w) {
        for (int j = 0; j < cellLetters(w); ++j) {
            if (isCell(w, j) && LCells[w][j] == Sender) {
                word = w;
                letter = j;
                break;
            }
        }
    }
    if (word < 0 || task.isGivenLetter(word, letter))
        return;
    task.setTargetWord(word);
    task.TargetLetter = letter;
    moveCursor();
    // In keyboard mode this also presses the selected key. A right click clears the cell
    // afterwards, so it ends up empty either way.
    PTakClick(Sender);
    if (Button == mbRight)
        LCells[word][letter]->SetCaption("");
    placeKeyboard();
}

void TMirvelMainForm::BActiveNotifierClick(TObject*)
{
    if (Scenario.Task.State != tsTyping || !Keyboard)
        return;
    Keyboard->activate();
    Scenario.Task.KbdMode = true;
    setCursorColour(Keyboard->isActive());
}

void TMirvelMainForm::BPressNotifierClick(TObject*)
{
    if (Scenario.Task.State != tsTyping || !Keyboard)
        return;
    // The letter is read while the key is still selected; only then is the keyboard switched off.
    // Each press therefore ends the keyboard mode, and the next letter has to enter it again.
    enterLetter(AnsiLowerCase(Keyboard->getCurrentKeyText()));
    Keyboard->deactivate();
    Scenario.Task.KbdMode = false;
    setCursorColour(Keyboard->isActive());
}

void TMirvelMainForm::BEscapeNotifierClick(TObject*)
{
    if (!Keyboard)
        return;
    CThisCwiczenie& task = Scenario.Task;
    Keyboard->deactivate();
    task.KbdMode = false;
    // The target is put back on the cursor's own cell, so no other cell stays chosen after the
    // keyboard is left.
    task.TargetLetter = task.CurrentLetter;
    task.setTargetWord(task.getCurrentWord());
    raiseCursor();
    setCursorColour(Keyboard->isActive());
}
