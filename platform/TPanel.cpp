/*
 * Paints a panel with up to two nested bevels and a caption, and reports the area left inside the
 * bevels. Bevel handles one ring and narrows the rectangle it is given, so Paint runs the outer
 * one first, passes the rest to the inner one and places the caption in what remains. AlignRect
 * reaches its inset by arithmetic, so BevelSize and Bevel must agree on each cut's width.
 */
#include "platform/TPanel.h"

#include "platform/TCanvas.h"
#include "platform/detail/Looks.h"

namespace {

constexpr int kDefaultPanelWidthPx = 185;
constexpr int kDefaultPanelHeightPx = 41;

int BevelSize(TBevelCut cut, int width)
{
    return cut == bvNone ? 0 : width;
}

void Bevel(TCanvas& canvas, TRect& rect, TBevelCut cut, int width)
{
    switch (cut) {
    case bvNone:
        return;
    case bvLowered:
        detail::Frame3D(canvas, rect, clBtnShadow, clBtnHighlight, width);
        return;
    case bvRaised:
        detail::Frame3D(canvas, rect, clBtnHighlight, clBtnShadow, width);
        return;
    case bvSpace:
        // Draws nothing, yet takes as much room as a visible bevel, as BevelSize counts it.
        rect = { rect.Left + width, rect.Top + width, rect.Right - width, rect.Bottom - width };
        return;
    }
}

} // namespace

TCustomPanel::TCustomPanel(TComponent* AOwner)
    : TCustomControl(AOwner)
{
    ChangeBounds(0, 0, kDefaultPanelWidthPx, kDefaultPanelHeightPx);
    SetColor(clBtnFace);
}

void TCustomPanel::SetBevelOuter(TBevelCut value)
{
    m_bevelOuter = value;
    Realign();
    Invalidate();
}

void TCustomPanel::SetBevelInner(TBevelCut value)
{
    m_bevelInner = value;
    Realign();
    Invalidate();
}

void TCustomPanel::SetBevelWidth(int value)
{
    // Zero and negative widths become 1; a bevel is switched off by bvNone, not by its width.
    m_bevelWidth = std::max(1, value);
    Realign();
    Invalidate();
}

void TCustomPanel::SetAlignment(TAlignment value)
{
    m_alignment = value;
    // Only the caption moves, so the children need no Realign.
    Invalidate();
}

TRect TCustomPanel::AlignRect() const
{
    const int inset = BevelSize(m_bevelOuter, m_bevelWidth) + BevelSize(m_bevelInner, m_bevelWidth);
    // Two bevels of width 2 give an inset of 4, so a 185 x 41 panel leaves 4, 4, 181, 37. The max
    // keeps the right and bottom from falling below the left and top on a tiny panel.
    return { inset, inset, std::max(inset, Width() - inset), std::max(inset, Height() - inset) };
}

void TCustomPanel::Paint()
{
    TCanvas& canvas = *Canvas();
    TRect rect { 0, 0, Width(), Height() };
    detail::FillSolid(canvas, rect, Color());
    Bevel(canvas, rect, m_bevelOuter, m_bevelWidth);
    Bevel(canvas, rect, m_bevelInner, m_bevelWidth);
    if (Caption().IsEmpty())
        return;
    canvas.Font()->Assign(*Font());
    const TSize extent = canvas.TextExtentAccel(Caption());
    // Centred between the bevels; a caption wider than that space starts left of rect.Left.
    int x = rect.Left + (rect.Width() - extent.cx) / 2;
    if (m_alignment == taLeftJustify)
        x = rect.Left;
    else if (m_alignment == taRightJustify)
        x = rect.Right - extent.cx;
    const int y = rect.Top + (rect.Height() - extent.cy) / 2;
    detail::Caption(canvas, x, y, Caption(), Enabled());
}

TPanel::TPanel(TComponent* AOwner)
    : TCustomPanel(AOwner)
{
}
