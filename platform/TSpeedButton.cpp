/*
 * Draws the button and follows a left press through the mouse methods. MouseDown() sets m_pressed
 * and m_down, MouseMove() switches m_down as the pointer leaves or re-enters during the press, and
 * MouseUp() clears both. Paint() takes the pressed look from m_down, so these changes call
 * Invalidate().
 */
#include "platform/TSpeedButton.h"

#include "platform/TCanvas.h"
#include "platform/detail/Looks.h"

namespace {

constexpr int kDefaultSpeedButtonSizePx = 23;

} // namespace

TSpeedButton::TSpeedButton(TComponent* AOwner)
    : TGraphicControl(AOwner)
{
    ChangeBounds(0, 0, kDefaultSpeedButtonSizePx, kDefaultSpeedButtonSizePx);
    SetParentColor(false);
}

void TSpeedButton::SetFlat(bool value)
{
    m_flat = value;
    Invalidate();
}

void TSpeedButton::Paint()
{
    TCanvas& canvas = *Canvas();
    const TRect rect { 0, 0, Width(), Height() };
    if (m_flat && !m_down)
        detail::FillSolid(canvas, rect, Color());
    else
        detail::ButtonFace(canvas, rect, Color(), m_down);
    const TSize extent = canvas.TextExtentAccel(Caption());
    // A pressed caption moves one pixel right and down: in a 23-wide button, a 9-wide caption
    // starts at 7, or at 8 when pressed.
    const int shift = m_down ? 1 : 0;
    detail::Caption(canvas, (Width() - extent.cx) / 2 + shift, (Height() - extent.cy) / 2 + shift,
        Caption(), Enabled());
}

void TSpeedButton::FontChanged()
{
    Canvas()->Font()->Assign(*Font());
    TGraphicControl::FontChanged();
}

void TSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft) {
        m_pressed = true;
        m_down = true;
        Invalidate();
    }
    TGraphicControl::MouseDown(Button, Shift, X, Y);
}

void TSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft) {
        m_pressed = false;
        m_down = false;
        Invalidate();
    }
    TGraphicControl::MouseUp(Button, Shift, X, Y);
}

void TSpeedButton::MouseMove(TShiftState Shift, int X, int Y)
{
    if (m_pressed) {
        const bool over = HitTest(X, Y);
        // Repaints only when the pointer crosses the edge, not on every move.
        if (over != m_down) {
            m_down = over;
            Invalidate();
        }
    }
    TGraphicControl::MouseMove(Shift, X, Y);
}
