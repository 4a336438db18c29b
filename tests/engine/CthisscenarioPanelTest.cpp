#include "engine/Cthisscenario.h"
#include "platform/HeadlessBackend.h"
#include "platform/Random.h"
#include "platform/TApplication.h"
#include "platform/TCheckBox.h"
#include "platform/TComboBox.h"
#include "platform/TEdit.h"
#include "platform/TPanel.h"
#include "platform/TRadioButton.h"
#include "platform/TUpDown.h"
#include "platform/TWinControl.h"
#include "settings/PanelCont.h"
#include "tests/engine/ScenarioDriver.h"
#include "tests/support/HostTest.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// A scenario reading and writing the real settings panel, as the exercise form connects them.
class CThisScenarioPanelTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_panel = std::make_unique<TMirvelPanelForm>(Application);
        m_scenario = std::make_unique<CThisScenario>();
        m_scenario->SetPanelForm(m_panel.get());
        m_scenario->SettingsPanel = m_panel->Panel_Mirvel;
    }
    void TearDown() override
    {
        m_scenario.reset();
        m_panel.reset();
        HostTest::TearDown();
    }

    // A level of one item in each level slot the panel counts.
    void LoadAllLevels() { LoadLevels(*m_scenario, { 12, 10, 11 }, 1); }
    bool Answer(bool correct) { return DrawAndAnswer(*m_scenario, correct); }
    std::vector<DialogRecord> Messages() const { return m_backend.Dialogs(); }

    HeadlessBackend m_backend;
    std::unique_ptr<TMirvelPanelForm> m_panel;
    std::unique_ptr<CThisScenario> m_scenario;
};

} // namespace

TEST_F(CThisScenarioPanelTest, UntouchedPanelGivesTheDefaultsAndLogsThem)
{
    m_scenario->PropertiesFromForm();

    const CThisProperties& p = m_scenario->Properties;
    EXPECT_EQ(p.Poziom, 0);
    EXPECT_TRUE(p.Poziomy);
    EXPECT_EQ(p.MaterialCw, 0);
    EXPECT_EQ(p.CzasTreningu, 30);
    EXPECT_EQ(p.CzasReakcji, 1380);
    EXPECT_EQ(p.LiczbaPoprawek, 2);
    EXPECT_EQ(p.MinLiczbaZadan, 3);
    EXPECT_EQ(p.PoziomNizszy, 60);
    EXPECT_EQ(p.PoziomWyzszy, 80);
    EXPECT_EQ(p.BrakujaceLiteryProcent, 30);
    EXPECT_EQ(p.Szybkosc, 2);
    EXPECT_EQ(p.InfoPanelMode, 1);
    EXPECT_EQ(p.Klawiatura, 1);
    EXPECT_EQ(p.Mysz, 1);
    EXPECT_TRUE(p.InformacjaWzrokowa);
    EXPECT_FALSE(p.InformacjaSluchowa);
    EXPECT_FALSE(p.Analiza);
    EXPECT_TRUE(p.Detekcja);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(LogLines().back(),
        "9:05:07 > Właściwości: Poziom=1;CzasTreningu=30;Analiza=0;Poziomy=1;MaterialCw=0;"
        "BrakujaceLit=0;Litery=0;Samogloski=0;Rozsypanka=0;PierwszaLit=0;Bezokolicznik=0;"
        "PlynneKasowanie=0;");
}

struct CouplingCase {
    const char* name;
    std::function<void(TMirvelPanelForm&)> arrange;
    std::function<void(const CThisProperties&)> check;
};

