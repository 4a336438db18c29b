/*
 * Exercises the common settings framework: the layout of its basic group, the switching of rows,
 * the check of number edits, the renaming of controls and the dialog buttons. Framework prepares a
 * bare form with a main panel, and tests that touch the basic group call BuildBasicGroup before
 * they use its controls. Input goes through a PanelDriver to the HeadlessBackend, which also
 * records the error boxes that are compared afterwards. The last tests run on the module's form
 * from PanelFormTest instead, where the level range is already cut to 33. Case tables are walked
 * in loops, each case building a new Framework or resetting what the one before it changed.
 */
#include "settings/CBasePanelCont.h"

#include "platform/HeadlessBackend.h"
#include "platform/TBrush.h"
#include "platform/TButton.h"
#include "platform/TCheckBox.h"
#include "platform/TComboBox.h"
#include "platform/TEdit.h"
#include "platform/TFont.h"
#include "platform/TGroupBox.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TPen.h"
#include "platform/TRadioButton.h"
#include "platform/TShape.h"
#include "platform/TUpDown.h"
#include "tests/settings/PanelDriver.h"
#include "tests/settings/PanelFormFixture.h"

#include <gtest/gtest.h>

namespace {

// Handed to the group when it is built and expected again as the fill of its bands.
constexpr TColor kGroupColour = 0xF0CAA6;

// The framework on its own, every row led by its check box, with a main panel as a module
// prepares it; the optional rows as the test asks.
class Framework {
public:
    Framework(bool withLiczbaPowtPrez, bool withMinLiczbaZadan)
        : form(nullptr, withLiczbaPowtPrez, withMinLiczbaZadan, true, true, true, true, true)
        , panel(new TPanel(&form))
    {
        // Owning the panel does not place it on the form; the parent does. The setupDialog tests
        // count on the panel being the form's one child at the start.
        panel->SetParent(&form);
        panel->SetBounds(0, 0, 608, 375);
        panel->SetColor(0xD9A98C);
        panel->Font()->SetName("Arial");
        panel->Font()->SetSize(10);
        // The client area matches the panel's bounds, so the panel fills the form exactly.
        form.SetClientWidth(608);
        form.SetClientHeight(375);
    }

    // With -1 the group works out the value itself: the height follows from the rows present, and
    // the row step comes to 24.
    void BuildBasicGroup(int height = -1, int rowStep = -1)
    {
        form.buildUstawieniaPodstawowe(panel, &form, kGroupColour, height, rowStep);
    }

    // Declared before the panel, because the panel takes the form as its owner while the members
    // are being initialised. The owner also frees the panel, so it is not deleted here.
    CBasePanelCont form;
    TPanel* panel;
};

class FrameworkTest : public ::testing::Test {
protected:
    // The driver is built on the backend, so the backend comes first. Both outlive a Framework
    // that is local to a test body.
    HeadlessBackend backend;
    PanelDriver user { backend };
};

// A panel class of a module: renaming leaves what it holds alone.
class OwnPanel : public TPanel {
public:
    using TPanel::TPanel;
    // The one difference from a plain TPanel, and the renaming test relies on it to keep the label
    // inside nameless.
    AnsiString ClassName() const override { return "OwnPanel"; }
};

} // namespace

// Expected height of the basic group and tops of its lower rows for one choice of optional rows.
struct BasicGroupRows {
    const char* name;
    bool withLiczbaPowtPrez;
    bool withMinLiczbaZadan;
    int height;
    int minLiczbaZadanTop; // -1: no such row.
    int liczbaPowtPrezTop;
    int informacjaTop;
    int szybkoscTop;
};

// Each optional row adds 25 to the height, from 177 to 202 to 227, and moves the rows below it
// down by 24, from 126 to 150 to 174. The first optional row present stands at 125, so Dod. prez.
// słuch. is at 149 only when Min. liczba zadań is there above it.
const BasicGroupRows kBasicGroupRows[] = {
    { "no optional row", false, false, 177, -1, -1, 126, 150 },
    { "both optional rows", true, true, 227, 125, 149, 174, 198 },
    { "only Min. liczba zadań", false, true, 202, 125, -1, 150, 174 },
    { "only Dod. prez. słuch.", true, false, 202, -1, 125, 150, 174 },
};

