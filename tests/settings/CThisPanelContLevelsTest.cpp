// The coupling of material, level modes, level limits and reaction time.
#include "platform/TCheckBox.h"
#include "platform/TEdit.h"
#include "platform/TRadioButton.h"
#include "platform/TUpDown.h"
#include "settings/CThisPanelCont.h"
#include "tests/settings/PanelFormFixture.h"

#include <gtest/gtest.h>

namespace {

// The form switched to a level within the selected material.
class PerMaterialTest : public PanelFormTest {
protected:
    // The click needs the form and the driver, so PanelFormTest has to create both in its
    // constructor; its SetUp would run only after this one.
    PerMaterialTest() { user.Click(form->CkPoziomMaterial); }
};

} // namespace

TEST_F(PanelFormTest, ChoosingTheLevelPerMaterialSwitchesTheGlobalLevelOff)
{
    user.Click(form->CkPoziomMaterial);

    EXPECT_TRUE(form->CkPoziomMaterial->Checked());
    EXPECT_FALSE(form->CkPoziom->Checked());
    for (const TRadioButton* radio :
        { form->RBWyrazenia, form->RBCzasownikWZdaniu, form->RBGrupyZdan })
        EXPECT_TRUE(radio->Enabled());
    // Edit and arrows are switched together in both modes; an arrow left enabled could change the
    // level of the mode that is off.
    EXPECT_TRUE(form->EPoziomMaterial->Enabled());
    EXPECT_TRUE(form->UDPoziomMaterial->Enabled());
    EXPECT_FALSE(form->EPoziom->Enabled());
    EXPECT_FALSE(form->UDPoziom->Enabled());
}

TEST_F(PanelFormTest, ChoosingTheGlobalLevelAgainSwitchesTheMaterialOff)
{
    user.Click(form->CkPoziomMaterial);

    user.Click(form->CkPoziom);

    EXPECT_TRUE(form->CkPoziom->Checked());
    EXPECT_FALSE(form->CkPoziomMaterial->Checked());
    // One radio button stands for all three here, as they are switched as a group.
    EXPECT_FALSE(form->RBGrupyZdan->Enabled());
    EXPECT_FALSE(form->EPoziomMaterial->Enabled());
    EXPECT_TRUE(form->EPoziom->Enabled());
    EXPECT_TRUE(form->UDPoziom->Enabled());
}

TEST_F(PanelFormTest, ClickingTheCheckedLevelBoxLeavesItChecked)
{
    // The two level boxes work as a pair in which one is always checked: a click on the checked
    // one must neither clear it nor switch the mode.
    user.Click(form->CkPoziom);
    const bool globalStays = form->CkPoziom->Checked();
    // Taken before the mode changes, since the radio buttons are enabled from the next click on.
    const bool radiosStayOff = !form->RBWyrazenia->Enabled();
    user.Click(form->CkPoziomMaterial);
    // The second click falls on a box that is already checked and must leave everything as the
    // first one set it.
    user.Click(form->CkPoziomMaterial);

    EXPECT_TRUE(globalStays);
    EXPECT_TRUE(radiosStayOff);
    EXPECT_TRUE(form->CkPoziomMaterial->Checked());
    EXPECT_FALSE(form->CkPoziom->Checked());
    EXPECT_TRUE(form->RBWyrazenia->Enabled());
}

TEST_F(PanelFormTest, MaterialRadiosTakeNoClickInGlobalMode)
{
    // The radio buttons are disabled while the level is global, so the starting choice has to
    // remain.
    user.Click(form->RBGrupyZdan);

    EXPECT_TRUE(form->RBWyrazenia->Checked());
    EXPECT_FALSE(form->RBGrupyZdan->Checked());
}

