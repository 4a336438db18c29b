// The exercise form's cell cursor: the box of the current cell, moved to the target cell.
#include "form/MainForm.h"
#include "platform/TLabel.h"
#include "platform/TShape.h"

void TMirvelMainForm::hideCursor()
{
    CThisCwiczenie& task = Scenario.Task;
    const int w = task.getCurrentWord();
    // The current position may lie outside the cell arrays, so it is checked before indexing.
    if (isInsideArrays(w, task.CurrentLetter))
        SCellBoxes[w][task.CurrentLetter]->Hide();
}

void TMirvelMainForm::raiseCursor()
{
    takeTargetCell(CellLayer::Front);
}

void TMirvelMainForm::lowerCursor()
{
    takeTargetCell(CellLayer::Back);
}

// Current takes over the target's position before the bounds check, so it changes even when no
// cell exists there and nothing is drawn.
void TMirvelMainForm::takeTargetCell(CellLayer layer)
{
    CThisCwiczenie& task = Scenario.Task;
    task.setCurrentWord(task.getTargetWord());
    task.CurrentLetter = task.TargetLetter;
    const int w = task.getCurrentWord();
    const int j = task.CurrentLetter;
    if (!isInsideArrays(w, j))
        return;
    // Box, frame and label, in this order.
    for (TControl* part : { static_cast<TControl*>(SCellBoxes[w][j]),
             static_cast<TControl*>(SCellFrames[w][j]), static_cast<TControl*>(LCells[w][j]) }) {
        // Each part raised goes above the one before, which leaves the letter on top of its frame
        // and box.
        if (layer == CellLayer::Front)
            part->BringToFront();
        else
            part->SendToBack();
    }
    SCellBoxes[w][j]->SetVisible(layer == CellLayer::Front);
}

void TMirvelMainForm::moveCursor()
{
    // Must come first: raiseCursor overwrites the current position, and the old cell's box would
    // stay visible.
    hideCursor();
    raiseCursor();
    afterInput();
}

void TMirvelMainForm::afterInput()
{
}

// Searches forward without wrapping round, and cells already filled in count too. From letter 2 of
// a word whose letter 3 is given, it stops at letter 4; after the word's end it goes on at letter
// 0 of the next. On failure the cursor stays.
bool TMirvelMainForm::nextMissingCell()
{
    CThisCwiczenie& task = Scenario.Task;
    const int current = task.getCurrentWord();
    for (int w = current; w < cellWords(); ++w) {
        for (int j = w == current ? task.CurrentLetter + 1 : 0; j < cellLetters(w); ++j) {
            if (!task.isGivenLetter(w, j)) {
                task.TargetLetter = j;
                task.setTargetWord(w);
                moveCursor();
                return true;
            }
        }
    }
    placeKeyboard();
    return false;
}

bool TMirvelMainForm::previousMissingCell()
{
    CThisCwiczenie& task = Scenario.Task;
    const int current = task.getCurrentWord();
    // A current word beyond those with cells is brought back to the last one, whose search then
    // starts at its final letter. With no words the loop is skipped.
    for (int w = std::min(current, cellWords() - 1); w >= 0; --w) {
        for (int j = w == current ? task.CurrentLetter - 1 : cellLetters(w) - 1; j >= 0; --j) {
            if (!task.isGivenLetter(w, j)) {
                task.TargetLetter = j;
                task.setTargetWord(w);
                moveCursor();
                return true;
            }
        }
    }
    return false;
}