TEST_F(CThisScenarioPanelTest, CoupledControlsGiveTheirCombinedSettings)
{
    const CouplingCase cases[] = {
        { "global level 15 lies in material 1",
            [](TMirvelPanelForm& f) { f.EPoziom->SetText("15"); },
            [](const CThisProperties& p) {
                EXPECT_EQ(p.Poziom, 14);
                EXPECT_EQ(p.MaterialCw, 1);
                EXPECT_TRUE(p.Poziomy);
            } },
        { "level 3 of the groups of sentences",
            [](TMirvelPanelForm& f) {
                f.CkPoziomMaterial->SetChecked(true);
                f.RBGrupyZdan->SetChecked(true);
                f.EPoziomMaterial->SetText("3");
            },
            [](const CThisProperties& p) {
                EXPECT_EQ(p.Poziom, 2);
                EXPECT_EQ(p.MaterialCw, 2);
                EXPECT_FALSE(p.Poziomy);
            } },
        { "keyboard and panel",
            [](TMirvelPanelForm& f) {
                f.CkPanel->SetChecked(true);
                f.CkMysz->SetChecked(false);
            },
            [](const CThisProperties& p) {
                EXPECT_EQ(p.Klawiatura, 2);
                EXPECT_EQ(p.Panel, 1);
                EXPECT_EQ(p.Mysz, 0);
                EXPECT_TRUE(p.usesScreenInput());
            } },
        { "pointer and touch screen", [](TMirvelPanelForm& f) { f.CkEkran->SetChecked(true); },
            [](const CThisProperties& p) {
                EXPECT_EQ(p.Mysz, 2);
                EXPECT_EQ(p.Ekran, 1);
            } },
        { "the keyboard alone needs no on-screen keyboard",
            [](TMirvelPanelForm& f) { f.CkMysz->SetChecked(false); },
            [](const CThisProperties& p) { EXPECT_FALSE(p.needsKbdPanel()); } },
        { "letters on screen need it",
            [](TMirvelPanelForm& f) {
                f.CkMysz->SetChecked(false);
                f.CkLiteryNaEkranie->SetChecked(true);
            },
            [](const CThisProperties& p) {
                EXPECT_TRUE(p.Litery);
                EXPECT_TRUE(p.needsKbdPanel());
            } },
        { "reaction time on, in minutes",
            [](TMirvelPanelForm& f) {
                f.CkCzasReakcji->SetChecked(true);
                f.ECzasReakcji->SetText("2");
            },
            [](const CThisProperties& p) { EXPECT_EQ(p.CzasReakcji, 120); } },
        { "training time and corrections off",
            [](TMirvelPanelForm& f) {
                f.CkCzasTreningu->SetChecked(false);
                f.CkLiczbaPoprawek->SetChecked(false);
            },
            [](const CThisProperties& p) {
                EXPECT_EQ(p.CzasTreningu, 1380);
                EXPECT_EQ(p.LiczbaPoprawek, 0);
            } },
        { "analysis", [](TMirvelPanelForm& f) { f.RBAnaliza->SetChecked(true); },
            [](const CThisProperties& p) {
                EXPECT_TRUE(p.Analiza);
                EXPECT_FALSE(p.Detekcja);
            } },
        { "fast pace, all information",
            [](TMirvelPanelForm& f) {
                f.CBSzybkosc->SetItemIndex(2);
                f.CBInfoPanel->SetItemIndex(2);
            },
            [](const CThisProperties& p) {
                EXPECT_EQ(p.Szybkosc, 3);
                EXPECT_EQ(p.InfoPanelMode, 2);
            } },
        { "no pace chosen keeps the previous pace",
            [](TMirvelPanelForm& f) { f.CBSzybkosc->SetItemIndex(-1); },
            [](const CThisProperties& p) { EXPECT_EQ(p.Szybkosc, 1); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_panel = std::make_unique<TMirvelPanelForm>(Application);
        m_scenario->SetPanelForm(m_panel.get());
        m_scenario->Properties = CThisProperties();
        c.arrange(*m_panel);

        m_scenario->PropertiesFromForm();

        c.check(m_scenario->Properties);
        EXPECT_TRUE(Messages().empty());
    }
}

// Every check box below parent, depth first.
void CollectCheckBoxes(const TWinControl* parent, std::vector<TCheckBox*>& boxes)
{
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* control = parent->Controls(i);
        if (auto* box = dynamic_cast<TCheckBox*>(control))
            boxes.push_back(box);
        else if (auto* inner = dynamic_cast<const TWinControl*>(control))
            CollectCheckBoxes(inner, boxes);
    }
}

struct CheckBoxCase {
    const char* box;
    std::function<int(const CThisProperties&)> field;
};

// A check box added to the panel must be read into the record (or listed as unread here).
TEST_F(CThisScenarioPanelTest, EveryCheckBoxOfThePanelReachesTheRecord)
{
    const CheckBoxCase cases[] = {
        { "MirvelCkPoziom", [](const CThisProperties& p) { return int(p.Poziomy); } },
        { "MirvelCkCzasTreningu", [](const CThisProperties& p) { return p.CzasTreningu; } },
        { "MirvelCkCzasReakcji", [](const CThisProperties& p) { return p.CzasReakcji; } },
        { "MirvelCkLiczbaPoprawek", [](const CThisProperties& p) { return p.LiczbaPoprawek; } },
        { "MirvelCkKlawiatura", [](const CThisProperties& p) { return int(p.Klawiatura); } },
        { "MirvelCkPanel", [](const CThisProperties& p) { return int(p.Panel); } },
        { "MirvelCkMysz", [](const CThisProperties& p) { return int(p.Mysz); } },
        { "MirvelCkEkran", [](const CThisProperties& p) { return int(p.Ekran); } },
        { "MirvelCkInformacjaWzrokowa",
            [](const CThisProperties& p) { return int(p.InformacjaWzrokowa); } },
        { "MirvelCkInformacjaSluchowa",
            [](const CThisProperties& p) { return int(p.InformacjaSluchowa); } },
        { "MirvelCkInformacjaZmianyPoziomu",
            [](const CThisProperties& p) { return int(p.InformacjaZmianyPoziomu); } },
        { "MirvelCkBrakujaceLitery", [](const CThisProperties& p) { return int(p.BrakujaceLit); } },
        { "MirvelCkLiteryNaEkranie", [](const CThisProperties& p) { return int(p.Litery); } },
        { "MirvelCkBrakujaceSamogloski",
            [](const CThisProperties& p) { return int(p.Samogloski); } },
        { "MirvelCkRozsypankaLiterowa",
            [](const CThisProperties& p) { return int(p.Rozsypanka); } },
        { "MirvelCkPierwszaLitera", [](const CThisProperties& p) { return int(p.PierwszaLit); } },
        { "MirvelCkBezokolicznik", [](const CThisProperties& p) { return int(p.Bezokolicznik); } },
        { "MirvelCkUsunBezCofniecia",
            [](const CThisProperties& p) { return int(p.PlynneKasowanie); } },
    };
    // Coupled to CkPoziom by its click handler; the engine reads CkPoziom alone.
    const AnsiString unread = "MirvelCkPoziomMaterial";
    const auto readWith = [&](const char* flipped) {
        m_panel = std::make_unique<TMirvelPanelForm>(Application);
        m_scenario->SetPanelForm(m_panel.get());
        m_scenario->Properties = CThisProperties();
        std::vector<TCheckBox*> boxes;
        CollectCheckBoxes(m_panel->Panel_Mirvel, boxes);
        for (TCheckBox* box : boxes) {
            if (flipped && box->Name() == flipped) {
                box->OnClick = nullptr; // Quietly: no coupled box follows.
                box->SetChecked(!box->Checked());
            }
        }
        m_scenario->PropertiesFromForm();
        return boxes;
    };

    for (TCheckBox* box : readWith(nullptr)) {
        SCOPED_TRACE(box->Name().c_str());
        const bool listed = std::any_of(std::begin(cases), std::end(cases),
            [&](const CheckBoxCase& c) { return box->Name() == c.box; });
        EXPECT_TRUE(listed || box->Name() == unread);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        readWith(nullptr);
        const int untouched = c.field(m_scenario->Properties);

        readWith(c.box);

        EXPECT_NE(c.field(m_scenario->Properties), untouched);
    }
}

// The off values and the check boxes are read whatever the number edits hold.
TEST_F(CThisScenarioPanelTest, TextThatIsNoNumberKeepsThatFieldAndTheLaterOnes)
{
    CThisProperties& p = m_scenario->Properties;
    p.CzasTreningu = 7;
    p.LiczbaPoprawek = 1;
    p.PoziomNizszy = 50;
    p.BrakujaceLiteryProcent = 40;
    m_panel->EPoziom->SetText("4");
    m_panel->ECzasTreningu->SetText("3a");
    m_panel->EPoziomNizszy->SetText("x");
    m_panel->RBAnaliza->SetChecked(true);

    m_scenario->PropertiesFromForm();

    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].kind, DialogKind::ShowMessage);
    EXPECT_EQ(Messages()[0].text, "Błąd w PropertiesFromForm()!");
    EXPECT_EQ(p.Poziom, 3);
    EXPECT_EQ(p.CzasTreningu, 7);
    EXPECT_EQ(p.CzasReakcji, 1380);
    EXPECT_EQ(p.LiczbaPoprawek, 1);
    EXPECT_EQ(p.PoziomNizszy, 50);
    EXPECT_EQ(p.BrakujaceLiteryProcent, 40);
    EXPECT_TRUE(p.Analiza);
    EXPECT_EQ(LogLines().back(),
        "9:05:07 > Właściwości: Poziom=4;CzasTreningu=7;Analiza=1;Poziomy=1;MaterialCw=0;"
        "BrakujaceLit=0;Litery=0;Samogloski=0;Rozsypanka=0;PierwszaLit=0;Bezokolicznik=0;"
        "PlynneKasowanie=0;");
}

