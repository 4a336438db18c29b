#include "settings/CThisPanelCont.h"

#include "platform/SysUtils.h"
#include "platform/TCheckBox.h"
#include "platform/TEdit.h"
#include "platform/TFont.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TRadioButton.h"
#include "platform/TUpDown.h"
#include "settings/detail/PanelParts.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr TColor kMainPanelColour = 0xD9A98C; // A greyish blue.
constexpr int kMainFontSize = 10;
constexpr int kDialogWidth = 630;
constexpr int kDialogHeight = 455;

constexpr int kPomoceWidth = 200;
constexpr int kPomoceHeight = 150;
constexpr int kPomoceLeft = 15;
constexpr int kPomoceBottomMargin = 15;
// Integer division drops the remainder: a column is 200 / 12 = 16 pixels and a row 150 / 22 = 6.
// Boxes at rows 4, 8, 12, 16 and 20 therefore start at 24, 48, 72, 96 and 120 pixels, inside the
// height of 150.
constexpr int kPomoceColumn = kPomoceWidth / 12;
constexpr int kPomoceRow = kPomoceHeight / 22;
// The multiplication has to come first: 200 * 4 / 5 is 160, while 4 / 5 alone would be 0 in
// integers.
constexpr int kAidWidth = kPomoceWidth * 4 / 5;
constexpr int kPercentWidth = 12;
constexpr int kPercentGap = 2;
// Room for the percent label right of the up-down: the gap of 2 and the width of 12 take 14 of
// these 20 pixels.
constexpr int kUpDownRightMargin = 20;

constexpr int kMaterialLeft = 225;
constexpr int kMaterialTop = 15;
constexpr int kMaterialWidth = 185;
constexpr int kMaterialHeight = 119;
// 185 / 14 gives 13 and 119 / 20 gives 5. With the base of 5 added, the radios at rows 4, 8 and 12
// start at 25, 45 and 65 pixels.
constexpr int kMaterialColumn = kMaterialWidth / 14;
constexpr int kMaterialRow = kMaterialHeight / 20;
constexpr int kMaterialBase = 5;
constexpr int kRadioWidth = kMaterialWidth * 6 / 7;
constexpr int kLevelCheckWidth = kMaterialWidth * 4 / 6;

constexpr int kPodpowiedziLeft = 225;
// The material group ends at 15 + 119 = 134, so this leaves 15 pixels between the two. A change of
// its height has to be carried over by hand.
constexpr int kPodpowiedziTop = 149;
constexpr int kPodpowiedziWidth = 185;
constexpr int kPodpowiedziHeight = 60;

constexpr int kOpcjeLeft = 420;
constexpr int kOpcjeTop = 182;
constexpr int kOpcjeWidth = 175;
constexpr int kOpcjeHeight = 50;

} // namespace

CThisPanelCont::CThisPanelCont()
    : CBasePanelCont(nullptr, /* withLiczbaPowtPrez */ false, /* withMinLiczbaZadan */ false,
        /* showCkPoziom */ true, /* showCkCzasTreningu */ false, /* showCkCzasReakcji */ true,
        /* showCkLiczbaPoprawek */ false, /* showCkLiczbaPowtPrez */ true)
{
    LevelTree.clear();
    for (int levels : { 12, 10, 11, 33 })
        LevelTree.addChild(CWezel<int>(levels));
}

CThisPanelCont::~CThisPanelCont() = default;

void CThisPanelCont::buildPanel(TCustomForm*, TCustomPanel* panel, TComponent* owner,
    TCustomForm* dialogForm, bool keepColour, TColor groupColour)
{
    if (!keepColour)
        panel->SetColor(kMainPanelColour);
    panel->SetBevelOuter(bvNone);
    // Every group inherits this font.
    panel->Font()->SetName("Arial");
    panel->Font()->SetSize(kMainFontSize);

    // This order is also the order of the group panels among the panel's children.
    buildUstawieniaPodstawowe(panel, owner, groupColour);
    buildMaterialCwiczeniowy(panel, owner, groupColour);
    buildPomoce(panel, owner, groupColour);
    buildPodpowiedzi(panel, owner, groupColour);
    buildOpcjeZadania(panel, owner, groupColour);
    buildProgiPoziomu(panel, owner, groupColour);
    buildInfZwrotna(panel, owner, groupColour);
    buildInfBledu(panel, owner, groupColour);
    buildUrzadzenia(panel, owner, groupColour);

    // CkPoziom and CkPoziomMaterial come from different groups, so this waits until both exist.
    // The assignment replaces any handler they had before.
    BindLevelModeHandlers();
    renameControls(panel, "Mirvel");
    // The radios have to exist, as the checked one decides the limit. RBWyrazenia starts checked,
    // so the limits become 33 for the global level and 12 for the material level.
    updateLevelLimits();
    setupDialog(panel, dialogForm);
    // Without a dialog form the panel is still built and only the sizing is left out.
    if (dialogForm) {
        dialogForm->SetWidth(kDialogWidth);
        dialogForm->SetHeight(kDialogHeight);
    }
}

