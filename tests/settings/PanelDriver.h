#pragma once

#include "platform/AnsiString.h"
#include "platform/Dialogs.h"
#include "platform/HeadlessBackend.h"
#include "platform/UiTypes.h"

#include <vector>

class TControl;
class TEdit;
class TUpDown;
class TWinControl;

// Works a form on the headless screen as a user does: the pointer at the middle of a control,
// keys to the focused control. The form must be showing.
class PanelDriver {
public:
    explicit PanelDriver(HeadlessBackend& backend)
        : m_backend(backend)
    {
    }

    // A left click in the middle of the control.
    void Click(TControl* control);
    // A click on the upper (btNext) or lower (btPrev) arrow.
    void ClickArrow(TUpDown* upDown, TUDBtnType button);
    // Clicks into the edit, clears it with the keys and types text; the focus stays there.
    void TypeInto(TEdit* edit, const AnsiString& text);
    // Tab: the focus moves on to the next control.
    void Leave();
    // Types text into the edit, then leaves it.
    void Enter(TEdit* edit, const AnsiString& text);

    // The texts of the dialogs shown so far, in order.
    std::vector<AnsiString> DialogTexts() const;

private:
    HeadlessBackend& m_backend;
};

// The control of that name below root (children's children included), or null.
TControl* FindControl(const TWinControl* root, const AnsiString& name);
// Every control below root, depth first in the order the parents list them.
std::vector<TControl*> AllControls(const TWinControl* root);
