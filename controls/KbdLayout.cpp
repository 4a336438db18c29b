/*
 * Decides which letters fill the 32 key slots, where the slots stand, which one is highlighted and
 * how large the keys come out in pixels. chooseLetters writes SlotLetters and Shown and calls
 * computeLayout, which fills KeyX and KeyRow in key units; the step methods move Current across
 * those. measure turns key units into pixels for one host size, and keyBox, penOf and
 * preferredHeight read what it stored, so it has to run again after a new layout or host size. A
 * fixed layout must come before a custom one, which reuses its Columns.
 */
#include "controls/KbdLayout.h"

#include "controls/detail/Trunc.h"
#include "platform/Cp1250.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The bytes must be in a single-byte code page, Cp1250 as chooseLetters reads them; as UTF-8 the
// Polish letters would take two bytes each and the assert would fail.
constexpr char kKeyLetters[] = "ABCDEFGHIJKLŁMNOPRSTUWYZĄĆĘŃÓŚŹŻ";
static_assert(sizeof(kKeyLetters) == kKbdSlotCount + 1, "one byte per letter");
constexpr int kRowZeroKeys = 24;
// The row-0 keys the Polish letters stand under: A, C, E, N, O, S, Y, Z.
constexpr int kRowOneSlots[kKbdSlotCount - kRowZeroKeys] = { 0, 2, 4, 14, 15, 18, 22, 23 };

constexpr std::array<KbdKey, kKbdSlotCount> MakeTable()
{
    std::array<KbdKey, kKbdSlotCount> table {};
    for (int i = 0; i < kKbdSlotCount; ++i) {
        const bool rowZero = i < kRowZeroKeys;
        // For i = 26 the letter is Ę, the row 1 and the slot kRowOneSlots[2] = 4, the place of E.
        table[i]
            = { kKeyLetters[i], rowZero ? 0 : 1, rowZero ? i : kRowOneSlots[i - kRowZeroKeys] };
    }
    return table;
}

constexpr double kKeyHeightShare = 0.88;
constexpr double kKeyWidthShare = 0.91;
constexpr float kPenRowShare = 0.12f;
constexpr float kPenColumnShare = 0.09f;
constexpr float kHighlightRowShare = 0.18f;
constexpr float kHighlightColumnShare = 0.13f;
constexpr double kPreferredShare = 0.94;
constexpr double kFarAway = 1e20;

// Reads a decimal number as a stream would: blanks skipped, an optional sign, then digits.
std::optional<long long> ReadNumber(const AnsiString& text, int from)
{
    int i = from;
    const int length = text.Length();
    auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (i <= length && blank(text[i]))
        ++i;
    bool negative = false;
    if (i <= length && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i > length || text[i] < '0' || text[i] > '9')
        return std::nullopt;
    long long value = 0;
    // Capping at INT_MAX after each digit keeps value * 10 inside long long, however many digits
    // follow.
    for (; i <= length && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<long long>(value * 10 + (text[i] - '0'), INT_MAX);
    return negative ? -value : value;
}

} // namespace

const std::array<KbdKey, kKbdSlotCount> KbdKeyTable = MakeTable();

// The blank before the letter is part of the match, so a letter at the very start of the text is
// not found. The plain form wins over a count: " a,3; a;" gives 1.
int KbdCopiesAsked(const AnsiString& lowerText, char letter)
{
    const AnsiString once = AnsiString(" ") + letter + ";";
    if (lowerText.Pos(once) > 0)
        return 1;
    const AnsiString counted = AnsiString(" ") + letter + ",";
    const int at = lowerText.Pos(counted);
    if (at == 0)
        return 0;
    // Positions count from 1: in " a; k,2 " the match " k," starts at 4 and is 3 long, so reading
    // starts at 7, the digit 2.
    const std::optional<long long> number = ReadNumber(lowerText, at + counted.Length());
    if (!number)
        return 1;
    // A count beyond the slots is cut by the caller; a negative count shows nothing.
    return static_cast<int>(std::clamp<long long>(*number, 0, kKbdSlotCount));
}

KbdLayout::KbdLayout()
{
    // This also sets Columns to 24, which computeCustom divides by and does not set itself.
    chooseLetters(std::nullopt);
}