TEST_F(PerMaterialTest, LevelLimitFollowsTheSelectedMaterial)
{
    // RBWyrazenia comes last because it is already selected at the start; clicking it first would
    // show no change of the limit.
    struct {
        TRadioButton* radio;
        int levels;
    } const materials[] = {
        { form->RBCzasownikWZdaniu, 10 },
        { form->RBGrupyZdan, 11 },
        { form->RBWyrazenia, 12 },
    };
    for (const auto& m : materials) {
        SCOPED_TRACE(m.levels);

        user.Click(m.radio);

        EXPECT_EQ(form->getLevelCount(false), m.levels);
        EXPECT_EQ(form->UDPoziomMaterial->Max(), m.levels);
        // The global count stays the sum over the materials, 12 + 10 + 11 = 33, whichever of them
        // is selected.
        EXPECT_EQ(form->getLevelCount(true), 33);
        EXPECT_EQ(form->UDPoziom->Max(), 33);
    }
}

TEST_F(PanelFormTest, GlobalLevelRunsOverAllMaterial)
{
    user.Enter(form->EPoziom, "33");
    const AnsiString highest = form->EPoziom->Text();
    // Refused, and the edit returns to the 33 accepted just before.
    user.Enter(form->EPoziom, "34");

    EXPECT_EQ(highest, "33");
    EXPECT_EQ(form->EPoziom->Text(), "33");
    EXPECT_EQ(user.DialogTexts(),
        std::vector<AnsiString> { "Wartość poza zakresem: 34.\nDopuszczalny zakres to: 1 - 33." });
}

TEST_F(PerMaterialTest, LevelWithinAMaterialRunsOverItsOwnLevels)
{
    user.Click(form->RBCzasownikWZdaniu);

    // The highest level of this material is accepted; the two entries after it are refused, one
    // for its range and one for not being a number.
    user.Enter(form->EPoziomMaterial, "10");
    const AnsiString highest = form->EPoziomMaterial->Text();
    user.Enter(form->EPoziomMaterial, "11");
    user.Enter(form->EPoziomMaterial, "x");

    EXPECT_EQ(highest, "10");
    EXPECT_EQ(form->EPoziomMaterial->Text(), "10");
    // The level stored for the material follows accepted entries only, so it still holds 10.
    EXPECT_EQ(form->ECzasownikWZdaniu->Text(), "10");
    EXPECT_EQ(user.DialogTexts(),
        (std::vector<AnsiString> {
            "Wartość poza zakresem: 11.\nDopuszczalny zakres to: 1 - 10.",
            "Nieprawidłowa wartość: x.\nMusi być wprowadzona wartość numeryczna dodatnia.",
        }));
}

TEST_F(PerMaterialTest, EachMaterialRemembersItsOwnLevel)
{
    // Stored for RBWyrazenia, the material selected at the start. The material clicked next has
    // nothing stored and shows 1; after 4 is entered there, going back and forth has to bring up 7
    // and then 4.
    user.Enter(form->EPoziomMaterial, "7");
    user.Click(form->RBCzasownikWZdaniu);
    const AnsiString nothingStoredYet = form->EPoziomMaterial->Text();
    user.Enter(form->EPoziomMaterial, "4");
    user.Click(form->RBWyrazenia);
    const AnsiString wyrazenia = form->EPoziomMaterial->Text();
    user.Click(form->RBCzasownikWZdaniu);

    EXPECT_EQ(nothingStoredYet, "1");
    EXPECT_EQ(wyrazenia, "7");
    EXPECT_EQ(form->EPoziomMaterial->Text(), "4");
    // These three edits hold the stored levels, one for each material; the one never selected
    // keeps its starting 1.
    EXPECT_EQ(form->EWyrazenia->Text(), "7");
    EXPECT_EQ(form->ECzasownikWZdaniu->Text(), "4");
    EXPECT_EQ(form->EGrupyZdan->Text(), "1");
}

TEST_F(PerMaterialTest, SelectingAMaterialCutsTheLevelThenShowsTheStoredOne)
{
    // 12 is allowed for the current material but above the 10 levels of the next one, so the
    // switch has to cut it.
    user.Enter(form->EPoziomMaterial, "12");
    std::vector<AnsiString> shown;
    // Records each text the edit passes through, as the final text alone would not show the cut.
    // This takes the place of any handler set before.
    form->EPoziomMaterial->OnChange
        = [&](TObject*) { shown.push_back(form->EPoziomMaterial->Text()); };

    user.Click(form->RBCzasownikWZdaniu);

    EXPECT_EQ(form->UDPoziomMaterial->Max(), 10);
    ASSERT_FALSE(shown.empty());
    // The new maximum cuts 12 to 10 first, and only then is the stored level 1 of the new material
    // loaded.
    EXPECT_EQ(shown.front(), "10");
    EXPECT_EQ(form->EPoziomMaterial->Text(), "1");
}