TEST_F(CThisScenarioPanelTest, DigitsBeyondAnIntAreNoWholeNumber)
{
    m_scenario->Properties.PoziomWyzszy = 90;
    m_panel->EPoziomWyzszy->SetText("99999999999");

    m_scenario->PropertiesFromForm();

    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(m_scenario->Properties.PoziomWyzszy, 90);
    EXPECT_EQ(m_scenario->Properties.PoziomNizszy, 60);
}

TEST_F(CThisScenarioPanelTest, AReactionTimeWhoseSecondsPassAnIntIsNoWholeNumber)
{
    // 35791395 minutes are 2147483700 seconds, just past the largest int.
    for (const char* minutes : { "35791395", "-35791395" }) {
        SCOPED_TRACE(minutes);
        m_backend.ClearDialogs();
        CThisProperties& p = m_scenario->Properties;
        p.CzasReakcji = 5;
        p.LiczbaPoprawek = 1;
        m_panel->CkCzasReakcji->SetChecked(true);
        m_panel->ECzasReakcji->SetText(minutes);
        m_panel->ELiczbaPoprawek->SetText("3");

        m_scenario->PropertiesFromForm();

        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(p.CzasReakcji, 5);
        EXPECT_EQ(p.LiczbaPoprawek, 1);
    }
}