TEST_F(FrameworkTest, BasicGroupGrowsWithItsOptionalRows)
{
    for (const BasicGroupRows& c : kBasicGroupRows) {
        SCOPED_TRACE(c.name);
        // The optional rows are chosen in the constructor, so every case needs a form of its own.
        Framework f(c.withLiczbaPowtPrez, c.withMinLiczbaZadan);

        f.BuildBasicGroup();

        const CBasePanelCont& p = f.form;
        EXPECT_EQ(p.PUstawieniaPodstawowe->BoundsRect(), Bounds(15, 15, 200, c.height));
        EXPECT_EQ(p.CkPoziom->Top(), 29);
        EXPECT_EQ(p.CkLiczbaPoprawek->Top(), 101);
        // A row that was not asked for leaves its pointers null; that is turned into the -1 of the
        // table.
        EXPECT_EQ(p.LMinLiczbaZadan ? p.LMinLiczbaZadan->Top() : -1, c.minLiczbaZadanTop);
        EXPECT_EQ(p.CkLiczbaPowtPrez ? p.CkLiczbaPowtPrez->Top() : -1, c.liczbaPowtPrezTop);
        EXPECT_EQ(p.LInformacja->Top(), c.informacjaTop);
        EXPECT_EQ(p.LSzybkosc->Top(), c.szybkoscTop);
        // The combo box is taller than its label and starts 2 higher, for instance at 148 beside a
        // label at 150.
        EXPECT_EQ(p.CBSzybkosc->Top(), c.szybkoscTop - 2);
    }
}

TEST_F(FrameworkTest, BasicGroupTakesAGivenHeightAndRowStep)
{
    Framework f(false, false);

    // The given height is taken as it is, although these rows would need only 177 at the default
    // step.
    f.BuildBasicGroup(300, 30);

    EXPECT_EQ(f.form.PUstawieniaPodstawowe->Height(), 300);
    // The lower band is 70 high and ends at the bottom of the group: 300 - 70 = 230, as 177 - 70 =
    // 107 with the default height.
    EXPECT_EQ(f.form.ShapePodstawoweDol->Top(), 230);
    // The first row stands at the row step plus 5, so 35 here and 29 with the default step of 24.
    EXPECT_EQ(f.form.CkPoziom->Top(), 35);
    EXPECT_EQ(f.form.CkCzasTreningu->Top(), 65);
    // Five steps below the first row and one more: 35 + 5 * 30 + 1 = 186, as 29 + 5 * 24 + 1 = 150
    // by default.
    EXPECT_EQ(f.form.LSzybkosc->Top(), 186);
}

TEST_F(FrameworkTest, BasicGroupBandsLieUnderTheRowsWithoutInnerLines)
{
    Framework f(false, false);

    f.BuildBasicGroup();

    const CBasePanelCont& p = f.form;
    EXPECT_EQ(p.ShapePodstawoweGora->BoundsRect(), Bounds(0, 0, 200, 70));
    EXPECT_EQ(p.ShapePodstawoweDol->BoundsRect(), Bounds(0, 107, 200, 70));
    // The middle band reaches from 35 to 167 and so crosses the lower edge of the top band at 70
    // and the upper edge of the bottom band at 107. It is 1 narrower on each side, which leaves
    // the black side lines visible.
    EXPECT_EQ(p.ShapePodstawoweSrodek->BoundsRect(), Bounds(1, 35, 198, 132));
    for (const TShape* band :
        { p.ShapePodstawoweGora, p.ShapePodstawoweDol, p.ShapePodstawoweSrodek })
        EXPECT_EQ(band->Brush()->Color(), kGroupColour);
    EXPECT_EQ(p.ShapePodstawoweGora->Pen()->Color(), clBlack);
    EXPECT_EQ(p.ShapePodstawoweDol->Pen()->Color(), clBlack);
    // Drawn in the fill colour, so that the middle band adds no line of its own.
    EXPECT_EQ(p.ShapePodstawoweSrodek->Pen()->Color(), kGroupColour);
}

