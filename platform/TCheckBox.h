#pragma once

#include "platform/TCustomControl.h"

// A box with a check mark and a caption (97 x 17 by default; ParentColor on). Setting Checked
// from code fires OnClick when the state changes; a click or Space toggles, then fires OnClick.
class TCheckBox : public TCustomControl {
public:
    explicit TCheckBox(TComponent* AOwner);

    AnsiString ClassName() const override { return "TCheckBox"; }

    bool Checked() const { return m_checked; }
    void SetChecked(bool value);
    TAlignment Alignment() const { return m_alignment; } // taRightJustify: the box stands left.
    void SetAlignment(TAlignment value);

protected:
    void Paint() override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void MouseClick() override;

private:
    bool m_checked { false };
    TAlignment m_alignment { taRightJustify };
};