TEST_F(PerMaterialTest, ArrowClicksStoreTheLevel)
{
    // Clicking the arrows never leaves the edit, so the level has to be stored by the step itself:
    // 1, 2, then 3.
    user.ClickArrow(form->UDPoziomMaterial, btNext);
    user.ClickArrow(form->UDPoziomMaterial, btNext);

    EXPECT_EQ(form->EPoziomMaterial->Text(), "3");
    EXPECT_EQ(form->EWyrazenia->Text(), "3");
}

TEST_F(PerMaterialTest, PressingAnArrowStoresTheLevelAtOnce)
{
    // A level the training wrote back, not stored yet; the arrow steps on the press.
    form->EPoziomMaterial->SetText("9");
    // The position is set along with the text, so that the arrow steps on from 9.
    form->UDPoziomMaterial->SetPosition(9);
    // A point in the upper arrow, turned into screen coordinates because the backend takes the
    // mouse there.
    const TPoint arrow = form->UDPoziomMaterial->ClientToScreen(Point(8, 4));

    backend.MouseDown(mbLeft, arrow.X, arrow.Y);
    // Read between press and release; storing only on release would still give 1 here.
    const AnsiString storedOnPress = form->EWyrazenia->Text();
    backend.MouseUp(mbLeft, arrow.X, arrow.Y);

    EXPECT_EQ(storedOnPress, "10");
    EXPECT_EQ(form->EPoziomMaterial->Text(), "10");
}

TEST_F(PerMaterialTest, LevelWrittenByTheTrainingIsNotStored)
{
    // Text and position are set from code, without an entry by the user, so nothing is stored.
    form->EPoziomMaterial->SetText("9");
    form->UDPoziomMaterial->SetPosition(9);

    // Switching away and back loads the stored level again, and with it the 9 is lost.
    user.Click(form->RBGrupyZdan);
    user.Click(form->RBWyrazenia);

    EXPECT_EQ(form->EPoziomMaterial->Text(), "1");
    EXPECT_EQ(form->EWyrazenia->Text(), "1");
}

TEST_F(PerMaterialTest, GroupsOfSentencesWidenTheReactionTime)
{
    user.Click(form->CkCzasReakcji);
    // Valid in the starting range of 1 to 5 but below the minimum of 3 for groups of sentences, so
    // the selection has to raise it.
    user.Enter(form->ECzasReakcji, "2");

    user.Click(form->RBGrupyZdan);

    EXPECT_EQ(form->UDCzasReakcji->Min(), 3);
    EXPECT_EQ(form->UDCzasReakcji->Max(), 15);
    EXPECT_EQ(form->ECzasReakcji->Text(), "3");
}

TEST_F(PerMaterialTest, OtherMaterialNarrowsTheReactionTimeAgain)
{
    user.Click(form->CkCzasReakcji);
    user.Click(form->RBGrupyZdan);
    // Valid only in the wide range of 3 to 15; the next material has to bring it down to 5.
    user.Enter(form->ECzasReakcji, "12");

    user.Click(form->RBWyrazenia);

    // The value is cut silently: a range changed by the program must not bring up the error box
    // meant for typed entries.
    EXPECT_EQ(user.DialogTexts(), std::vector<AnsiString> {});
    EXPECT_EQ(form->UDCzasReakcji->Min(), 1);
    EXPECT_EQ(form->UDCzasReakcji->Max(), 5);
    EXPECT_EQ(form->ECzasReakcji->Text(), "5");
}

