// The exercise form puts one task on screen: its cells, texts, infinitive, picture and given
// letters.
#include "controls/Kbdpanel.h"
#include "controls/TLInfo.h"
#include "controls/TMyImage.h"
#include "controls/UntControlPanel.h"
#include "engine/Cthisproperties.h"
#include "form/Cdisplaypositions.h"
#include "form/MainForm.h"
#include "form/detail/MainFormConstants.h"
#include "platform/SysUtils.h"
#include "platform/TBrush.h"
#include "platform/TFont.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TPen.h"
#include "platform/TShape.h"
#include "platform/TTimer.h"

namespace {

constexpr int kReactionTimeOff = 1380; // Seconds: the reaction-time check box is off.
constexpr TColor kInfinitiveFramePen = clGreen;
constexpr int kCellFramePenWidth = 2;
constexpr int kInfinitiveHeightPx = 24;
constexpr int kInfinitiveFontSize = 16;
constexpr int kEndingCountdown = 7;

// Gives the control the bounds of the other one, widened by the given number of pixels on each
// side. With 2 around a 48 by 68 label at (10, 20), the result is 52 by 72 at (8, 18), so the
// centre stays the same.
void Grow(TControl* control, const TControl* around, int by)
{
    control->SetBounds(around->Left() - by, around->Top() - by, around->Width() + 2 * by,
        around->Height() + 2 * by);
}

} // namespace

// Returns true when a task is on screen and ready for typing. False means that the cells or the
// strip do not exist yet, or that the scenario had no further exercise and the ending message is
// up. The next exercise is fetched before anything is laid out, because the steps after it read
// their texts, words and letter counts from the same task object.
bool TMirvelMainForm::showNextTask()
{
    // Only a training's FormShow makes the cells and the strip a task needs.
    if (!m_cellsReady || !ControlStrip)
        return false;
    const CThisProperties& settings = Scenario.Properties;
    CThisCwiczenie& task = Scenario.Task;
    if (settings.CzasReakcji == kReactionTimeOff)
        ControlStrip->hideClock();
    else
        ControlStrip->showClock();
    UserBreak = false;
    ControlStrip->setClockProportion(1.0f);
    Picture->Hide();
    PCenter->Hide();

    const bool ok = Scenario.NextExercise();
    layoutForm();
    setUpKeyboard();
    if (!ok) {
        LMessage->Font()->SetSize(messageFontSize());
        LMessage->SetTop(ClientHeight() / 3);
        showTransition("KONIEC TRENINGU", kEndingCountdown);
        ControlStrip->showResult(kNoBanner);
        // Set after showTransition, so that tsEnding is the state that remains.
        task.State = tsEnding;
        PCenter->Hide();
        TimerTics->SetEnabled(false);
        return false;
    }

    // The positions are made anew for each task, and the form holds them by a plain pointer, so
    // the old object goes first. Deleting null is harmless, which covers the first task. The base
    // metrics come before the arrangement, and the arrangement before the place methods, which
    // read cell sizes and row positions from this object.
    delete DisplayPositions;
    DisplayPositions = new CDisplayPositions(m_layoutView, settings, task);
    DisplayPositions->setBaseMetrics();
    const int material = settings.MaterialCw;
    // Materials 0 and 1 put the words on one line between a text in front and a text behind;
    // material 2 stacks three rows. With another value no cells or row texts are placed.
    switch (material) {
    case 0:
        DisplayPositions->arrangeMode0();
        placeTaskCells(material);
        placeOneRowTexts(material);
        break;
    case 1:
        DisplayPositions->arrangeMode1();
        placeTaskCells(material);
        placeOneRowTexts(material);
        break;
    case 2:
        // The first pass supplies the sizes for the cells and rows. The layout view reports the
        // cells' top from the real box of cell (0, 0), so the cells must be moved before the
        // second pass can use it.
        DisplayPositions->arrangeMode2();
        placeTaskCells(material);
        placeRowTexts();
        // Once more: the picture now fits the room above the cells just placed.
        DisplayPositions->arrangeMode2();
        break;
    default:
        break;
    }

    // The infinitive takes its place from the picture's bounds, so it has to follow the
    // arrangement.
    showInfinitive();
    // These two say where a typed letter goes, as enterLetter reads them. The target letter and
    // word are separate and are set by firstMissingCell further down.
    task.setCurrentWord(0);
    task.CurrentLetter = 0;
    for (const char* button : { "PTak", "PNie", "PGotowe" })
        ControlStrip->showButton(true, button);
    ControlStrip->restoreControls(true);
    showPicture();
    TimerSec->SetEnabled(true);
    PCenter->Show();
    if (Keyboard)
        Keyboard->resetSelection();
    // These three steps depend on each other: the first marks positions in the task, the second
    // writes the marked letters into the cells, and the third looks for the first unmarked one.
    chooseGivenLetters();
    fillGivenLetters();
    firstMissingCell();
    placeKeyboard();
    LetterKeyArmed = true;
    return true;
}

