#pragma once

#include "platform/TGraphicControl.h"

// A flat push button without focus. It captures the pointer on a press: the release goes to it
// wherever it happens, and OnClick fires when the release is over the button. Paint() may be
// overridden; its Canvas keeps its own Font, which the layer never resets from Font().
class TSpeedButton : public TGraphicControl {
public:
    explicit TSpeedButton(TComponent* AOwner);

    AnsiString ClassName() const override { return "TSpeedButton"; }

    bool Flat() const { return m_flat; }
    void SetFlat(bool value);
    bool Down() const { return m_down; } // Pressed and the pointer over it.

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    // Setting Font sets the canvas font too; only then does the canvas font change.
    void FontChanged() override;

private:
    bool m_flat { false };
    bool m_pressed { false };
    bool m_down { false };
};