TEST_F(FrameworkTest, OptionalRowsStartAtTheirDefaults)
{
    Framework f(true, true);

    f.BuildBasicGroup();

    const CBasePanelCont& p = f.form;
    EXPECT_EQ(p.LMinLiczbaZadan->Caption(), "Min. liczba zadań");
    EXPECT_EQ(p.EMinLiczbaZadan->Text(), "1");
    EXPECT_EQ(p.UDMinLiczbaZadan->Min(), 1);
    EXPECT_EQ(p.UDMinLiczbaZadan->Max(), 100);
    EXPECT_EQ(p.CkLiczbaPowtPrez->Caption(), "Dod. prez. słuch.");
    EXPECT_TRUE(p.CkLiczbaPowtPrez->Checked());
    EXPECT_EQ(p.ELiczbaPowtPrez->Text(), "2");
    // Read-only, so the value changes only through the arrows; the next test shows both sides of
    // this.
    EXPECT_TRUE(p.ELiczbaPowtPrez->ReadOnly());
    EXPECT_EQ(p.UDLiczbaPowtPrez->Min(), 0);
    EXPECT_EQ(p.UDLiczbaPowtPrez->Max(), 4);
    EXPECT_EQ(p.EMinLiczbaZadan->Hint(),
        "Minimalna liczba wykonanych zadań\npotrzebnych do kwalifikacji poziomu.");
    EXPECT_EQ(p.UDLiczbaPowtPrez->Hint(),
        "Maksymalna liczba dostępnych\nodtworzeń prezentacji dźwiękowej\ndla pojedyńczego "
        "zadania.");
    EXPECT_TRUE(p.LLiczbaPowtPrez->Hint().IsEmpty());
}

TEST_F(FrameworkTest, PresentationCountTakesNoTypingButItsArrowsStepIt)
{
    Framework f(true, false);
    f.BuildBasicGroup();
    f.form.Show();
    TEdit* edit = f.form.ELiczbaPowtPrez;

    // Goes to the read-only edit and must be ignored, which leaves the default of 2.
    user.TypeInto(edit, "3");
    const AnsiString typed = edit->Text();
    // Two steps reach the maximum of 4 and the third has no effect.
    for (int i = 0; i < 3; ++i)
        user.ClickArrow(f.form.UDLiczbaPowtPrez, btNext);
    const AnsiString top = edit->Text();
    // Four steps lead back to 0; the last two check that the count does not go below its minimum.
    for (int i = 0; i < 6; ++i)
        user.ClickArrow(f.form.UDLiczbaPowtPrez, btPrev);

    EXPECT_EQ(typed, "2");
    EXPECT_EQ(top, "4");
    EXPECT_EQ(edit->Text(), "0");
}

// One row of the basic group as pointers to members, so that the same table can be applied to the
// new form of each case.
struct RowSwitch {
    const char* name;
    TCheckBox* CBasePanelCont::*check;
    TEdit* CBasePanelCont::*edit;
    TUpDown* CBasePanelCont::*upDown;
    // The state of edit and arrows after one click on the check box. Only Czas reakcji starts
    // switched off, so only there does a click switch the row on.
    bool enabledAfterClick;
};

