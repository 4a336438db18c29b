#pragma once

#include "platform/TCustomControl.h"

// A round option (113 x 17 by default; ParentColor on). Checking one unchecks the radio buttons
// among its siblings of the same parent; OnClick fires when a button becomes checked, from code
// too. A click checks it.
class TRadioButton : public TCustomControl {
public:
    explicit TRadioButton(TComponent* AOwner);

    AnsiString ClassName() const override { return "TRadioButton"; }

    bool Checked() const { return m_checked; }
    void SetChecked(bool value);

protected:
    void Paint() override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void MouseClick() override;

private:
    void UncheckSiblings();

    bool m_checked { false };
};
