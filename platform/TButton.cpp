/*
 * Draws a push button and turns mouse and Space input into clicks. The mouse handlers only keep
 * m_pressed and ask for a repaint; Space calls Click directly, which hands the modal result to the
 * parent form before the inherited click runs.
 */
#include "platform/TButton.h"

#include "platform/TCanvas.h"
#include "platform/TForm.h"
#include "platform/detail/Looks.h"

namespace {

constexpr int kDefaultButtonWidthPx = 75;
constexpr int kDefaultButtonHeightPx = 25;

} // namespace

TButton::TButton(TComponent* AOwner)
    : TCustomControl(AOwner)
{
    ChangeBounds(0, 0, kDefaultButtonWidthPx, kDefaultButtonHeightPx);
    SetColor(clBtnFace);
    SetTabStop(true);
}

void TButton::Click()
{
    // The modal result first, so that an OnClick may still change it.
    if (m_modalResult != mrNone)
        if (TCustomForm* form = GetParentForm(this))
            form->SetModalResult(m_modalResult);
    TCustomControl::Click();
}

void TButton::SetDefault(bool value)
{
    m_default = value;
    Invalidate();
}

void TButton::Paint()
{
    TCanvas& canvas = *Canvas();
    TRect rect { 0, 0, Width(), Height() };
    if (m_default || Focused()) {
        detail::Frame3D(canvas, rect, cl3DDkShadow, cl3DDkShadow, 1);
    }
    detail::ButtonFace(canvas, rect, Color(), m_pressed);
    // The font must be set before the caption is measured, or the centring would use whatever font
    // the canvas held.
    canvas.Font()->Assign(*Font());
    const TSize extent = canvas.TextExtentAccel(Caption());
    // A pressed caption moves one pixel right and down: one 35 wide on a 75 wide button starts at
    // 20, pressed at 21.
    const int shift = m_pressed ? 1 : 0;
    detail::Caption(canvas, (Width() - extent.cx) / 2 + shift, (Height() - extent.cy) / 2 + shift,
        Caption(), Enabled());
    if (Focused()) {
        canvas.Brush()->SetColor(clBtnShadow);
        canvas.FrameRect({ 4, 4, Width() - 4, Height() - 4 });
    }
}

void TButton::KeyDown(WORD& Key, TShiftState Shift)
{
    // The inherited handler goes first and may change Key, in which case Space no longer clicks.
    TCustomControl::KeyDown(Key, Shift);
    if (Key == VK_SPACE) {
        Key = 0;
        Click();
    }
}

void TButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft) {
        m_pressed = true;
        Invalidate();
    }
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft) {
        m_pressed = false;
        Invalidate();
    }
    TCustomControl::MouseUp(Button, Shift, X, Y);
}
