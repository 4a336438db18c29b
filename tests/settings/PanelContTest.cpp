#include "settings/PanelCont.h"

#include "platform/Surface.h"
#include "platform/TBrush.h"
#include "platform/TButton.h"
#include "platform/TCheckBox.h"
#include "platform/TComboBox.h"
#include "platform/TEdit.h"
#include "platform/TFont.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TRadioButton.h"
#include "platform/TShape.h"
#include "platform/TStrings.h"
#include "platform/TUpDown.h"
#include "tests/settings/PanelFormFixture.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

namespace {

// Colour of the main panel and of the group panels on it. The group colour below comes from the
// shape drawn over each group panel.
constexpr TColor kMainColour = 0xD9A98C;
constexpr TColor kGroupColour = 0xF0CAA6;

// Holds pointers to members instead of controls, because the table exists before any form does. A
// test joins them with its own form to reach the real panel, frame and caption.
struct GroupPlace {
    const char* title;
    TPanel* CThisPanelCont::*panel;
    TShape* CThisPanelCont::*frame;
    TLabel* CThisPanelCont::*caption;
    TRect bounds;
};

// The groups stand in three columns with gaps of 10 pixels: 15 + 200 + 10 = 225, and 225 + 185 +
// 10 = 420. The lowest group of each column ends at 360, for example 210 + 150, which leaves 15 of
// the panel's 375.
const GroupPlace kGroups[] = {
    { "Ustawienia podstawowe", &CThisPanelCont::PUstawieniaPodstawowe,
        &CThisPanelCont::ShapeUstawieniaPodstawowe, &CThisPanelCont::LUstawieniaPodstawowe,
        Bounds(15, 15, 200, 177) },
    { "Materiał ćwiczeniowy", &CThisPanelCont::PMaterialCwiczeniowy,
        &CThisPanelCont::ShapeMaterialCwiczeniowy, &CThisPanelCont::LMaterialCwiczeniowy,
        Bounds(225, 15, 185, 119) },
    { "Pomoce", &CThisPanelCont::PPomoce, &CThisPanelCont::ShapePomoce, &CThisPanelCont::LPomoce,
        Bounds(15, 210, 200, 150) },
    { "Podpowiedzi", &CThisPanelCont::PPodpowiedzi, &CThisPanelCont::ShapePodpowiedzi,
        &CThisPanelCont::LPodpowiedzi, Bounds(225, 149, 185, 60) },
    { "Opcje zadania", &CThisPanelCont::POpcjeZadania, &CThisPanelCont::ShapeOpcjeZadania,
        &CThisPanelCont::LOpcjeZadania, Bounds(420, 182, 175, 50) },
    { "Progi poziomu trudności", &CThisPanelCont::PRegulacjaPoziomuTrudnosci,
        &CThisPanelCont::ShapeProgiPoziomu, &CThisPanelCont::LProgiPoziomu,
        Bounds(225, 240, 185, 120) },
    { "Inf. zwrotna o wykonaniu", &CThisPanelCont::PInfZwrotna, &CThisPanelCont::ShapeInfZwrotna,
        &CThisPanelCont::LInfZwrotna, Bounds(420, 15, 175, 86) },
    { "Informacja o błędzie", &CThisPanelCont::PInfBledu, &CThisPanelCont::ShapeInfBledu,
        &CThisPanelCont::LInfBledu, Bounds(420, 108, 175, 62) },
    { "Urządzenia peryferyjne", &CThisPanelCont::PUrzadzenia, &CThisPanelCont::ShapeUrzadzenia,
        &CThisPanelCont::LUrzadzenia, Bounds(420, 240, 175, 120) },
};

} // namespace