TEST_F(CThisScenarioPanelTest, EveryDrawWritesTheLevelAndThePaceBack)
{
    LoadAllLevels();
    m_panel->EPoziom->SetText("12");
    m_scenario->PropertiesFromForm();
    m_scenario->resetSession();
    m_scenario->Properties.Szybkosc = 3; // The user changed the pace during the training.
    m_panel->EPoziom->SetText("");

    ASSERT_TRUE(Answer(true));
    EXPECT_EQ(m_panel->EPoziom->Text(), "12");
    EXPECT_EQ(m_panel->UDPoziom->Position(), 12);
    EXPECT_EQ(m_panel->CBSzybkosc->ItemIndex(), 2);

    ASSERT_TRUE(Answer(true));
    EXPECT_EQ(m_panel->EPoziom->Text(), "13");
    EXPECT_EQ(m_panel->UDPoziom->Position(), 13);
    EXPECT_EQ(m_scenario->Properties.MaterialCw, 1);
}

TEST_F(CThisScenarioPanelTest, LevelWithinAMaterialGoesBackIntoItsOwnEdit)
{
    LoadAllLevels();
    m_panel->CkPoziomMaterial->SetChecked(true);
    m_panel->RBCzasownikWZdaniu->SetChecked(true);
    m_panel->EPoziomMaterial->SetText("4");
    m_scenario->PropertiesFromForm();
    m_scenario->resetSession();
    ASSERT_TRUE(Answer(false));

    ASSERT_TRUE(Answer(false));

    EXPECT_EQ(m_panel->EPoziomMaterial->Text(), "3");
    EXPECT_EQ(m_panel->UDPoziomMaterial->Position(), 3);
    EXPECT_EQ(m_panel->EPoziom->Text(), "1");
}

