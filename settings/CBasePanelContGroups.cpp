// The common groups beside the basic one: thresholds, devices, feedback, error reporting.
#include "platform/SysUtils.h"
#include "platform/TCheckBox.h"
#include "platform/TEdit.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TRadioButton.h"
#include "platform/TUpDown.h"
#include "settings/CBasePanelCont.h"
#include "settings/detail/PanelParts.h"

namespace {

constexpr int kBottomMargin = 15; // Between the bottom groups and the main panel's bottom.
// The up-down ranges are matched to this gap: the upper threshold runs from 15 to 100 and the
// lower from 0 to 85, so an accepted value of one leaves a valid place for the other. Changing the
// gap means changing those ranges too.
constexpr int kThresholdGap = 15; // Percentage points kept between the two thresholds.

constexpr int kProgiWidth = 185;
constexpr int kProgiHeight = 120;
constexpr int kProgiLeft = 225;
// The columns stand 10 pixels apart: the basic group ends at 15 + 200 = 215, before 225, and the
// thresholds end at 225 + 185 = 410, before 420.
constexpr int kRightColumnLeft = 420;
constexpr int kRightColumnWidth = 175;
constexpr int kUrzadzeniaHeight = 120;
constexpr int kInfZwrotnaTop = 15;
constexpr int kInfZwrotnaHeight = 86;
constexpr int kInfBleduTop = 108;
constexpr int kInfBleduHeight = 62;
constexpr int kCkEkranWidth = 110;
constexpr int kAktualnyWidth = 42;

// Columns of the thresholds group.
constexpr int kRowLabelLeft = kProgiWidth / 5;
constexpr int kPercentLeft = kProgiWidth * 4 / 5 + 10;
// In a group 185 wide the row labels start at 37, the edits at 111, the up-downs at 136 and the
// percent signs at 158.
constexpr int kThresholdEditLeft = kProgiWidth * 3 / 5;
constexpr int kThresholdUpDownLeft = kProgiWidth * 3 / 5 + 25;

// Takes a fifth and a sixth off the height, spreads three rows over the rest and shifts them down
// by a twelfth. For 120 this is 76 * row / 3 + 10, so rows 1, 2 and 3 lie at 35, 60 and 86.
int ThresholdRowTop(int row)
{
    constexpr int H = kProgiHeight;
    return (H - H / 5 - H / 6) * row / 3 + H / 12;
}

} // namespace