TEST_F(PanelFormTest, FormIsTheDialogAroundItsPanel)
{
    const TPanel* panel = form->Panel_Mirvel;

    EXPECT_EQ(form->Caption(), "Mirvel: Ustawienia");
    EXPECT_EQ(form->Owner(), nullptr);
    EXPECT_EQ(form->BorderStyle(), bsDialog);
    EXPECT_EQ(form->Position(), poScreenCenter);
    EXPECT_EQ(form->BorderWidth(), 8);
    EXPECT_EQ(form->Color(), clBtnFace);
    EXPECT_TRUE(form->AutoSize());
    // The form sizes itself around its content. The panel and two borders take 608 + 2 * 8 = 624
    // of the width. Down the form, the buttons end at 383 + 25 = 408, and the borders make it 424
    // of the 455. The window frame and title bar take the rest.
    EXPECT_EQ(form->Width(), 630);
    EXPECT_EQ(form->Height(), 455);
    EXPECT_EQ(panel->Name(), "Panel_Mirvel");
    EXPECT_EQ(panel->BoundsRect(), Bounds(0, 0, 608, 375));
    EXPECT_EQ(panel->Color(), kMainColour);
    EXPECT_EQ(panel->BevelOuter(), bvNone);
    EXPECT_EQ(panel->BevelInner(), bvLowered);
    // Hints start switched off, and the panel does not take this setting from its parent, which
    // matters once it sits in another window.
    EXPECT_FALSE(panel->ShowHint());
    EXPECT_FALSE(panel->ParentShowHint());
    EXPECT_EQ(panel->Font()->Name(), "Arial");
    EXPECT_EQ(panel->Font()->Size(), 10);
}

TEST_F(PanelFormTest, GroupsStandInTheirPlacesInTheGroupColour)
{
    for (const GroupPlace& g : kGroups) {
        SCOPED_TRACE(g.title);
        // The arrow-star operator needs a plain pointer on its left, hence the get().
        const TPanel* group = form.get()->*g.panel;
        const TShape* frame = form.get()->*g.frame;
        const TLabel* caption = form.get()->*g.caption;

        EXPECT_EQ(group->Parent(), form->Panel_Mirvel);
        EXPECT_EQ(group->BoundsRect(), g.bounds);
        EXPECT_EQ(group->Color(), kMainColour);
        EXPECT_EQ(group->BevelOuter(), bvNone);
        EXPECT_EQ(frame->Brush()->Color(), kGroupColour);
        // The frame counts from its own group panel, so it starts at 0, 0 and covers the group
        // exactly.
        EXPECT_EQ(frame->BoundsRect(), Bounds(0, 0, g.bounds.Width(), g.bounds.Height()));
        EXPECT_EQ(caption->Caption(), g.title);
        EXPECT_TRUE(caption->Transparent());
        EXPECT_EQ(caption->Top(), 2);
        // Centred by the measured text width, rounding down: a caption 101 wide in a group of 200
        // would start at 49. A change of font or text moves it, so no fixed number can stand here.
        EXPECT_EQ(caption->Left(), (g.bounds.Width() - caption->Width()) / 2);
        // Compares the whole set of styles, so bold added to the underline would fail as well.
        EXPECT_EQ(caption->Font()->Style(), TFontStyles { fsUnderline });
        EXPECT_EQ(caption->Font()->Name(), "Arial");
        EXPECT_EQ(caption->Font()->Size(), 10);
    }
}

TEST_F(PanelFormTest, GroupPanelsAreListedInBuildingOrder)
{
    const TPanel* panel = form->Panel_Mirvel;

    // Counts direct children only: the nine groups, not the controls inside them. An ASSERT,
    // because the indexes below must exist.
    ASSERT_EQ(panel->ControlCount(), 9);
    EXPECT_EQ(panel->Controls(0), form->PUstawieniaPodstawowe);
    EXPECT_EQ(panel->Controls(1), form->PMaterialCwiczeniowy);
    EXPECT_EQ(panel->Controls(5), form->PRegulacjaPoziomuTrudnosci);
    EXPECT_EQ(panel->Controls(8), form->PUrzadzenia);
}

