/*
 * Paints a group box in layers: the background, an etched frame, then a patch of background colour
 * that breaks the frame's top edge where the caption goes.
 */
#include "platform/TGroupBox.h"

#include "platform/TCanvas.h"
#include "platform/TFont.h"
#include "platform/detail/Looks.h"

namespace {

constexpr int kDefaultGroupWidthPx = 185;
constexpr int kDefaultGroupHeightPx = 105;
constexpr int kCaptionIndentPx = 8;

} // namespace

TGroupBox::TGroupBox(TComponent* AOwner)
    : TCustomControl(AOwner)
{
    ChangeBounds(0, 0, kDefaultGroupWidthPx, kDefaultGroupHeightPx);
}

void TGroupBox::Paint()
{
    TCanvas& canvas = *Canvas();
    detail::FillSolid(canvas, { 0, 0, Width(), Height() }, Color());
    canvas.Font()->Assign(*Font());
    const TSize extent = canvas.TextExtentAccel(Caption());
    // The etched frame runs through the middle of the caption's line.
    TRect frame { 0, extent.cy / 2, Width(), Height() };
    TRect inner = frame;
    detail::Frame3D(canvas, inner, clBtnShadow, clBtnHighlight, 1);
    inner = { frame.Left + 1, frame.Top + 1, frame.Right, frame.Bottom };
    detail::Frame3D(canvas, inner, clBtnHighlight, clBtnShadow, 1);
    if (Caption().IsEmpty())
        return;
    // The patch is one pixel wider than the text on either side: a caption 40 wide is drawn from x
    // = 8 and its patch runs from 7 to 49.
    detail::FillSolid(
        canvas, { kCaptionIndentPx - 1, 0, kCaptionIndentPx + extent.cx + 1, extent.cy }, Color());
    detail::Caption(canvas, kCaptionIndentPx, 0, Caption(), Enabled());
}
