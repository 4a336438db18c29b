#include "platform/detail/CheckGlyph.h"

#include "platform/TCanvas.h"
#include "platform/TControl.h"
#include "platform/TFont.h"
#include "platform/detail/Looks.h"

#include <array>

namespace detail {

namespace {

    constexpr int kGlyphPx = 13;
    constexpr int kCaptionGapPx = 4;

    void PaintBox(TCanvas& canvas, TRect box, bool checked, bool enabled)
    {
        FieldEdge(canvas, box, Edge::Sunken);
        FillSolid(canvas, box, enabled ? clWindow : clBtnFace);
        if (!checked)
            return;
        // The tick: a short stroke down, a long stroke up, three pixels thick.
        canvas.Pen()->SetColor(enabled ? clWindowText : clGrayText);
        canvas.Pen()->SetWidth(1);
        canvas.Pen()->SetStyle(psSolid);
        for (int d = 0; d < 3; ++d) {
            canvas.MoveTo(box.Left + 1, box.Top + 3 + d);
            canvas.LineTo(box.Left + 3, box.Top + 5 + d);
            canvas.LineTo(box.Left + 8, box.Top + d);
        }
    }

    void PaintCircle(TCanvas& canvas, TRect box, bool checked, bool enabled)
    {
        canvas.Pen()->SetStyle(psSolid);
        canvas.Pen()->SetWidth(1);
        canvas.Pen()->SetColor(clBtnShadow);
        canvas.Brush()->SetStyle(bsSolid);
        canvas.Brush()->SetColor(enabled ? clWindow : clBtnFace);
        // For a box at 0, 0 this passes 0 to 12, and the dot below 4 to 8, so both share a centre.
        canvas.Ellipse(box.Left, box.Top, box.Right - 1, box.Bottom - 1);
        if (!checked)
            return;
        const TColor dot = enabled ? clWindowText : clGrayText;
        // Pen and brush take one colour, so the dot has no visible outline.
        canvas.Pen()->SetColor(dot);
        canvas.Brush()->SetColor(dot);
        canvas.Ellipse(box.Left + 4, box.Top + 4, box.Right - 5, box.Bottom - 5);
    }

} // namespace

void PaintCheckControl(TCanvas& canvas, const TControl& control, Glyph glyph, bool checked,
    GlyphSide side, bool focused)
{
    const int w = control.Width();
    const int h = control.Height();
    FillSolid(canvas, { 0, 0, w, h }, control.Color());
    const int top = (h - kGlyphPx) / 2;
    const bool glyphLeft = side == GlyphSide::Left;
    const int glyphX = glyphLeft ? 0 : w - kGlyphPx;
    const TRect box { glyphX, top, glyphX + kGlyphPx, top + kGlyphPx };
    if (glyph == Glyph::Box)
        PaintBox(canvas, box, checked, control.Enabled());
    else
        PaintCircle(canvas, box, checked, control.Enabled());

    canvas.Font()->Assign(*control.Font());
    const TSize extent = canvas.TextExtentAccel(control.Caption());
    const int textX = glyphLeft ? kGlyphPx + kCaptionGapPx : 0;
    const int textY = (h - extent.cy) / 2;
    Caption(canvas, textX, textY, control.Caption(), control.Enabled());
    if (focused && !control.Caption().IsEmpty()) {
        canvas.Brush()->SetStyle(bsSolid);
        canvas.Brush()->SetColor(clGray);
        canvas.FrameRect({ textX - 1, textY, textX + extent.cx + 1, textY + extent.cy });
    }
}

} // namespace detail