// A control with a name of its own gets it with Mirvel in front. This keeps names apart when
// panels of several modules share one window.
TEST_F(PanelFormTest, NamedControlsCarryTheModulePrefix)
{
    const struct {
        const TControl* control;
        const char* name;
    } named[] = {
        { form->CkPoziom, "MirvelCkPoziom" },
        { form->LCzasTreningu, "MirvelLCzasTreningu" },
        { form->UDCzasReakcji, "MirvelUDCzasReakcji" },
        { form->ELiczbaPoprawek, "MirvelELiczbaPoprawek" },
        { form->LSzybkosc, "MirvelLSzybkosc" },
        { form->CBInfoPanel, "MirvelCBInfoPanel" },
        { form->PRegulacjaPoziomuTrudnosci, "MirvelPRegulacjaPoziomuTrudnosci" },
        { form->EPoziomAktualny, "MirvelEPoziomAktualny" },
        { form->CkEkran, "MirvelCkEkran" },
        { form->CkInformacjaZmianyPoziomu, "MirvelCkInformacjaZmianyPoziomu" },
        { form->RBAnaliza, "MirvelRBAnaliza" },
        { form->CkBrakujaceLitery, "MirvelCkBrakujaceLitery" },
        { form->UDBrakujaceLitery, "MirvelUDBrakujaceLitery" },
        { form->CkUsunBezCofniecia, "MirvelCkUsunBezCofniecia" },
        { form->EGrupyZdan, "MirvelEGrupyZdan" },
        { form->UDPoziomMaterial, "MirvelUDPoziomMaterial" },
        { form->RBCzasownikWZdaniu, "MirvelRBCzasownikWZdaniu" },
    };
    for (const auto& c : named)
        EXPECT_EQ(c.control->Name(), c.name);
}

// Controls without a name of their own get the prefix and the next number from one running
// counter. LInformacja has 6 and the next group panel 7, since LSzybkosc between them has a name
// and uses no number. One more nameless control raises all the numbers after it.
TEST_F(PanelFormTest, NamelessControlsAreNumberedInTheOrderOfTheirParents)
{
    EXPECT_EQ(form->PUstawieniaPodstawowe->Name(), "Mirvel0");
    EXPECT_EQ(form->ShapeUstawieniaPodstawowe->Name(), "Mirvel1");
    EXPECT_EQ(form->LUstawieniaPodstawowe->Name(), "Mirvel5");
    EXPECT_EQ(form->LInformacja->Name(), "Mirvel6");
    EXPECT_EQ(form->PMaterialCwiczeniowy->Name(), "Mirvel7");
    EXPECT_EQ(form->LProcent->Name(), "Mirvel13");
    EXPECT_EQ(form->LPoziomWyzszy->Name(), "Mirvel22");
    EXPECT_EQ(form->LUrzadzenia->Name(), "Mirvel36");
    // The counter holds the next free number, one more than the 36 of the last control.
    EXPECT_EQ(form->RenameCounter, 37);

    // A set drops duplicates, so its size equals the number of controls only when all names
    // differ.
    std::set<AnsiString> names;
    for (const TControl* control : AllControls(form->Panel_Mirvel)) {
        // SubString counts from 1 and takes a length, so this reads the first six characters.
        EXPECT_EQ(control->Name().SubString(1, 6), "Mirvel");
        names.insert(control->Name());
    }
    EXPECT_EQ(names.size(), AllControls(form->Panel_Mirvel).size());
}

// The texts a control of the panel shows or hints, by control.
using TextsByControl = std::map<const TControl*, AnsiString>;