// Walks the table, not the text, so " k; a;" shows a, then k. Slots fill from 0 without gaps,
// which makes the shown ones 0 to ShownCount - 1.
void KbdLayout::chooseLetters(const std::optional<AnsiString>& letterSet)
{
    CustomMode = letterSet.has_value();
    ShownCount = 0;
    const AnsiString lower = letterSet ? letterSet->LowerCase() : AnsiString();
    for (const KbdKey& key : KbdKeyTable) {
        const char letter
            = static_cast<char>(Cp1250::Lower(static_cast<unsigned char>(key.Letter)));
        const int copies = letterSet ? KbdCopiesAsked(lower, letter) : 1;
        // More copies than free slots would write past the 32 keys: the rest are dropped.
        for (int c = 0; c < copies && ShownCount < kKbdSlotCount; ++c) {
            SlotLetters[ShownCount] = key.Letter;
            Shown[ShownCount] = true;
            ++ShownCount;
        }
    }
    for (int slot = ShownCount; slot < kKbdSlotCount; ++slot)
        Shown[slot] = false;
    // An empty set parks the highlight on the last slot, hidden but still a valid index.
    Current = ShownCount > 0 ? 0 : kKbdSlotCount - 1;
    computeLayout();
}

void KbdLayout::computeLayout()
{
    // computeCustom uses RowWidths[0] as its running position and computeFixed takes maxima
    // against the widths, so old values must go first.
    RowWidths.fill(0);
    if (CustomMode)
        computeCustom();
    else
        computeFixed();
    WidestRow = *std::max_element(RowWidths.begin(), RowWidths.end());
}

void KbdLayout::computeFixed()
{
    Rows = kKbdFixedRows;
    ShownCount = kKbdSlotCount;
    for (int i = 0; i < kKbdSlotCount; ++i) {
        const KbdKey& key = KbdKeyTable[i];
        KeyRow[i] = key.Row;
        // A row-1 key reads the KeyX of the row-0 key above it, which works because the table
        // lists row 0 first.
        float x = key.Row == 0 ? static_cast<float>(key.Slot) : KeyX[key.Slot];
        // Keys of one row that would overlap slide right by half a key.
        for (bool moved = true; moved;) {
            moved = false;
            for (int j = 0; j < i; ++j) {
                if (KeyRow[j] == key.Row && KeyX[j] <= x && x < KeyX[j] + 1) {
                    x += 0.5f;
                    moved = true;
                }
            }
        }
        KeyX[i] = x;
        RowWidths[key.Row] = std::max(RowWidths[key.Row], x + 1);
    }
    Columns = std::max(RowWidths[0], RowWidths[1]);
}

// A letter set keeps one row: more than 24 keys run on past the right edge, and the keys stay
// 1/24 of the host wide, the width of the last fixed layout.
void KbdLayout::computeCustom()
{
    Rows = Trunc(ShownCount / Columns);
    // At least one row, even with no key shown, keeps measure from dividing by zero.
    if (Rows == 0 || ShownCount > Rows * Columns)
        ++Rows;
    for (int i = 0; i < kKbdSlotCount; ++i) {
        KeyRow[i] = 0;
        KeyX[i] = RowWidths[0];
        if (Shown[i])
            RowWidths[0] += 1;
    }
}

bool KbdLayout::isShown(int slot) const
{
    return slot >= 0 && slot < kKbdSlotCount && Shown[slot];
}

// With every slot hidden (an empty letter set) the walks below would find nothing; the
// highlight then stays where it is.
void KbdLayout::stepRight()
{
    if (!anyShown())
        return;
    const int row = KeyRow[Current];
    int c = Current;
    auto inRow = [&](int slot) { return slot >= 0 && slot < kKbdSlotCount && KeyRow[slot] == row; };
    // With three keys shown and Current 2, the walk runs right to slot 31 and then back to 2, so
    // the highlight stays put at the end.
    if (inRow(c + 1))
        ++c;
    while (!Shown[c] && inRow(c + 1))
        ++c;
    while (!Shown[c] && inRow(c - 1))
        --c;
    // A slot still hidden here means the row has no shown key; the last two walks may cross rows.
    while (!Shown[c] && c + 1 < kKbdSlotCount)
        ++c;
    while (!Shown[c] && c > 0)
        --c;
    Current = c;
}

