#pragma once

#include "platform/TCustomControl.h"

// A push button (75 x 25 by default). A Default button answers Enter on its form and a Cancel one
// Esc; a ModalResult other than mrNone closes the modal form with that result when pressed.
// Click() from code fires OnClick even on a hidden, disabled button.
class TButton : public TCustomControl {
public:
    explicit TButton(TComponent* AOwner);

    AnsiString ClassName() const override { return "TButton"; }

    void Click() override;

    bool Default() const { return m_default; }
    void SetDefault(bool value);
    bool Cancel() const { return m_cancel; }
    void SetCancel(bool value) { m_cancel = value; }
    TModalResult ModalResult() const { return m_modalResult; }
    void SetModalResult(TModalResult value) { m_modalResult = value; }

protected:
    void Paint() override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    bool m_default { false };
    bool m_cancel { false };
    TModalResult m_modalResult { mrNone };
    bool m_pressed { false };
};