// The table lists both the box and the label of a row, because the hidden one has its text too.
TEST_F(PanelFormTest, EveryCaptionIsTheSystemsOwnText)
{
    const TextsByControl captions = {
        { form->LUstawieniaPodstawowe, "Ustawienia podstawowe" },
        { form->CkPoziom, "Poziom trudności" },
        { form->LPoziom, "Poziom trudności" },
        { form->CkCzasTreningu, "Czas treningu [min]" },
        { form->LCzasTreningu, "Czas treningu [min]" },
        { form->CkCzasReakcji, "Czas reakcji [min]" },
        { form->LCzasReakcji, "Czas reakcji [min]" },
        { form->CkLiczbaPoprawek, "Liczba poprawień" },
        { form->LLiczbaPoprawek, "Liczba poprawień" },
        { form->LInformacja, "Informacja" },
        { form->LSzybkosc, "Tempo zadania" },
        { form->LMaterialCwiczeniowy, "Materiał ćwiczeniowy" },
        { form->RBWyrazenia, "wyrażenia" },
        { form->RBCzasownikWZdaniu, "czasownik w zdaniu" },
        { form->RBGrupyZdan, "grupy zdań" },
        { form->CkPoziomMaterial, "Poziom trudności" },
        { form->LPomoce, "Pomoce" },
        { form->CkBrakujaceLitery, "brakujące litery" },
        { form->LProcent, "%" },
        { form->CkLiteryNaEkranie, "litery na ekranie" },
        { form->CkBrakujaceSamogloski, "brakujące samogłoski" },
        { form->CkRozsypankaLiterowa, "rozsypanka literowa" },
        { form->CkBezokolicznik, "bezokolicznik" },
        { form->LPodpowiedzi, "Podpowiedzi" },
        { form->CkPierwszaLitera, "pierwsza litera" },
        { form->LOpcjeZadania, "Opcje zadania" },
        { form->CkUsunBezCofniecia, "płynne kasowanie" },
        { form->LProgiPoziomu, "Progi poziomu trudności" },
        { form->LPoziomWyzszy, "wyższy" },
        { form->LPoziomNizszy, "niższy" },
        { form->LPoziomAktualny, "aktualny" },
        { form->LProcentWyzszy, "%" },
        { form->LProcentNizszy, "%" },
        { form->LProcentAktualny, "%" },
        { form->LInfZwrotna, "Inf. zwrotna o wykonaniu" },
        { form->CkInformacjaWzrokowa, "wzrokowa" },
        { form->CkInformacjaSluchowa, "słuchowa" },
        { form->CkInformacjaZmianyPoziomu, "zmiana poziomu" },
        { form->LInfBledu, "Informacja o błędzie" },
        { form->RBDetekcja, "detekcja" },
        { form->RBAnaliza, "analiza" },
        { form->LUrzadzenia, "Urządzenia peryferyjne" },
        { form->CkKlawiatura, "klawiatura" },
        { form->CkPanel, "panel" },
        { form->CkMysz, "mysz" },
        { form->CkEkran, "ekran dotykowy" },
    };
    for (const TControl* control : AllControls(form->Panel_Mirvel)) {
        SCOPED_TRACE(control->Name());
        const auto expected = captions.find(control);
        const bool showsCaption = dynamic_cast<const TLabel*>(control)
            || dynamic_cast<const TCheckBox*>(control)
            || dynamic_cast<const TRadioButton*>(control);
        // Works in both directions: a label, check box or radio button missing from the table
        // fails, and so does an entry for a control of another kind. The test goes on after a
        // failure, so the next line guards against reading past the map's end.
        EXPECT_EQ(showsCaption, expected != captions.end());
        if (expected != captions.end()) {
            EXPECT_EQ(control->Caption(), expected->second);
        }
    }
    const struct {
        const TComboBox* combo;
        std::vector<AnsiString> items;
    } combos[] = {
        { form->CBInfoPanel, { "brak", "poziom", "wszystko" } },
        { form->CBSzybkosc, { "wolne", "normalne", "szybkie" } },
    };
    for (const auto& c : combos) {
        SCOPED_TRACE(c.combo->Name());
        // Gathered first and then compared as a whole, which checks number, order and text of the
        // items at once.
        std::vector<AnsiString> items;
        for (int i = 0; i < c.combo->Items()->Count(); ++i)
            items.push_back(c.combo->Items()->Strings(i));
        EXPECT_EQ(items, c.items);
    }
}