void CThisPanelCont::buildUstawieniaPodstawowe(
    TCustomPanel* panel, TComponent* owner, TColor groupColour)
{
    // The common builder has to run first: the lines below adjust controls such as UDCzasReakcji
    // and CkPoziom that must already exist.
    CBasePanelCont::buildUstawieniaPodstawowe(panel, owner, groupColour, -1, -1);
    // The start value 3 fits both ranges that updateCzasReakcjiRange can set, 1..5 and 3..15. The
    // edit is given the same number separately below.
    UDCzasReakcji->SetPosition(3);
    UDCzasReakcji->SetMax(5);
    UDCzasReakcji->SetMin(1);
    UDCzasReakcji->SetIncrement(1);
    ECzasReakcji->SetText("3");
    CkCzasReakcji->SetCaption("Czas reakcji [min]");
    CkPoziom->SetVisible(true);
}

void CThisPanelCont::buildPomoce(TCustomPanel* panel, TComponent* owner, TColor groupColour)
{
    constexpr int W = kPomoceWidth;
    constexpr int l = kPomoceColumn;
    constexpr int u = kPomoceRow;
    // Always 15 pixels above the bottom, whatever the panel's height.
    PPomoce = MakeGroupPanel(panel, owner, kPomoceLeft,
        panel->Height() - kPomoceHeight - kPomoceBottomMargin, W, kPomoceHeight);
    ShapePomoce = MakeGroupFrame(PPomoce, owner, groupColour);
    LPomoce = MakeGroupCaption(PPomoce, owner, "Pomoce");

    const auto aid = [&](const char* name, const char* caption, int row) {
        return MakeCheckBox(PPomoce, owner, groupColour,
            { .name = name, .caption = caption, .left = l, .top = row * u, .width = kAidWidth });
    };
    CkBrakujaceLitery = aid("CkBrakujaceLitery", "brakujące litery", 4);
    CkBrakujaceLitery->OnClick = [this](TObject* sender) { CkBrakujaceLiteryClick(sender); };
    UDBrakujaceLitery = MakeUpDown(PPomoce, owner,
        { .name = "UDBrakujaceLitery",
            .min = 10,
            .max = 100,
            .position = 30,
            .increment = 5,
            .left = W - kUpDownWidth - kUpDownRightMargin });
    UDBrakujaceLitery->SetTop(CentredTop(CkBrakujaceLitery, UDBrakujaceLitery->Height()));
    EBrakujaceLitery = MakeNumberEdit(PPomoce, owner, "EBrakujaceLitery", "30",
        W - kNumberEditWidth - kUpDownWidth - kUpDownRightMargin, kNumberEditWidth);
    EBrakujaceLitery->SetTop(CentredTop(CkBrakujaceLitery, EBrakujaceLitery->Height()));
    EBrakujaceLitery->SetReadOnly(false);
    EBrakujaceLitery->OnEnter = [this](TObject* sender) { EBrakujaceLiteryEnter(sender); };
    EBrakujaceLitery->OnExit = [this](TObject* sender) { EBrakujaceLiteryExit(sender); };
    UDBrakujaceLitery->SetAssociate(EBrakujaceLitery);

    LProcent = MakeLabel(PPomoce, owner, "%",
        UDBrakujaceLitery->Left() + UDBrakujaceLitery->Width() + kPercentGap,
        CkBrakujaceLitery->Top());
    LProcent->SetWidth(kPercentWidth);
    LProcent->SetTransparent(true);

    CkLiteryNaEkranie = aid("CkLiteryNaEkranie", "litery na ekranie", 8);
    CkLiteryNaEkranie->SetTabOrder(0);
    CkBrakujaceSamogloski = aid("CkBrakujaceSamogloski", "brakujące samogłoski", 12);
    CkBrakujaceSamogloski->SetTabOrder(1);
    CkRozsypankaLiterowa = aid("CkRozsypankaLiterowa", "rozsypanka literowa", 16);
    CkRozsypankaLiterowa->SetTabOrder(2);
    BindAidHandlers();
    CkBezokolicznik = aid("CkBezokolicznik", "bezokolicznik", 20);
}

