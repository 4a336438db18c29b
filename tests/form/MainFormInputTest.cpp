// The keys, the pointer, the strip's buttons and the on-screen keyboard on a task of the form.
#include "controls/InfoPanel.h"
#include "controls/Kbdpanel.h"
#include "controls/UntControlPanel.h"
#include "platform/SysUtils.h"
#include "platform/TButton.h"
#include "platform/TForm.h"
#include "platform/TGroupBox.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TPen.h"
#include "platform/TRadioButton.h"
#include "platform/TScreen.h"
#include "platform/TShape.h"
#include "platform/TTimer.h"
#include "tests/form/FormFixture.h"

#include <functional>

namespace {

constexpr TColor kActiveCursor = 0x0000C6C6;
constexpr TColor kInactiveCursor = 0x0000FFFF;

// The first task of the phrases, "idzie", with the reaction time off so that no time-out
// interferes, ready for the user's keys and clicks.
class KeyInputTest : public FormTest {
protected:
    using Settings = std::function<void(CThisProperties&)>;

    void Begin(const Training& training = {}, const Settings& settings = {})
    {
        m_form.reset();
        MakeForm();
        CThisProperties& p = m_form->Scenario.Properties;
        p.CzasReakcji = 1380;
        if (settings)
            settings(p);
        StartTask(training);
    }

    TMirvelMainForm& Form() const { return *m_form; }
    std::vector<AnsiString> Row() const { return Captions(0, 5); }
    // The cell of row 0 whose box (the cursor) shows; -1 when none does.
    int Cursor() const
    {
        for (int j = 0; j < 16; ++j) {
            if (m_form->SCellBoxes[0][j]->Visible())
                return j;
        }
        return -1;
    }
    TColor CursorPen(int cell) const { return m_form->SCellBoxes[0][cell]->Pen()->Color(); }
    void Press(WORD key, TShiftState shift = {}) { m_backend.PressKey(key, shift); }
    void Type(const char* text) { m_backend.TypeText(text); }
    void Click(const TControl* control, TMouseButton button = mbLeft)
    {
        const TPoint at = control->ClientToScreen({ control->Width() / 2, control->Height() / 2 });
        m_backend.Click(at.X, at.Y, button);
    }
    void ClickStrip(int slot) { Click(m_form->ControlStrip->ButtonSlots[slot]); }
    void AdvanceMs(int ms) { m_backend.AdvanceMs(ms); }
    int State() const { return m_form->Scenario.Task.State; }
};

std::vector<AnsiString> Cells(std::initializer_list<const char*> texts)
{
    return std::vector<AnsiString>(texts.begin(), texts.end());
}

struct LetterKey {
    const char* name;
    WORD key;
    TShiftState shift;
    const char* letter; // "" when the key enters nothing.
};

const LetterKey kLetterKeys[] = {
    { "plain", 'I', {}, "i" },
    { "shift", 'I', { ssShift }, "I" },
    { "ctrl changes nothing", 'I', { ssCtrl }, "i" },
    { "q", 'Q', {}, "q" },
    { "v", 'V', {}, "v" },
    { "x", 'X', {}, "x" },
    { "alt a", 'A', { ssAlt }, "ą" },
    { "alt c", 'C', { ssAlt }, "ć" },
    { "alt e", 'E', { ssAlt }, "ę" },
    { "alt o", 'O', { ssAlt }, "ó" },
    { "alt n", 'N', { ssAlt }, "ń" },
    { "alt s", 'S', { ssAlt }, "ś" },
    { "alt z", 'Z', { ssAlt }, "ż" },
    { "alt x", 'X', { ssAlt }, "ź" },
    { "alt l", 'L', { ssAlt }, "ł" },
    { "shift alt s", 'S', { ssShift, ssAlt }, "\x8C" }, // Ś
    { "shift alt a", 'A', { ssShift, ssAlt }, "\xA5" }, // Ą
    { "shift alt x", 'X', { ssShift, ssAlt }, "\x8F" }, // Ź
    { "alt b", 'B', { ssAlt }, "" },
    { "ctrl alt i", 'I', { ssCtrl, ssAlt }, "" },
};

} // namespace

TEST_F(KeyInputTest, ALetterKeyEntersItsLetterAndMovesOn)
{
    for (const LetterKey& c : kLetterKeys) {
        SCOPED_TRACE(c.name);
        Begin();

        Press(c.key, c.shift);

        const bool entered = *c.letter != '\0';
        EXPECT_EQ(Form().LCells[0][0]->Caption(), c.letter);
        EXPECT_EQ(Cursor(), entered ? 1 : 0);
    }
}

