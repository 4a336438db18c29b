#include "controls/Kbdpanel.h"

#include "platform/TBrush.h"
#include "platform/TButton.h"
#include "platform/TFont.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TPen.h"
#include "platform/TShape.h"
#include "tests/support/ControlsFixture.h"

#include <gtest/gtest.h>

namespace {

// A 960 x 120 host at (32, 600) of the form, with the three hidden, disabled notifiers the
// exercise form gives the keyboard; each counts its clicks.
class TKbdPanelTest : public ControlsFixture {
protected:
    TKbdPanelTest()
    {
        host->SetParent(form.get());
        host->SetBounds(32, 600, 960, 120);
        host->SetColor(0xA4D27D);
        for (auto [button, count] : { std::pair { press, &presses }, std::pair { active, &actives },
                 std::pair { escape, &escapes } }) {
            button->SetParent(form.get());
            button->Hide();
            button->SetEnabled(false);
            // The init capture copies the pointer, because a structured binding could not be
            // captured by name before C++20. Each handler adds to its own counter in the fixture.
            button->OnClick = [count = count](TObject*) { ++*count; };
        }
        // Built after the host has its bounds: the tests expect finished key positions for 960 x
        // 120 without calling arrange first.
        keyboard = std::make_unique<TKbdPanel>(host, press, active, escape);
    }

    // Sends a full press. The key-up is needed because the keyboard ignores further key-downs
    // until it arrives, and because Tab acts on the key-up.
    void Press(WORD key)
    {
        WORD k = key;
        keyboard->keyDown(nullptr, k, {});
        keyboard->keyUp(nullptr, k, {});
    }

    // Clicks at a point of the host's client area.
    void ClickAt(int x, int y)
    {
        // The backend takes screen coordinates, so the host's own offset in the form has to be
        // added first.
        const TPoint at = host->ClientToScreen({ x, y });
        backend.Click(at.X, at.Y);
    }

    int Current() const { return keyboard->Layout.Current; }

    TPanel* host = new TPanel(form.get());
    TButton* press = new TButton(form.get());
    TButton* active = new TButton(form.get());
    TButton* escape = new TButton(form.get());
    int presses = 0;
    int actives = 0;
    int escapes = 0;
    // Destroyed before the base fixture's members, so the keyboard goes while the form, its host
    // and the notifiers still exist.
    std::unique_ptr<TKbdPanel> keyboard;
};

} // namespace

TEST_F(TKbdPanelTest, TheFixedKeyboardShowsAll32KeysInTwoRows)
{
    EXPECT_EQ(keyboard->KeyLabels[0]->Caption(), "a");
    EXPECT_EQ(keyboard->KeyLabels[12]->Caption(), "ł");
    EXPECT_EQ(keyboard->KeyLabels[31]->Caption(), "ż");
    // Columns of 40 px, rows of 60: keys 36 x 52 with a 3-px pen; A is current, 2 px larger.
    EXPECT_EQ(keyboard->Keys[0]->BoundsRect(), Bounds(0, 2, 40, 56));
    EXPECT_EQ(keyboard->Keys[1]->BoundsRect(), Bounds(42, 4, 36, 52));
    // Slot 30 does not follow slot 29 directly but stands in column 22: left 22 x 40 + 2 = 882,
    // top 60 + 4 = 64.
    EXPECT_EQ(keyboard->Keys[30]->BoundsRect(), Bounds(22 * 40 + 2, 64, 36, 52)); // Ź under Y.
    EXPECT_EQ(keyboard->Keys[31]->BoundsRect(), Bounds(23 * 40 + 2, 64, 36, 52)); // Ż under Z.
    EXPECT_EQ(keyboard->Keys[0]->Pen()->Width(), 5);
    EXPECT_EQ(keyboard->Keys[1]->Pen()->Width(), 3);
    EXPECT_EQ(keyboard->Keys[0]->Pen()->Color(), 0x00308080);
    EXPECT_EQ(keyboard->Keys[1]->Pen()->Color(), 0x002B5500);
    EXPECT_EQ(keyboard->Keys[1]->Brush()->Color(), 0x00EEFCFF);
    EXPECT_EQ(host->Caption(), "");
    EXPECT_EQ(host->BevelOuter(), bvNone);
}

