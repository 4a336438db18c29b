#include "platform/detail/Looks.h"

#include "platform/TCanvas.h"

namespace detail {

void FillSolid(TCanvas& canvas, const TRect& rect, TColor color)
{
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(color);
    canvas.FillRect(rect);
}

void Frame3D(TCanvas& canvas, TRect& rect, TColor topLeft, TColor bottomRight, int width)
{
    for (int i = 0; i < width && !rect.IsEmpty(); ++i) {
        // The bottom and right strips come last, so the top-right and bottom-left corner pixels
        // take bottomRight.
        FillSolid(canvas, { rect.Left, rect.Top, rect.Right, rect.Top + 1 }, topLeft);
        FillSolid(canvas, { rect.Left, rect.Top, rect.Left + 1, rect.Bottom }, topLeft);
        FillSolid(canvas, { rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom }, bottomRight);
        FillSolid(canvas, { rect.Right - 1, rect.Top, rect.Right, rect.Bottom }, bottomRight);
        rect = { rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1 };
    }
}

void ButtonFace(TCanvas& canvas, TRect rect, TColor face, bool pressed)
{
    // rect is a copy, so the caller's rectangle keeps its size; a 75 by 25 button leaves 71 by 21
    // for the fill.
    if (pressed) {
        Frame3D(canvas, rect, cl3DDkShadow, clBtnHighlight, 1);
        Frame3D(canvas, rect, clBtnShadow, face, 1);
    } else {
        Frame3D(canvas, rect, clBtnHighlight, cl3DDkShadow, 1);
        Frame3D(canvas, rect, face, clBtnShadow, 1);
    }
    FillSolid(canvas, rect, face);
}

void FieldEdge(TCanvas& canvas, TRect& rect, Edge edge)
{
    if (edge == Edge::Flat) {
        Frame3D(canvas, rect, clWindowFrame, clWindowFrame, 1);
        return;
    }
    Frame3D(canvas, rect, clBtnShadow, clBtnHighlight, 1);
    Frame3D(canvas, rect, cl3DDkShadow, clBtnFace, 1);
}

void Caption(TCanvas& canvas, int x, int y, const AnsiString& caption, bool enabled)
{
    // With a solid brush the second pass below could paint its background over the first.
    canvas.Brush()->SetStyle(bsClear);
    if (enabled) {
        canvas.TextOutAccel(x, y, caption);
        return;
    }
    const TColor color = canvas.Font()->Color();
    canvas.Font()->SetColor(clBtnHighlight);
    canvas.TextOutAccel(x + 1, y + 1, caption);
    canvas.Font()->SetColor(clBtnShadow);
    canvas.TextOutAccel(x, y, caption);
    canvas.Font()->SetColor(color);
}

} // namespace detail