// Lays out three controls per letter from one rectangle: the box, the label inside it and the thin
// frame around the label. The box's bounds are the base for the other two, even while it is
// hidden. DisplayPositions must already be arranged for this material.
void TMirvelMainForm::placeTaskCells(int material)
{
    const CDisplayPositions& d = *DisplayPositions;
    const int bottom = Height() - ControlStrip->Height();
    // Material 2 places its three rows always; a missing word simply has no letters.
    const int words = material == 2 ? kCellRows : cellWords();
    for (int w = 0; w < words; ++w) {
        // With one line, rowX(0) belongs to the text in front and rowX(3) to the text behind, so
        // word 0 starts at rowX(1). With three rows the cells start 20 pixels after the width of
        // that row's front text.
        const int x0 = material == 2 ? d.rowBeforeWidth(w) + 20 : d.rowX(w + 1);
        // Rows are counted up from the strip. With a cell height of 80 and a border of 4, a row
        // takes 86 pixels, so the three tops lie 258, 172 and 86 above the strip.
        const int top = material == 2 ? bottom - (3 - w) * (d.CellHeight + (3 * d.CellBorder) / 2)
                                      : bottom - 2 * d.CellHeight;
        for (int j = 0; j < cellLetters(w); ++j) {
            TShape* box = SCellBoxes[w][j];
            box->Hide();
            box->Pen()->SetWidth(d.CellBorder);
            box->Pen()->SetColor(kCellBoxPen);
            const int pen = d.CellBorder;
            // Neighbouring boxes overlap on purpose. With a width of 60 and a border of 4 the step
            // is 50, the label is 48 wide and its frame 52, so two frames share exactly their
            // 2-pixel line. A change to one of these offsets needs the matching change in the
            // others.
            box->SetBounds(j * (d.CellWidth - 2 * pen - 2) + x0, top, d.CellWidth, d.CellHeight);
            TLabel* cell = LCells[w][j];
            cell->SetBounds(box->Left() + pen + 2, box->Top() + pen + 2, box->Width() - 2 * pen - 4,
                box->Height() - 2 * pen - 4);
            cell->Font()->SetSize(d.FontSize);
            cell->SetCaption("");
            cell->Show();
            TShape* frame = SCellFrames[w][j];
            Grow(frame, cell, 2);
            frame->Pen()->SetWidth(kCellFramePenWidth);
            frame->Pen()->SetColor(kCellFramePen);
            frame->Show();
        }
    }
}

