/*
 * Checks when a button fires OnClick: from code, by pointer and in a modal form. The fixture's
 * handler counts the clicks.
 */
#include "platform/TButton.h"

#include "UiFixture.h"

namespace {

using uitest::UiTest;

class TButtonTest : public UiTest {
protected:
    TButtonTest()
    {
        button = new TButton(form.get());
        button->SetParent(form.get());
        button->SetBounds(10, 10, 75, 25);
        button->OnClick = [this](TObject* sender) {
            ++clicks;
            // The handler must be told which control was clicked, here the button itself.
            EXPECT_EQ(sender, button);
        };
    }

    TButton* button;
    int clicks { 0 };
};

TEST_F(TButtonTest, ClickFromCodeFiresOnAHiddenDisabledButton)
{
    button->SetVisible(false);
    button->SetEnabled(false);

    // Click called from code skips the visible and enabled checks that apply to the pointer.
    button->Click();

    EXPECT_EQ(clicks, 1);
}

TEST_F(TButtonTest, APointerClickFiresOnRelease)
{
    form->Show();
    const TPoint p = At(button, 5, 5);

    backend.MouseDown(mbLeft, p.X, p.Y);
    EXPECT_EQ(clicks, 0);
    backend.MouseUp(mbLeft, p.X, p.Y);

    EXPECT_EQ(clicks, 1);
}

TEST_F(TButtonTest, ADisabledButtonIgnoresThePointer)
{
    button->SetEnabled(false);
    form->Show();

    ClickOn(button);

    EXPECT_EQ(clicks, 0);
}

TEST_F(TButtonTest, AButtonWithAModalResultClosesTheModalForm)
{
    button->SetModalResult(mrOk);
    // Queued beforehand, because ShowModal returns only after the form has closed and the test
    // could not click in the meantime.
    backend.Steps.push_back([this] { ClickOn(button); });

    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_EQ(clicks, 1);
}

} // namespace
