/*
 * Checks the layout of an on-screen letter keyboard without drawing anything. A KbdLayout starts
 * with a fixed two-row alphabet, and chooseLetters replaces that with one row of keys taken from a
 * text of letters and counts. The tests then move the current key with the four steps and turn a
 * host size into key boxes with measure. Letter, row and position are looked up by slot number,
 * from 0 to 31.
 */
#include "controls/KbdLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The shown letters, slot by slot.
AnsiString ShownLetters(const KbdLayout& layout)
{
    // Hidden slots are skipped, so the string shows the order and the number of visible keys at
    // once.
    AnsiString letters;
    for (int slot = 0; slot < kKbdSlotCount; ++slot) {
        if (layout.Shown[slot])
            letters += layout.SlotLetters[slot];
    }
    return letters;
}

KbdLayout WithLetters(const char* letterSet)
{
    KbdLayout layout;
    // Choosing letters switches to the custom layout even for an empty text, so the result differs
    // from a default layout.
    layout.chooseLetters(AnsiString(letterSet));
    return layout;
}

} // namespace

TEST(KbdLayoutTest, FixedLayoutPutsThePolishLettersUnderTheirBaseLetters)
{
    const KbdLayout layout;

    EXPECT_FALSE(layout.CustomMode);
    EXPECT_EQ(layout.Rows, 2);
    EXPECT_FLOAT_EQ(layout.Columns, 24);
    EXPECT_EQ(ShownLetters(layout), "ABCDEFGHIJKLŁMNOPRSTUWYZĄĆĘŃÓŚŹŻ");
    struct Place {
        int slot;
        int row;
        float x;
    };
    // Slots 0 to 23 form the upper row, with x equal to the slot. Slots 24 to 31 take the column
    // of their base letter: Ć in slot 25 stands at 2 under C, and Ń in slot 27 at 14 under N. Z
    // has two such letters, so Ż gets its column 23 and Ź the one before it, 22, under Y.
    const Place kPlaces[] = { { 0, 0, 0 }, { 12, 0, 12 }, { 23, 0, 23 }, { 24, 1, 0 }, { 25, 1, 2 },
        { 27, 1, 14 }, { 30, 1, 22 }, { 31, 1, 23 } };
    for (const Place& p : kPlaces) {
        SCOPED_TRACE(p.slot);
        EXPECT_EQ(layout.KeyRow[p.slot], p.row);
        EXPECT_FLOAT_EQ(layout.KeyX[p.slot], p.x);
    }
}

TEST(KbdLayoutTest, LetterSetsChooseKeysInTableOrder)
{
    struct Set {
        const char* name;
        const char* text;
        const char* shown;
    };
    // An entry is a letter after a blank, followed by a semicolon for one key or by a comma and a
    // count. The order in the text does not matter, since keys come out in the alphabet's order:
    // k,2 before a still gives AKK. Case does not matter either.
    const Set kSets[] = {
        { "two once", " a; e; ", "AE" },
        { "copies adjacent", " k,2 a; ", "AKK" },
        { "once wins over a count", " a; a,3 ", "A" },
        { "vowels aid", " a; ą; e; ę; i; o; u; ó; y; ", "AEIOUYĄĘÓ" },
        { "count zero shows nothing", " k,0 ", "" },
        { "no number counts once", " k,x ", "K" },
        { "blanks before the number", " k,  3 ", "KKK" },
        { "upper-case text", " Ź; Ł; ", "ŁŹ" },
        { "empty text", "", "" },
    };
    for (const Set& s : kSets) {
        SCOPED_TRACE(s.name);

        const KbdLayout layout = WithLetters(s.text);

        EXPECT_TRUE(layout.CustomMode);
        EXPECT_EQ(ShownLetters(layout), s.shown);
    }
}

TEST(KbdLayoutTest, CustomLayoutStandsTheKeysSideBySideInOneRow)
{
    const KbdLayout layout = WithLetters(" k,2 a; ");

    EXPECT_EQ(layout.Rows, 1);
    EXPECT_EQ(layout.ShownCount, 3);
    // Columns stays at 24 although three keys are shown, so a short letter set does not stretch
    // its keys across the host; WidestRow tells how much of the row is in use.
    EXPECT_FLOAT_EQ(layout.Columns, 24);
    EXPECT_FLOAT_EQ(layout.WidestRow, 3);
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(layout.KeyRow[slot], 0);
        EXPECT_FLOAT_EQ(layout.KeyX[slot], static_cast<float>(slot));
    }
}