TEST_F(TKbdPanelTest, CaptionsShareOneSizeAtWhichEachFitsItsKey)
{
    const int size = keyboard->LabelSize;

    EXPECT_GT(size, 8);
    EXPECT_LE(size, 24);
    for (int slot = 0; slot < 32; ++slot) {
        SCOPED_TRACE(slot);
        TLabel* caption = keyboard->KeyLabels[slot];
        TShape* key = keyboard->Keys[slot];
        EXPECT_EQ(caption->Font()->Size(), size);
        EXPECT_EQ(caption->Font()->Name(), "Verdana");
        // Bold marks the first row; the accented letters in slots 24 to 31 use the regular weight.
        EXPECT_EQ(caption->Font()->Style().Contains(fsBold), slot < 24);
        // Inside the key's border, bold ones included.
        const int pen = key->Pen()->Width();
        // Both key sizes leave the same room: 36 - 2 x 3 = 30 px across a plain key and 40 - 2 x 5
        // = 30 px across the current one. That lets one font size serve both.
        EXPECT_LE(caption->Width(), key->Width() - 2 * pen);
        EXPECT_LE(caption->Height() + 2, key->Height() - 2 * pen);
        EXPECT_EQ(caption->Left(), key->Left() + (key->Width() - caption->Width()) / 2);
        EXPECT_EQ(caption->Top(), key->Top() + (key->Height() - caption->Height()) / 2);
    }
}

TEST_F(TKbdPanelTest, ALetterSetStandsItsKeysFromTheLeftInOneRow)
{
    // Each entry of a set ends with a semicolon, and spaces around it are accepted. The second
    // argument chooses whether the host's height is fitted to the keys.
    keyboard->setLetters(AnsiString(" a; e; "), false);

    EXPECT_TRUE(keyboard->Layout.CustomMode);
    EXPECT_EQ(keyboard->Layout.Rows, 1);
    EXPECT_TRUE(keyboard->Keys[0]->Visible());
    EXPECT_TRUE(keyboard->Keys[1]->Visible());
    EXPECT_FALSE(keyboard->Keys[2]->Visible());
    EXPECT_FALSE(keyboard->KeyLabels[2]->Visible());
    EXPECT_EQ(keyboard->KeyLabels[1]->Caption(), "e");
    // One row of 120 px; keys keep 1/24 of the width.
    EXPECT_EQ(keyboard->Keys[1]->BoundsRect(), Bounds(42, 7, 36, 105));
    // The set is kept as it was passed, spaces included.
    EXPECT_EQ(keyboard->LetterSet, " a; e; ");
}

TEST_F(TKbdPanelTest, CopiesOfALetterStandSideBySideInTableOrder)
{
    // A number after a comma is the count of copies, so this set shows 1 + 2 = 3 keys and slot 3
    // is the first hidden one. The order in the string has no effect: a comes before k.
    keyboard->setLetters(AnsiString(" k,2 a; "), false);

    EXPECT_EQ(keyboard->KeyLabels[0]->Caption(), "a");
    EXPECT_EQ(keyboard->KeyLabels[1]->Caption(), "k");
    EXPECT_EQ(keyboard->KeyLabels[2]->Caption(), "k");
    EXPECT_FALSE(keyboard->Keys[3]->Visible());
}

TEST_F(TKbdPanelTest, NulloptBringsTheFixedKeyboardBack)
{
    keyboard->setLetters(AnsiString(" a; "), false);

    // Passing nullopt differs from passing an empty set, which hides the keys instead of restoring
    // the fixed 32.
    keyboard->setLetters(std::nullopt, false);

    EXPECT_FALSE(keyboard->Layout.CustomMode);
    EXPECT_EQ(keyboard->Layout.Rows, 2);
    EXPECT_TRUE(keyboard->Keys[31]->Visible());
    EXPECT_EQ(keyboard->KeyLabels[1]->Caption(), "b");
    EXPECT_EQ(keyboard->LetterSet, "");
}

TEST_F(TKbdPanelTest, AnEmptyLetterSetHidesEveryKeyAndNothingMoves)
{
    keyboard->setLetters(AnsiString(""), false);
    keyboard->activate();

    Press(VK_RIGHT);
    Press(VK_LEFT);
    Press(VK_UP);

    EXPECT_EQ(keyboard->Layout.ShownCount, 0);
    // Current ends on the last slot although no key is shown, so its value alone does not prove
    // that a visible key is selected.
    EXPECT_EQ(Current(), 31);
    EXPECT_EQ(keyboard->getCurrentKeyText(), "");
    EXPECT_EQ(escapes, 0);
    // Down still escapes with no keys shown, so the user can leave an empty keyboard.
    Press(VK_DOWN);
    EXPECT_EQ(escapes, 1);
}

