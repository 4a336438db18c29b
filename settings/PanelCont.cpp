#include "settings/PanelCont.h"

#include "platform/TFont.h"
#include "platform/TPanel.h"

namespace {

constexpr TColor kGroupColour = clSkyBlue;
constexpr int kFormLeft = 379;
constexpr int kFormTop = 241;
constexpr int kPanelWidth = 608;
constexpr int kPanelHeight = 375;
constexpr int kFormFontHeight = -13;

} // namespace

TMirvelPanelForm::TMirvelPanelForm(TComponent* AOwner)
{
    // The form's own design: a borderless form sized to its one panel.
    SetName("MirvelPanelForm");
    SetLeft(kFormLeft);
    SetTop(kFormTop);
    SetAutoSize(true);
    SetBorderStyle(bsNone);
    SetCaption("Mirvel: Ustawienia");
    SetClientWidth(kPanelWidth);
    SetClientHeight(kPanelHeight);
    SetColor(clBtnFace);
    Font()->SetName("Arial");
    Font()->SetHeight(kFormFontHeight);
    Font()->SetCharset(DEFAULT_CHARSET);
    Font()->SetColor(clWindowText);
    Font()->SetStyle(TFontStyles {});
    SetPosition(poDefault);

    Panel_Mirvel = new TPanel(this);
    Panel_Mirvel->SetName("Panel_Mirvel");
    Panel_Mirvel->SetParent(this);
    Panel_Mirvel->SetBounds(0, 0, kPanelWidth, kPanelHeight);
    Panel_Mirvel->SetBevelInner(bvLowered);
    Panel_Mirvel->SetBevelOuter(bvLowered);
    Panel_Mirvel->SetColor(clBlue);
    Panel_Mirvel->SetParentShowHint(false);
    Panel_Mirvel->SetShowHint(false);
    Panel_Mirvel->SetTabOrder(0);

    buildPanel(this, Panel_Mirvel, AOwner, this, /* keepColour */ false, kGroupColour);
}

TMirvelPanelForm::~TMirvelPanelForm() = default;
