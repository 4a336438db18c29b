/*
 * Tests keyboard focus on a form whose panel holds six controls. The fixture gives them enter and
 * exit handlers that write to one list, so a test can compare the exact order of events for
 * showing, clicking and tabbing. The form is left hidden by the constructor, which lets a test
 * change tab order or state first; showing it then focuses a control and logs an event. The last
 * tests follow key presses to the focused control and, with key preview, through the form before
 * it.
 */
#include "UiFixture.h"
#include "platform/Dialogs.h"
#include "platform/TButton.h"
#include "platform/TCheckBox.h"
#include "platform/TComboBox.h"
#include "platform/TEdit.h"
#include "platform/TPanel.h"
#include "platform/TRadioButton.h"
#include "platform/TScreen.h"
#include "platform/TUpDown.h"

#include <string>
#include <vector>

namespace {

using uitest::UiTest;

// Focus moves by click and by Tab, each time OnExit of the control left, then OnEnter of the
// one entered.
class FocusTest : public UiTest {
protected:
    FocusTest()
    {
        panel = new TPanel(form.get());
        panel->SetParent(form.get());
        panel->SetBounds(0, 0, 400, 300);
        // The order of creation sets the tab order: first gets 0, check 1, and so on to button
        // with 5.
        first = Watch(new TEdit(form.get()), "first", 10);
        check = Watch(new TCheckBox(form.get()), "check", 40);
        combo = Watch(new TComboBox(form.get()), "combo", 70);
        second = Watch(new TEdit(form.get()), "second", 100);
        radio = Watch(new TRadioButton(form.get()), "radio", 130);
        button = Watch(new TButton(form.get()), "button", 160);
    }
    // Returns the control with its own type, so the result fits the typed field. The name is
    // copied into both handlers, as they outlive the call.
    template <class T> T* Watch(T* control, std::string name, int top)
    {
        control->SetParent(panel);
        control->SetLeft(10);
        control->SetTop(top);
        control->OnEnter = [this, name](TObject*) { events.push_back("enter " + name); };
        control->OnExit = [this, name](TObject*) { events.push_back("exit " + name); };
        return control;
    }

    TPanel* panel;
    TEdit* first;
    TCheckBox* check;
    TComboBox* combo;
    TEdit* second;
    TRadioButton* radio;
    TButton* button;
    std::vector<std::string> events;
};

TEST_F(FocusTest, TheFirstControlInTabOrderGetsTheFocusWhenTheFormShows)
{
    form->Show();

    EXPECT_TRUE(first->Focused());
    EXPECT_EQ(events, (std::vector<std::string> { "enter first" }));
}

TEST_F(FocusTest, TabWalksTheControlsInTabOrder)
{
    form->Show();
    // Drops the "enter first" that showing the form logged.
    events.clear();

    // Six presses go once round the six controls and end on first again. Shift+Tab then steps
    // backwards across the start of the order, to button.
    for (int i = 0; i < 6; ++i)
        backend.PressKey(VK_TAB);
    backend.PressKey(VK_TAB, { ssShift });

    EXPECT_EQ(events,
        (std::vector<std::string> { "exit first", "enter check", "exit check", "enter combo",
            "exit combo", "enter second", "exit second", "enter radio", "exit radio",
            "enter button", "exit button", "enter first", "exit first", "enter button" }));
}

TEST_F(FocusTest, SettingTabOrderShiftsTheOthers)
{
    // Moving the last control to the front pushes the five others up by one: first goes from 0 to
    // 1, radio from 4 to 5.
    button->SetTabOrder(0);

    EXPECT_EQ(button->TabOrder(), 0);
    EXPECT_EQ(first->TabOrder(), 1);
    EXPECT_EQ(radio->TabOrder(), 5);
}

TEST_F(FocusTest, AClickMovesTheFocus)
{
    form->Show();
    events.clear();

    ClickOn(second);
    ClickOn(check);
    ClickOn(panel, 300, 250); // A panel takes no focus.

    EXPECT_EQ(events,
        (std::vector<std::string> { "exit first", "enter second", "exit second", "enter check" }));
    EXPECT_TRUE(check->Focused());
}

TEST_F(FocusTest, DisabledAndHiddenControlsAreSkipped)
{
    // Tab from first has to pass over both check and combo to reach second.
    check->SetEnabled(false);
    combo->SetVisible(false);
    form->Show();
    events.clear();

    backend.PressKey(VK_TAB);

    EXPECT_EQ(events, (std::vector<std::string> { "exit first", "enter second" }));
}

TEST_F(FocusTest, ADialogOpenedInOnExitLeavesTheFocusWhereTheUserMovedIt)
{
    // Keeps the message box open until something closes it, so the queued step can run while it is
    // up.
    backend.LeaveDialogsOpen(true);
    first->OnExit = [&](TObject*) {
        events.push_back("exit first");
        MessageDlg("Nieprawidłowa wartość: 12a.", mtError, { mbCancel }, 0);
        events.push_back("dialog closed");
    };
    // Queued before the click because ClickOn does not return until the box is closed. Escape is
    // what closes it, which lets MessageDlg return to the exit handler.
    backend.Steps.push_back([&] {
        events.push_back(Screen->ActiveForm() == form.get() ? "form active" : "dialog active");
        backend.PressKey(VK_ESCAPE);
    });
    form->Show();
    events.clear();

    ClickOn(second);

    // The exit handler, dialog included, runs to its end before second is entered. Closing the
    // dialog must not hand the focus back to first, or further enter and exit entries would
    // appear.
    EXPECT_EQ(events,
        (std::vector<std::string> {
            "exit first", "dialog active", "dialog closed", "enter second" }));
    EXPECT_TRUE(second->Focused());
}

TEST_F(FocusTest, KeysGoToTheFocusedControl)
{
    std::vector<WORD> firstKeys;
    std::vector<WORD> formKeys;
    first->OnKeyDown = [&](TObject*, WORD& key, TShiftState) { firstKeys.push_back(key); };
    form->OnKeyDown = [&](TObject*, WORD& key, TShiftState) { formKeys.push_back(key); };
    form->Show();

    backend.PressKey('A');

    EXPECT_EQ(firstKeys, (std::vector<WORD> { 'A' }));
    // Without key preview the form's handler stays silent, even for a key the edit's handler did
    // not consume.
    EXPECT_TRUE(formKeys.empty());
}

TEST_F(FocusTest, KeyPreviewShowsTheFormEveryKeyFirst)
{
    std::vector<std::string> got;
    first->OnKeyDown = [&](TObject*, WORD&, TShiftState) { got.push_back("edit"); };
    // The key arrives by reference, and setting it to 0 consumes it: 'A' goes on to the edit, 'B'
    // ends at the form.
    form->OnKeyDown = [&](TObject*, WORD& key, TShiftState) {
        got.push_back("form");
        if (key == 'B')
            key = 0;
    };
    form->SetKeyPreview(true);
    form->Show();

    backend.PressKey('A');
    backend.PressKey('B');

    EXPECT_EQ(got, (std::vector<std::string> { "form", "edit", "form" }));
}

} // namespace