const RowSwitch kRowSwitches[] = {
    { "Poziom", &CBasePanelCont::CkPoziom, &CBasePanelCont::EPoziom, &CBasePanelCont::UDPoziom,
        false },
    { "Czas treningu", &CBasePanelCont::CkCzasTreningu, &CBasePanelCont::ECzasTreningu,
        &CBasePanelCont::UDCzasTreningu, false },
    { "Czas reakcji", &CBasePanelCont::CkCzasReakcji, &CBasePanelCont::ECzasReakcji,
        &CBasePanelCont::UDCzasReakcji, true },
    { "Liczba poprawień", &CBasePanelCont::CkLiczbaPoprawek, &CBasePanelCont::ELiczbaPoprawek,
        &CBasePanelCont::UDLiczbaPoprawek, false },
    { "Dod. prez. słuch.", &CBasePanelCont::CkLiczbaPowtPrez, &CBasePanelCont::ELiczbaPowtPrez,
        &CBasePanelCont::UDLiczbaPowtPrez, false },
};

TEST_F(FrameworkTest, RowCheckBoxSwitchesExactlyItsOwnEditAndUpDown)
{
    for (const RowSwitch& c : kRowSwitches) {
        SCOPED_TRACE(c.name);
        // The presentation row is in the table and must exist; Min. liczba zadań is led by a label
        // and has nothing to click, so it is left out.
        Framework f(true, false);
        f.BuildBasicGroup();
        f.form.Show();
        CBasePanelCont& p = f.form;

        user.Click(p.*c.check);

        EXPECT_EQ((p.*c.edit)->Enabled(), c.enabledAfterClick);
        EXPECT_EQ((p.*c.upDown)->Enabled(), c.enabledAfterClick);
        for (const RowSwitch& other : kRowSwitches) {
            if (other.check == c.check)
                continue;
            SCOPED_TRACE(other.name);
            // The enabled state expected of a row that was not clicked: its starting state, which
            // is off for Czas reakcji and on for the others.
            const bool untouched = other.check != &CBasePanelCont::CkCzasReakcji;
            EXPECT_EQ((p.*other.edit)->Enabled(), untouched);
            EXPECT_EQ((p.*other.upDown)->Enabled(), untouched);
        }
    }
}

TEST_F(FrameworkTest, NumberCheckReadsTheRangeAtTheMomentOfLeaving)
{
    Framework f(false, false);
    f.BuildBasicGroup();
    f.form.Show();

    user.Enter(f.form.EPoziom, "120");
    // Lowering the maximum after the group was built shows that the check asks the up-down control
    // when the edit is left. The box for 34 has to name 33 as the limit, and 100, still allowed a
    // moment ago, is refused.
    f.form.UDPoziom->SetMax(33);
    user.Enter(f.form.EPoziom, "34");
    user.Enter(f.form.EPoziom, "100");

    EXPECT_EQ(user.DialogTexts(),
        (std::vector<AnsiString> {
            "Wartość poza zakresem: 120.\nDopuszczalny zakres to: 1 - 100.",
            "Wartość poza zakresem: 34.\nDopuszczalny zakres to: 1 - 33.",
            "Wartość poza zakresem: 100.\nDopuszczalny zakres to: 1 - 33.",
        }));
    // Each refusal restored the text held on entry, so three bad entries in a row still end at the
    // first value.
    EXPECT_EQ(f.form.EPoziom->Text(), "1");
}

