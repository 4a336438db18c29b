/*
 * Checks the settings form that CThisPanelCont builds for one module: which rows it shows, their
 * starting values and places, and how boxes, edits and arrows react to a user. Nearly all tests
 * take a ready form from PanelFormTest, act on it through user, and read the result from the
 * form's public control pointers or from the dialogs recorded for the user. One test builds a
 * single group by hand to vary the panel height. The layout tests hold plain pixel numbers, so
 * moving a control means changing them here too.
 */
#include "settings/CThisPanelCont.h"

#include "platform/TCheckBox.h"
#include "platform/TComboBox.h"
#include "platform/TEdit.h"
#include "platform/TFont.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TRadioButton.h"
#include "platform/TStrings.h"
#include "platform/TUpDown.h"
#include "tests/settings/PanelFormFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The checked state of every check box below the panel, by name.
std::map<AnsiString, bool> CheckStates(const TWinControl* panel)
{
    // The key is the control name, so two boxes with one name would share an entry; the form gives
    // its controls distinct names.
    std::map<AnsiString, bool> states;
    for (TControl* control : AllControls(panel)) {
        // Controls of other kinds give a null cast and are left out.
        if (auto* check = dynamic_cast<TCheckBox*>(control))
            states[check->Name()] = check->Checked();
    }
    return states;
}

} // namespace

// Each row has a check box and a label in the same place, and the visible one decides whether the
// user can switch the row. CkCzasTreningu is hidden yet checked, and its edit is enabled.
TEST_F(PanelFormTest, BasicGroupHasThisModulesRowsAndValues)
{
    EXPECT_EQ(form->PUstawieniaPodstawowe->BoundsRect(), Bounds(15, 15, 200, 177));
    EXPECT_TRUE(form->CkPoziom->Visible());
    EXPECT_TRUE(form->CkPoziom->Checked());
    EXPECT_FALSE(form->LPoziom->Visible());
    EXPECT_FALSE(form->CkCzasTreningu->Visible());
    EXPECT_TRUE(form->CkCzasTreningu->Checked());
    EXPECT_TRUE(form->LCzasTreningu->Visible());
    EXPECT_TRUE(form->ECzasTreningu->Enabled());
    EXPECT_TRUE(form->CkCzasReakcji->Visible());
    EXPECT_FALSE(form->CkCzasReakcji->Checked());
    EXPECT_EQ(form->CkCzasReakcji->Caption(), "Czas reakcji [min]");
    // The unchecked box leaves both the edit and its arrows disabled, while the edit still holds
    // its default of 3.
    EXPECT_FALSE(form->ECzasReakcji->Enabled());
    EXPECT_FALSE(form->UDCzasReakcji->Enabled());
    EXPECT_EQ(form->ECzasReakcji->Text(), "3");
    EXPECT_EQ(form->UDCzasReakcji->Min(), 1);
    EXPECT_EQ(form->UDCzasReakcji->Max(), 5);
    EXPECT_FALSE(form->CkLiczbaPoprawek->Visible());
    EXPECT_TRUE(form->LLiczbaPoprawek->Visible());
    EXPECT_EQ(form->LLiczbaPoprawek->Caption(), "Liczba poprawień");
    EXPECT_EQ(form->ELiczbaPoprawek->Text(), "2");
    EXPECT_EQ(form->ECzasTreningu->Text(), "30");
    // Building this form leaves these two pointers null, so code that uses them has to test them
    // first.
    EXPECT_EQ(form->CkLiczbaPowtPrez, nullptr);
    EXPECT_EQ(form->LMinLiczbaZadan, nullptr);
    EXPECT_EQ(form->CBInfoPanel->Text(), "poziom");
    EXPECT_EQ(form->CBInfoPanel->Items()->Count(), 3);
    EXPECT_EQ(form->CBSzybkosc->Text(), "normalne");
    // Item indexes start at 0, so index 2 is the last of three entries.
    EXPECT_EQ(form->CBSzybkosc->Items()->Strings(2), "szybkie");
    EXPECT_EQ(form->ECzasReakcji->Hint(),
        "Maksymalna ilość czasu przeznaczona\nna rozwiązanie pojedyńczego zadania.");
    EXPECT_EQ(form->CBSzybkosc->Hint(), "Opóźnienia pomiędzy zdarzeniami podczas zadania.");
    // The label of this row carries no hint, although it is the part of the row that shows.
    EXPECT_TRUE(form->LCzasTreningu->Hint().IsEmpty());
}

