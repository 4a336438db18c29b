#pragma once

#include "platform/TColor.h"

// What the exercise form's source files share: the task-state codes of the current task's State,
// the demonstration's step codes and the colours of the form and its cells.

enum TaskStateCode {
    tsTyping = 0,
    tsPaused = 1,
    tsDetectionFeedback = 2,
    tsAnalysisFeedback = 3,
    tsTransition = 4,
    tsCheck = 5,
    tsAnswerShown = 6,
    tsTimeOut = 7,
    tsEnding = 8,
    tsCorrection = 9,
    tsIntro = 10,
    tsTrainingOverClose = 12,
    tsTrainingOver = 13,
    tsLevelMessage = 15,
    tsDemo = 20,
};

// The demonstration's next step, kept in DemoStep. Any other value does nothing.
enum DemoStepCode {
    dsStop = 0, // Also where a key or a click of the user stops the demonstration.
    dsNextTask = 11,
    dsPickLetter = 12, // Take the expected letter of the cursor cell.
    dsActivate = 13, // Enter the on-screen keyboard.
    dsSeek = 14, // Compare the selected key with the letter.
    dsPress = 15,
    dsRight = 16,
    dsDown = 17,
};

constexpr TColor kFormColour = 0xA4D27D; // A light green.
constexpr TColor kCellColour = 0xEEFCFF; // A pale cream: the cells' and the infinitive's ground.
constexpr TColor kCellFramePen = 0x2F8017; // A dark green.
constexpr TColor kCellBoxPen = 0x07F8F1; // A yellow: the cursor.
constexpr int kBoxPenWidth = 8;