TEST_F(FrameworkTest, RenamingNumbersNamelessControlsAcrossNestedPanelsAndCalls)
{
    Framework f(false, false);
    auto* outerLabel = new TLabel(&f.form);
    outerLabel->SetParent(f.panel);
    auto* inner = new TPanel(&f.form);
    inner->SetParent(f.panel);
    auto* innerLabel = new TLabel(&f.form);
    innerLabel->SetParent(inner);
    auto* check = new TCheckBox(&f.form);
    check->SetParent(inner);
    // The only control with a name beforehand: it gets the prefix in front of that name and uses
    // up no number.
    check->SetName("CkA");
    auto* box = new TGroupBox(&f.form);
    box->SetParent(f.panel);
    auto* boxed = new TLabel(&f.form);
    boxed->SetParent(box);
    auto* own = new OwnPanel(&f.form);
    own->SetParent(f.panel);
    auto* kept = new TLabel(&f.form);
    kept->SetParent(own);
    // Without a parent it is out of reach of the first call and needs the second one.
    auto* other = new TPanel(&f.form);
    auto* otherLabel = new TLabel(&f.form);
    otherLabel->SetParent(other);

    f.form.renameControls(f.panel, "Mirvel");
    f.form.renameControls(other, "Mirvel");
    // Renames the contents of inner once more. The prefix is put in front again, but no new number
    // is drawn, since the controls now have names; inner itself, being the panel passed in, stays
    // Mirvel1.
    f.form.renameControls(inner, "Mirvel");

    // The parent lists its labels before its windowed children.
    EXPECT_EQ(outerLabel->Name(), "Mirvel0");
    EXPECT_EQ(inner->Name(), "Mirvel1");
    EXPECT_EQ(innerLabel->Name(), "MirvelMirvel2");
    EXPECT_EQ(check->Name(), "MirvelMirvelCkA");
    EXPECT_EQ(box->Name(), "Mirvel3");
    // Renaming goes down into a group box as it does into a plain panel.
    EXPECT_EQ(boxed->Name(), "Mirvel4");
    EXPECT_EQ(own->Name(), "Mirvel5");
    // A panel of another class gets a name itself, but its contents are not visited.
    EXPECT_TRUE(kept->Name().IsEmpty());
    EXPECT_EQ(otherLabel->Name(), "Mirvel6");
    // Numbers 0 to 6 were given out over the first two calls. The counter belongs to the form, so
    // names stay distinct from one call to the next.
    EXPECT_EQ(f.form.RenameCounter, 7);
}

TEST_F(FrameworkTest, SetupDialogWithoutPanelOrFormChangesNothing)
{
    Framework f(false, false);

    f.form.setupDialog(nullptr, &f.form);
    f.form.setupDialog(f.panel, nullptr);

    EXPECT_EQ(f.form.Buttons[0], nullptr);
    EXPECT_EQ(f.form.Buttons[1], nullptr);
    EXPECT_NE(f.form.BorderStyle(), bsDialog);
    // Just the main panel: with either argument null the call has to return before it creates a
    // button.
    EXPECT_EQ(f.form.ControlCount(), 1);
}

TEST_F(FrameworkTest, SetupDialogAgainReplacesTheTwoButtons)
{
    Framework f(false, false);

    f.form.setupDialog(f.panel, &f.form);
    f.form.setupDialog(f.panel, &f.form);

    // The main panel and two buttons; a second pair beside the first would make it 5.
    EXPECT_EQ(f.form.ControlCount(), 3);
    // The form owns no more than it shows, so the first pair was really freed and not merely taken
    // off the form.
    EXPECT_EQ(f.form.ComponentCount(), 3);
    EXPECT_EQ(f.form.Buttons[0]->Caption(), "&Zastosuj");
    EXPECT_EQ(f.form.Buttons[1]->Caption(), "&Anuluj");
    EXPECT_EQ(f.form.Buttons[0]->Parent(), &f.form);
}

// The number check on the module's form, EPoziom ranging over all 33 levels.
struct NumberCheck {
    const char* name;
    AnsiString typed;
    AnsiString shown; // The text after leaving.
    AnsiString dialog; // Empty: no error box.
};

