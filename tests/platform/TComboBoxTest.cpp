/*
 * Drives a drop-down list of three items from code, the arrow keys and the mouse, and compares the
 * selected index, the text and the number of OnChange calls. The fixture only counts changes, so a
 * test that expects 0 proves that a selection made by code stays silent.
 */
#include "platform/TComboBox.h"

#include "UiFixture.h"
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

TEST_F(TComboBoxTest, ClearingTheItemsDropsTheSelection)
{
    combo->SetItemIndex(2);

    combo->Items()->Clear();

    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Text(), AnsiString(""));
}

} // namespace