TEST_F(CThisScenarioPanelTest, EndOfTheTrainingLeavesThePanelAsItWas)
{
    LoadAllLevels();
    m_panel->EPoziom->SetText("33");
    m_scenario->PropertiesFromForm();
    m_scenario->resetSession();
    ASSERT_TRUE(Answer(true));
    m_panel->EPoziom->SetText("33 ");

    EXPECT_FALSE(m_scenario->NextExercise());

    EXPECT_EQ(m_panel->EPoziom->Text(), "33 ");
}

TEST_F(CThisScenarioPanelTest, SnapshotOfTheSettingsPanelIsSortedByteByByte)
{
    m_scenario->closeBlock();
    m_scenario->finishResults();

    EXPECT_EQ(m_scenario->Results.Props,
        "MirvelCBInfoPanel=poziom; MirvelCBSzybkosc=normalne; MirvelCkBezokolicznik=0; "
        "MirvelCkBrakujaceLitery=0; MirvelCkBrakujaceSamogloski=0; MirvelCkCzasReakcji=0; "
        "MirvelCkCzasTreningu=1; MirvelCkEkran=0; MirvelCkInformacjaSluchowa=0; "
        "MirvelCkInformacjaWzrokowa=1; MirvelCkInformacjaZmianyPoziomu=0; MirvelCkKlawiatura=1; "
        "MirvelCkLiczbaPoprawek=1; MirvelCkLiteryNaEkranie=0; MirvelCkMysz=1; MirvelCkPanel=0; "
        "MirvelCkPierwszaLitera=0; MirvelCkPoziom=1; MirvelCkPoziomMaterial=0; "
        "MirvelCkRozsypankaLiterowa=0; MirvelCkUsunBezCofniecia=0; MirvelEBrakujaceLitery=30; "
        "MirvelECzasReakcji=3; MirvelECzasTreningu=30; MirvelECzasownikWZdaniu=1; "
        "MirvelEGrupyZdan=1; MirvelELiczbaPoprawek=2; MirvelEPoziom=1; "
        "MirvelEPoziomAktualny=60-80; MirvelEPoziomMaterial=1; MirvelEPoziomNizszy=60; "
        "MirvelEPoziomWyzszy=80; MirvelEWyrazenia=1; MirvelRBAnaliza=0; "
        "MirvelRBCzasownikWZdaniu=0; MirvelRBDetekcja=1; MirvelRBGrupyZdan=0; "
        "MirvelRBWyrazenia=1; MirvelUDBrakujaceLitery=30; MirvelUDCzasReakcji=3; "
        "MirvelUDCzasTreningu=30; MirvelUDLiczbaPoprawek=2; MirvelUDPoziom=1; "
        "MirvelUDPoziomMaterial=1; MirvelUDPoziomNizszy=60; MirvelUDPoziomWyzszy=80; ");
}