TEST(KbdLayoutTest, AnEmptyLetterSetHidesEveryKeyAndPointsAtTheLastSlot)
{
    const KbdLayout layout = WithLetters("");

    EXPECT_EQ(layout.ShownCount, 0);
    EXPECT_EQ(layout.Rows, 1);
    // With nothing shown there is no key to point at, so Current rests on the last slot, which is
    // still a valid index.
    EXPECT_EQ(layout.Current, 31);
}

// A count of 40, or many counted letters, used to write past the 32 slots.
TEST(KbdLayoutTest, CopiesStopAtThe32Slots)
{
    const KbdLayout many = WithLetters(" a,40 ");
    // 36 keys are asked for: A, B and C take 27 slots, and D gets the remaining 5 of its 9.
    const KbdLayout spread = WithLetters(" a,9 b,9 c,9 d,9 ");

    EXPECT_EQ(many.ShownCount, 32);
    EXPECT_EQ(ShownLetters(many), AnsiString(std::string(32, 'A')));
    EXPECT_EQ(spread.ShownCount, 32);
    EXPECT_EQ(ShownLetters(spread), "AAAAAAAAABBBBBBBBBCCCCCCCCCDDDDD");
    EXPECT_EQ(spread.Rows, 2); // More than 24 keys still stand in row 0.
    EXPECT_EQ(spread.KeyRow[31], 0);
    EXPECT_FLOAT_EQ(spread.KeyX[31], 31);
}

TEST(KbdLayoutTest, ANegativeCountShowsNothing)
{
    // A negative count is treated as zero, and the entry after it is still read.
    EXPECT_EQ(KbdCopiesAsked(" a,-2 b; ", 'a'), 0);
    EXPECT_EQ(ShownLetters(WithLetters(" a,-2 b; ")), "B");
}

TEST(KbdLayoutTest, RightAndLeftStepWithinTheRow)
{
    struct Step {
        const char* name;
        int from;
        bool right;
        int to;
    };
    // Slots 23 and 24 are neighbours by number but stand in different rows, so a step must compare
    // rows and not just add or subtract one.
    const Step kSteps[] = {
        { "right in row 0", 5, true, 6 },
        { "right at the end of row 0 stays", 23, true, 23 },
        { "right in row 1", 24, true, 25 },
        { "right at the end of row 1 stays", 31, true, 31 },
        { "left at the start of row 1 stays", 24, false, 24 },
        { "left in row 0", 1, false, 0 },
        { "left at slot 0 stays", 0, false, 0 },
    };
    for (const Step& s : kSteps) {
        SCOPED_TRACE(s.name);
        KbdLayout layout;
        layout.Current = s.from;

        if (s.right)
            layout.stepRight();
        else
            layout.stepLeft();

        EXPECT_EQ(layout.Current, s.to);
    }
}

TEST(KbdLayoutTest, RightAndLeftStopAtTheLastShownKeyOfALetterSet)
{
    KbdLayout layout = WithLetters(" a; e; i; ");
    // Slot 2 holds the last of the three keys; slot 3 exists but is hidden, so the step right must
    // stop here.
    layout.Current = 2;

    layout.stepRight();
    const int afterRight = layout.Current;
    layout.Current = 0;
    layout.stepLeft();

    EXPECT_EQ(afterRight, 2);
    EXPECT_EQ(layout.Current, 0);
}

// With every key hidden the walks used to run past slot 31 and below slot 0.
TEST(KbdLayoutTest, ArrowsMoveNothingWhenNoKeyIsShown)
{
    KbdLayout layout = WithLetters("");

    layout.stepRight();
    layout.stepLeft();
    // Down reports Escape although Current stays put, which tells the caller that there is no key
    // below.
    const KbdMove down = layout.stepDown();
    layout.stepUp();

    EXPECT_EQ(layout.Current, 31);
    EXPECT_EQ(down, KbdMove::Escape);
}