// Lines the texts up with the cells by taking the top and height of the first cell's label, so
// placeTaskCells must have run for this task. The text behind the words gets all the width that is
// left on the form.
void TMirvelMainForm::placeOneRowTexts(int material)
{
    const CDisplayPositions& d = *DisplayPositions;
    const CThisCwiczenie& task = Scenario.Task;
    const TLabel* first = LCells[0][0];
    LInitDescr->SetCaption(task.getInitDescr());
    LInitDescr->Font()->SetSize(d.FontSize);
    LInitDescr->SetBounds(d.rowX(0), first->Top(), d.beforeTextWidth(), first->Height());
    LBackDescr->SetCaption(material == 0 ? task.getBackDescr() : task.BackDescr);
    LBackDescr->Font()->SetSize(d.FontSize);
    LBackDescr->SetBounds(d.rowX(3), first->Top(), Width() - d.rowX(3), first->Height());
    LQuestion->SetCaption(task.getQuestion());
    LSecQuestion->SetCaption(task.getSecQuestion());
    if (material != 1)
        return;
    // A wrapped text continues on a second line, 10 pixels and one frame height below the top of
    // the first cell. It begins 20 pixels to the left of the text in front and runs to the form's
    // right edge.
    if (d.Wrapped) {
        LBackDescr2->SetCaption(task.BackDescr2);
        LBackDescr2->Font()->SetSize(d.FontSize);
        const int left = LInitDescr->Left() - 20;
        LBackDescr2->SetBounds(
            left, first->Top() + SCellFrames[0][0]->Height() + 10, Width() - left, first->Height());
        LBackDescr2->Show();
    } else {
        LBackDescr2->Hide();
    }
}

// Puts a text before and after each of the three rows. The height equals that of a cell's label:
// 80 with a border of 4 gives 68.
void TMirvelMainForm::placeRowTexts()
{
    const CDisplayPositions& d = *DisplayPositions;
    const CThisCwiczenie& task = Scenario.Task;
    TLabel* const before[kCellRows] = { LID_1, LID_2, LID_3 };
    TLabel* const after[kCellRows] = { LBD_1, LBD_2, LBD_3 };
    const int bottom = Height() - ControlStrip->Height();
    const int cellHeight = d.CellHeight - 2 * d.CellBorder - 4;
    for (int r = 0; r < kCellRows; ++r) {
        before[r]->SetCaption(task.getRowInitDescr(r));
        before[r]->Font()->SetSize(d.FontSize);
        const int top = bottom - (3 - r) * (d.CellHeight + d.CellBorder);
        before[r]->SetBounds(15, top, d.rowBeforeWidth(r), cellHeight);
        after[r]->SetCaption(task.getRowBackDescr(r));
        after[r]->Font()->SetSize(d.FontSize);
        // The cells begin 20 pixels after the front text, so the 50 here leaves a gap behind them.
        // With 3 letters, a cell width of 60, a border of 4 and a front text of 100, the cells end
        // at 280 and this text starts at 300. The letter count is capped because a row has no more
        // than kCellsPerRow cells.
        const int left
            = std::min(task.getLetterCount(r), kCellsPerRow) * (d.CellWidth - 2 * d.CellBorder - 2)
            + d.rowBeforeWidth(r) + 50;
        after[r]->SetBounds(left, top, Width() - left, cellHeight);
    }
}

// Both controls are hidden first, so that a task without the aid does not keep the previous
// infinitive. The label sits 4 pixels inside the picture's width and the frame grows by the same
// 4, which makes the frame as wide as the picture and lets it start right at its lower edge.
void TMirvelMainForm::showInfinitive()
{
    LBezokolicznik->Hide();
    SInfinitiveFrame->Hide();
    if (!Scenario.Properties.Bezokolicznik)
        return;
    LBezokolicznik->SetHeight(kInfinitiveHeightPx);
    LBezokolicznik->Font()->SetSize(kInfinitiveFontSize);
    LBezokolicznik->SetCaption(Scenario.Task.getInfinitive());
    LBezokolicznik->SetBounds(Picture->getLeft() + 4, Picture->getTop() + Picture->getHeight() + 4,
        Picture->getWidth() - 8, kInfinitiveHeightPx);
    LBezokolicznik->Show();
    Grow(SInfinitiveFrame, LBezokolicznik, 4);
    SInfinitiveFrame->Pen()->SetWidth(kCellFramePenWidth);
    SInfinitiveFrame->Pen()->SetColor(kInfinitiveFramePen);
    SInfinitiveFrame->Show();
    // The order matters: the frame comes forward first and the label after it, so the text lies
    // above the frame.
    SInfinitiveFrame->BringToFront();
    LBezokolicznik->BringToFront();
    PParent->SendToBack();
    if (LBezokolicznik->Caption().IsEmpty()) {
        LBezokolicznik->Hide();
        SInfinitiveFrame->Hide();
    }
}