void CThisPanelCont::buildMaterialCwiczeniowy(
    TCustomPanel* panel, TComponent* owner, TColor groupColour)
{
    constexpr int l = kMaterialColumn;
    constexpr int u = kMaterialRow;
    PMaterialCwiczeniowy = MakeGroupPanel(
        panel, owner, kMaterialLeft, kMaterialTop, kMaterialWidth, kMaterialHeight);
    ShapeMaterialCwiczeniowy = MakeGroupFrame(PMaterialCwiczeniowy, owner, groupColour);
    LMaterialCwiczeniowy = MakeGroupCaption(PMaterialCwiczeniowy, owner, "Materiał ćwiczeniowy");

    // A material radio with the hidden edit remembering its level; the radios wait for the
    // per-material mode.
    const auto material = [&](int row, OptionSpec option, const char* editName,
                              TRadioButton*& radio, TEdit*& store) {
        const int top = row * u + kMaterialBase;
        option.left = l;
        option.top = top;
        option.width = kRadioWidth;
        radio = MakeRadioButton(PMaterialCwiczeniowy, owner, groupColour, option);
        radio->SetEnabled(false);
        radio->OnClick = [this](TObject* sender) { RBMaterialClick(sender); };
        store = MakeNumberEdit(
            PMaterialCwiczeniowy, owner, editName, "1", radio->Width() + l, kNumberEditWidth);
        store->SetTop(top);
        store->SetReadOnly(true);
        store->SetEnabled(true);
        store->SetVisible(false);
    };
    material(4, { .name = "RBWyrazenia", .caption = "wyrażenia", .checked = true }, "EWyrazenia",
        RBWyrazenia, EWyrazenia);
    material(8, { .name = "RBCzasownikWZdaniu", .caption = "czasownik w zdaniu" },
        "ECzasownikWZdaniu", RBCzasownikWZdaniu, ECzasownikWZdaniu);
    material(12, { .name = "RBGrupyZdan", .caption = "grupy zdań" }, "EGrupyZdan", RBGrupyZdan,
        EGrupyZdan);

    CkPoziomMaterial = MakeCheckBox(PMaterialCwiczeniowy, owner, groupColour,
        { .name = "CkPoziomMaterial",
            .caption = "Poziom trudności",
            .left = l,
            .top = 16 * u + kMaterialBase + 5,
            .width = kLevelCheckWidth });
    CkPoziomMaterial->OnClick = [this](TObject* sender) { CkPoziomMaterialClick(sender); };
    EPoziomMaterial = MakeNumberEdit(PMaterialCwiczeniowy, owner, "EPoziomMaterial", "1",
        CkPoziomMaterial->Left() + CkPoziomMaterial->Width() + 1, kNumberEditWidth);
    EPoziomMaterial->SetTop(CkPoziomMaterial->Top() - 2);
    EPoziomMaterial->SetReadOnly(false);
    EPoziomMaterial->OnEnter = [this](TObject* sender) { EPoziomMaterialEnter(sender); };
    EPoziomMaterial->OnExit = [this](TObject* sender) { EPoziomMaterialExit(sender); };
    EPoziomMaterial->SetEnabled(false);
    UDPoziomMaterial = MakeUpDown(PMaterialCwiczeniowy, owner,
        { .name = "UDPoziomMaterial",
            .min = 1,
            .max = 100,
            .position = 1,
            .left = EPoziomMaterial->Left() + EPoziomMaterial->Width() });
    UDPoziomMaterial->SetTop(EPoziomMaterial->Top());
    UDPoziomMaterial->SetEnabled(false);
    UDPoziomMaterial->OnClick
        = [this](TObject* sender, TUDBtnType button) { UDPoziomMaterialClick(sender, button); };
    UDPoziomMaterial->OnMouseDown
        = [this](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
              UDPoziomMaterialMouseDown(sender, button, shift, x, y);
          };
    UDPoziomMaterial->SetAssociate(EPoziomMaterial);
}