TEST(KbdLayoutTest, DownAndUpPreferTheKeyOfTheSameSlotElseTheNearest)
{
    struct Step {
        const char* name;
        int from;
        bool down;
        int to;
    };
    // Columns decide the target. B stands at 1, between Ą at 0 and Ć at 2, and the tie goes to the
    // lower slot. W stands at 21, so Ź at 22 is nearer than Ż at 23.
    const Step kSteps[] = {
        { "A down to Ą", 0, true, 24 },
        { "B down to Ą, the first of two at distance 1", 1, true, 24 },
        { "N down to Ń", 14, true, 27 },
        { "W down to Ź, distance 1 before Ż at 2", 21, true, 30 },
        { "Ż up to Z", 31, false, 23 },
        { "Ó up to O", 28, false, 15 },
        { "up from row 0 stays", 5, false, 5 },
    };
    for (const Step& s : kSteps) {
        SCOPED_TRACE(s.name);
        KbdLayout layout;
        layout.Current = s.from;

        // stepUp is called without using a result, so Done is filled in for upward rows, and the
        // check of move below tests downward steps only.
        const KbdMove move = s.down ? layout.stepDown() : KbdMove::Done;
        if (!s.down)
            layout.stepUp();

        EXPECT_EQ(move, KbdMove::Done);
        EXPECT_EQ(layout.Current, s.to);
    }
}

TEST(KbdLayoutTest, DownPastTheLastRowEscapes)
{
    for (int from : { 24, 27, 31 }) {
        SCOPED_TRACE(from);
        KbdLayout layout;
        layout.Current = from;

        EXPECT_EQ(layout.stepDown(), KbdMove::Escape);
        EXPECT_EQ(layout.Current, from);
    }
    // A custom set this small has a single row, so the first step down already leaves the
    // keyboard.
    KbdLayout custom = WithLetters(" a; b; ");
    EXPECT_EQ(custom.stepDown(), KbdMove::Escape);
}

TEST(KbdLayoutTest, KeyGeometryOnA960By120Host)
{
    KbdLayout layout;
    layout.Current = 1;

    layout.measure(960, 120);

    // Rows of 60 px and columns of 40 px: keys 36 x 52, pens trunc(min(7.2, 3.6)) = 3 and
    // trunc(min(10.8, 5.2)) = 5.
    EXPECT_FLOAT_EQ(layout.RowHeight, 60);
    EXPECT_FLOAT_EQ(layout.ColumnWidth, 40);
    EXPECT_EQ(layout.KeyHeight, 52);
    EXPECT_EQ(layout.KeyWidth, 36);
    EXPECT_EQ(layout.Pen, 3);
    EXPECT_EQ(layout.HighlightPen, 5);
    // A key is centred in its cell of 40 x 60, leaving (40 - 36) / 2 = 2 px at the side and (60 -
    // 52) / 2 = 4 px above. Slot 1 begins at 40 + 2 and, being current, moves back to 40 and grows
    // by 4 both ways. Slot 24 lies one row down, at 60 + 4 = 64.
    const KbdLayout::Box a = layout.keyBox(0);
    const KbdLayout::Box b = layout.keyBox(1); // Current: 2 px larger on every side.
    const KbdLayout::Box ogonek = layout.keyBox(24);
    EXPECT_EQ(a.Left, 2);
    EXPECT_EQ(a.Top, 4);
    EXPECT_EQ(a.Width, 36);
    EXPECT_EQ(a.Height, 52);
    EXPECT_EQ(b.Left, 40);
    EXPECT_EQ(b.Top, 2);
    EXPECT_EQ(b.Width, 40);
    EXPECT_EQ(b.Height, 56);
    EXPECT_EQ(ogonek.Left, 2);
    EXPECT_EQ(ogonek.Top, 64);
}

TEST(KbdLayoutTest, PreferredHeightMakesKeysNearlySquare)
{
    KbdLayout layout;
    layout.measure(960, 120);

    // At about 78 px the two rows are 39 px high against columns of 40 px, which is what brings
    // the keys close to square. The result relies on the key size from measure, so that has to run
    // first.
    EXPECT_NEAR(layout.preferredHeight(120), 78.0923f, 1e-3); // 120 x 0.94 x 36 / 52
}

// Rows of about a pixel give keys no height, and the quotient used to be infinite.
TEST(KbdLayoutTest, PreferredHeightOfAFlatHostIsItsOwnHeight)
{
    KbdLayout layout;
    // Two rows in 2 px are 1 px each, too little for a key of even one pixel, so the ratio of
    // width to height cannot be formed.
    layout.measure(960, 2);

    EXPECT_EQ(layout.KeyHeight, 0);
    EXPECT_FLOAT_EQ(layout.preferredHeight(2), 2);
}