// The table names the controls that have a hint, and any other control must have none. In the rows
// with arrows the box, edit and arrows share one hint while the label has none; in the combo box
// rows the label has it too.
TEST_F(PanelFormTest, OnlyTheCommonSettingsCarryHints)
{
    const AnsiString poziom = "Początkowy poziom trudności.";
    const AnsiString czasTreningu = "Ilość czasu przeznaczonego na trening.";
    const AnsiString czasReakcji
        = "Maksymalna ilość czasu przeznaczona\nna rozwiązanie pojedyńczego zadania.";
    const AnsiString poprawki
        = "Maksymalna liczba dopuszczalnych poprawek\ndla pojedyńczego zadania.";
    const AnsiString informacja = "Informacja wyswietlana na pasku\nkontrolnym cwiczenia.";
    const AnsiString tempo = "Opóźnienia pomiędzy zdarzeniami podczas zadania.";
    const AnsiString wyzszy
        = "Procent poprawnych odpowiedzi koniecznych\ndo klasyfikacji na poziom wyższy.";
    // The two literals join into one text, so the blank after the last word of the first is
    // needed.
    const AnsiString nizszy = "Procent poprawnych odpowiedzi, poniżej którego\nnastępuje "
                              "klasyfikacja na poziom niższy.";
    const TextsByControl hints = {
        { form->PUstawieniaPodstawowe, "Ustawienia podstawowe." },
        { form->CkPoziom, poziom },
        { form->EPoziom, poziom },
        { form->UDPoziom, poziom },
        { form->CkCzasTreningu, czasTreningu },
        { form->ECzasTreningu, czasTreningu },
        { form->UDCzasTreningu, czasTreningu },
        { form->CkCzasReakcji, czasReakcji },
        { form->ECzasReakcji, czasReakcji },
        { form->UDCzasReakcji, czasReakcji },
        { form->CkLiczbaPoprawek, poprawki },
        { form->ELiczbaPoprawek, poprawki },
        { form->UDLiczbaPoprawek, poprawki },
        { form->LInformacja, informacja },
        { form->CBInfoPanel, informacja },
        { form->LSzybkosc, tempo },
        { form->CBSzybkosc, tempo },
        { form->PRegulacjaPoziomuTrudnosci, "Progi poziomu trudności" },
        { form->LPoziomWyzszy, wyzszy },
        { form->UDPoziomWyzszy, wyzszy },
        { form->EPoziomWyzszy, wyzszy },
        { form->LPoziomNizszy, nizszy },
        { form->UDPoziomNizszy, nizszy },
        { form->EPoziomNizszy, nizszy },
    };
    for (const TControl* control : AllControls(form->Panel_Mirvel)) {
        SCOPED_TRACE(control->Name());
        const auto expected = hints.find(control);
        EXPECT_EQ(control->Hint(), expected == hints.end() ? AnsiString() : expected->second);
    }
}

// Both buttons stand 8 pixels below the panel: 375 + 8 = 383. Apply ends at the panel's right
// edge, 528 + 80 = 608, and Cancel ends 8 pixels before Apply, 440 + 80 = 520.
TEST_F(PanelFormTest, DialogButtonsStandBelowThePanelsRightEdge)
{
    const TButton* apply = form->Buttons[0];
    const TButton* cancel = form->Buttons[1];

    EXPECT_EQ(apply->Caption(), "&Zastosuj");
    EXPECT_EQ(apply->BoundsRect(), Bounds(528, 383, 80, 25));
    EXPECT_EQ(apply->ModalResult(), mrOk);
    EXPECT_TRUE(apply->Default());
    EXPECT_FALSE(apply->Cancel());
    // The buttons belong to the form and not to the panel, so the panel's Arial 10 does not reach
    // them.
    EXPECT_EQ(apply->Font()->Name(), "MS Sans Serif");
    EXPECT_EQ(apply->Font()->Size(), 8);
    EXPECT_EQ(apply->Owner(), form.get());
    EXPECT_EQ(cancel->Caption(), "&Anuluj");
    EXPECT_EQ(cancel->BoundsRect(), Bounds(440, 383, 80, 25));
    EXPECT_EQ(cancel->ModalResult(), mrCancel);
    EXPECT_TRUE(cancel->Cancel());
    EXPECT_FALSE(cancel->Default());
}

// Enter works through the button marked Default and Esc through the one marked Cancel. Each closes
// the dialog with its button's ModalResult.
TEST_F(PanelFormTest, EnterAppliesAndEscCancelsTheDialog)
{
    // A form has to be hidden before it can be shown as a modal dialog.
    form->Hide();
    const struct {
        const char* name;
        WORD key;
        int result;
    } keys[] = { { "Enter", VK_RETURN, mrOk }, { "Esc", VK_ESCAPE, mrCancel } };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        // Queued before ShowModal, which does not return until the dialog closes, so the key must
        // arrive while it waits. The step may hold k by reference because it runs within the same
        // pass of the loop.
        backend.Steps.push_back([&] { backend.PressKey(k.key); });

        EXPECT_EQ(form->ShowModal(), k.result);
    }
}