void TMirvelMainForm::showPicture()
{
    const AnsiString name = "v:\\" + Scenario.Task.getPictureName() + ".jpg";
    // The same picture may be stored under either folder: "v:\dom.jpg" is tried first, and
    // "fot\dom.jpg" is used when the data file has no such entry.
    const AnsiString alternative = StringReplace(name, "v:\\", "fot\\", Replace::First);
    Picture->LoadJpgFromResDat(
        Scenario.DataFile.findEntry(name) >= 0 ? name : alternative, Scenario.DataFile);
    Picture->Show();
    // This name stands for a task without a picture, so the picture box is hidden again after
    // loading.
    if (name == "v:\\not_found.jpg")
        Picture->Hide();
}

void TMirvelMainForm::clearTaskView()
{
    if (m_cellsReady) {
        for (int r = 0; r < kCellRows; ++r) {
            for (int c = 0; c < kCellsPerRow; ++c) {
                LCells[r][c]->Hide();
                SCellFrames[r][c]->Hide();
                SCellBoxes[r][c]->Hide();
            }
            SWordFrames[r]->Hide();
        }
    }
    if (ControlStrip) {
        for (const char* button : { "PTak", "PNie", "PGotowe" })
            ControlStrip->showButton(false, button);
    }
    Picture->Free();
    LQuestion->Hide();
    LSecQuestion->Hide();
}

// Only marks the chosen positions in the task; the cells change when fillGivenLetters runs.
void TMirvelMainForm::chooseGivenLetters()
{
    const CThisProperties& settings = Scenario.Properties;
    const GivenLetterAids aids { settings.PierwszaLit, settings.Samogloski, settings.BrakujaceLit,
        settings.BrakujaceLiteryProcent };
    CThisCwiczenie& task = Scenario.Task;
    for (int w = 0; w < cellWords(); ++w) {
        for (int position : ChooseGivenPositions(wordLetters(w), task.getRowWord(w), aids))
            task.addGivenLetter(w, position);
    }
}

void TMirvelMainForm::fillGivenLetters()
{
    const CThisCwiczenie& task = Scenario.Task;
    for (int w = 0; w < cellWords(); ++w) {
        for (int j = 0; j < cellLetters(w); ++j) {
            // The argument order differs: isGivenLetter takes the word first, getLetter the letter
            // first. Letters not given keep the empty caption from placeTaskCells.
            if (task.isGivenLetter(w, j))
                LCells[w][j]->SetCaption(task.getLetter(j, w));
        }
    }
}

// Searches word by word from the left. If only letter 0 of the first word is given, the target
// becomes letter 1 of word 0. A task without words gets target 0, 0 and a lowered cursor. When
// every letter is given, the target and the cursor stay as they were.
void TMirvelMainForm::firstMissingCell()
{
    CThisCwiczenie& task = Scenario.Task;
    if (task.getWordCount() == 0) {
        task.TargetLetter = 0;
        task.setTargetWord(0);
        moveCursor();
        lowerCursor();
        return;
    }
    for (int w = 0; w < cellWords(); ++w) {
        for (int j = 0; j < cellLetters(w); ++j) {
            if (!task.isGivenLetter(w, j)) {
                task.TargetLetter = j;
                task.setTargetWord(w);
                moveCursor();
                return;
            }
        }
    }
}

void TMirvelMainForm::enterLetter(AnsiString letter)
{
    CThisCwiczenie& task = Scenario.Task;
    const int w = task.getCurrentWord();
    // A position outside the cells is ignored, which keeps the array access below in range.
    if (!isCell(w, task.CurrentLetter))
        return;
    LCells[w][task.CurrentLetter]->SetCaption(letter);
    nextMissingCell();
}
