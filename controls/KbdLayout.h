#pragma once

#include "platform/AnsiString.h"

#include <array>
#include <optional>

// The on-screen keyboard's arithmetic apart from its controls: which letter each of the 32 key
// slots shows, where the slots stand in key units, how the highlight moves, and the pixel
// geometry of the keys on a host of a given size. TKbdPanel keeps one of these and mirrors it
// into its shapes and captions.

constexpr int kKbdSlotCount = 32;
constexpr int kKbdFixedRows = 2;

// One key of the fixed keyboard: its upper-case letter, its row, and the row-0 slot it stands
// at (a row-1 key stands under the row-0 key of that index).
struct KbdKey {
    char Letter;
    int Row;
    int Slot;
};

// The 32 keys: A..Z without Q, V and X (with Ł after L) in row 0, then Ą Ć Ę Ń Ó Ś Ź Ż in row 1.
extern const std::array<KbdKey, kKbdSlotCount> KbdKeyTable;

// How many copies of the lower-case letter a letter-set text asks for: 1 for " x;", else the
// number after the first " x," (1 when none can be read; a negative number counts as 0), else 0.
// The text must be lower-cased already.
int KbdCopiesAsked(const AnsiString& lowerText, char letter);

enum class KbdMove {
    Done, // The highlight moved or stayed.
    Escape, // Down went past the last row: the user leaves the keyboard.
};

class KbdLayout {
public:
    KbdLayout(); // The fixed layout: all 32 keys in two rows.

    // Fills the slots from a letter-set text, or with the 32 keys for nullopt, and lays them out.
    // Copies of one letter stand side by side; copies beyond the 32 slots are dropped.
    void chooseLetters(const std::optional<AnsiString>& letterSet);
    void computeLayout();

    // Arrow keys. A move never leaves the slots 0..31, and with no key shown nothing moves.
    void stepRight();
    void stepLeft();
    KbdMove stepDown();
    void stepUp();

    // Pixel geometry on a host of the given size (after computeLayout).
    void measure(int hostWidth, int hostHeight);
    struct Box {
        int Left;
        int Top;
        int Width;
        int Height;
    };
    int penOf(int slot) const { return slot == Current ? HighlightPen : Pen; }
    Box keyBox(int slot) const; // The shape of the slot, the current one drawn larger.
    // The host height at which keys come out as wide as they are high (nearly): the host's
    // own height when the rows are too low to give a key any height.
    float preferredHeight(int hostHeight) const;

    bool isShown(int slot) const;
    bool anyShown() const { return ShownCount > 0; }

    // The letter each slot shows (upper case) and whether it is shown.
    std::array<char, kKbdSlotCount> SlotLetters {};
    std::array<bool, kKbdSlotCount> Shown {};

    bool CustomMode { false };
    int ShownCount { 0 };
    int Current { 0 };
    int Rows { kKbdFixedRows };
    float Columns { 0 };
    float WidestRow { 0 };
    std::array<float, kKbdFixedRows> RowWidths {};
    std::array<float, kKbdSlotCount> KeyX {};
    std::array<int, kKbdSlotCount> KeyRow {};
    float RowHeight { 0 };
    float ColumnWidth { 0 };
    int KeyHeight { 0 };
    int KeyWidth { 0 };
    int Pen { 0 };
    int HighlightPen { 0 };

private:
    void computeFixed();
    void computeCustom();
    // Down and Up: the first row of the walk holding a shown key becomes the current row.
    bool moveToRow(int row);
};
