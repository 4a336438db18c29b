#pragma once

#include "platform/TCustomControl.h"

// A container with bevels and an optional centred caption: fill with Color, the outer bevel,
// the inner bevel, the caption, then the children. Defaults: clBtnFace, outer bevel raised,
// bevel width 1.
class TCustomPanel : public TCustomControl {
public:
    explicit TCustomPanel(TComponent* AOwner);

    AnsiString ClassName() const override { return "TCustomPanel"; }

    TBevelCut BevelOuter() const { return m_bevelOuter; }
    void SetBevelOuter(TBevelCut value);
    TBevelCut BevelInner() const { return m_bevelInner; }
    void SetBevelInner(TBevelCut value);
    int BevelWidth() const { return m_bevelWidth; }
    void SetBevelWidth(int value);
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment value);
    // Kept for the looks only: every repaint here is a full one.
    bool FullRepaint() const { return m_fullRepaint; }
    void SetFullRepaint(bool value) { m_fullRepaint = value; }

protected:
    void Paint() override;
    TRect AlignRect() const override; // Inside the bevels.

private:
    TBevelCut m_bevelOuter { bvRaised };
    TBevelCut m_bevelInner { bvNone };
    int m_bevelWidth { 1 };
    TAlignment m_alignment { taCenter };
    bool m_fullRepaint { true };
};

class TPanel : public TCustomPanel {
public:
    explicit TPanel(TComponent* AOwner);

    AnsiString ClassName() const override { return "TPanel"; }
};
