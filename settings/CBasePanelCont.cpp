/*
 * Renames the controls of the settings form, dresses a form as a dialog, and reacts to the check
 * boxes and number edits of the basic group. An edit's Enter handler stores its text in
 * SavedEditText, and its Exit handler hands that to CheckNumberEdit, which puts it back when the
 * new text is rejected. The handlers use the control members without a null test, so the group
 * that creates a control has to be built before its handler runs.
 */
#include "settings/CBasePanelCont.h"

#include "platform/Dialogs.h"
#include "platform/SysUtils.h"
#include "platform/TButton.h"
#include "platform/TCheckBox.h"
#include "platform/TEdit.h"
#include "platform/TFont.h"
#include "platform/TPanel.h"
#include "platform/TUpDown.h"
#include "settings/detail/PanelParts.h"

#include <algorithm>

namespace {

constexpr int kDialogBorderWidth = 8;
constexpr int kDialogButtonWidth = 80;
constexpr int kDialogButtonGap = 8;
constexpr int kDialogButtonFontSize = 8;

// Empty text, a sign or a blank between digits fails, so "-5" is reported as an invalid value and
// not as one out of range.
bool IsDigits(const AnsiString& text)
{
    const std::string_view digits = text.View();
    return !digits.empty()
        && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The form is both owner and parent of the button, so it shows the button and frees it along with
// itself.
TButton* MakeDialogButton(TCustomForm* form, const AnsiString& caption, int left, int top)
{
    auto* button = new TButton(form);
    button->SetParent(form);
    button->SetCaption(caption);
    button->SetWidth(kDialogButtonWidth);
    button->SetLeft(left);
    button->SetTop(top);
    button->SetVisible(true);
    button->Font()->SetName("MS Sans Serif");
    button->Font()->SetSize(kDialogButtonFontSize);
    return button;
}

} // namespace

// Just stores the switches; the control members stay null until the build methods run. In the
// initialisers the name in brackets is the parameter and the one before it the member.
CBasePanelCont::CBasePanelCont(TComponent* AOwner, bool withLiczbaPowtPrez, bool withMinLiczbaZadan,
    bool showCkPoziom, bool showCkCzasTreningu, bool showCkCzasReakcji, bool showCkLiczbaPoprawek,
    bool showCkLiczbaPowtPrez)
    : TForm(AOwner)
    , withLiczbaPowtPrez(withLiczbaPowtPrez)
    , withMinLiczbaZadan(withMinLiczbaZadan)
    , showCkPoziom(showCkPoziom)
    , showCkCzasTreningu(showCkCzasTreningu)
    , showCkCzasReakcji(showCkCzasReakcji)
    , showCkLiczbaPoprawek(showCkLiczbaPoprawek)
    , showCkLiczbaPowtPrez(showCkLiczbaPowtPrez)
{
}

CBasePanelCont::~CBasePanelCont() = default;

void CBasePanelCont::renameControls(TWinControl* parent, AnsiString prefix)
{
    // The count is read again at every step, as a renamed control could change the list.
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* child = parent->Controls(i);
        AnsiString name = child->Name();
        // With the prefix "M_", the first two nameless controls become "M_0" and "M_1".
        if (name.IsEmpty())
            name = IntToStr(RenameCounter++);
        child->SetName(prefix + name);
        // Exact class names: a module's own panel classes keep their children's names.
        const AnsiString className = child->ClassName();
        if (className == "TGroupBox" || className == "TPanel") {
            if (auto* container = dynamic_cast<TWinControl*>(child))
                renameControls(container, prefix);
        }
    }
}

void CBasePanelCont::setupDialog(TCustomPanel* panel, TCustomForm* form)
{
    if (!panel || !form)
        return;
    // Automatic sizing is off while the border and the buttons change. It comes back on at the
    // end, when the form can fit itself around the finished layout.
    form->SetAutoSize(false);
    form->SetBorderStyle(bsDialog);
    form->SetPosition(poScreenCenter);
    form->SetBorderWidth(kDialogBorderWidth);
    form->SetColor(clBtnFace);

    // For a panel at (0, 0) of 600 by 400 the buttons stand at top 408, the first at left 520 and
    // the second at 520 - 80 - 8 = 432.
    const int top = panel->Top() + panel->Height() + kDialogButtonGap;
    // On the first call the pointer is null and the delete does nothing; later it removes the old
    // button before the pointer is overwritten.
    delete Buttons[0];
    Buttons[0] = MakeDialogButton(
        form, "&Zastosuj", panel->Left() + panel->Width() - kDialogButtonWidth, top);
    Buttons[0]->SetModalResult(mrOk);
    Buttons[0]->SetDefault(true);
    delete Buttons[1];
    Buttons[1] = MakeDialogButton(
        form, "&Anuluj", Buttons[0]->Left() - kDialogButtonWidth - kDialogButtonGap, top);
    Buttons[1]->SetModalResult(mrCancel);
    Buttons[1]->SetCancel(true);

    form->SetAutoSize(true);
    panel->SetBevelInner(bvLowered);
    panel->SetBevelOuter(bvNone);
}

