#pragma once

#include "platform/AnsiString.h"
#include "platform/TForm.h"

#include <optional>

class TButton;
class TCheckBox;
class TComboBox;
class TCustomPanel;
class TEdit;
class TLabel;
class TPanel;
class TRadioButton;
class TShape;
class TUpDown;

// The part of an exercise module's settings form that every module shares: the common settings
// groups, built at run time into a panel the module hands in, the check of the numbers typed
// into their edits, the module prefix in every control name, and the dialog buttons. The
// controls are plain members; they belong to the owner handed to each builder and live in their
// group panel. The engine and the exercise form read and write them directly.
class CBasePanelCont : public TForm {
public:
    // The switches choose the optional rows of the basic group and whether a row is led by its
    // check box or by a plain label.
    CBasePanelCont(TComponent* AOwner, bool withLiczbaPowtPrez, bool withMinLiczbaZadan,
        bool showCkPoziom, bool showCkCzasTreningu, bool showCkCzasReakcji,
        bool showCkLiczbaPoprawek, bool showCkLiczbaPowtPrez);
    ~CBasePanelCont() override;

    // "Ustawienia podstawowe" at (15, 15), 200 wide; a negative height or row step is computed
    // from the number of rows.
    void buildUstawieniaPodstawowe(
        TCustomPanel* panel, TComponent* owner, TColor groupColour, int height, int rowStep);
    // The other common groups; the bottom ones sit 15 pixels above the panel's bottom as it is
    // when they are built.
    void buildProgiPoziomu(TCustomPanel* panel, TComponent* owner, TColor groupColour);
    void buildUrzadzenia(TCustomPanel* panel, TComponent* owner, TColor groupColour);
    void buildInfZwrotna(TCustomPanel* panel, TComponent* owner, TColor groupColour);
    void buildInfBledu(TCustomPanel* panel, TComponent* owner, TColor groupColour);

    // Puts prefix before the name of every control below parent, recursing into plain panels and
    // group boxes; a nameless control is named by RenameCounter, which keeps counting across
    // calls. A second call prefixes again.
    void renameControls(TWinControl* parent, AnsiString prefix);
    // Makes form a dialog holding "&Zastosuj" (OK, Enter) and "&Anuluj" (Cancel, Esc) below
    // panel; a second call replaces the buttons. Null arguments change nothing.
    void setupDialog(TCustomPanel* panel, TCustomForm* form);

    // Error boxes of the number edits; the answer is ignored.
    void showInvalidValue(AnsiString text);
    void showOutOfRange(AnsiString text, int min, int max);

    // Threshold coupling: the lower threshold moves down (adjustPoziomNizszy) or the upper one
    // up (adjustPoziomWyzszy) until they are 15 apart; both edits and EPoziomAktualny are written
    // back. With a text that is no number in either edit nothing changes.
    void adjustPoziomNizszy();
    void adjustPoziomWyzszy();

    void CkPoziomClick(TObject* Sender);
    void CkCzasTreninguClick(TObject* Sender);
    void CkCzasReakcjiClick(TObject* Sender);
    void CkLiczbaPoprawekClick(TObject* Sender);
    void CkLiczbaPowtPrezClick(TObject* Sender);
    // Keeps at least one device checked: the sender when it is a device box, else CkKlawiatura.
    void CkUrzadzeniaClick(TObject* Sender);
    void UDPoziomWyzszyClick(TObject* Sender, TUDBtnType Button);
    void UDPoziomNizszyClick(TObject* Sender, TUDBtnType Button);

    // Number edits: entering saves the trimmed text, leaving checks it (CheckNumberEdit).
    void EPoziomEnter(TObject* Sender);
    void EPoziomExit(TObject* Sender);
    void ECzasTreninguEnter(TObject* Sender);
    void ECzasTreninguExit(TObject* Sender);
    void ECzasReakcjiEnter(TObject* Sender);
    void ECzasReakcjiExit(TObject* Sender);
    void ELiczbaPoprawekEnter(TObject* Sender);
    void ELiczbaPoprawekExit(TObject* Sender);
    void EMinLiczbaZadanEnter(TObject* Sender);
    void EMinLiczbaZadanExit(TObject* Sender);
    void EPoziomWyzszyEnter(TObject* Sender);
    void EPoziomWyzszyExit(TObject* Sender);
    void EPoziomNizszyEnter(TObject* Sender);
    void EPoziomNizszyExit(TObject* Sender);

    AnsiString ClassName() const override { return "CBasePanelCont"; }

