// The exercise form's check of an answer: the verdict, its feedback in detection or analysis
// mode, the corrections and the expected letters shown.
#include "controls/Cclock.h"
#include "controls/TLInfo.h"
#include "controls/UntControlPanel.h"
#include "form/MainForm.h"
#include "form/detail/MainFormConstants.h"
#include "form/detail/TaskCycle.h"
#include "platform/Sound.h"
#include "platform/SysUtils.h"
#include "platform/TFont.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TPen.h"
#include "platform/TShape.h"

namespace {

constexpr TColor kRightWordPen = 0x13C617; // A green.
constexpr TColor kWrongPen = clRed; // A wrong word and a wrong cell.
// A boxed wrong cell: the box drawn inside its place, the cell inside the box.
constexpr int kBoxInsetPx = 4;
constexpr int kCellInsetPx = 2;

// Analysis compares the expected letter as stored, so an expected capital is marked whatever was
// typed. A given letter stands as stored and is never marked, or it could not be refilled.
bool MarkedWrong(const CThisCwiczenie& task, int word, int letter, const AnsiString& caption)
{
    return !task.isGivenLetter(word, letter)
        && AnsiLowerCase(caption) != task.getLetter(letter, word);
}

// Moves each side inwards by the given pixels while keeping the centre: a control 40 wide at left
// 100 inset by 4 becomes 32 wide at 104. A negative value grows it again, so the same amount with
// its sign turned undoes an earlier call exactly.
void Inset(TControl* control, int by)
{
    control->SetBounds(control->Left() + by, control->Top() + by, control->Width() - 2 * by,
        control->Height() - 2 * by);
}

} // namespace

// Stops at the first wrong word, so right words after it are not marked solved by this pass. With
// no words to check the answer counts as right.
bool TMirvelMainForm::allWordsRight()
{
    for (int w = 0; w < cellWords(); ++w) {
        if (!isWordRight(w))
            return false;
    }
    return true;
}

// Compares just the letters that have cells, so a word without cells is right and gets marked
// solved. An index outside the task's words gives false. Asking for the verdict changes the task,
// which also holds when markWords asks only to pick a colour.
bool TMirvelMainForm::isWordRight(int word)
{
    CThisCwiczenie& task = Scenario.Task;
    if (word < 0 || word >= task.getWordCount())
        return false;
    const std::vector<AnsiString> captions = cellCaptions(word);
    for (int j = 0; j < cellLetters(word); ++j) {
        // Both sides are lowered here, so a typed "a" satisfies an expected "A", unlike the
        // comparison in MarkedWrong.
        if (AnsiLowerCase(task.getLetter(j, word)) != AnsiLowerCase(captions[j]))
            return false;
    }
    task.markWordSolved(word);
    return true;
}

bool TMirvelMainForm::endCheckWhenTimeIsOver()
{
    if (!trainingTimeOver())
        return false;
    CThisCwiczenie& task = Scenario.Task;
    // A right answer still counts; a wrong one is shown but not recorded.
    if (task.IsCorrect) {
        showAnswer(kRightAnswerTicks);
        recordResult();
    } else {
        showAnswer(kShownAnswerTicks);
        showBanner(kBannerPrawidlowe);
        playFeedbackSound(kSoundPrawidlowe);
    }
    // These two must follow showAnswer, which sets its own state and countdown; set earlier, they
    // would be overwritten and the cycle would go on as after an ordinary shown answer.
    task.Countdown = perTempo(kMessageTicks);
    task.State = tsTrainingOver;
    InputBlocked = true;
    return true;
}

// Returns true only for a wrong answer while training time is left, which is when the caller may
// add its marks. In the other cases showAnswer has already put the expected letters on screen.
bool TMirvelMainForm::startFeedback(int state)
{
    if (endCheckWhenTimeIsOver())
        return false;
    CThisCwiczenie& task = Scenario.Task;
    task.State = state;
    // Used as it stands, not divided by Tempo, so this wait is the same at each pace.
    task.Countdown = kFeedbackTicks;
    giveFeedback();
    if (!task.IsCorrect)
        return true;
    // Replaces the feedback state just set with tsAnswerShown, so a right answer leaves by way of
    // the shown answer.
    showAnswer(kRightAnswerTicks);
    return false;
}

void TMirvelMainForm::evaluateDetection()
{
    if (startFeedback(tsDetectionFeedback))
        markWords();
}

void TMirvelMainForm::evaluateAnalysis()
{
    if (!startFeedback(tsAnalysisFeedback) || !m_cellsReady)
        return;
    const CThisCwiczenie& task = Scenario.Task;
    for (int i = 0; i < cellWords(); ++i) {
        const std::vector<AnsiString> captions = cellCaptions(i);
        for (int j = 0; j < cellLetters(i); ++j) {
            TShape* box = SCellBoxes[i][j];
            TLabel* cell = LCells[i][j];
            // The box has to come above the frame, and then the letter above the box, or the box
            // would cover the letter.
            if (MarkedWrong(task, i, j, captions[j])) {
                box->Show();
                box->BringToFront();
                cell->BringToFront();
            }
            // Colour and insets are applied to unmarked cells too, although their boxes are not
            // shown here. clearWrongLetters can then undo them with one uniform pass; a condition
            // added here needs the same one there.
            box->Pen()->SetColor(kWrongPen);
            Inset(box, kBoxInsetPx);
            Inset(cell, kCellInsetPx);
        }
    }
}