TEST_F(KeyInputTest, AHeldLetterKeyEntersOneLetter)
{
    Begin();

    m_backend.KeyDown('I', {});
    m_backend.KeyDown('I', {});
    m_backend.KeyUp('I', {});
    Press('D');

    EXPECT_EQ(Row(), Cells({ "i", "d", "", "", "" }));
}

TEST_F(KeyInputTest, ArrowsStepOverCellsAtMostOncePer200Ms)
{
    Begin();

    Press(VK_RIGHT);
    Press(VK_RIGHT); // Within the guard: no step.
    const int afterTwo = Cursor();
    AdvanceMs(200);
    Press(VK_RIGHT);
    const int afterGuard = Cursor();
    AdvanceMs(200);
    Press(VK_LEFT);

    EXPECT_EQ(afterTwo, 1);
    EXPECT_EQ(afterGuard, 2);
    EXPECT_EQ(Cursor(), 1);
}

TEST_F(KeyInputTest, RightOnTheLastMissingCellLeavesTheCursorThere)
{
    Begin();
    Type("idzi");

    Press(VK_RIGHT);

    EXPECT_EQ(Cursor(), 4);
}

TEST_F(KeyInputTest, UpAndDownWithoutAKeyboardOnlyStartTheGuard)
{
    for (WORD key : { VK_UP, VK_DOWN }) {
        SCOPED_TRACE(key);
        Begin();

        Press(key);
        Press(VK_RIGHT);
        const int withinGuard = Cursor();
        AdvanceMs(200);
        Press(VK_RIGHT);

        EXPECT_EQ(withinGuard, 0);
        EXPECT_EQ(Cursor(), 1);
    }
}

struct EditingKey {
    const char* name;
    const char* typed;
    bool stepLeft; // The cursor taken back one cell with Left first.
    std::vector<WORD> keys;
    std::vector<AnsiString> row;
    int cursor;
};

const EditingKey kEditingKeys[] = {
    // The cursor cell 3 is empty already: the first Backspace only steps back to 2.
    { "backspace steps back", "idz", false, { VK_BACK, VK_BACK }, Cells({ "i", "d", "", "", "" }),
        1 },
    { "backspace on the first cell stays", "i", true, { VK_BACK }, Cells({ "", "", "", "", "" }),
        0 },
    { "delete stays", "id", true, { VK_DELETE }, Cells({ "i", "", "", "", "" }), 1 },
};

TEST_F(KeyInputTest, BackspaceAndDeleteEmptyTheCursorCell)
{
    for (const EditingKey& c : kEditingKeys) {
        SCOPED_TRACE(c.name);
        Begin();
        Type(c.typed);
        if (c.stepLeft)
            Press(VK_LEFT);

        for (WORD key : c.keys)
            Press(key);

        EXPECT_EQ(Row(), c.row);
        EXPECT_EQ(Cursor(), c.cursor);
    }
}

TEST_F(KeyInputTest, EnterEndsTypingAndAsksForTheCheck)
{
    Begin();
    Type("id");

    Press(VK_RETURN);

    EXPECT_EQ(State(), 5);
    EXPECT_EQ(Form().Scenario.Task.Countdown, 1); // 1 / pace 1.
    EXPECT_EQ(Cursor(), -1);
    EXPECT_FALSE(Form().ControlStrip->ButtonSlots[kSlotGotowe]->Visible());
    EXPECT_FALSE(Form().ControlStrip->ButtonSlots[kSlotTak]->Visible());
}

TEST_F(KeyInputTest, NumStarChoosesThePaceInTheDialog)
{
    Begin();
    // The dialog's own loop: the user checks "szybkie" and presses Enter for OK.
    m_backend.Steps.push_back([&] {
        TCustomForm* dialog = Screen->ActiveForm();
        for (int i = 0; i < dialog->ControlCount(); ++i) {
            auto* box = dynamic_cast<TGroupBox*>(dialog->Controls(i));
            for (int j = 0; box && j < box->ControlCount(); ++j) {
                auto* radio = dynamic_cast<TRadioButton*>(box->Controls(j));
                if (radio && radio->Caption() == "szybkie")
                    Click(radio);
            }
        }
    });
    m_backend.Steps.push_back([&] { Press(VK_RETURN); });

    Press(VK_MULTIPLY);
    Press(VK_RETURN);

    EXPECT_EQ(Form().Scenario.Properties.Szybkosc, 3);
    EXPECT_EQ(Form().Scenario.Task.Countdown, 0); // 1 / pace 3: the check at the next tick.
}

