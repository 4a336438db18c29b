// The basic group "Ustawienia podstawowe" of CBasePanelCont.
#include "platform/SysUtils.h"
#include "platform/TBrush.h"
#include "platform/TCheckBox.h"
#include "platform/TComboBox.h"
#include "platform/TEdit.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TPen.h"
#include "platform/TShape.h"
#include "platform/TUpDown.h"
#include "settings/CBasePanelCont.h"
#include "settings/detail/PanelParts.h"

namespace {

constexpr int kGroupWidth = 200;
constexpr int kGroupPlace = 15; // Both Left and Top.
constexpr int kFixedRows = 5; // Four number rows and the pace row.
constexpr double kRowHeight = 25.0;
constexpr int kBandHeight = 70; // The upper and lower decorations.

// Columns as fractions of the group width, so a wider group spreads its rows alike.
constexpr int kLeadLeft = kGroupWidth / 12;
constexpr int kEditLeft = kGroupWidth - 47;
constexpr int kUpDownLeft = kGroupWidth - 22;
// The multiplication comes first, as 4 / 6 alone would be 0. The result of 133 lets a check box
// that starts at 16 end at 149, just short of the edits at 153.
constexpr int kCheckWidth = kGroupWidth * 4 / 6;
constexpr int kWideLabelWidth = kGroupWidth * 4 / 5;
constexpr int kComboOffset = 100; // From the lead column.

// The shape's parent is the group, so left and top count from the group's corner, while its
// lifetime is tied to owner.
TShape* MakeDecoration(
    TPanel* group, TComponent* owner, TColor groupColour, int left, int top, int width, int height)
{
    auto* shape = new TShape(owner);
    shape->SetParent(group);
    shape->Brush()->SetColor(groupColour);
    shape->SetHeight(height);
    shape->SetWidth(width);
    shape->SetLeft(left);
    shape->SetTop(top);
    return shape;
}

// A lead label of the rows "Informacja" and "Min. liczba zadań": a fixed width, not transparent.
TLabel* MakeWideLabel(
    TPanel* group, TComponent* owner, TColor groupColour, const AnsiString& caption, int top)
{
    TLabel* label = MakeLabel(group, owner, caption, kLeadLeft, top);
    label->SetWidth(kWideLabelWidth);
    label->SetColor(groupColour);
    return label;
}

} // namespace

