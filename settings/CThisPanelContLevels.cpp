// The coupling of the material, the two level modes, the level limits and the reaction time.
#include "platform/SysUtils.h"
#include "platform/TCheckBox.h"
#include "platform/TEdit.h"
#include "platform/TRadioButton.h"
#include "platform/TUpDown.h"
#include "settings/CThisPanelCont.h"
#include "settings/detail/PanelParts.h"

#include <optional>

namespace {

// Children of the level tree.
constexpr int kWyrazenia = 0;
// These indexes follow the order in which the constructor adds the children. A wrong index inside
// 0..3 would silently give another material's count, and one outside it the root's value, 0.
constexpr int kCzasownikWZdaniu = 1;
constexpr int kGrupyZdan = 2;
constexpr int kAllMaterial = 3;

// Groups of three sentences take longer to read, so their reaction time may be longer.
constexpr int kLongReactionMin = 3;
constexpr int kLongReactionMax = 15;
// The same 1..5 that buildUstawieniaPodstawowe sets at the start.
constexpr int kReactionMin = 1;
constexpr int kReactionMax = 5;

// Writes limit into edit when it holds a greater number; other texts stay.
void CutToMax(TEdit* edit, int limit)
{
    const std::optional<int> value = TryStrToInt(edit->Text());
    // An empty optional means the text is no number, and it is tested before the value is read.
    if (value && *value > limit)
        edit->SetText(IntToStr(limit));
}

} // namespace

int CThisPanelCont::getLevelCount(bool all) const
{
    if (all)
        return LevelTree.getChild(kAllMaterial).getValue();
    if (RBCzasownikWZdaniu->Checked())
        return LevelTree.getChild(kCzasownikWZdaniu).getValue();
    if (RBGrupyZdan->Checked())
        return LevelTree.getChild(kGrupyZdan).getValue();
    // Also the answer when no radio is checked, whereas SelectedMaterialEdit returns null then.
    return LevelTree.getChild(kWyrazenia).getValue();
}

void CThisPanelCont::updateLevelLimits()
{
    UDPoziom->SetMax(getLevelCount(/* all */ true));
    CutToMax(EPoziom, UDPoziom->Max());
    UDPoziomMaterial->SetMax(getLevelCount(/* all */ false));
    CutToMax(EPoziomMaterial, UDPoziomMaterial->Max());
}

void CThisPanelCont::updateCzasReakcjiRange()
{
    // The edit carries the value; the up-down steps from whatever it shows.
    const std::optional<int> value = TryStrToInt(ECzasReakcji->Text());
    // Both conditions count: with the global level chosen, RBGrupyZdan may still be checked, yet
    // the short range applies.
    if (RBGrupyZdan->Checked() && CkPoziomMaterial->Checked()) {
        UDCzasReakcji->SetMin(kLongReactionMin);
        UDCzasReakcji->SetMax(kLongReactionMax);
        // Moving from 1..5 to 3..15 can leave a number too small, such as 2, which becomes 3. The
        // way back checks the upper end instead, so 12 becomes 5.
        if (value && *value < kLongReactionMin)
            ECzasReakcji->SetText(IntToStr(kLongReactionMin));
    } else {
        UDCzasReakcji->SetMin(kReactionMin);
        UDCzasReakcji->SetMax(kReactionMax);
        if (value && *value > kReactionMax)
            ECzasReakcji->SetText(IntToStr(kReactionMax));
    }
}

TEdit* CThisPanelCont::SelectedMaterialEdit() const
{
    if (RBWyrazenia->Checked())
        return EWyrazenia;
    if (RBCzasownikWZdaniu->Checked())
        return ECzasownikWZdaniu;
    if (RBGrupyZdan->Checked())
        return EGrupyZdan;
    return nullptr;
}

void CThisPanelCont::storeMaterialLevel(int level)
{
    if (TEdit* store = SelectedMaterialEdit())
        store->SetText(IntToStr(level));
}

void CThisPanelCont::loadMaterialLevel()
{
    if (TEdit* store = SelectedMaterialEdit())
        EPoziomMaterial->SetText(store->Text());
}

// The limits come first, while the edit still shows the previous material's level. Going from
// level 12 of RBWyrazenia to RBCzasownikWZdaniu cuts that text to 10, then the remembered level
// replaces it; EWyrazenia keeps its 12.
void CThisPanelCont::RBMaterialClick(TObject*)
{
    updateLevelLimits();
    updateCzasReakcjiRange();
    loadMaterialLevel();
}

void CThisPanelCont::BindLevelModeHandlers()
{
    for (TCheckBox* mode : { CkPoziom, CkPoziomMaterial })
        mode->OnClick = [this](TObject* sender) { CkPoziomMaterialClick(sender); };
}

// Sender alone decides the mode, not the state of the box. Clicking a checked box therefore checks
// it again, and the two cannot both be switched off by clicks.
void CThisPanelCont::CkPoziomMaterialClick(TObject* Sender)
{
    const bool perMaterial = Sender == CkPoziomMaterial;
    if (Sender == CkPoziom || perMaterial) {
        for (TRadioButton* radio : { RBWyrazenia, RBCzasownikWZdaniu, RBGrupyZdan })
            radio->SetEnabled(perMaterial);
        EnableNumberRow(EPoziomMaterial, UDPoziomMaterial, perMaterial);
        EnableNumberRow(EPoziom, UDPoziom, !perMaterial);
        // Quietly: the box just clicked stays checked, the other one goes off.
        CkPoziom->OnClick = nullptr;
        CkPoziomMaterial->OnClick = nullptr;
        CkPoziom->SetChecked(!perMaterial);
        CkPoziomMaterial->SetChecked(perMaterial);
        BindLevelModeHandlers();
    }
    // Has to follow the switch above, because the range depends on whether CkPoziomMaterial is
    // checked.
    updateCzasReakcjiRange();
}

void CThisPanelCont::EPoziomMaterialEnter(TObject*)
{
    EnteredText = Trim(EPoziomMaterial->Text());
}

// Without a number from the check nothing is stored, and the remembered level stays as it was.
void CThisPanelCont::EPoziomMaterialExit(TObject*)
{
    if (const std::optional<int> level
        = CheckNumberEdit(EPoziomMaterial, UDPoziomMaterial, EnteredText))
        storeMaterialLevel(*level);
}

void CThisPanelCont::UDPoziomMaterialClick(TObject*, TUDBtnType)
{
    storeMaterialLevel(UDPoziomMaterial->Position());
}

void CThisPanelCont::UDPoziomMaterialMouseDown(TObject*, TMouseButton, TShiftState, int, int)
{
    storeMaterialLevel(UDPoziomMaterial->Position());
}