TEST_F(PerMaterialTest, GlobalLevelNarrowsTheReactionTimeAgain)
{
    user.Click(form->CkCzasReakcji);
    user.Click(form->RBGrupyZdan);
    user.Enter(form->ECzasReakcji, "9");

    // RBGrupyZdan stays selected, but its wide range counts only while the level is set per
    // material, so 9 is cut to 5.
    user.Click(form->CkPoziom);
    const int maxInGlobalMode = form->UDCzasReakcji->Max();
    const AnsiString textInGlobalMode = form->ECzasReakcji->Text();
    // The wide range returns from the selection that was kept, without another click on the radio
    // button.
    user.Click(form->CkPoziomMaterial);

    EXPECT_EQ(maxInGlobalMode, 5);
    EXPECT_EQ(textInGlobalMode, "5");
    EXPECT_EQ(form->UDCzasReakcji->Min(), 3);
    EXPECT_EQ(form->UDCzasReakcji->Max(), 15);
}

TEST_F(PanelFormTest, ReactionRangeLeavesATextThatIsNoNumberAlone)
{
    // The range must still be set when the text cannot be converted; only the adjustment of the
    // text is skipped.
    form->ECzasReakcji->SetText("abc");
    form->CkPoziomMaterial->SetChecked(true);
    form->RBGrupyZdan->SetChecked(true);

    form->updateCzasReakcjiRange();

    EXPECT_EQ(form->UDCzasReakcji->Min(), 3);
    EXPECT_EQ(form->ECzasReakcji->Text(), "abc");
}

// Texts of the global level and the level within the material, before and after the limits are
// applied.
struct LevelLimit {
    const char* name;
    AnsiString level;
    AnsiString materialLevel;
    AnsiString levelAfter;
    AnsiString materialLevelAfter;
};

// Only values above the maximum are changed. 40 becomes 33 and 15 becomes 12, while 0 stays
// although it is below the range. A text too long for an int is treated like one that is no number
// and not like a value above the maximum.
const LevelLimit kLevelLimits[] = {
    { "above both maxima", "40", "15", "33", "12" },
    { "at the maxima", "33", "12", "33", "12" },
    { "below the minima stays", "0", "0", "0", "0" },
    { "no number stays", "abc", "", "abc", "" },
    { "too long for an int stays", "99999999999", "7", "99999999999", "7" },
};

TEST_F(PanelFormTest, UpdateLevelLimitsCutsALevelAboveTheMaximum)
{
    for (const LevelLimit& c : kLevelLimits) {
        SCOPED_TRACE(c.name);
        form->EPoziom->SetText(c.level);
        form->EPoziomMaterial->SetText(c.materialLevel);

        // Called directly, so the texts need not pass the check that runs when an edit is left and
        // would refuse several of them.
        form->updateLevelLimits();

        EXPECT_EQ(form->EPoziom->Text(), c.levelAfter);
        EXPECT_EQ(form->EPoziomMaterial->Text(), c.materialLevelAfter);
        EXPECT_EQ(form->UDPoziom->Max(), 33);
        // 12 because RBWyrazenia is selected from the start and the cases do not change it.
        EXPECT_EQ(form->UDPoziomMaterial->Max(), 12);
    }
}

TEST_F(PanelFormTest, LevelTreeHoldsTheLevelCounts)
{
    const CWezel<int>& tree = form->LevelTree;

    // An ASSERT, as the values below mean nothing with another number of children.
    ASSERT_EQ(tree.getChildCount(), 4);
    EXPECT_EQ(tree.getValue(), 0);
    // The first three children are the materials in the order Wyrazenia, CzasownikWZdaniu,
    // GrupyZdan; the fourth holds the count over all of them. The position is the key, so a new
    // order would give materials the wrong limits.
    EXPECT_EQ(tree.getChild(0).getValue(), 12);
    EXPECT_EQ(tree.getChild(1).getValue(), 10);
    EXPECT_EQ(tree.getChild(2).getValue(), 11);
    EXPECT_EQ(tree.getChild(3).getValue(), 33);
    // An index past the end or below zero yields a node of value 0 instead of failing, so a wrong
    // index shows up as a count of no levels.
    EXPECT_EQ(tree.getChild(4).getValue(), 0);
    EXPECT_EQ(tree.getChild(-1).getValue(), 0);
}