void CBasePanelCont::buildProgiPoziomu(TCustomPanel* panel, TComponent* owner, TColor groupColour)
{
    PRegulacjaPoziomuTrudnosci = MakeGroupPanel(panel, owner, kProgiLeft,
        panel->Height() - kProgiHeight - kBottomMargin, kProgiWidth, kProgiHeight);
    TPanel* group = PRegulacjaPoziomuTrudnosci;
    group->SetName("PRegulacjaPoziomuTrudnosci");
    ShapeProgiPoziomu = MakeGroupFrame(group, owner, groupColour);
    LProgiPoziomu = MakeGroupCaption(group, owner, "Progi poziomu trudności");

    BuildThresholdRow(group, owner, ThresholdRowTop(1), "wyższy", LPoziomWyzszy, LProcentWyzszy);
    BuildThresholdRow(group, owner, ThresholdRowTop(2), "niższy", LPoziomNizszy, LProcentNizszy);
    BuildThresholdRow(
        group, owner, ThresholdRowTop(3), "aktualny", LPoziomAktualny, LProcentAktualny);

    UDPoziomWyzszy = MakeUpDown(group, owner,
        { .name = "UDPoziomWyzszy",
            .min = 15,
            .max = 100,
            .position = 80,
            .left = kThresholdUpDownLeft });
    UDPoziomWyzszy->SetTop(CentredTop(LPoziomWyzszy, UDPoziomWyzszy->Height()));
    UDPoziomNizszy = MakeUpDown(group, owner,
        { .name = "UDPoziomNizszy",
            .min = 0,
            .max = 85,
            .position = 60,
            .left = kThresholdUpDownLeft });
    UDPoziomNizszy->SetTop(CentredTop(LPoziomNizszy, UDPoziomNizszy->Height()));

    EPoziomWyzszy
        = MakeNumberEdit(group, owner, "EPoziomWyzszy", "80", kThresholdEditLeft, kNumberEditWidth);
    EPoziomWyzszy->SetTop(CentredTop(LPoziomWyzszy, EPoziomWyzszy->Height()));
    EPoziomWyzszy->OnEnter = [this](TObject* sender) { EPoziomWyzszyEnter(sender); };
    EPoziomWyzszy->OnExit = [this](TObject* sender) { EPoziomWyzszyExit(sender); };
    UDPoziomWyzszy->SetAssociate(EPoziomWyzszy);
    UDPoziomWyzszy->OnClick
        = [this](TObject* sender, TUDBtnType button) { UDPoziomWyzszyClick(sender, button); };

    EPoziomNizszy
        = MakeNumberEdit(group, owner, "EPoziomNizszy", "60", kThresholdEditLeft, kNumberEditWidth);
    EPoziomNizszy->SetTop(CentredTop(LPoziomNizszy, EPoziomNizszy->Height()));
    EPoziomNizszy->OnEnter = [this](TObject* sender) { EPoziomNizszyEnter(sender); };
    EPoziomNizszy->OnExit = [this](TObject* sender) { EPoziomNizszyExit(sender); };
    UDPoziomNizszy->SetAssociate(EPoziomNizszy);
    UDPoziomNizszy->OnClick
        = [this](TObject* sender, TUDBtnType button) { UDPoziomNizszyClick(sender, button); };

    // Until the first coupling it shows the two defaults as they are.
    EPoziomAktualny = MakeNumberEdit(group, owner, "EPoziomAktualny",
        EPoziomNizszy->Text() + "-" + EPoziomWyzszy->Text(), kThresholdEditLeft, kAktualnyWidth);
    EPoziomAktualny->SetTop(CentredTop(LPoziomAktualny, EPoziomAktualny->Height()));
    EPoziomAktualny->SetReadOnly(true);

    group->SetHint("Progi poziomu trudności");
    for (TControl* control : { static_cast<TControl*>(LPoziomWyzszy),
             static_cast<TControl*>(UDPoziomWyzszy), static_cast<TControl*>(EPoziomWyzszy) })
        control->SetHint("Procent poprawnych odpowiedzi koniecznych\ndo klasyfikacji na poziom "
                         "wyższy.");
    for (TControl* control : { static_cast<TControl*>(LPoziomNizszy),
             static_cast<TControl*>(UDPoziomNizszy), static_cast<TControl*>(EPoziomNizszy) })
        control->SetHint("Procent poprawnych odpowiedzi, poniżej którego\nnastępuje klasyfikacja "
                         "na poziom niższy.");
}

// Makes just the labels at both ends of a row. The edit between them is left to the caller, since
// the third row has a read-only one and no up-down.
void CBasePanelCont::BuildThresholdRow(TPanel* group, TComponent* owner, int top,
    const char* caption, TLabel*& label, TLabel*& percent)
{
    label = MakeLabel(group, owner, caption, kRowLabelLeft, top);
    label->SetTransparent(true);
    percent = MakeLabel(group, owner, "%", kPercentLeft, top);
    percent->SetTransparent(true);
}