// Blanks around the text are cut off before the check, which is why a text of blanks is reported
// as empty and "  7 " becomes 7. Leading zeros are kept. A minus sign makes the text no number at
// all, while a run of digits too long for an int counts as out of range and needs its own handling
// when the text is converted.
const NumberCheck kNumberChecks[] = {
    { "letter after digits", "12a", "1",
        "Nieprawidłowa wartość: 12a.\nMusi być wprowadzona wartość numeryczna dodatnia." },
    { "emptied", "", "1",
        "Nieprawidłowa wartość: .\nMusi być wprowadzona wartość numeryczna dodatnia." },
    { "only blanks", "   ", "1",
        "Nieprawidłowa wartość: .\nMusi być wprowadzona wartość numeryczna dodatnia." },
    { "colon", "3:0", "1",
        "Nieprawidłowa wartość: 3:0.\nMusi być wprowadzona wartość numeryczna dodatnia." },
    { "minus sign", "-5", "1",
        "Nieprawidłowa wartość: -5.\nMusi być wprowadzona wartość numeryczna dodatnia." },
    { "blanks around", "  7 ", "7", "" },
    { "leading zeros", "007", "007", "" },
    { "highest level", "33", "33", "" },
    { "above the levels", "34", "1",
        "Wartość poza zakresem: 34.\nDopuszczalny zakres to: 1 - 33." },
    { "below the range", "0", "1", "Wartość poza zakresem: 0.\nDopuszczalny zakres to: 1 - 33." },
    { "too long for an int", "99999999999", "1",
        "Wartość poza zakresem: 99999999999.\nDopuszczalny zakres to: 1 - 33." },
};

TEST_F(PanelFormTest, NumberEditCheckIsDoneWhenTheEditIsLeft)
{
    for (const NumberCheck& c : kNumberChecks) {
        SCOPED_TRACE(c.name);
        // One form and one backend serve all cases, so the boxes of the case before are dropped
        // and the edit is set back to 1, the text that a refused entry must restore.
        backend.ClearDialogs();
        form->EPoziom->SetText("1");

        user.Enter(form->EPoziom, c.typed);

        EXPECT_EQ(form->EPoziom->Text(), c.shown);
        // An ASSERT, because the first record is read below and must exist.
        ASSERT_EQ(backend.Dialogs().size(), c.dialog.IsEmpty() ? 0u : 1u);
        if (!c.dialog.IsEmpty()) {
            const DialogRecord& box = backend.Dialogs()[0];
            EXPECT_EQ(box.text, c.dialog);
            EXPECT_EQ(box.type, mtError);
            EXPECT_EQ(box.buttons, TMsgDlgButtons { mbCancel });
        }
    }
}

TEST_F(PanelFormTest, RefusedTextReturnsToWhatTheEditHeldOnEntry)
{
    user.Enter(form->EPoziom, "5");

    // The 5 was accepted when the edit was left, so it is the text held on this entry; the
    // fallback is not the form's default of 1.
    user.Enter(form->EPoziom, "9x");

    EXPECT_EQ(form->EPoziom->Text(), "5");
}

TEST_F(PanelFormTest, FocusStaysWhereTheUserMovedItAfterAnErrorBox)
{
    user.TypeInto(form->EPoziom, "x");

    // The click takes the focus away and so sets off the check. The error box and the restored
    // text must not pull the focus back.
    user.Click(form->EPoziomWyzszy);

    EXPECT_EQ(backend.Dialogs().size(), 1u);
    EXPECT_EQ(form->EPoziom->Text(), "1");
    EXPECT_TRUE(form->EPoziomWyzszy->Focused());
}

TEST_F(PanelFormTest, EveryNumberEditOfTheBasicGroupIsChecked)
{
    // This row starts switched off and its edit takes no input until its box is checked.
    user.Click(form->CkCzasReakcji);

    // Each entry is one above the maximum of its edit, so a check that is not connected, or that
    // reads another row's range, would show.
    user.Enter(form->ECzasTreningu, "61");
    user.Enter(form->ECzasReakcji, "6");
    user.Enter(form->ELiczbaPoprawek, "4");

    EXPECT_EQ(user.DialogTexts(),
        (std::vector<AnsiString> {
            "Wartość poza zakresem: 61.\nDopuszczalny zakres to: 5 - 60.",
            "Wartość poza zakresem: 6.\nDopuszczalny zakres to: 1 - 5.",
            "Wartość poza zakresem: 4.\nDopuszczalny zakres to: 1 - 3.",
        }));
    EXPECT_EQ(form->ECzasTreningu->Text(), "30");
    EXPECT_EQ(form->ECzasReakcji->Text(), "3");
    EXPECT_EQ(form->ELiczbaPoprawek->Text(), "2");
}
