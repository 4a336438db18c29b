#pragma once

#include "platform/AnsiString.h"
#include "settings/CBasePanelCont.h"
#include "settings/Cwezel.h"

// This module's layer of the settings form: its own groups (letter aids, exercise material with
// a level per material, hints, task options) beside the common ones, the rules tying the letter
// aids together, and the coupling of the material, the two level modes and the reaction time.
class CThisPanelCont : public CBasePanelCont {
public:
    CThisPanelCont();
    ~CThisPanelCont() override;

    // Builds the whole panel: every group, the module prefix in the names, the level limits and
    // the dialog buttons; dialogForm is sized 630 x 455 at the end. Controls are owned by owner.
    void buildPanel(TCustomForm* form, TCustomPanel* panel, TComponent* owner,
        TCustomForm* dialogForm, bool keepColour, TColor groupColour);

    void buildUstawieniaPodstawowe(TCustomPanel* panel, TComponent* owner, TColor groupColour);
    void buildMaterialCwiczeniowy(TCustomPanel* panel, TComponent* owner, TColor groupColour);
    void buildPomoce(TCustomPanel* panel, TComponent* owner, TColor groupColour);
    void buildPodpowiedzi(TCustomPanel* panel, TComponent* owner, TColor groupColour);
    void buildOpcjeZadania(TCustomPanel* panel, TComponent* owner, TColor groupColour);

    // Levels of the selected material, or of all material together when all.
    int getLevelCount(bool all) const;
    // Cuts UDPoziom and UDPoziomMaterial to the levels that exist, and a level above them; a
    // text that is no number is left alone.
    void updateLevelLimits();
    // Reaction time 3..15 with groups of sentences at a level of their own, else 1..5; the edit
    // is pulled into the range.
    void updateCzasReakcjiRange();
    // The remembered level of the selected material (the first checked radio); nothing when no
    // radio is checked.
    void storeMaterialLevel(int level);
    void loadMaterialLevel();

    // At most one letter aid, and the on-screen letters when no keyboard device is chosen.
    void CkPomoceClick(TObject* Sender);
    void CkBrakujaceLiteryClick(TObject* Sender);
    void EBrakujaceLiteryEnter(TObject* Sender);
    void EBrakujaceLiteryExit(TObject* Sender);
    void RBMaterialClick(TObject* Sender);
    // The global and the per-material level act as a pair of radio buttons.
    void CkPoziomMaterialClick(TObject* Sender);
    void EPoziomMaterialEnter(TObject* Sender);
    void EPoziomMaterialExit(TObject* Sender);
    void UDPoziomMaterialClick(TObject* Sender, TUDBtnType Button);
    void UDPoziomMaterialMouseDown(
        TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

    AnsiString ClassName() const override { return "CThisPanelCont"; }

    TPanel* PPomoce { nullptr };
    TShape* ShapePomoce { nullptr };
    TPanel* PPodpowiedzi { nullptr };
    TShape* ShapePodpowiedzi { nullptr };
    TPanel* POpcjeZadania { nullptr };
    TShape* ShapeOpcjeZadania { nullptr };
    TLabel* LPomoce { nullptr };
    TLabel* LPodpowiedzi { nullptr };
    TLabel* LOpcjeZadania { nullptr };
    TCheckBox* CkBrakujaceLitery { nullptr };
    TEdit* EBrakujaceLitery { nullptr };
    TUpDown* UDBrakujaceLitery { nullptr };
    TLabel* LProcent { nullptr };
    TCheckBox* CkBrakujaceSamogloski { nullptr };
    TCheckBox* CkRozsypankaLiterowa { nullptr };
    TCheckBox* CkPierwszaLitera { nullptr };
    TCheckBox* CkBezokolicznik { nullptr };
    TCheckBox* CkLiteryNaEkranie { nullptr };
    TCheckBox* CkPoziomMaterial { nullptr };
    TCheckBox* CkUsunBezCofniecia { nullptr };
    TUpDown* UDPoziomMaterial { nullptr };
    TEdit* EPoziomMaterial { nullptr };
    TPanel* PMaterialCwiczeniowy { nullptr };
    TShape* ShapeMaterialCwiczeniowy { nullptr };
    TLabel* LMaterialCwiczeniowy { nullptr };
    TRadioButton* RBWyrazenia { nullptr };
    TEdit* EWyrazenia { nullptr };
    TRadioButton* RBCzasownikWZdaniu { nullptr };
    TEdit* ECzasownikWZdaniu { nullptr };
    TRadioButton* RBGrupyZdan { nullptr };
    TEdit* EGrupyZdan { nullptr };
    // Level counts: children 0, 1, 2 the three materials, 3 all of them.
    CWezel<int> LevelTree;
    // The trimmed text of EBrakujaceLitery or EPoziomMaterial when it took the focus.
    AnsiString EnteredText;

private:
    // The hidden edit remembering the level of the selected material, or null.
    TEdit* SelectedMaterialEdit() const;
    void BindAidHandlers();
    void BindLevelModeHandlers();
};