// The four arrays run in parallel, so a row added to one needs its place in the others, in tops
// and in the loop bound. The row tops lie 24 pixels apart, from 29 to 101.
TEST_F(PanelFormTest, BasicGroupRowsStandOnTheirRowTops)
{
    const TCheckBox* checks[]
        = { form->CkPoziom, form->CkCzasTreningu, form->CkCzasReakcji, form->CkLiczbaPoprawek };
    const TLabel* labels[]
        = { form->LPoziom, form->LCzasTreningu, form->LCzasReakcji, form->LLiczbaPoprawek };
    const TUpDown* upDowns[]
        = { form->UDPoziom, form->UDCzasTreningu, form->UDCzasReakcji, form->UDLiczbaPoprawek };
    const TEdit* edits[]
        = { form->EPoziom, form->ECzasTreningu, form->ECzasReakcji, form->ELiczbaPoprawek };
    const int tops[] = { 29, 53, 77, 101 };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(tops[i]);
        EXPECT_EQ(checks[i]->BoundsRect(), Bounds(16, tops[i], 133, 17));
        EXPECT_EQ(labels[i]->Left(), 16);
        EXPECT_EQ(labels[i]->Top(), tops[i]);
        // The arrows start where the edit ends: 153 + 25 = 178.
        EXPECT_EQ(upDowns[i]->Left(), 178);
        EXPECT_EQ(upDowns[i]->Width(), 17);
        EXPECT_EQ(edits[i]->Left(), 153);
        EXPECT_EQ(edits[i]->Width(), 25);
        // Centred on the check box row.
        EXPECT_EQ(edits[i]->Top(), tops[i] + (17 - edits[i]->Height()) / 2);
    }
    EXPECT_EQ(form->LInformacja->Top(), 126);
    EXPECT_EQ(form->LInformacja->Width(), 160);
    EXPECT_EQ(form->CBInfoPanel->Left(), 116);
    // The label stands two pixels lower than its combo box, 150 against 148.
    EXPECT_EQ(form->LSzybkosc->Top(), 150);
    EXPECT_EQ(form->CBSzybkosc->Left(), 116);
    EXPECT_EQ(form->CBSzybkosc->Top(), 148);
    EXPECT_EQ(form->CBSzybkosc->Width(), 80);
}