void CBasePanelCont::buildUstawieniaPodstawowe(
    TCustomPanel* panel, TComponent* owner, TColor groupColour, int height, int rowStep)
{
    const int rows = kFixedRows + withLiczbaPowtPrez + withMinLiczbaZadan + withInformacja;
    const int H = height < 0 ? static_cast<int>((rows + 1.1) * kRowHeight) : height;
    const int d = rowStep < 0 ? static_cast<int>(H / (rows + 1.3)) : rowStep;
    const auto rowTop = [d](int row) { return row * d + 5; };

    PUstawieniaPodstawowe = MakeGroupPanel(panel, owner, kGroupPlace, kGroupPlace, kGroupWidth, H);
    TPanel* group = PUstawieniaPodstawowe;
    ShapeUstawieniaPodstawowe = MakeGroupFrame(group, owner, groupColour);
    ShapePodstawoweGora = MakeDecoration(group, owner, groupColour, 0, 0, kGroupWidth, kBandHeight);
    ShapePodstawoweDol
        = MakeDecoration(group, owner, groupColour, 0, H - kBandHeight, kGroupWidth, kBandHeight);
    ShapePodstawoweSrodek
        = MakeDecoration(group, owner, groupColour, 1, H / 5, kGroupWidth - 2, H * 3 / 4);
    // The middle band hides the inner lines of the other two.
    ShapePodstawoweSrodek->Pen()->SetColor(groupColour);
    LUstawieniaPodstawowe = MakeGroupCaption(group, owner, "Ustawienia podstawowe");

    BuildCheckBoxRow(group, owner, groupColour,
        { .top = rowTop(1),
            .shown = showCkPoziom,
            .checked = true,
            .caption = "Poziom trudności",
            .stem = "Poziom",
            .min = 1,
            .max = 100,
            .position = 1,
            .check = &CkPoziom,
            .label = &LPoziom,
            .upDown = &UDPoziom,
            .edit = &EPoziom });
    EPoziom->OnEnter = [this](TObject* sender) { EPoziomEnter(sender); };
    EPoziom->OnExit = [this](TObject* sender) { EPoziomExit(sender); };
    CkPoziom->OnClick = [this](TObject* sender) { CkPoziomClick(sender); };

    BuildCheckBoxRow(group, owner, groupColour,
        { .top = rowTop(2),
            .shown = showCkCzasTreningu,
            .checked = true,
            .caption = "Czas treningu [min]",
            .stem = "CzasTreningu",
            .min = 5,
            .max = 60,
            .position = 30,
            .check = &CkCzasTreningu,
            .label = &LCzasTreningu,
            .upDown = &UDCzasTreningu,
            .edit = &ECzasTreningu });
    LCzasTreningu->BringToFront();
    ECzasTreningu->OnEnter = [this](TObject* sender) { ECzasTreninguEnter(sender); };
    ECzasTreningu->OnExit = [this](TObject* sender) { ECzasTreninguExit(sender); };
    CkCzasTreningu->OnClick = [this](TObject* sender) { CkCzasTreninguClick(sender); };

    BuildCheckBoxRow(group, owner, groupColour,
        { .top = rowTop(3),
            .shown = showCkCzasReakcji,
            .caption = "Czas reakcji [min]",
            .stem = "CzasReakcji",
            .min = 1,
            .max = 5,
            .position = 3,
            .check = &CkCzasReakcji,
            .label = &LCzasReakcji,
            .upDown = &UDCzasReakcji,
            .edit = &ECzasReakcji });
    LCzasReakcji->BringToFront();
    EnableNumberRow(ECzasReakcji, UDCzasReakcji, CkCzasReakcji->Checked());
    ECzasReakcji->OnEnter = [this](TObject* sender) { ECzasReakcjiEnter(sender); };
    ECzasReakcji->OnExit = [this](TObject* sender) { ECzasReakcjiExit(sender); };
    CkCzasReakcji->OnClick = [this](TObject* sender) { CkCzasReakcjiClick(sender); };

    BuildCheckBoxRow(group, owner, groupColour,
        { .top = rowTop(4),
            .shown = showCkLiczbaPoprawek,
            .checked = true,
            .caption = "Liczba poprawień",
            .stem = "LiczbaPoprawek",
            .min = 1,
            .max = 3,
            .position = 2,
            .check = &CkLiczbaPoprawek,
            .label = &LLiczbaPoprawek,
            .upDown = &UDLiczbaPoprawek,
            .edit = &ELiczbaPoprawek });
    LLiczbaPoprawek->BringToFront();
    ELiczbaPoprawek->OnEnter = [this](TObject* sender) { ELiczbaPoprawekEnter(sender); };
    ELiczbaPoprawek->OnExit = [this](TObject* sender) { ELiczbaPoprawekExit(sender); };
    CkLiczbaPoprawek->OnClick = [this](TObject* sender) { CkLiczbaPoprawekClick(sender); };

    if (withMinLiczbaZadan) {
        LMinLiczbaZadan = MakeWideLabel(group, owner, groupColour, "Min. liczba zadań", rowTop(5));
        UDMinLiczbaZadan = MakeUpDown(group, owner,
            { .name = "UDMinLiczbaZadan",
                .min = 1,
                .max = 100,
                .position = 1,
                .left = kUpDownLeft });
        UDMinLiczbaZadan->SetTop(CentredTop(LMinLiczbaZadan, UDMinLiczbaZadan->Height()));
        EMinLiczbaZadan
            = MakeNumberEdit(group, owner, "EMinLiczbaZadan", "1", kEditLeft, kNumberEditWidth);
        EMinLiczbaZadan->SetTop(CentredTop(LMinLiczbaZadan, EMinLiczbaZadan->Height()));
        EMinLiczbaZadan->OnEnter = [this](TObject* sender) { EMinLiczbaZadanEnter(sender); };
        EMinLiczbaZadan->OnExit = [this](TObject* sender) { EMinLiczbaZadanExit(sender); };
        UDMinLiczbaZadan->SetAssociate(EMinLiczbaZadan);
    }

    if (withLiczbaPowtPrez) {
        BuildCheckBoxRow(group, owner, groupColour,
            { .top = rowTop(withMinLiczbaZadan ? 6 : 5),
                .shown = showCkLiczbaPowtPrez,
                .checked = true,
                .caption = "Dod. prez. słuch.",
                .stem = "LiczbaPowtPrez",
                .min = 0,
                .max = 4,
                .position = 2,
                .check = &CkLiczbaPowtPrez,
                .label = &LLiczbaPowtPrez,
                .upDown = &UDLiczbaPowtPrez,
                .edit = &ELiczbaPowtPrez });
        LLiczbaPowtPrez->BringToFront();
        // The count is chosen with the arrows only.
        ELiczbaPowtPrez->SetReadOnly(true);
        CkLiczbaPowtPrez->OnClick = [this](TObject* sender) { CkLiczbaPowtPrezClick(sender); };
    }

    const int r = kFixedRows + withLiczbaPowtPrez + withMinLiczbaZadan;
    if (withInformacja) {
        LInformacja = MakeWideLabel(group, owner, groupColour, "Informacja", r * d + 6);
        CBInfoPanel = MakeComboBox(group, owner, "CBInfoPanel", { "brak", "poziom", "wszystko" },
            LInformacja->Left() + kComboOffset);
        CBInfoPanel->SetTop(CentredTop(LInformacja, CBInfoPanel->Height()));
    }

    LSzybkosc = MakeLabel(group, owner, "Tempo zadania", kLeadLeft, (r + 1) * d + 6);
    LSzybkosc->SetName("LSzybkosc");
    LSzybkosc->SetColor(groupColour);
    LSzybkosc->BringToFront();
    LSzybkosc->SetVisible(true);
    CBSzybkosc = MakeComboBox(
        group, owner, "CBSzybkosc", { "wolne", "normalne", "szybkie" }, kLeadLeft + kComboOffset);
    CBSzybkosc->SetTop((r + 1) * d + 4);

    SetBasicGroupHints();
}

