#pragma once

#include "platform/TColor.h"

// What the exercise form's source files share: the task-state codes of the current task's State
// and the colours of the form and its cells.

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

constexpr TColor kFormColour = 10801789; // 0xA4D27D, a light green.
constexpr TColor kCellColour = 15662335; // 0xEEFCFF, the cells' and the infinitive's ground.
constexpr TColor kCellFramePen = 3112983; // 0x2F8017
constexpr TColor kCellBoxPen = 522481; // 0x07F8F1, the cursor.
constexpr int kBoxPenWidth = 8;

// The strip's banner code that shows no verdict and hides every control.
constexpr int kNoBanner = 5;