TEST_F(TKbdPanelTest, FitHeightMakesTheKeysNearlySquare)
{
    keyboard->setLetters(AnsiString(" a; e; i; "), true);

    // One row of 120: keys 36 x 105, so 120 x 0.94 x 36 / 105 = 38.67.
    EXPECT_EQ(host->Height(), 38);
    // Slot 0 is current, so it grows on both sides by the highlight pen's excess over the plain
    // 3-px pen. The plain key is 36 x 33.
    EXPECT_EQ(keyboard->Keys[0]->Height(), 33 + 2 * (keyboard->Layout.HighlightPen - 3));
}

TEST_F(TKbdPanelTest, ArrowsWalkTheRowsAndDownPastTheLastRowEscapes)
{
    struct Walk {
        const char* name;
        std::vector<WORD> keys;
        int current;
        int escapes;
    };
    // Slots 0 and 1 both lead down to slot 24. In the last row 23 presses reach Z and the 24th
    // must be ignored, not carry on into slot 24 of the second row. That vector uses parentheses
    // because braces would make a list of two values.
    const std::vector<Walk> kWalks = {
        { "right twice", { VK_RIGHT, VK_RIGHT }, 2, 0 },
        { "left at A stays", { VK_LEFT }, 0, 0 },
        { "B down to Ą", { VK_RIGHT, VK_DOWN }, 24, 0 },
        { "Ą up to A", { VK_DOWN, VK_UP }, 0, 0 },
        { "down from row 1 escapes", { VK_DOWN, VK_DOWN }, 24, 1 },
        { "right at Z stays", std::vector<WORD>(24, VK_RIGHT), 23, 0 },
    };
    for (const Walk& w : kWalks) {
        SCOPED_TRACE(w.name);
        // The keyboard is shared by the rows of the table, so both the selection and the counter
        // start afresh.
        keyboard->resetSelection();
        escapes = 0;

        for (WORD key : w.keys)
            Press(key);

        EXPECT_EQ(Current(), w.current);
        EXPECT_EQ(escapes, w.escapes);
    }
}

TEST_F(TKbdPanelTest, TheHighlightMovesWithTheCurrentKey)
{
    keyboard->activate();

    Press(VK_RIGHT);

    EXPECT_EQ(keyboard->Keys[1]->Pen()->Width(), 5);
    // Pen width marks the current key, while the pen colour tells whether the keyboard is active.
    // Deactivating changes the colour and leaves the selection in place.
    EXPECT_EQ(keyboard->Keys[1]->Pen()->Color(), 0x0030E8FF);
    EXPECT_EQ(keyboard->Keys[0]->Pen()->Width(), 3);
    EXPECT_EQ(keyboard->Keys[0]->BoundsRect(), Bounds(2, 4, 36, 52));
    keyboard->deactivate();
    EXPECT_EQ(keyboard->Keys[1]->Pen()->Color(), 0x00308080);
    EXPECT_FALSE(keyboard->isActive());
}

// The first key-down moves from 0 to 1, the second is ignored, and the key-up rearms the handler
// so that the third moves from 1 to 2.
TEST_F(TKbdPanelTest, OneKeyDownActsPerPress)
{
    WORD right = VK_RIGHT;

    keyboard->keyDown(nullptr, right, {});
    keyboard->keyDown(nullptr, right, {}); // Auto-repeat without a key-up.
    const int afterRepeat = Current();
    keyboard->keyUp(nullptr, right, {});
    keyboard->keyDown(nullptr, right, {});

    EXPECT_EQ(afterRepeat, 1);
    EXPECT_EQ(Current(), 2);
}

TEST_F(TKbdPanelTest, InsertAndNumpad0PressTabOnKeyUpEscapes)
{
    Press(VK_INSERT);
    Press(VK_NUMPAD0);
    WORD tab = VK_TAB;
    keyboard->keyDown(nullptr, tab, {});
    // Read between the two events, since the final count alone could not tell which of them
    // escaped.
    const int escapesBeforeKeyUp = escapes;
    keyboard->keyUp(nullptr, tab, {});

    EXPECT_EQ(presses, 2);
    EXPECT_EQ(escapesBeforeKeyUp, 0);
    EXPECT_EQ(escapes, 1);
    EXPECT_EQ(actives, 0);
}