// Mirrors stepRight: left first, then right within the row, then slots of other rows.
void KbdLayout::stepLeft()
{
    if (!anyShown())
        return;
    const int row = KeyRow[Current];
    int c = Current;
    auto inRow = [&](int slot) { return slot >= 0 && slot < kKbdSlotCount && KeyRow[slot] == row; };
    if (inRow(c - 1))
        --c;
    while (!Shown[c] && inRow(c - 1))
        --c;
    while (!Shown[c] && inRow(c + 1))
        ++c;
    while (!Shown[c] && c > 0)
        --c;
    while (!Shown[c] && c + 1 < kKbdSlotCount)
        ++c;
    Current = c;
}

// The key with the same table slot comes first, so A goes to Ą and back. Otherwise the nearest
// wins and a tie keeps the lower slot: J at 9 is 5 from both Ę and Ń and lands on Ę.
bool KbdLayout::moveToRow(int row)
{
    const int tableSlot = KbdKeyTable[Current].Slot;
    for (int k = 0; k < kKbdSlotCount; ++k) {
        if (Shown[k] && KeyRow[k] == row && KbdKeyTable[k].Slot == tableSlot) {
            Current = k;
            return true;
        }
    }
    int nearest = -1;
    double best = kFarAway;
    for (int k = 0; k < kKbdSlotCount; ++k) {
        if (!Shown[k] || KeyRow[k] != row)
            continue;
        const double distance = std::abs(std::trunc(KeyX[k] - KeyX[Current]));
        if (distance < best) {
            best = distance;
            nearest = k;
        }
    }
    if (nearest < 0)
        return false;
    Current = nearest;
    return true;
}

// Rows without a shown key are passed over. With no key shown Rows is 1, so Down still returns
// Escape.
KbdMove KbdLayout::stepDown()
{
    for (int row = KeyRow[Current] + 1; row < Rows; ++row) {
        if (moveToRow(row))
            return KbdMove::Done;
    }
    return KbdMove::Escape;
}

void KbdLayout::stepUp()
{
    for (int row = KeyRow[Current] - 1; row >= 0; --row) {
        if (moveToRow(row))
            return;
    }
}

// For the fixed layout on a 600 by 90 host, a column is 25 and a row 45 pixels, a key 22 by 39,
// Pen 2 and HighlightPen 3.
void KbdLayout::measure(int hostWidth, int hostHeight)
{
    RowHeight = static_cast<float>(hostHeight) / Rows;
    KeyHeight = Trunc(kKeyHeightShare * RowHeight);
    ColumnWidth = hostWidth / Columns;
    KeyWidth = Trunc(kKeyWidthShare * ColumnWidth);
    Pen = Trunc(std::min(kPenRowShare * RowHeight, kPenColumnShare * ColumnWidth));
    HighlightPen
        = Trunc(std::min(kHighlightRowShare * RowHeight, kHighlightColumnShare * ColumnWidth));
}

// The highlighted box grows on each side by as much as its pen does, so the face inside the pen
// keeps its size: 22 - 2 * 2 and 24 - 2 * 3 are both 18.
KbdLayout::Box KbdLayout::keyBox(int slot) const
{
    const int p = penOf(slot);
    const int grow = p - Pen;
    return {
        Trunc((ColumnWidth - KeyWidth) * 0.5 + double(ColumnWidth) * KeyX[slot] - grow),
        Trunc((RowHeight - KeyHeight) * 0.5 + double(RowHeight) * KeyRow[slot] - grow),
        KeyWidth + 2 * grow,
        KeyHeight + 2 * grow,
    };
}

float KbdLayout::preferredHeight(int hostHeight) const
{
    // Rows under about 2.3 px give keys no height; the quotient would be infinite.
    if (KeyHeight <= 0)
        return static_cast<float>(hostHeight);
    // A 90 pixel host with 22 by 39 keys gives about 47.7; at 47 the keys become 22 by 20.
    return static_cast<float>(hostHeight * kPreferredShare * KeyWidth / KeyHeight);
}