void CThisPanelCont::buildPodpowiedzi(TCustomPanel* panel, TComponent* owner, TColor groupColour)
{
    PPodpowiedzi = MakeGroupPanel(
        panel, owner, kPodpowiedziLeft, kPodpowiedziTop, kPodpowiedziWidth, kPodpowiedziHeight);
    ShapePodpowiedzi = MakeGroupFrame(PPodpowiedzi, owner, groupColour);
    LPodpowiedzi = MakeGroupCaption(PPodpowiedzi, owner, "Podpowiedzi");
    CkPierwszaLitera = MakeCheckBox(PPodpowiedzi, owner, groupColour,
        { .name = "CkPierwszaLitera",
            .caption = "pierwsza litera",
            .left = 15,
            .top = 24,
            .width = kPodpowiedziWidth * 4 / 5 });
}

void CThisPanelCont::buildOpcjeZadania(TCustomPanel* panel, TComponent* owner, TColor groupColour)
{
    constexpr int left = 16;
    POpcjeZadania = MakeGroupPanel(panel, owner, kOpcjeLeft, kOpcjeTop, kOpcjeWidth, kOpcjeHeight);
    ShapeOpcjeZadania = MakeGroupFrame(POpcjeZadania, owner, groupColour);
    LOpcjeZadania = MakeGroupCaption(POpcjeZadania, owner, "Opcje zadania");
    CkUsunBezCofniecia = MakeCheckBox(POpcjeZadania, owner, groupColour,
        { .name = "CkUsunBezCofniecia",
            .caption = "płynne kasowanie",
            .left = left,
            .top = 25,
            .width = kOpcjeWidth - 2 * left });
}

// Assigning OnClick replaces the previous handler, so repeated calls do not stack up.
// CkPomoceClick relies on this to restore the handlers it removed.
void CThisPanelCont::BindAidHandlers()
{
    for (TCheckBox* aid : { CkLiteryNaEkranie, CkBrakujaceSamogloski, CkRozsypankaLiterowa })
        aid->OnClick = [this](TObject* sender) { CkPomoceClick(sender); };
}

// Clears all three aids, then gives the clicked one its state back. With a keyboard device chosen
// and CkLiteryNaEkranie on, checking CkRozsypankaLiterowa leaves only that box on; unchecking it
// again leaves none.
void CThisPanelCont::CkPomoceClick(TObject* Sender)
{
    CkUrzadzeniaClick(Sender);
    // Without a keyboard device the letters have to be offered on the screen. Checking the box
    // clicks it, so this rule runs once more inside, for that box.
    if (!CkKlawiatura->Checked() && !CkPanel->Checked() && !CkLiteryNaEkranie->Checked())
        CkLiteryNaEkranie->SetChecked(true);

    TCheckBox* const aids[] = { CkLiteryNaEkranie, CkBrakujaceSamogloski, CkRozsypankaLiterowa };
    TCheckBox* const* clicked = std::find(std::begin(aids), std::end(aids), Sender);
    // Read before the loop, which would otherwise have wiped the state. The comparison with the
    // end comes first, because a Sender outside the array must not be dereferenced.
    const bool clickedChecked = clicked != std::end(aids) && (*clicked)->Checked();
    // Quietly, so that clearing the aids clicks none of them.
    for (TCheckBox* aid : aids) {
        aid->OnClick = nullptr;
        aid->SetChecked(false);
    }
    // The handlers are still off at this point, so restoring the state does not start this method
    // again. Binding has to remain the last step.
    if (clicked != std::end(aids))
        (*clicked)->SetChecked(clickedChecked);
    BindAidHandlers();
}

void CThisPanelCont::CkBrakujaceLiteryClick(TObject*)
{
    EnableNumberRow(EBrakujaceLitery, UDBrakujaceLitery, CkBrakujaceLitery->Checked());
}

// EnteredText is shared with EPoziomMaterial, so each edit has to refill it when it takes the
// focus.
void CThisPanelCont::EBrakujaceLiteryEnter(TObject*)
{
    EnteredText = Trim(EBrakujaceLitery->Text());
}

// The result of the check is not used, since this percentage has no remembered copy, unlike the
// level in EPoziomMaterialExit.
void CThisPanelCont::EBrakujaceLiteryExit(TObject*)
{
    CheckNumberEdit(EBrakujaceLitery, UDBrakujaceLitery, EnteredText);
}