TEST_F(PanelFormTest, ModuleGroupsStartAtTheirDefaults)
{
    EXPECT_FALSE(form->CkBrakujaceLitery->Checked());
    EXPECT_EQ(form->CkBrakujaceLitery->Caption(), "brakujące litery");
    EXPECT_EQ(form->EBrakujaceLitery->Text(), "30");
    // The edit and its arrows start enabled while the box is unchecked, so their state cannot be
    // told from the box before the first click.
    EXPECT_TRUE(form->EBrakujaceLitery->Enabled());
    EXPECT_TRUE(form->UDBrakujaceLitery->Enabled());
    EXPECT_EQ(form->UDBrakujaceLitery->Min(), 10);
    EXPECT_EQ(form->UDBrakujaceLitery->Max(), 100);
    EXPECT_EQ(form->UDBrakujaceLitery->Increment(), 5);
    EXPECT_EQ(form->LProcent->Caption(), "%");
    // The trace names the box by its caption, since a failure would otherwise report the same line
    // for each of the seven.
    for (const TCheckBox* check : { form->CkLiteryNaEkranie, form->CkBrakujaceSamogloski,
             form->CkRozsypankaLiterowa, form->CkBezokolicznik, form->CkPierwszaLitera,
             form->CkUsunBezCofniecia, form->CkPoziomMaterial }) {
        SCOPED_TRACE(check->Caption());
        EXPECT_FALSE(check->Checked());
    }
    EXPECT_EQ(form->CkBrakujaceSamogloski->Caption(), "brakujące samogłoski");
    EXPECT_EQ(form->CkUsunBezCofniecia->Caption(), "płynne kasowanie");
    EXPECT_TRUE(form->RBWyrazenia->Checked());
    EXPECT_EQ(form->RBWyrazenia->Caption(), "wyrażenia");
    EXPECT_EQ(form->RBGrupyZdan->Caption(), "grupy zdań");
    // The selected button is disabled along with the other two, so the choice starts out fixed on
    // RBWyrazenia.
    for (const TRadioButton* radio :
        { form->RBWyrazenia, form->RBCzasownikWZdaniu, form->RBGrupyZdan })
        EXPECT_FALSE(radio->Enabled());
    // These edits hold a value rather than take typing: they are hidden and read-only, and each
    // starts as 1.
    for (const TEdit* store : { form->EWyrazenia, form->ECzasownikWZdaniu, form->EGrupyZdan }) {
        EXPECT_FALSE(store->Visible());
        EXPECT_TRUE(store->ReadOnly());
        EXPECT_EQ(store->Text(), "1");
    }
    EXPECT_FALSE(form->EPoziomMaterial->Enabled());
    EXPECT_FALSE(form->UDPoziomMaterial->Enabled());
    EXPECT_EQ(form->EPoziomMaterial->Text(), "1");
    EXPECT_EQ(form->UDPoziom->Max(), 33);
    EXPECT_EQ(form->UDPoziomMaterial->Max(), 12);
}

// Bounds takes left, top, width and height, counted from the parent and not from the form. Boxes
// in different groups can therefore have nearly the same place, as CkPierwszaLitera at 15, 24 and
// CkUsunBezCofniecia at 16, 25.
TEST_F(PanelFormTest, ModuleGroupControlsStandWhereTheGroupsPutThem)
{
    EXPECT_EQ(form->CkBrakujaceLitery->BoundsRect(), Bounds(16, 24, 160, 17));
    // Edit, arrows and percent sign follow one another: 138 + 25 = 163 for the arrows, and 163 +
    // 17 + 2 = 182 for the sign.
    EXPECT_EQ(form->UDBrakujaceLitery->BoundsRect(), Bounds(163, 21, 17, 24));
    EXPECT_EQ(form->EBrakujaceLitery->Left(), 138);
    EXPECT_EQ(form->EBrakujaceLitery->Width(), 25);
    EXPECT_EQ(form->LProcent->Left(), 182);
    EXPECT_EQ(form->LProcent->Top(), 24);
    EXPECT_EQ(form->LProcent->Width(), 12);
    EXPECT_EQ(form->CkLiteryNaEkranie->Top(), 48);
    EXPECT_EQ(form->CkBrakujaceSamogloski->Top(), 72);
    EXPECT_EQ(form->CkRozsypankaLiterowa->Top(), 96);
    EXPECT_EQ(form->CkBezokolicznik->BoundsRect(), Bounds(16, 120, 160, 17));
    // The tab order of the three aids follows their tops, 48, 72 and 96, so the Tab key goes down
    // the column.
    EXPECT_EQ(form->CkLiteryNaEkranie->TabOrder(), 0);
    EXPECT_EQ(form->CkBrakujaceSamogloski->TabOrder(), 1);
    EXPECT_EQ(form->CkRozsypankaLiterowa->TabOrder(), 2);

    EXPECT_EQ(form->RBWyrazenia->BoundsRect(), Bounds(13, 25, 158, 17));
    EXPECT_EQ(form->RBCzasownikWZdaniu->Top(), 45);
    EXPECT_EQ(form->RBGrupyZdan->Top(), 65);
    // The hidden edit begins right where its radio button ends: 13 + 158 = 171.
    EXPECT_EQ(form->EGrupyZdan->Left(), 171);
    EXPECT_EQ(form->EGrupyZdan->Top(), 65);
    EXPECT_EQ(form->CkPoziomMaterial->BoundsRect(), Bounds(13, 90, 123, 17));
    EXPECT_EQ(form->EPoziomMaterial->Left(), 137);
    EXPECT_EQ(form->EPoziomMaterial->Top(), 88);
    EXPECT_EQ(form->UDPoziomMaterial->BoundsRect(), Bounds(162, 88, 17, 24));

    EXPECT_EQ(form->CkPierwszaLitera->BoundsRect(), Bounds(15, 24, 148, 17));
    EXPECT_EQ(form->CkUsunBezCofniecia->BoundsRect(), Bounds(16, 25, 143, 17));
}