TEST_F(KeyInputTest, NumStarKeepsThePaceWhenTheDialogChecksNone)
{
    // A pace the dialog does not know: it opens with nothing checked and returns none.
    Begin({}, [](CThisProperties& p) { p.Szybkosc = 4; });
    m_backend.Steps.push_back([&] { Press(VK_RETURN); });

    Press(VK_MULTIPLY);

    EXPECT_EQ(Form().Scenario.Properties.Szybkosc, 4);
    EXPECT_TRUE(m_backend.Steps.empty());
}

TEST_F(KeyInputTest, WithoutTheKeyboardDeviceOnlyEscAndPauseAct)
{
    Begin({}, [](CThisProperties& p) { p.Klawiatura = 0; });

    Type("id");
    Press(VK_RETURN);
    const int afterKeys = State();
    Press(VK_PAUSE);
    const int afterPause = State();

    EXPECT_EQ(Row(), Cells({ "", "", "", "", "" }));
    EXPECT_EQ(afterKeys, 0);
    EXPECT_EQ(afterPause, 1);
}

TEST_F(KeyInputTest, PauseOutsideTypingChangesNothing)
{
    Begin();
    Press(VK_RETURN);

    Press(VK_PAUSE);

    EXPECT_EQ(State(), 5);
    EXPECT_FALSE(Form().PSummary->Visible());
}

TEST_F(KeyInputTest, TabTogglesTheOnScreenKeyboard)
{
    Begin({ .rozsypanka = true });
    ASSERT_NE(Form().Keyboard, nullptr);

    Press(VK_TAB);
    const bool active = Form().Keyboard->isActive();
    const TColor activePen = CursorPen(0);
    Press(VK_TAB);

    EXPECT_TRUE(active);
    EXPECT_EQ(activePen, kActiveCursor);
    EXPECT_FALSE(Form().Keyboard->isActive());
    EXPECT_EQ(CursorPen(0), kInactiveCursor);
}

TEST_F(KeyInputTest, TabWhenTheWordHasAllItsLettersKeepsTheCellCursor)
{
    Begin({ .rozsypanka = true });
    Type("idzie");

    Press(VK_TAB);

    EXPECT_FALSE(Form().Keyboard->isActive());
    EXPECT_FALSE(Form().Scenario.Task.KbdMode);
}

TEST_F(KeyInputTest, TabWithAHiddenKeyboardKeepsTheLettersInTheCells)
{
    Begin({ .mysz = true }); // A keyboard for the pointer, hidden without a letter aid.
    ASSERT_NE(Form().Keyboard, nullptr);
    ASSERT_FALSE(Form().PParent->Visible());

    Press(VK_TAB);
    Type("i");

    EXPECT_FALSE(Form().Scenario.Task.KbdMode);
    EXPECT_FALSE(Form().Keyboard->isActive());
    EXPECT_EQ(Row(), Cells({ "i", "", "", "", "" }));
    EXPECT_EQ(Cursor(), 1);
}

struct PressKey {
    const char* name;
    WORD key;
};

const PressKey kPressKeys[] = { { "Insert", VK_INSERT }, { "Numpad 0", VK_NUMPAD0 } };

TEST_F(KeyInputTest, UpEntersTheKeyboardAndItsPressKeyEntersTheSelectedLetter)
{
    for (const PressKey& c : kPressKeys) {
        SCOPED_TRACE(c.name);
        Begin({ .litery = true });
        ASSERT_NE(Form().Keyboard, nullptr);

        Press(VK_UP);
        const bool active = Form().Keyboard->isActive();
        const TColor activePen = CursorPen(0);
        const AnsiString selected = Form().Keyboard->getCurrentKeyText();
        Press(c.key);

        EXPECT_TRUE(active);
        EXPECT_EQ(activePen, kActiveCursor);
        EXPECT_FALSE(selected.IsEmpty());
        EXPECT_EQ(Form().LCells[0][0]->Caption(), AnsiLowerCase(selected));
        EXPECT_FALSE(Form().Keyboard->isActive()); // Each pressed key ends keyboard mode.
        EXPECT_EQ(Cursor(), 1);
        EXPECT_EQ(CursorPen(1), kInactiveCursor);
    }
}

TEST_F(KeyInputTest, InKeyboardModeALetterKeyOnlyGoesToTheKeyboard)
{
    Begin({ .litery = true });
    Press(VK_UP);

    Press('I');

    EXPECT_EQ(Form().LCells[0][0]->Caption(), "");
    EXPECT_TRUE(Form().Keyboard->isActive());
    EXPECT_EQ(Cursor(), 0);
}

TEST_F(KeyInputTest, DownBelowTheKeyboardGivesTheCursorBack)
{
    Begin({ .rozsypanka = true });
    Type("i");
    Press(VK_TAB);

    Press(VK_DOWN);

    EXPECT_FALSE(Form().Keyboard->isActive());
    EXPECT_FALSE(Form().Scenario.Task.KbdMode);
    EXPECT_EQ(Cursor(), 1);
    EXPECT_EQ(CursorPen(1), kInactiveCursor);
}

