// The common groups beside the basic one, on the module's form.
#include "platform/TCheckBox.h"
#include "platform/TEdit.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TRadioButton.h"
#include "platform/TUpDown.h"
#include "tests/settings/PanelFormFixture.h"

#include <gtest/gtest.h>

TEST_F(PanelFormTest, CommonGroupsStartAtTheirDefaults)
{
    // The two ranges are shifted by 15 against each other: the upper threshold runs from 15 to
    // 100, the lower from 0 to 85. So a gap of 15 fits at either end, with 0 paired to 15 and 85
    // to 100.
    EXPECT_EQ(form->EPoziomWyzszy->Text(), "80");
    EXPECT_EQ(form->UDPoziomWyzszy->Min(), 15);
    EXPECT_EQ(form->UDPoziomWyzszy->Max(), 100);
    EXPECT_EQ(form->UDPoziomWyzszy->Position(), 80);
    EXPECT_EQ(form->EPoziomNizszy->Text(), "60");
    EXPECT_EQ(form->UDPoziomNizszy->Min(), 0);
    EXPECT_EQ(form->UDPoziomNizszy->Max(), 85);
    EXPECT_EQ(form->UDPoziomNizszy->Position(), 60);
    // The starting text names the two thresholds themselves. Once a threshold has been moved the
    // band is shown from lower + 1 to upper - 1, as the coupling tests below expect.
    EXPECT_EQ(form->EPoziomAktualny->Text(), "60-80");
    EXPECT_TRUE(form->EPoziomAktualny->ReadOnly());
    EXPECT_EQ(form->LPoziomWyzszy->Caption(), "wyższy");
    EXPECT_EQ(form->LPoziomNizszy->Caption(), "niższy");
    EXPECT_EQ(form->LPoziomAktualny->Caption(), "aktualny");

    EXPECT_TRUE(form->CkKlawiatura->Checked());
    EXPECT_FALSE(form->CkPanel->Checked());
    EXPECT_TRUE(form->CkMysz->Checked());
    EXPECT_FALSE(form->CkEkran->Checked());
    EXPECT_EQ(form->CkEkran->Caption(), "ekran dotykowy");

    EXPECT_TRUE(form->CkInformacjaWzrokowa->Checked());
    EXPECT_FALSE(form->CkInformacjaSluchowa->Checked());
    EXPECT_EQ(form->CkInformacjaSluchowa->Caption(), "słuchowa");
    EXPECT_FALSE(form->CkInformacjaZmianyPoziomu->Checked());

    EXPECT_TRUE(form->RBDetekcja->Checked());
    EXPECT_FALSE(form->RBAnaliza->Checked());
}

TEST_F(PanelFormTest, CommonGroupControlsStandWhereTheGroupsPutThem)
{
    EXPECT_EQ(form->LPoziomWyzszy->Top(), 35);
    EXPECT_EQ(form->LPoziomNizszy->Top(), 60);
    EXPECT_EQ(form->LPoziomAktualny->Top(), 86);
    EXPECT_EQ(form->LPoziomWyzszy->Left(), 37);
    EXPECT_EQ(form->LProcentNizszy->Left(), 158);
    EXPECT_EQ(form->LProcentNizszy->Top(), 60);
    EXPECT_EQ(form->EPoziomWyzszy->Left(), 111);
    EXPECT_EQ(form->EPoziomWyzszy->Width(), 25);
    EXPECT_EQ(form->EPoziomAktualny->Width(), 42);
    EXPECT_EQ(form->UDPoziomNizszy->Left(), 136);

    // The order matters: the index pairs each box with its top in deviceTops and picks out the
    // fourth box, whose longer caption gets 110 instead of 97.
    const TCheckBox* devices[] = { form->CkKlawiatura, form->CkPanel, form->CkMysz, form->CkEkran };
    const int deviceTops[] = { 30, 50, 70, 90 };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(devices[i]->Caption());
        EXPECT_EQ(devices[i]->Left(), 35);
        EXPECT_EQ(devices[i]->Top(), deviceTops[i]);
        EXPECT_EQ(devices[i]->Width(), i == 3 ? 110 : 97);
        EXPECT_EQ(devices[i]->Height(), 17);
        EXPECT_EQ(devices[i]->Color(), 0xF0CAA6);
    }

    // Bounds takes left, top, width and height, so this box ends at 161 across and 42 down, just
    // above the next one at 43.
    EXPECT_EQ(form->CkInformacjaWzrokowa->BoundsRect(), Bounds(21, 25, 140, 17));
    EXPECT_EQ(form->CkInformacjaSluchowa->Top(), 43);
    EXPECT_EQ(form->CkInformacjaZmianyPoziomu->Top(), 60);
    EXPECT_EQ(form->RBDetekcja->BoundsRect(), Bounds(21, 21, 140, 17));
    EXPECT_EQ(form->RBAnaliza->Top(), 40);
}