// The top of this group depends on the panel height: 500 - 150 - 15 = 335. At the form's usual
// height of 375 the same rule gives 210, so a fixed top would pass the other tests but fail here.
TEST(CThisPanelContTest, PomoceSitsFifteenPixelsAboveThePanelBottom)
{
    // Declared before the form, so it is constructed first and destroyed last.
    HeadlessBackend backend;
    CThisPanelCont form;
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(0, 0, 608, 500);

    form.buildPomoce(panel, &form, 0xF0CAA6);

    EXPECT_EQ(form.PPomoce->BoundsRect(), Bounds(15, 335, 200, 150));
}

// Two clicks are needed because the fields already start enabled: the first checks the box and
// keeps them on, the second unchecks it and switches them off. The middle state is stored before
// the second click changes it.
TEST_F(PanelFormTest, MissingLettersBoxSwitchesItsPercentage)
{
    user.Click(form->CkBrakujaceLitery);
    const bool enabledWhenChecked = form->EBrakujaceLitery->Enabled();
    user.Click(form->CkBrakujaceLitery);

    EXPECT_TRUE(enabledWhenChecked);
    EXPECT_FALSE(form->EBrakujaceLitery->Enabled());
    EXPECT_FALSE(form->UDBrakujaceLitery->Enabled());
}

// Starts from the default 30 and takes two steps of 5: 30, 35, 40.
TEST_F(PanelFormTest, MissingLettersArrowsStepByFive)
{
    user.ClickArrow(form->UDBrakujaceLitery, btNext);
    user.ClickArrow(form->UDBrakujaceLitery, btNext);

    EXPECT_EQ(form->EBrakujaceLitery->Text(), "40");
}

// One row per input: name goes into the trace, typed into the edit, shown is the text expected
// afterwards, and dialog is the whole message, empty when none may appear. The message quotes the
// input as typed, so 4294967296, which is 2 to the power of 32, must not be cut down to a 32-bit
// number on the way.
const struct {
    const char* name;
    AnsiString typed;
    AnsiString shown;
    AnsiString dialog;
} kPercentChecks[] = {
    { "blanks around", " 45 ", "45", "" },
    { "below the range", "5", "30",
        "Wartość poza zakresem: 5.\nDopuszczalny zakres to: 10 - 100." },
    { "above the range", "101", "30",
        "Wartość poza zakresem: 101.\nDopuszczalny zakres to: 10 - 100." },
    { "too long for an int", "4294967296", "30",
        "Wartość poza zakresem: 4294967296.\nDopuszczalny zakres to: 10 - 100." },
    { "emptied", "", "30",
        "Nieprawidłowa wartość: .\nMusi być wprowadzona wartość numeryczna dodatnia." },
    { "letter", "4a", "30",
        "Nieprawidłowa wartość: 4a.\nMusi być wprowadzona wartość numeryczna dodatnia." },
};

TEST_F(PanelFormTest, MissingLettersPercentageIsCheckedWhenLeft)
{
    for (const auto& c : kPercentChecks) {
        SCOPED_TRACE(c.name);
        // Dialogs from the row before would otherwise count against this one.
        backend.ClearDialogs();
        // Each row starts from 30, whatever the one before left, such as the accepted 45 of the
        // first.
        form->EBrakujaceLitery->SetText("30");

        user.Enter(form->EBrakujaceLitery, c.typed);

        EXPECT_EQ(form->EBrakujaceLitery->Text(), c.shown);
        // Comparing the whole list also catches a second dialog for one input.
        EXPECT_EQ(user.DialogTexts(),
            c.dialog.IsEmpty() ? std::vector<AnsiString> {} : std::vector<AnsiString> { c.dialog });
    }
}