    TPanel* PUstawieniaPodstawowe { nullptr };
    TShape* ShapeUstawieniaPodstawowe { nullptr };
    TShape* ShapePodstawoweGora { nullptr };
    TShape* ShapePodstawoweDol { nullptr };
    TShape* ShapePodstawoweSrodek { nullptr };
    TCheckBox* CkPoziom { nullptr };
    TLabel* LPoziom { nullptr };
    TEdit* EPoziom { nullptr };
    TUpDown* UDPoziom { nullptr };
    TCheckBox* CkCzasTreningu { nullptr };
    TLabel* LCzasTreningu { nullptr };
    TEdit* ECzasTreningu { nullptr };
    TUpDown* UDCzasTreningu { nullptr };
    TCheckBox* CkCzasReakcji { nullptr };
    TLabel* LCzasReakcji { nullptr };
    TEdit* ECzasReakcji { nullptr };
    TUpDown* UDCzasReakcji { nullptr };
    TCheckBox* CkLiczbaPoprawek { nullptr };
    TLabel* LLiczbaPoprawek { nullptr };
    TEdit* ELiczbaPoprawek { nullptr };
    TUpDown* UDLiczbaPoprawek { nullptr };
    TCheckBox* CkLiczbaPowtPrez { nullptr };
    TLabel* LLiczbaPowtPrez { nullptr };
    TEdit* ELiczbaPowtPrez { nullptr };
    TUpDown* UDLiczbaPowtPrez { nullptr };
    TLabel* LMinLiczbaZadan { nullptr };
    TEdit* EMinLiczbaZadan { nullptr };
    TUpDown* UDMinLiczbaZadan { nullptr };
    TLabel* LInformacja { nullptr };
    TComboBox* CBInfoPanel { nullptr };
    TLabel* LSzybkosc { nullptr };
    TComboBox* CBSzybkosc { nullptr };
    TPanel* PRegulacjaPoziomuTrudnosci { nullptr };
    TShape* ShapeProgiPoziomu { nullptr };
    TLabel* LProgiPoziomu { nullptr };
    TLabel* LPoziomWyzszy { nullptr };
    TLabel* LPoziomNizszy { nullptr };
    TLabel* LPoziomAktualny { nullptr };
    TUpDown* UDPoziomWyzszy { nullptr };
    TUpDown* UDPoziomNizszy { nullptr };
    TEdit* EPoziomWyzszy { nullptr };
    TEdit* EPoziomNizszy { nullptr };
    TEdit* EPoziomAktualny { nullptr };
    TLabel* LProcentWyzszy { nullptr };
    TLabel* LProcentNizszy { nullptr };
    TLabel* LProcentAktualny { nullptr };
    TPanel* PUrzadzenia { nullptr };
    TShape* ShapeUrzadzenia { nullptr };
    TLabel* LUstawieniaPodstawowe { nullptr };
    TLabel* LUrzadzenia { nullptr };
    TCheckBox* CkKlawiatura { nullptr };
    TCheckBox* CkPanel { nullptr };
    TCheckBox* CkMysz { nullptr };
    TCheckBox* CkEkran { nullptr };
    TPanel* PInfZwrotna { nullptr };
    TShape* ShapeInfZwrotna { nullptr };
    TLabel* LInfZwrotna { nullptr };
    TCheckBox* CkInformacjaWzrokowa { nullptr };
    TCheckBox* CkInformacjaSluchowa { nullptr };
    TCheckBox* CkInformacjaZmianyPoziomu { nullptr };
    TPanel* PInfBledu { nullptr };
    TShape* ShapeInfBledu { nullptr };
    TLabel* LInfBledu { nullptr };
    TRadioButton* RBDetekcja { nullptr };
    TRadioButton* RBAnaliza { nullptr };
    // [0] "&Zastosuj", [1] "&Anuluj"; owned by the dialog form.
    TButton* Buttons[2] { nullptr, nullptr };
    // The trimmed text of the number edit that last took the focus.
    AnsiString SavedEditText;
    bool withLiczbaPowtPrez { false };
    bool withMinLiczbaZadan { false };
    bool withInformacja { true };
    bool showCkPoziom { false };
    bool showCkCzasTreningu { false };
    bool showCkCzasReakcji { false };
    bool showCkLiczbaPoprawek { false };
    bool showCkLiczbaPowtPrez { false };
    int RenameCounter { 0 };

protected:
    // The number check of an edit being left: the text is trimmed and written back; a text that
    // is no plain row of digits, or a number outside upDown's Min..Max as they are now (digits
    // too many for an int included), shows its error box and puts savedText back. Answers the
    // accepted number.
    std::optional<int> CheckNumberEdit(TEdit* edit, TUpDown* upDown, const AnsiString& savedText);

private:
    // A row led by a check box (shown) or by a label of the same caption (not shown), with its
    // number edit and up-down, named "Ck", "L", "UD" and "E" before stem. The four controls are
    // written to the members the row points at; the caller binds the handlers.
    struct CheckBoxRow {
        int top { 0 };
        bool shown { true };
        bool checked { false };
        const char* caption { "" };
        const char* stem { "" };
        int min { 0 };
        int max { 0 };
        int position { 0 };
        TCheckBox** check { nullptr };
        TLabel** label { nullptr };
        TUpDown** upDown { nullptr };
        TEdit** edit { nullptr };
    };
    void BuildCheckBoxRow(
        TPanel* group, TComponent* owner, TColor groupColour, const CheckBoxRow& row);
    void BuildThresholdRow(TPanel* group, TComponent* owner, int top, const char* caption,
        TLabel*& label, TLabel*& percent);
    void SetBasicGroupHints();
    // The numbers in EPoziomNizszy and EPoziomWyzszy, when both are numbers.
    bool ReadThresholds(int& lower, int& upper) const;
    void WriteThresholds(int lower, int upper);
};
