#pragma once

#include "settings/CThisPanelCont.h"

// The module's settings form. Its one panel, Panel_Mirvel, carries every settings control; the
// host either embeds that panel in a window of its own or shows the form as a dialog.
class TMirvelPanelForm : public CThisPanelCont {
public:
    // The controls are owned by AOwner (the host's application object); the form itself has no
    // owner, and whoever creates it deletes it.
    explicit TMirvelPanelForm(TComponent* AOwner);
    ~TMirvelPanelForm() override;

    AnsiString ClassName() const override { return "TMirvelPanelForm"; }

    TPanel* Panel_Mirvel { nullptr };
};