void TMirvelMainForm::endFeedback()
{
    CThisCwiczenie& task = Scenario.Task;
    if (task.IsCorrect) {
        showTransition("", 0);
        return;
    }
    task.CountAttempt();
    // The attempt is counted before the comparison: with LiczbaPoprawek at 2, a count of 2 still
    // allows a correction and a count of 3 shows the answer.
    if (task.GetAttempts() > Scenario.Properties.LiczbaPoprawek) {
        showAnswer(kShownAnswerTicks);
        showBanner(kBannerPrawidlowe);
        playFeedbackSound(kSoundPrawidlowe);
        return;
    }
    // A correction: the typed letters stay, the cursor comes back.
    LMessage->Font()->SetSize(messageFontSize());
    LMessage->SetTop(ClientHeight() / 3);
    showBanner(kBannerPoprawic);
    ControlStrip->setClockProportion(1.0f);
    task.State = tsCorrection;
    task.Countdown = kCorrectionTicks;
    for (TShape* frame : SWordFrames) {
        if (frame)
            frame->Hide();
    }
    // The cursor returns to the target cell: after analysis the first emptied one, after detection
    // wherever the target already stood.
    raiseCursor();
}

// Repeats the MarkedWrong test of evaluateAnalysis instead of keeping a list, so the captions must
// not change between the two. When no cell is marked, the target stays where it was.
void TMirvelMainForm::clearWrongLetters()
{
    if (!m_cellsReady)
        return;
    CThisCwiczenie& task = Scenario.Task;
    bool first = true;
    for (int i = 0; i < cellWords(); ++i) {
        const std::vector<AnsiString> captions = cellCaptions(i);
        for (int j = 0; j < cellLetters(i); ++j) {
            TShape* box = SCellBoxes[i][j];
            TLabel* cell = LCells[i][j];
            if (MarkedWrong(task, i, j, captions[j])) {
                cell->SetCaption("");
                if (first) {
                    task.TargetLetter = j;
                    task.setTargetWord(i);
                    first = false;
                }
            }
            // Mirrors the insets of evaluateAnalysis for each cell. Without that matching call the
            // cells would grow with each run.
            Inset(box, -kBoxInsetPx);
            box->Pen()->SetColor(kCellBoxPen);
            box->Hide();
            Inset(cell, -kCellInsetPx);
            SCellFrames[i][j]->BringToFront();
            cell->BringToFront();
        }
    }
    placeKeyboard();
}

// Leaves IsCorrect alone, so the verdict on the typed answer survives the letters being replaced.
void TMirvelMainForm::showAnswer(int seconds)
{
    CThisCwiczenie& task = Scenario.Task;
    task.State = tsAnswerShown;
    // Whole-number division by Tempo: 6 ticks last 6, 3 or 2 ticks at Tempo 1, 2 or 3.
    task.Countdown = perTempo(seconds);
    Clock->Hide();
    PParent->Hide();
    for (const char* button : { "PTak", "PNie", "PGotowe" })
        ControlStrip->showButton(false, button);
    if (m_cellsReady) {
        for (int i = 0; i < cellWords(); ++i) {
            for (int j = 0; j < cellLetters(i); ++j) {
                LCells[i][j]->SetCaption(task.getLetter(j, i));
                SCellBoxes[i][j]->Hide();
            }
        }
    }
    // Comes after the captions are replaced, so the frames judge the expected letters now in the
    // cells rather than what was typed.
    markWords();
    if (SInfinitiveFrame)
        SInfinitiveFrame->Hide();
    if (LBezokolicznik)
        LBezokolicznik->Hide();
}

void TMirvelMainForm::markWords()
{
    if (!m_cellsReady)
        return;
    for (int i = 0; i < cellWords(); ++i) {
        TShape* frame = SWordFrames[i];
        const int letters = cellLetters(i);
        // A word of punctuation alone has no cells to frame; it still counts as right.
        if (letters == 0) {
            frame->Hide();
            continue;
        }
        const TShape* first = SCellFrames[i][0];
        const TShape* last = SCellFrames[i][letters - 1];
        const int pen = frame->Pen()->Width();
        // The frame surrounds the row by one pen width on each side. With the first cell at 100,
        // the last at 190, cells 30 wide and a pen of 3, it starts at 97 and is 126 wide, ending
        // at 223. The first cell's width stands for the last one's, so the cells of a row must be
        // equally wide.
        frame->SetBounds(first->Left() - pen, first->Top() - pen,
            last->Left() + first->Width() + 2 * pen - first->Left(), first->Height() + 2 * pen);
        frame->Pen()->SetColor(isWordRight(i) ? kRightWordPen : kWrongPen);
        // Keeps the frame behind the cells it surrounds.
        frame->SendToBack();
        frame->Show();
    }
}

// Sound and sign depend on separate settings, so either, both or neither may appear. The feedback
// state and its countdown run regardless.
void TMirvelMainForm::giveFeedback()
{
    const CThisProperties& settings = Scenario.Properties;
    if (Scenario.Task.IsCorrect) {
        if (settings.InformacjaSluchowa)
            playRightSound();
        if (settings.InformacjaWzrokowa)
            showRightSign();
    } else {
        if (settings.InformacjaSluchowa)
            playWrongSound();
        if (settings.InformacjaWzrokowa)
            showWrongSign();
    }
}

void TMirvelMainForm::playRightSound()
{
    Scenario.DataFile.playSound(kSoundDobrze, SND_ASYNC, false);
}

void TMirvelMainForm::playWrongSound()
{
    Scenario.DataFile.playSound(kSoundZle, SND_ASYNC, false);
}

void TMirvelMainForm::showRightSign()
{
    ControlStrip->showResult(kBannerDobrze);
}

void TMirvelMainForm::showWrongSign()
{
    ControlStrip->showResult(kBannerZle);
}