// One entry typed into a threshold of a fresh form, with the texts expected in all three edits
// afterwards. An empty dialog means that no error box may appear.
struct ThresholdEdit {
    const char* name;
    // A pointer to member, because the table exists before any form does; each case applies it to
    // its own form.
    TEdit* CBasePanelCont::*edit;
    AnsiString typed;
    AnsiString lower;
    AnsiString upper;
    AnsiString current;
    AnsiString dialog;
};

// All cases start from 60 and 80. Typing 70 above leaves a gap of 10, so the lower threshold drops
// to 55 and the band reads 56-69. Typing 90 leaves a gap of 30, so the lower one stays. A refused
// entry puts the old text back and moves nothing.
const ThresholdEdit kThresholdEdits[] = {
    { "upper 70 pushes the lower down", &CBasePanelCont::EPoziomWyzszy, "70", "55", "70", "56-69",
        "" },
    { "lower 85 pushes the upper up", &CBasePanelCont::EPoziomNizszy, "85", "85", "100", "86-99",
        "" },
    { "gap kept", &CBasePanelCont::EPoziomWyzszy, "90", "60", "90", "61-89", "" },
    { "upper at its least", &CBasePanelCont::EPoziomWyzszy, "15", "0", "15", "1-14", "" },
    { "lower above its range", &CBasePanelCont::EPoziomNizszy, "86", "60", "80", "60-80",
        "Wartość poza zakresem: 86.\nDopuszczalny zakres to: 0 - 85." },
    { "upper below its range", &CBasePanelCont::EPoziomWyzszy, "14", "60", "80", "60-80",
        "Wartość poza zakresem: 14.\nDopuszczalny zakres to: 15 - 100." },
    { "upper no number", &CBasePanelCont::EPoziomWyzszy, "8o", "60", "80", "60-80",
        "Nieprawidłowa wartość: 8o.\nMusi być wprowadzona wartość numeryczna dodatnia." },
};

TEST(ThresholdCouplingTest, LeavingAThresholdMovesTheOtherJustFarEnough)
{
    for (const ThresholdEdit& c : kThresholdEdits) {
        SCOPED_TRACE(c.name);
        // A new backend, driver and form for each case, since the refused entries are expected to
        // fall back to 60 and 80. The order of declaration also makes the form go before the
        // backend it ran on.
        HeadlessBackend backend;
        PanelDriver user(backend);
        TMirvelPanelForm form(Application);
        form.Show();

        user.Enter(form.*c.edit, c.typed);

        EXPECT_EQ(form.EPoziomNizszy->Text(), c.lower);
        EXPECT_EQ(form.EPoziomWyzszy->Text(), c.upper);
        EXPECT_EQ(form.EPoziomAktualny->Text(), c.current);
        // The whole list is compared, so a second box, such as one raised by the threshold that
        // was only pushed, would fail the case too.
        EXPECT_EQ(user.DialogTexts(),
            c.dialog.IsEmpty() ? std::vector<AnsiString> {} : std::vector<AnsiString> { c.dialog });
    }
}

TEST_F(PanelFormTest, UpperArrowStepsDragTheLowerThresholdAlong)
{
    // The first five steps only use up the slack, from 80 to 75 against 60. The sixth reaches 74
    // and has to take the lower threshold to 59 to keep the gap of 15.
    for (int i = 0; i < 6; ++i)
        user.ClickArrow(form->UDPoziomWyzszy, btPrev);

    EXPECT_EQ(form->EPoziomWyzszy->Text(), "74");
    EXPECT_EQ(form->EPoziomNizszy->Text(), "59");
    EXPECT_EQ(form->EPoziomAktualny->Text(), "60-73");
}

TEST_F(PanelFormTest, LowerArrowStepsDragTheUpperThresholdAlong)
{
    // The mirror case: 65 still fits under 80, and the sixth step to 66 pushes the upper threshold
    // to 81.
    for (int i = 0; i < 6; ++i)
        user.ClickArrow(form->UDPoziomNizszy, btNext);

    EXPECT_EQ(form->EPoziomNizszy->Text(), "66");
    EXPECT_EQ(form->EPoziomWyzszy->Text(), "81");
    EXPECT_EQ(form->EPoziomAktualny->Text(), "67-80");
}