void CBasePanelCont::showInvalidValue(AnsiString text)
{
    MessageDlg("Nieprawidłowa wartość: " + text + "."
            + "\nMusi być wprowadzona wartość numeryczna dodatnia.",
        mtError, TMsgDlgButtons { mbCancel }, 0);
}

void CBasePanelCont::showOutOfRange(AnsiString text, int min, int max)
{
    MessageDlg("Wartość poza zakresem: " + text + "." + "\nDopuszczalny zakres to: " + IntToStr(min)
            + " - " + IntToStr(max) + ".",
        mtError, TMsgDlgButtons { mbCancel }, 0);
}

// With a range of 5 to 60 and "30" saved, " 45 " becomes "45" and is returned, while "abc" and
// "90" each bring an error box and then "30" again. The saved text is put back without being
// checked itself.
std::optional<int> CBasePanelCont::CheckNumberEdit(
    TEdit* edit, TUpDown* upDown, const AnsiString& savedText)
{
    const AnsiString text = Trim(edit->Text());
    edit->SetText(text);
    if (!IsDigits(text)) {
        showInvalidValue(text);
        edit->SetText(savedText);
        return std::nullopt;
    }
    // The range is read now: the module narrows some ranges while the panel is in use.
    const int min = upDown->Min();
    const int max = upDown->Max();
    // Digits too many for an int are out of range as well.
    const std::optional<int> value = TryStrToInt(text);
    // The empty case must be tested first, as the comparisons read the value.
    if (!value || *value < min || *value > max) {
        showOutOfRange(text, min, max);
        edit->SetText(savedText);
        return std::nullopt;
    }
    return value;
}

void CBasePanelCont::CkPoziomClick(TObject*)
{
    // The box has already changed when its click arrives, so Checked() is the new state, and the
    // edit and up-down follow it.
    EnableNumberRow(EPoziom, UDPoziom, CkPoziom->Checked());
}

void CBasePanelCont::CkCzasTreninguClick(TObject*)
{
    EnableNumberRow(ECzasTreningu, UDCzasTreningu, CkCzasTreningu->Checked());
}

void CBasePanelCont::CkCzasReakcjiClick(TObject*)
{
    EnableNumberRow(ECzasReakcji, UDCzasReakcji, CkCzasReakcji->Checked());
}

void CBasePanelCont::CkLiczbaPoprawekClick(TObject*)
{
    EnableNumberRow(ELiczbaPoprawek, UDLiczbaPoprawek, CkLiczbaPoprawek->Checked());
}

void CBasePanelCont::CkLiczbaPowtPrezClick(TObject*)
{
    // This row has no Enter and Exit handlers, because its edit is made read-only and nothing can
    // be typed into it.
    EnableNumberRow(ELiczbaPowtPrez, UDLiczbaPowtPrez, CkLiczbaPowtPrez->Checked());
}

void CBasePanelCont::EPoziomEnter(TObject*)
{
    // One saved text serves all the number edits, since just one of them can have the focus at a
    // time.
    SavedEditText = Trim(EPoziom->Text());
}

void CBasePanelCont::EPoziomExit(TObject*)
{
    // The returned number is not needed here: the edit already holds either the trimmed new text
    // or the saved one.
    CheckNumberEdit(EPoziom, UDPoziom, SavedEditText);
}

void CBasePanelCont::ECzasTreninguEnter(TObject*)
{
    SavedEditText = Trim(ECzasTreningu->Text());
}

void CBasePanelCont::ECzasTreninguExit(TObject*)
{
    CheckNumberEdit(ECzasTreningu, UDCzasTreningu, SavedEditText);
}

void CBasePanelCont::ECzasReakcjiEnter(TObject*)
{
    SavedEditText = Trim(ECzasReakcji->Text());
}

void CBasePanelCont::ECzasReakcjiExit(TObject*)
{
    CheckNumberEdit(ECzasReakcji, UDCzasReakcji, SavedEditText);
}

void CBasePanelCont::ELiczbaPoprawekEnter(TObject*)
{
    SavedEditText = Trim(ELiczbaPoprawek->Text());
}

void CBasePanelCont::ELiczbaPoprawekExit(TObject*)
{
    CheckNumberEdit(ELiczbaPoprawek, UDLiczbaPoprawek, SavedEditText);
}

void CBasePanelCont::EMinLiczbaZadanEnter(TObject*)
{
    SavedEditText = Trim(EMinLiczbaZadan->Text());
}

void CBasePanelCont::EMinLiczbaZadanExit(TObject*)
{
    // The builder makes these two controls and binds this handler under the same switch,
    // withMinLiczbaZadan.
    CheckNumberEdit(EMinLiczbaZadan, UDMinLiczbaZadan, SavedEditText);
}