void CBasePanelCont::buildUrzadzenia(TCustomPanel* panel, TComponent* owner, TColor groupColour)
{
    constexpr int W = kRightColumnWidth;
    constexpr int H = kUrzadzeniaHeight;
    PUrzadzenia
        = MakeGroupPanel(panel, owner, kRightColumnLeft, panel->Height() - H - kBottomMargin, W, H);
    ShapeUrzadzenia = MakeGroupFrame(PUrzadzenia, owner, groupColour);
    LUrzadzenia = MakeGroupCaption(PUrzadzenia, owner, "Urządzenia peryferyjne");

    const auto device = [&](int row, OptionSpec option) {
        option.left = W / 5;
        option.top = H * row / 12;
        return MakeCheckBox(PUrzadzenia, owner, groupColour, option);
    };
    CkKlawiatura = device(3, { .name = "CkKlawiatura", .caption = "klawiatura", .checked = true });
    CkPanel = device(5, { .name = "CkPanel", .caption = "panel" });
    CkMysz = device(7, { .name = "CkMysz", .caption = "mysz", .checked = true });
    CkEkran = device(9, { .name = "CkEkran", .caption = "ekran dotykowy" });
    CkEkran->SetWidth(kCkEkranWidth);
    // Bound only now, so that the states above raise no clicks.
    for (TCheckBox* check : { CkKlawiatura, CkPanel, CkMysz, CkEkran })
        check->OnClick = [this](TObject* sender) { CkUrzadzeniaClick(sender); };
}

void CBasePanelCont::buildInfZwrotna(TCustomPanel* panel, TComponent* owner, TColor groupColour)
{
    constexpr int W = kRightColumnWidth;
    constexpr int H = kInfZwrotnaHeight;
    PInfZwrotna = MakeGroupPanel(panel, owner, kRightColumnLeft, kInfZwrotnaTop, W, H);
    ShapeInfZwrotna = MakeGroupFrame(PInfZwrotna, owner, groupColour);
    LInfZwrotna = MakeGroupCaption(PInfZwrotna, owner, "Inf. zwrotna o wykonaniu");

    const auto feedback = [&](int row, OptionSpec option) {
        option.left = W / 8;
        option.top = H * row / 20;
        option.width = W * 4 / 5;
        return MakeCheckBox(PInfZwrotna, owner, groupColour, option);
    };
    CkInformacjaWzrokowa
        = feedback(6, { .name = "CkInformacjaWzrokowa", .caption = "wzrokowa", .checked = true });
    CkInformacjaSluchowa = feedback(10, { .name = "CkInformacjaSluchowa", .caption = "słuchowa" });
    CkInformacjaZmianyPoziomu
        = feedback(14, { .name = "CkInformacjaZmianyPoziomu", .caption = "zmiana poziomu" });
}

void CBasePanelCont::buildInfBledu(TCustomPanel* panel, TComponent* owner, TColor groupColour)
{
    constexpr int W = kRightColumnWidth;
    constexpr int H = kInfBleduHeight;
    PInfBledu = MakeGroupPanel(panel, owner, kRightColumnLeft, kInfBleduTop, W, H);
    ShapeInfBledu = MakeGroupFrame(PInfBledu, owner, groupColour);
    LInfBledu = MakeGroupCaption(PInfBledu, owner, "Informacja o błędzie");

    // One parent, so the two exclude each other.
    RBDetekcja = MakeRadioButton(PInfBledu, owner, groupColour,
        { .name = "RBDetekcja",
            .caption = "detekcja",
            .left = W / 8,
            .top = H * 7 / 20,
            .width = W * 4 / 5,
            .checked = true });
    RBAnaliza = MakeRadioButton(PInfBledu, owner, groupColour,
        { .name = "RBAnaliza",
            .caption = "analiza",
            .left = W / 8,
            .top = H * 13 / 20,
            .width = W * 4 / 5 });
}

// While some box is still checked, the first loop ends the call. Otherwise the click has just
// cleared the last one, and that box is checked again. All four boxes have to exist, as they are
// read without a null test.
void CBasePanelCont::CkUrzadzeniaClick(TObject* Sender)
{
    for (TCheckBox* check : { CkEkran, CkKlawiatura, CkMysz, CkPanel }) {
        if (check->Checked())
            return;
    }
    // Checking again clicks once more; that nested call finds a box checked and stops.
    for (TCheckBox* check : { CkEkran, CkKlawiatura, CkMysz, CkPanel }) {
        if (Sender == check) {
            check->SetChecked(true);
            return;
        }
    }
    // Reached when the sender is none of the device boxes, for example a null sender in a call
    // made from code.
    CkKlawiatura->SetChecked(true);
}

