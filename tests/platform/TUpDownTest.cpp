/*
 * Checks the link between an up-down control and the edit associated with it. The value travels
 * both ways: setting the position writes the edit's text, and reading the position parses whatever
 * the edit shows, so an arrow click steps from typed text. Handlers log clicks and the edit losing
 * focus in one list, which exposes both the stepping and unwanted focus changes.
 */
#include "platform/TUpDown.h"

#include "UiFixture.h"
#include "platform/TEdit.h"

#include <string>
#include <vector>

namespace {

using uitest::UiTest;

class TUpDownTest : public UiTest {
protected:
    TUpDownTest()
    {
        edit = new TEdit(form.get());
        edit->SetParent(form.get());
        edit->SetBounds(10, 10, 40, 24);
        other = new TEdit(form.get());
        other->SetParent(form.get());
        other->SetBounds(10, 60, 40, 24);
        arrows = new TUpDown(form.get());
        arrows->SetParent(form.get());
        arrows->SetBounds(50, 10, 17, 24);
        // The limits come before the position, so that 5 is set within the final range 1 to 100.
        arrows->SetMin(1);
        arrows->SetMax(100);
        arrows->SetPosition(5);
        arrows->SetAssociate(edit);
        arrows->OnClick = [this](TObject*, TUDBtnType button) {
            // Records the edit's text at the moment of the event, which proves that the new number
            // is written before OnClick runs.
            events.push_back(
                std::string(button == btNext ? "next " : "prev ") + edit->Text().ToStdString());
        };
        edit->OnExit = [this](TObject*) { events.push_back("exit"); };
        form->Show();
    }
    // The control is 24 high: y = 3 hits the upper arrow, y = 20 the lower one.
    void ClickUp() { ClickOn(arrows, 8, 3); }
    void ClickDown() { ClickOn(arrows, 8, 20); }

    TEdit* edit;
    TEdit* other;
    TUpDown* arrows;
    std::vector<std::string> events;
};

TEST_F(TUpDownTest, SettingPositionWritesTheBuddy)
{
    arrows->SetPosition(42);

    EXPECT_EQ(edit->Text(), AnsiString("42"));
}

TEST_F(TUpDownTest, PositionReadsTheNumberTypedIntoTheBuddy)
{
    struct Case {
        const char* name;
        const char* text;
        short position;
    };
    const Case cases[] = {
        { "a typed number", "7", 7 },
        { "blanks around it", " 70 ", 70 },
        { "above Max is cut", "500", 100 },
        { "no number keeps the last", "7x", 5 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the last good number, so that "7x" falls back to 5 and not to the 100 left by
        // the case before.
        arrows->SetPosition(5);

        edit->SetText(c.text);

        EXPECT_EQ(arrows->Position(), c.position);
        EXPECT_EQ(edit->Text(), AnsiString(c.text)); // Reading leaves the text as typed.
    }
}

TEST_F(TUpDownTest, AnArrowStepsFromTheNumberTheEditShows)
{
    edit->SetText("12");

    ClickUp();
    ClickDown();
    ClickDown();

    EXPECT_EQ(events, (std::vector<std::string> { "next 13", "prev 12", "prev 11" }));
    EXPECT_EQ(arrows->Position(), 11);
}

TEST_F(TUpDownTest, StepsStopAtTheLimitsAndHonourTheIncrement)
{
    arrows->SetIncrement(5);
    edit->SetText("98");

    ClickUp();
    // 98 + 5 = 103 is cut to Max. Below, 3 - 5 = -2 is cut to Min, so a step that does not fit
    // still moves as far as it can.
    EXPECT_EQ(edit->Text(), AnsiString("100"));
    arrows->SetPosition(3);
    ClickDown();

    EXPECT_EQ(edit->Text(), AnsiString("1"));
}

TEST_F(TUpDownTest, TheArrowsTakeNoFocus)
{
    edit->SetFocus();
    edit->SetText("7");
    // Drops what the setup logged. If the click took the focus, "exit" would now appear in the
    // list.
    events.clear();

    ClickUp();

    EXPECT_TRUE(edit->Focused());
    EXPECT_EQ(events, (std::vector<std::string> { "next 8" }));
}

TEST_F(TUpDownTest, TheUpDownHasTheStandardWidth)
{
    TUpDown fresh(nullptr);

    EXPECT_EQ(fresh.Width(), 17);
}

TEST_F(TUpDownTest, ADeletedBuddyIsForgotten)
{
    arrows->OnClick = nullptr; // It reads the edit.
    delete edit;

    // With no edit to parse, the control keeps the number itself: 9, then 10 after the click.
    arrows->SetPosition(9);
    ClickUp();

    EXPECT_EQ(arrows->Associate(), nullptr);
    EXPECT_EQ(arrows->Position(), 10);
}

} // namespace