// The three aids exclude one another like radio buttons, but unlike those a checked one can be
// clicked off again, as the next test shows.
TEST_F(PanelFormTest, CheckingALetterAidClearsTheOtherAids)
{
    user.Click(form->CkLiteryNaEkranie);
    user.Click(form->CkRozsypankaLiterowa);

    EXPECT_FALSE(form->CkLiteryNaEkranie->Checked());
    EXPECT_FALSE(form->CkBrakujaceSamogloski->Checked());
    EXPECT_TRUE(form->CkRozsypankaLiterowa->Checked());
}

TEST_F(PanelFormTest, LetterAidCanBeUncheckedWithAKeyboardDevice)
{
    user.Click(form->CkBrakujaceSamogloski);
    user.Click(form->CkBrakujaceSamogloski);

    EXPECT_FALSE(form->CkLiteryNaEkranie->Checked());
    EXPECT_FALSE(form->CkBrakujaceSamogloski->Checked());
    EXPECT_FALSE(form->CkRozsypankaLiterowa->Checked());
}

TEST_F(PanelFormTest, WithoutKeyboardDevicesTheScreenLettersStayChecked)
{
    // The keyboard box starts checked, so this click turns it off.
    user.Click(form->CkKlawiatura);
    user.Click(form->CkLiteryNaEkranie);

    // This click would uncheck the box, but the form's rule checks it again.
    user.Click(form->CkLiteryNaEkranie);

    EXPECT_TRUE(form->CkLiteryNaEkranie->Checked());
    EXPECT_FALSE(form->CkBrakujaceSamogloski->Checked());
    EXPECT_FALSE(form->CkRozsypankaLiterowa->Checked());
}

// The vowels must be checked while the keyboard is still on. With the keyboard off first, a click
// on an aid can end with none checked, as the next test shows for CkRozsypankaLiterowa.
TEST_F(PanelFormTest, WithoutKeyboardDevicesUncheckingTheOnlyAidClearsAllAids)
{
    user.Click(form->CkBrakujaceSamogloski);
    user.Click(form->CkKlawiatura);

    // The nested rule checks the screen letters, then the outer one clears all three and gives
    // the vowels their own new state.
    user.Click(form->CkBrakujaceSamogloski);

    EXPECT_FALSE(form->CkLiteryNaEkranie->Checked());
    EXPECT_FALSE(form->CkBrakujaceSamogloski->Checked());
    EXPECT_FALSE(form->CkRozsypankaLiterowa->Checked());
    EXPECT_FALSE(form->CkKlawiatura->Checked());
    EXPECT_TRUE(form->CkMysz->Checked());
}

TEST_F(PanelFormTest, WithoutKeyboardDevicesCheckingAnotherAidLeavesNoAidChecked)
{
    user.Click(form->CkKlawiatura);

    // The nested rule for the screen letters already cleared the clicked box, and the outer rule
    // gives it that state.
    user.Click(form->CkRozsypankaLiterowa);

    EXPECT_FALSE(form->CkLiteryNaEkranie->Checked());
    EXPECT_FALSE(form->CkBrakujaceSamogloski->Checked());
    EXPECT_FALSE(form->CkRozsypankaLiterowa->Checked());
}

TEST_F(PanelFormTest, SomeBoxesDependOnNothingElse)
{
    for (TCheckBox* check :
        { form->CkBezokolicznik, form->CkPierwszaLitera, form->CkUsunBezCofniecia }) {
        SCOPED_TRACE(check->Caption());
        // Taken anew in each pass, because the boxes clicked in earlier passes stay checked.
        // Comparing the whole map shows both that the clicked box changed and that no other one
        // did.
        std::map<AnsiString, bool> expected = CheckStates(form->Panel_Mirvel);
        expected[check->Name()] = true;

        user.Click(check);

        EXPECT_EQ(CheckStates(form->Panel_Mirvel), expected);
    }
}