TEST_F(KeyInputTest, ALeftClickMakesAMissingCellCurrentAndEntersNothing)
{
    Begin({ .mysz = true });
    Type("id");

    Click(Form().LCells[0][0]);

    EXPECT_EQ(Cursor(), 0);
    EXPECT_EQ(Row(), Cells({ "i", "d", "", "", "" }));
}

TEST_F(KeyInputTest, ARightClickEmptiesTheCellAndMakesItCurrent)
{
    Begin({ .mysz = true });
    Type("id");

    Click(Form().LCells[0][0], mbRight);

    EXPECT_EQ(Cursor(), 0);
    EXPECT_EQ(Row(), Cells({ "", "d", "", "", "" }));
}

TEST_F(KeyInputTest, AClickOnAGivenCellChangesNothing)
{
    Begin({ .pierwszaLit = true, .mysz = true });

    Click(Form().LCells[0][0], mbRight);

    EXPECT_EQ(Cursor(), 1);
    EXPECT_EQ(Form().LCells[0][0]->Caption(), "i");
}

TEST_F(KeyInputTest, TakOutsideKeyboardModeEntersNothing)
{
    Begin({ .mysz = true });

    ClickStrip(kSlotTak);

    EXPECT_EQ(Row(), Cells({ "", "", "", "", "" }));
    EXPECT_EQ(Cursor(), 0);
}

TEST_F(KeyInputTest, AClickOnAKeyThenTakEntersThatKeysLetter)
{
    Begin({ .litery = true, .mysz = true });
    ASSERT_NE(Form().Keyboard, nullptr);
    const TShape* key = Form().Keyboard->Keys[3];
    const AnsiString letter = AnsiLowerCase(Form().Keyboard->KeyLabels[3]->Caption());

    Click(key);
    const bool active = Form().Keyboard->isActive();
    ClickStrip(kSlotTak);

    EXPECT_TRUE(active);
    EXPECT_EQ(Form().LCells[0][0]->Caption(), letter);
    EXPECT_FALSE(Form().Keyboard->isActive());
    EXPECT_EQ(Cursor(), 1);
}

struct NieCase {
    const char* name;
    bool plynneKasowanie;
    int cursorAfter;
};

const NieCase kNieCases[] = {
    { "only clears", false, 1 },
    { "clears and steps back", true, 0 },
};

TEST_F(KeyInputTest, NieClearsTheCurrentCell)
{
    for (const NieCase& c : kNieCases) {
        SCOPED_TRACE(c.name);
        Begin({ .mysz = true }, [&](CThisProperties& p) { p.PlynneKasowanie = c.plynneKasowanie; });
        Type("id");
        Click(Form().LCells[0][1]);

        ClickStrip(kSlotNie);

        EXPECT_EQ(Row(), Cells({ "i", "", "", "", "" }));
        EXPECT_EQ(Cursor(), c.cursorAfter);
    }
}

TEST_F(KeyInputTest, GotoweAsksForTheCheck)
{
    Begin({ .mysz = true });

    ClickStrip(kSlotGotowe);

    EXPECT_EQ(State(), 5);
}

TEST_F(KeyInputTest, WithoutAPointerDeviceClicksDoNothing)
{
    Begin();
    Type("id");

    Click(Form().LCells[0][0], mbRight);
    ClickStrip(kSlotNie);
    ClickStrip(kSlotGotowe);

    EXPECT_EQ(State(), 0);
    EXPECT_EQ(Row(), Cells({ "i", "d", "", "", "" }));
    EXPECT_EQ(Cursor(), 2);
}

TEST_F(KeyInputTest, APointerActionBeforeTheDemonstrationsFirstStepGivesTheTaskBack)
{
    const std::pair<const char*, std::function<void()>> actions[] = {
        { "a click on a cell", [&] { Click(Form().LCells[0][0]); } },
        { "TAK", [&] { ClickStrip(kSlotTak); } },
        { "NIE", [&] { ClickStrip(kSlotNie); } },
    };
    for (const auto& [name, action] : actions) {
        SCOPED_TRACE(name);
        Begin({ .litery = true, .mysz = true });
        Press(VK_F11, { ssCtrl });

        action(); // Within the 20 ms before the demonstration shows its first task.
        AdvanceMs(1000);

        EXPECT_FALSE(Form().TimerTics->Enabled());
        EXPECT_EQ(State(), 0);
        Type("i");
        EXPECT_EQ(Form().LCells[0][0]->Caption(), "i");
    }
}