TEST_F(TKbdPanelTest, TheMousePicksTheKeyUnderThePointer)
{
    // Column 5 covers x 200 to 239, so 220 is its middle, and 30 is the middle of the first row.
    ClickAt(5 * 40 + 20, 30); // F.

    EXPECT_EQ(Current(), 5);
    EXPECT_EQ(actives, 1);
    EXPECT_EQ(keyboard->getCurrentKeyText(), "f");
    ClickAt(14 * 40 + 20, 90); // The caption of Ń.
    EXPECT_EQ(Current(), 27);
    EXPECT_EQ(actives, 2);
}

TEST_F(TKbdPanelTest, AClickBetweenKeysOrWhileLockedPicksNothing)
{
    // F's outline starts at 5 * 40 + 2 = 202, so 201 falls just outside it. Likewise y = 62 lies
    // below the first row's keys, which end at 56, and above the second row's, which start at 64.
    ClickAt(5 * 40 + 1, 30); // The gap left of F.
    ClickAt(100, 60 + 2); // Between the rows.
    keyboard->setLocked(true);
    ClickAt(5 * 40 + 20, 30);

    EXPECT_EQ(Current(), 0);
    EXPECT_EQ(actives, 0);
}

TEST_F(TKbdPanelTest, TheRightButtonPicksNothing)
{
    // The same point selects F with the left button, so only the button differs.
    const TPoint at = host->ClientToScreen({ 5 * 40 + 20, 30 });

    backend.Click(at.X, at.Y, mbRight);

    EXPECT_EQ(Current(), 0);
    EXPECT_EQ(actives, 0);
}

TEST_F(TKbdPanelTest, KeysWidthSpansAdjacentKeysWithTheirMargins)
{
    // Writing Current does not move any key until placeKeys runs. The current key is 2 px larger
    // on each side and would distort the plain width measured here.
    keyboard->Layout.Current = 5; // Slots 0 and 1 at their plain size.
    keyboard->placeKeys();

    EXPECT_EQ(keyboard->getKeysWidth(0), 0);
    EXPECT_EQ(keyboard->getKeysWidth(-3), 0);
    EXPECT_EQ(keyboard->getKeysWidth(1), 40);
    // Nine keys of 36 px, eight gaps of 4 px and the two outer margins of 2 px give 324 + 32 + 4 =
    // 360.
    EXPECT_EQ(keyboard->getKeysWidth(9), 360);
}

TEST_F(TKbdPanelTest, PreferredHeightOfAFlatHostIsItsHeight)
{
    host->SetHeight(2);
    // The height was changed behind the keyboard's back, so arrange has to run before the
    // preferred height is read.
    keyboard->arrange();

    EXPECT_FLOAT_EQ(keyboard->getPreferredHeight(), 2);
}

TEST_F(TKbdPanelTest, TheCurrentTextIsEmptyWhenTheFirstSlotIsHidden)
{
    keyboard->setLetters(AnsiString(""), false);

    // Resetting selects slot 0 even when it is hidden, and the text must then be empty rather than
    // a leftover "a".
    keyboard->resetSelection();

    EXPECT_EQ(Current(), 0);
    EXPECT_EQ(keyboard->getCurrentKeyText(), "");
}

TEST_F(TKbdPanelTest, DeletingTheKeyboardFreesItsKeys)
{
    const int before = host->ControlCount();

    keyboard.reset();

    // The host holds 32 shapes and 32 labels. It belongs to the form and outlives the keyboard, so
    // the keyboard must remove them itself.
    EXPECT_EQ(before, 64);
    EXPECT_EQ(host->ControlCount(), 0);
}

TEST_F(TKbdPanelTest, ScreenshotsOfBothLayouts)
{
    form->SetColor(0xA4D27D);
    keyboard->activate();
    Press(VK_RIGHT);
    Press(VK_DOWN); // Ą, highlighted in the active colour.
    ASSERT_TRUE(backend.Screenshot(form.get(), ScreenshotPath("keyboard-fixed")));

    // The selection was on slot 24; a new set puts it back on slot 0, so two steps right reach
    // slot 2. First-row letters precede the accented ones of the second row.
    keyboard->setLetters(AnsiString(" ą; c,2 ę; ł; ń; ó; ś; ź; ż; "), true);
    Press(VK_RIGHT);
    Press(VK_RIGHT);
    ASSERT_TRUE(backend.Screenshot(form.get(), ScreenshotPath("keyboard-letter-set")));
    EXPECT_EQ(keyboard->getCurrentKeyText(), "ł"); // c, c, ł, ą, ę, ...
}
