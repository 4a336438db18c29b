/*
 * Checks that radio buttons exclude one another within a parent and that OnClick reports a button
 * becoming checked, whether by code or by mouse. Each button made by Radio appends its name to a
 * shared list, so the tests compare the order and number of events as well as the final state.
 */
#include "platform/TRadioButton.h"

#include "UiFixture.h"
#include "platform/TGroupBox.h"

#include <string>
#include <vector>

namespace {

using uitest::UiTest;

class TRadioButtonTest : public UiTest {
protected:
    // The form is the owner whatever the parent; the parent argument decides which buttons form a
    // group.
    TRadioButton* Radio(TWinControl* parent, const char* name, int top)
    {
        auto* r = new TRadioButton(form.get());
        r->SetParent(parent);
        r->SetName(name);
        r->SetLeft(28);
        r->SetTop(top);
        r->OnClick = [this](TObject* sender) {
            clicked.push_back(static_cast<TRadioButton*>(sender)->Name().ToStdString());
        };
        return r;
    }

    std::vector<std::string> clicked;
};

TEST_F(TRadioButtonTest, CheckingOneUnchecksItsSiblingsOnly)
{
    auto* group = new TGroupBox(form.get());
    group->SetParent(form.get());
    auto* slow = Radio(group, "slow", 18);
    auto* normal = Radio(group, "normal", 38);
    // Its parent is the form, not the group box, so it must stay checked when the others change.
    auto* elsewhere = Radio(form.get(), "elsewhere", 200);
    elsewhere->SetChecked(true);
    slow->SetChecked(true);

    normal->SetChecked(true);

    EXPECT_FALSE(slow->Checked());
    EXPECT_TRUE(normal->Checked());
    EXPECT_TRUE(elsewhere->Checked());
}

TEST_F(TRadioButtonTest, OnClickFiresWhenAButtonBecomesChecked)
{
    auto* a = Radio(form.get(), "a", 10);
    auto* b = Radio(form.get(), "b", 30);

    a->SetChecked(true);
    // Already checked, so no second event. Unchecking b below is silent too, which leaves just "a"
    // and "b".
    a->SetChecked(true);
    b->SetChecked(true);
    b->SetChecked(false);

    EXPECT_EQ(clicked, (std::vector<std::string> { "a", "b" }));
    EXPECT_FALSE(a->Checked());
}

TEST_F(TRadioButtonTest, AClickChecksIt)
{
    auto* a = Radio(form.get(), "a", 10);
    auto* b = Radio(form.get(), "b", 30);
    a->SetChecked(true);
    // SetChecked fired OnClick for a, and that entry must not mix with those of the clicks.
    clicked.clear();
    form->Show();

    ClickOn(b);
    ClickOn(b);

    EXPECT_TRUE(b->Checked());
    EXPECT_FALSE(a->Checked());
    EXPECT_EQ(clicked, (std::vector<std::string> { "b" }));
}

} // namespace
