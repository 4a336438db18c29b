#pragma once

#include "platform/AnsiString.h"

#include <array>
#include <optional>
#include <vector>

// The arithmetic of the control strip's fifteen layouts, apart from any control: where the
// buttons, the loudspeaker icon and the dial go on a strip of a given size, and how the button
// captions are to be fitted. ControlPanel builds its controls from this plan, and tests can
// check the geometry without drawing anything.

struct StripBox {
    int Left { 0 };
    int Top { 0 };
    int Width { 0 };
    int Height { 0 };

    friend bool operator==(const StripBox&, const StripBox&) = default;
};

// Indexes of ControlPanel::ButtonSlots; slot 7 is never filled.
enum StripSlot : int {
    kSlotTak = 0,
    kSlotNie = 1,
    kSlotGotowe = 2,
    kSlotDobrze = 3,
    kSlotZle = 4,
    kSlotMinalCzas = 5,
    kSlotDalej = 6,
    kSlotNext = 8,
};
constexpr int kStripSlotCount = 9;
// The strip's proportional margin, a single-precision value in every layout formula.
constexpr float kStripMargin = 0.06f;
constexpr int kStripLayoutCount = 15;

// The component Name a button of the slot carries ("PTak", ...); "" for slot 7.
AnsiString StripSlotName(int slot);

struct StripButtonPlan {
    int Slot { kSlotTak };
    AnsiString Name;
    AnsiString Caption;
    StripBox Box;
};

struct StripLayoutPlan {
    bool Known { false }; // False for a type outside 0..14: the strip stays empty.
    int IconSide { -1 }; // Side of the dial and of the loudspeaker; -1 when no icon is made.
    std::optional<StripBox> Dial;
    std::optional<StripBox> Speaker;
    std::vector<StripButtonPlan> Buttons; // In creation order.
    // The caption fitting: the buttons in argument order (slots, -1 for none), the limits, and
    // whether the three- or the four-button routine runs (they differ only in their arity).
    std::array<int, 4> FitSlots { -1, -1, -1, -1 };
    bool FitFour { false };
    int FitMaxWidth { 0 };
    int FitMaxHeight { 0 };
    // The width limit is the narrowest fitted button's, and narrows where a caption would still
    // outgrow its button: the fitting ends a size above the last that fitted.
    bool FitWithinButtons { false };
    // After the fitting DALEJ's caption takes MINĄŁ CZAS's size, so that both read alike.
    bool DalejTakesMinalCzasSize { false };
    bool PressColours { false }; // Yellow while pressed, white after.
};

// The layout of the type on a strip of width x height with the button area given in percent of
// the width (already raised to at least 10). Sizes are not guarded: a tiny strip gets zero or
// negative sizes, as they come.
StripLayoutPlan PlanStripLayout(
    int type, int width, int height, int percent, bool speaker, bool clock);

// The statistics box: 8 from the left and the top, its width chosen by the strip's width.
StripBox PlanInfoPanel(int width, int height);