TEST_F(PanelFormTest, ClickingApplyClosesTheDialog)
{
    form->Hide();
    // The click waits in the queue for the same reason as the keys above: after ShowModal there is
    // no open dialog left to click.
    backend.Steps.push_back([&] { user.Click(form->Buttons[0]); });

    EXPECT_EQ(form->ShowModal(), mrOk);
}

// Moves only the panel into another window, while the form that built it stays hidden but alive.
// The checks show that the boxes, range checks and dialogs keep working from there.
TEST_F(PanelFormTest, EmbeddedPanelKeepsWorkingInTheHostsWindow)
{
    form->Hide();
    auto host = std::make_unique<TForm>(nullptr);
    host->SetBounds(0, 0, 800, 600);
    host->Show();

    form->Panel_Mirvel->SetParent(host.get());
    // The edit is disabled until its box is checked, so this click has to come before the typing.
    user.Click(form->CkCzasReakcji);
    // 7 lies outside 1 to 5, so a dialog appears and the edit goes back to 3.
    user.Enter(form->ECzasReakcji, "7");
    user.Enter(form->EPoziomWyzszy, "70");

    EXPECT_TRUE(form->Panel_Mirvel->Showing());
    EXPECT_TRUE(form->ECzasReakcji->Enabled());
    EXPECT_EQ(form->ECzasReakcji->Text(), "3");
    // A single dialog in the list also shows that 70 was accepted without one.
    EXPECT_EQ(user.DialogTexts(),
        std::vector<AnsiString> { "Wartość poza zakresem: 7.\nDopuszczalny zakres to: 1 - 5." });
    EXPECT_EQ(form->EPoziomNizszy->Text(), "55");
    // The host hands the panel back before its window goes.
    form->Panel_Mirvel->SetParent(form.get());
}

TEST_F(PanelFormTest, ScreenshotShowsTheFramedGroups)
{
    TestFolder folder;
    const std::filesystem::path png = folder.Native("panel.png");

    ASSERT_TRUE(backend.Screenshot(form.get(), png.string()));
    const std::unique_ptr<Surface> shot = Surface::TryLoadPng(png.string());

    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), form->Width());
    EXPECT_EQ(shot->Height(), form->Height());
    // The panel's place in the picture: the form's frame and border lie around it.
    const TPoint panelOnScreen = form->Panel_Mirvel->ClientToScreen(Point(0, 0));
    const int x0 = panelOnScreen.X - form->Left();
    const int y0 = panelOnScreen.Y - form->Top();
    const auto at = [&](int x, int y) { return shot->PixelColor(x0 + x, y0 + y); };
    EXPECT_EQ(at(220, 100), kMainColour); // Between two groups.
    EXPECT_EQ(at(15, 100), clBlack); // The left frame line of the basic group.
    // Inside it the three bands show no line: the bottom of the upper band, the top of the
    // lower one and the bottom of the middle one.
    EXPECT_EQ(at(15 + 100, 15 + 69), kGroupColour);
    EXPECT_EQ(at(15 + 130, 15 + 107), kGroupColour);
    EXPECT_EQ(at(15 + 110, 15 + 166), kGroupColour);
    EXPECT_EQ(at(214, 100), clBlack); // Its right line.
    EXPECT_EQ(at(230, 240), clBlack); // The top line of the thresholds.
    EXPECT_EQ(at(590, 95), kGroupColour); // Inside the feedback group.
    EXPECT_EQ(at(420 + 174, 15 + 50), clBlack); // Its right line.
    EXPECT_EQ(at(300, 359), clBlack); // The bottom line of the thresholds.
    EXPECT_EQ(at(300, 361), kMainColour); // Below it.
    if (const char* keep = std::getenv("MIRVEL_KEEP_SCREENSHOT"))
        std::filesystem::copy_file(png, keep, std::filesystem::copy_options::overwrite_existing);
}