void CBasePanelCont::BuildCheckBoxRow(
    TPanel* group, TComponent* owner, TColor groupColour, const CheckBoxRow& row)
{
    const AnsiString stem = row.stem;
    TCheckBox* check = MakeCheckBox(group, owner, groupColour,
        { .name = "Ck" + stem,
            .caption = row.caption,
            .left = kLeadLeft,
            .top = row.top,
            .width = kCheckWidth,
            .checked = row.checked });
    TLabel* label = MakeLabel(group, owner, row.caption, kLeadLeft, row.top);
    label->SetName("L" + stem);
    label->SetColor(groupColour);
    check->SetVisible(row.shown);
    label->SetVisible(!row.shown);

    // The check box centres the number even where the label shows instead.
    TUpDown* upDown = MakeUpDown(group, owner,
        { .name = "UD" + stem,
            .min = row.min,
            .max = row.max,
            .position = row.position,
            .left = kUpDownLeft });
    upDown->SetTop(CentredTop(check, upDown->Height()));
    TEdit* edit = MakeNumberEdit(
        group, owner, "E" + stem, IntToStr(row.position), kEditLeft, kNumberEditWidth);
    edit->SetTop(CentredTop(check, edit->Height()));
    upDown->SetAssociate(edit);
    *row.check = check;
    *row.label = label;
    *row.upDown = upDown;
    *row.edit = edit;
}

void CBasePanelCont::SetBasicGroupHints()
{
    // Taking TControl pointers lets one list mix labels, boxes, edits and up-downs.
    const auto hint = [](std::initializer_list<TControl*> controls, const char* text) {
        for (TControl* control : controls) {
            // The controls of an optional row that was not built are null and are passed over.
            if (control)
                control->SetHint(text);
        }
    };
    hint({ PUstawieniaPodstawowe }, "Ustawienia podstawowe.");
    hint({ CkPoziom, EPoziom, UDPoziom }, "Początkowy poziom trudności.");
    hint({ CkCzasTreningu, ECzasTreningu, UDCzasTreningu },
        "Ilość czasu przeznaczonego na trening.");
    hint({ CkCzasReakcji, ECzasReakcji, UDCzasReakcji },
        "Maksymalna ilość czasu przeznaczona\nna rozwiązanie pojedyńczego zadania.");
    hint({ CkLiczbaPoprawek, ELiczbaPoprawek, UDLiczbaPoprawek },
        "Maksymalna liczba dopuszczalnych poprawek\ndla pojedyńczego zadania.");
    hint({ CkLiczbaPowtPrez, ELiczbaPowtPrez, UDLiczbaPowtPrez },
        "Maksymalna liczba dostępnych\nodtworzeń prezentacji dźwiękowej\ndla pojedyńczego "
        "zadania.");
    hint({ LMinLiczbaZadan, EMinLiczbaZadan, UDMinLiczbaZadan },
        "Minimalna liczba wykonanych zadań\npotrzebnych do kwalifikacji poziomu.");
    hint({ LInformacja, CBInfoPanel }, "Informacja wyswietlana na pasku\nkontrolnym cwiczenia.");
    hint({ LSzybkosc, CBSzybkosc }, "Opóźnienia pomiędzy zdarzeniami podczas zadania.");
}
