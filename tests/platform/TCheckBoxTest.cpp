/*
 * Checks that a check box reports changes of its state through OnClick, whether code, a mouse
 * click or the space key makes them. The fixture binds a handler that stores Checked as it is
 * during the call, so a test can compare the values and their order as well as the number of
 * calls.
 */
#include "platform/TCheckBox.h"

#include "UiFixture.h"

#include <vector>

namespace {

using uitest::UiTest;

class TCheckBoxTest : public UiTest {
protected:
    TCheckBoxTest()
    {
        box = new TCheckBox(form.get());
        box->SetParent(form.get());
        box->SetLeft(10);
        box->SetTop(10);
        box->OnClick = [this](TObject*) { seen.push_back(box->Checked()); };
    }

    TCheckBox* box;
    std::vector<bool> seen; // Checked as each OnClick saw it.
};

TEST_F(TCheckBoxTest, SettingCheckedFromCodeFiresOnClickWhenTheStateChanges)
{
    box->SetChecked(true);
    // The box is already checked, so this call must add no entry to seen.
    box->SetChecked(true);
    box->SetChecked(false);

    EXPECT_EQ(seen, (std::vector<bool> { true, false }));
}

TEST_F(TCheckBoxTest, AHandlerBoundAfterwardsHearsNothingOfEarlierChanges)
{
    box->OnClick = nullptr;
    box->SetChecked(true);
    box->OnClick = [this](TObject*) { seen.push_back(box->Checked()); };

    box->SetVisible(false);

    EXPECT_TRUE(box->Checked()); // A hidden check box keeps its state.
    EXPECT_TRUE(seen.empty());
}

TEST_F(TCheckBoxTest, AUserClickTogglesThenFiresOnClick)
{
    form->Show();

    ClickOn(box);
    ClickOn(box);

    EXPECT_EQ(seen, (std::vector<bool> { true, false }));
}

TEST_F(TCheckBoxTest, SpaceTogglesTheFocusedBox)
{
    form->Show();
    box->SetFocus();

    backend.PressKey(VK_SPACE);

    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(seen, (std::vector<bool> { true }));
}

} // namespace
