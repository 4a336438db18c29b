#include "platform/TComboBox.h"

#include "UiFixture.h"
#include "platform/Surface.h"
#include "platform/TButton.h"
#include "platform/TPanel.h"
#include "platform/TStrings.h"

namespace {

using uitest::UiTest;

class TComboBoxTest : public UiTest {
protected:
    TComboBoxTest()
    {
        combo = new TComboBox(form.get());
        combo->SetParent(form.get());
        combo->SetStyle(csDropDownList);
        combo->SetBounds(10, 10, 80, 24);
        combo->Items()->Add("wolne");
        combo->Items()->Add("normalne");
        combo->Items()->Add("szybkie");
        combo->OnChange = [this](TObject*) { ++changes; };
    }

    TComboBox* combo;
    int changes { 0 };
};

TEST_F(TComboBoxTest, TextIsTheCaptionOfTheSelectedItem)
{
    EXPECT_EQ(combo->Text(), AnsiString(""));

    combo->SetItemIndex(1);

    EXPECT_EQ(combo->Text(), AnsiString("normalne"));
    EXPECT_EQ(changes, 0); // Code changes fire nothing.
}

TEST_F(TComboBoxTest, AnIndexOutOfRangeSelectsNothing)
{
    combo->SetItemIndex(1);

    // The valid indexes are 0 to 2. An index beyond them clears the selection instead of keeping
    // 1.
    combo->SetItemIndex(7);

    EXPECT_EQ(combo->ItemIndex(), -1);
}

TEST_F(TComboBoxTest, TheArrowKeysChooseAnItem)
{
    form->Show();
    combo->SetItemIndex(0);

    backend.PressKey(VK_DOWN);
    backend.PressKey(VK_DOWN);
    // The index went from 0 to 1 to 2; at the last item this press neither wraps round nor fires
    // OnChange.
    backend.PressKey(VK_DOWN);

    EXPECT_EQ(combo->ItemIndex(), 2);
    EXPECT_EQ(changes, 2);
}

TEST_F(TComboBoxTest, AClickOpensTheListAndAClickOnAnItemChoosesIt)
{
    form->Show();

    ClickOn(combo, 40, 10);
    ASSERT_TRUE(combo->DroppedDown());
    // y is 24 + 1 + 14 + 7 = 46, below the combo's own height of 24.
    ClickOn(combo, 40, 24 + 1 + 14 + 7); // The middle of the second row (rows of 14 px).

    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(changes, 1);
}

TEST_F(TComboBoxTest, AClickElsewhereClosesTheList)
{
    form->Show();
    ClickOn(combo, 40, 10);

    ClickOn(form.get(), 300, 250);

    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(combo->ItemIndex(), -1);
}

// The list opens over a red panel below the box and a button beside that; the screen has been
// composed before, so that only what is invalidated is drawn again.
class OpenListTest : public TComboBoxTest {
protected:
    OpenListTest()
    {
        below = new TPanel(form.get());
        below->SetParent(form.get());
        below->SetBevelOuter(bvNone);
        below->SetColor(clRed);
        below->SetBounds(0, 34, 200, 100);
        combo->BringToFront();
        button = new TButton(form.get());
        button->SetParent(form.get());
        button->SetBounds(250, 10, 80, 24);
        button->OnClick = [this](TObject*) { ++clicks; };
        form->Show();
        backend.CaptureScreen();
    }
    // A pixel of the screen at a point of the combo box.
    TColor Pixel(int x, int y)
    {
        return backend.CaptureScreen()->PixelColor(At(combo, x, y).X, At(combo, x, y).Y);
    }
    static constexpr int kRowPx = 14;
    static int RowMiddle(int row) { return 24 + 1 + row * kRowPx + kRowPx / 2; }

    TPanel* below;
    TButton* button;
    int clicks { 0 };
};

TEST_F(OpenListTest, TheOpenListIsDrawnAboveTheFormAndGoesWhenItCloses)
{
    ASSERT_EQ(Pixel(60, RowMiddle(2)), clRed);

    ClickOn(combo, 40, 10);

    // The list's frame and its rows cover the panel; no row is marked before a choice.
    const TColor frame = Pixel(0, RowMiddle(1));
    EXPECT_NE(frame, clRed);
    EXPECT_EQ(Pixel(76, RowMiddle(2)), clWhite);
    EXPECT_EQ(Pixel(60, 24 + 1 + 3 * kRowPx), frame); // Its bottom edge.
    EXPECT_EQ(Pixel(60, 24 + 1 + 3 * kRowPx + 1), clRed);

    backend.PressKey(VK_ESCAPE);

    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(Pixel(76, RowMiddle(2)), clRed);
}

TEST_F(OpenListTest, ThePointerAndTheArrowsMarkAnItemThatEnterChooses)
{
    combo->SetItemIndex(0);
    ClickOn(combo, 40, 10);
    const TColor marked = Pixel(76, RowMiddle(0));
    ASSERT_NE(marked, clWhite);

    const TPoint overLast = At(combo, 40, RowMiddle(2));
    backend.MouseMove(overLast.X, overLast.Y);

    EXPECT_EQ(Pixel(76, RowMiddle(0)), clWhite);
    EXPECT_EQ(Pixel(76, RowMiddle(2)), marked);
    backend.PressKey(VK_UP);
    EXPECT_EQ(Pixel(76, RowMiddle(1)), marked);
    EXPECT_EQ(combo->ItemIndex(), 0); // Marking is no choice.
    EXPECT_EQ(changes, 0);

    backend.PressKey(VK_RETURN);

    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(changes, 1);
}

TEST_F(OpenListTest, EscAndAClickOutsideCloseTheListWithoutAChange)
{
    const TPoint onButton = At(button, 40, 12);
    const TPoint onPanel = At(below, 100, 90);
    const TPoint onBox = At(combo, 40, 10);
    for (const TPoint outside : { onButton, onPanel, onBox, TPoint { -1, -1 } }) {
        SCOPED_TRACE(testing::Message() << outside.X << "," << outside.Y);
        combo->SetItemIndex(2);
        ClickOn(combo, 40, 10);
        ASSERT_TRUE(combo->DroppedDown());
        backend.PressKey(VK_DOWN);

        if (outside.X < 0)
            backend.PressKey(VK_ESCAPE);
        else
            backend.Click(outside.X, outside.Y);

        EXPECT_FALSE(combo->DroppedDown());
        EXPECT_EQ(combo->ItemIndex(), 2);
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(clicks, 0); // The click that closes the list reaches nothing below.
    }
}

TEST_F(TComboBoxTest, ClearingTheItemsDropsTheSelection)
{
    combo->SetItemIndex(2);

    combo->Items()->Clear();

    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Text(), AnsiString(""));
}

} // namespace