// Reads the texts of the edits and not the positions of the up-downs; the numbers are not checked
// against any range here.
bool CBasePanelCont::ReadThresholds(int& lower, int& upper) const
{
    const std::optional<int> lowerValue = TryStrToInt(EPoziomNizszy->Text());
    const std::optional<int> upperValue = TryStrToInt(EPoziomWyzszy->Text());
    if (!lowerValue || !upperValue)
        return false;
    // Assigned only after both texts have parsed, so on failure the caller's variables keep their
    // values.
    lower = *lowerValue;
    upper = *upperValue;
    return true;
}

// Both edits are written even when one number is unchanged, and the range is derived from the same
// pair: 60 and 80 give "61-79".
void CBasePanelCont::WriteThresholds(int lower, int upper)
{
    EPoziomNizszy->SetText(IntToStr(lower));
    EPoziomWyzszy->SetText(IntToStr(upper));
    // The levels strictly between the thresholds keep the user where he is.
    EPoziomAktualny->SetText(IntToStr(lower + 1) + "-" + IntToStr(upper - 1));
}

void CBasePanelCont::adjustPoziomNizszy()
{
    int lower = 0;
    int upper = 0;
    if (!ReadThresholds(lower, upper))
        return;
    // With 60 and 70 the lower threshold drops to 55; with 60 and 80 it stays at 60.
    WriteThresholds(std::min(lower, upper - kThresholdGap), upper);
}

void CBasePanelCont::adjustPoziomWyzszy()
{
    int lower = 0;
    int upper = 0;
    if (!ReadThresholds(lower, upper))
        return;
    // With 70 and 80 the upper threshold rises to 85; with 60 and 80 it stays at 80.
    WriteThresholds(lower, std::max(upper, lower + kThresholdGap));
}

void CBasePanelCont::UDPoziomWyzszyClick(TObject*, TUDBtnType)
{
    // The threshold that was clicked keeps its value and the other one gives way, which is why a
    // click on the upper one adjusts the lower.
    adjustPoziomNizszy();
}

void CBasePanelCont::UDPoziomNizszyClick(TObject*, TUDBtnType)
{
    adjustPoziomWyzszy();
}

void CBasePanelCont::EPoziomWyzszyEnter(TObject*)
{
    SavedEditText = Trim(EPoziomWyzszy->Text());
}

void CBasePanelCont::EPoziomWyzszyExit(TObject*)
{
    const std::optional<int> upper = CheckNumberEdit(EPoziomWyzszy, UDPoziomWyzszy, SavedEditText);
    // After a rejected number the saved text is back in the edit, so there is nothing to couple.
    if (!upper)
        return;
    // The threshold just typed stays; the other one makes room.
    const std::optional<int> lower = TryStrToInt(EPoziomNizszy->Text());
    // Typing 50 while the lower threshold is 60 moves the lower one to 35. Without this step the
    // call below would raise the typed 50 to 75 instead.
    if (lower && *upper < *lower + kThresholdGap)
        EPoziomNizszy->SetText(IntToStr(*upper - kThresholdGap));
    // When both texts are numbers the gap already holds here, so neither threshold moves; the call
    // serves to rewrite the range shown, "36-49" for 35 and 50.
    adjustPoziomWyzszy();
}

void CBasePanelCont::EPoziomNizszyEnter(TObject*)
{
    SavedEditText = Trim(EPoziomNizszy->Text());
}

void CBasePanelCont::EPoziomNizszyExit(TObject*)
{
    const std::optional<int> lower = CheckNumberEdit(EPoziomNizszy, UDPoziomNizszy, SavedEditText);
    if (!lower)
        return;
    const std::optional<int> upper = TryStrToInt(EPoziomWyzszy->Text());
    // The mirror case: 70 typed against an upper threshold of 80 lifts that one to 85, as the call
    // below would otherwise pull the typed 70 down to 65.
    if (upper && *lower > *upper - kThresholdGap)
        EPoziomWyzszy->SetText(IntToStr(*lower + kThresholdGap));
    // Leaves both thresholds as they now are and brings the range up to date, "71-84" for 70 and
    // 85.
    adjustPoziomNizszy();
}