TEST_F(PanelFormTest, ThresholdsStopAtTheEndsOfTheirRanges)
{
    // 65 steps lead from 80 to 15; the other five must have no effect on either threshold.
    for (int i = 0; i < 70; ++i)
        user.ClickArrow(form->UDPoziomWyzszy, btPrev);

    EXPECT_EQ(form->EPoziomWyzszy->Text(), "15");
    EXPECT_EQ(form->EPoziomNizszy->Text(), "0");
    EXPECT_EQ(form->EPoziomAktualny->Text(), "1-14");
}

TEST_F(PanelFormTest, CouplingLeavesAThresholdThatIsNoNumberAlone)
{
    // Typing without leaving the edit, so the number check has not run yet and the bad text is
    // still there when the arrow is clicked.
    user.TypeInto(form->EPoziomNizszy, "6x");

    // The upper threshold steps to 79, but with no number below it the band cannot be worked out
    // and keeps its old text.
    user.ClickArrow(form->UDPoziomWyzszy, btPrev);
    const AnsiString lowerWhileTyping = form->EPoziomNizszy->Text();
    const AnsiString currentWhileTyping = form->EPoziomAktualny->Text();
    // Leaving runs the check at last: it shows the box and restores 60, the text held on entry.
    user.Leave();

    EXPECT_EQ(lowerWhileTyping, "6x");
    EXPECT_EQ(currentWhileTyping, "60-80");
    EXPECT_EQ(form->EPoziomWyzszy->Text(), "79");
    EXPECT_EQ(form->EPoziomNizszy->Text(), "60");
    EXPECT_EQ(user.DialogTexts(),
        std::vector<AnsiString> {
            "Nieprawidłowa wartość: 6x.\nMusi być wprowadzona wartość numeryczna dodatnia." });
}

TEST_F(PanelFormTest, TheLastDeviceCheckedStaysChecked)
{
    // Keyboard and mouse are the two devices checked at the start. The first click clears the
    // keyboard; the second meets the last checked device, which has to stay on.
    user.Click(form->CkKlawiatura);
    user.Click(form->CkMysz);

    EXPECT_FALSE(form->CkKlawiatura->Checked());
    EXPECT_TRUE(form->CkMysz->Checked());
    EXPECT_FALSE(form->CkPanel->Checked());
    EXPECT_FALSE(form->CkEkran->Checked());
}

TEST_F(PanelFormTest, AnyDeviceCanBeTheOneLeft)
{
    // The screen is switched on first, so that the other two can then be cleared; the last click
    // falls on the only device left.
    user.Click(form->CkEkran);
    user.Click(form->CkKlawiatura);
    user.Click(form->CkMysz);
    user.Click(form->CkEkran);

    EXPECT_TRUE(form->CkEkran->Checked());
    EXPECT_FALSE(form->CkKlawiatura->Checked());
    EXPECT_FALSE(form->CkMysz->Checked());
}

TEST_F(PanelFormTest, DeviceRuleChecksTheKeyboardForAnotherSender)
{
    for (TCheckBox* device : { form->CkKlawiatura, form->CkPanel, form->CkMysz, form->CkEkran }) {
        // Without its handler a box can be cleared without running the rule, which gives the state
        // with no device checked that clicks cannot reach.
        device->OnClick = nullptr;
        device->SetChecked(false);
    }

    // The handler is called by hand with a box that is not a device. The rule then falls back to
    // the keyboard and leaves the sender as it was.
    form->CkUrzadzeniaClick(form->CkBezokolicznik);

    EXPECT_TRUE(form->CkKlawiatura->Checked());
    EXPECT_FALSE(form->CkBezokolicznik->Checked());
}

TEST_F(PanelFormTest, ErrorRadioButtonsExcludeEachOther)
{
    user.Click(form->RBAnaliza);
    // Kept now, because the next click changes the state that is to be checked.
    const bool detekcjaAfterAnaliza = form->RBDetekcja->Checked();
    user.Click(form->RBDetekcja);

    EXPECT_FALSE(detekcjaAfterAnaliza);
    EXPECT_TRUE(form->RBDetekcja->Checked());
    EXPECT_FALSE(form->RBAnaliza->Checked());
}
