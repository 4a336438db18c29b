/*
 * Runs a form as a window: its frame and client area, showing and hiding, focus among its
 * controls, and the buttons that Enter and Esc press. A top-level form goes through the Desktop,
 * where forms register on construction; a form with a parent draws no frame and is shown like an
 * ordinary control. FormClientArea and FormCloseBox supply the layout shared by sizing, painting
 * and mouse tests. m_activeControl is the focused control, changed by SetActiveControl and cleared
 * by ControlRemoved.
 */
#include "platform/TForm.h"

#include "platform/Backend.h"
#include "platform/Exceptions.h"
#include "platform/TButton.h"
#include "platform/TCanvas.h"
#include "platform/detail/ControlAccess.h"
#include "platform/detail/Desktop.h"

#include <algorithm>

namespace {

constexpr int kDefaultFormWidthPx = 320;
constexpr int kDefaultFormHeightPx = 240;
constexpr TColor kCaptionBarColor = clActiveCaption;

bool HasFrame(TFormBorderStyle style)
{
    return style != bsNone;
}

// Every focusable control below parent, in tab order, depth first.
void CollectTabStops(const TWinControl* parent, std::vector<TWinControl*>& out)
{
    for (TWinControl* c : detail::ControlAccess::TabList(parent)) {
        // A container need not take the focus itself for its children to be reached, but a hidden
        // or disabled one shuts out everything below it.
        if (c->CanFocus())
            out.push_back(c);
        if (c->Visible() && c->Enabled())
            CollectTabStops(c, out);
    }
}

} // namespace

namespace detail {

TRect FormClientArea(const TCustomForm* form)
{
    TRect r { 0, 0, form->Width(), form->Height() };
    if (HasFrame(form->BorderStyle()) && form->Parent() == nullptr) {
        r.Left += kFormFramePx;
        r.Right -= kFormFramePx;
        r.Top += kFormFramePx + kCaptionBarPx;
        r.Bottom -= kFormFramePx;
    }
    const int bw = form->BorderWidth();
    r = { r.Left + bw, r.Top + bw, r.Right - bw, r.Bottom - bw };
    // Wide borders could cross over: a frameless form 320 wide with BorderWidth 200 has Left 200
    // and Right 120, so Right is raised to 200 for a width of 0.
    r.Right = std::max(r.Left, r.Right);
    r.Bottom = std::max(r.Top, r.Bottom);
    return r;
}

TRect FormCloseBox(const TCustomForm* form)
{
    if (!HasFrame(form->BorderStyle()) || form->Parent() != nullptr)
        return {};
    const int right = form->Width() - kFormFramePx - 2;
    const int top = kFormFramePx + (kCaptionBarPx - kCloseBoxPx) / 2;
    return { right - kCloseBoxPx, top, right, top + kCloseBoxPx };
}

} // namespace detail

TCustomForm::TCustomForm(TComponent* AOwner)
    : TCustomControl(AOwner)
{
    ChangeBounds(0, 0, kDefaultFormWidthPx, kDefaultFormHeightPx);
    // The base version is named to bypass the form's own SetVisible, which would go to the Desktop
    // before the form is registered there.
    TControl::SetVisible(false);
    SetColor(clBtnFace);
    SetParentFont(false);
    detail::Desktop::Current().AddForm(this);
}

TCustomForm::~TCustomForm()
{
    // By now any derived part is gone, so code whose OnDestroy needs it must call DoDestroy
    // earlier; the flag then keeps this call from firing it again. RemoveForm comes last, so the
    // handler still runs on a registered form.
    DoDestroy();
    detail::Desktop::Current().RemoveForm(this);
}

int TCustomForm::ShowModal()
{
    Verify(!Modal(), "ShowModal on a form that is already modal");
    return detail::Desktop::Current().RunModal(this);
}

void TCustomForm::Close()
{
    // For a modal form only the result is set; this call neither hides it nor fires OnClose.
    if (Modal()) {
        m_modalResult = mrCancel;
        return;
    }
    CloseNow();
}

bool TCustomForm::CloseNow()
{
    // Hiding is the default. OnClose gets action by reference and refuses by setting caNone, which
    // returns false with the form left as it was.
    TCloseAction action = caHide;
    if (OnClose)
        OnClose(this, action);
    if (action == caNone)
        return false;
    // A modal form is always only hidden: ShowModal's caller still reads it afterwards.
    SetVisible(false);
    return true;
}

void TCustomForm::DoDestroy()
{
    if (m_destroyFired)
        return;
    // Set before the call, so a handler that gets back here cannot fire the event twice.
    m_destroyFired = true;
    if (OnDestroy)
        OnDestroy(this);
}

void TCustomForm::SelectNext(TWinControl* current, bool forward)
{
    std::vector<TWinControl*> stops;
    CollectTabStops(this, stops);
    if (stops.empty())
        return;
    // A null current, or one that is not a tab stop, leads to the first stop or, going back, to
    // the last.
    auto it = std::find(stops.begin(), stops.end(), current);
    size_t next = 0;
    if (it == stops.end())
        next = forward ? 0 : stops.size() - 1;
    else {
        const size_t i = static_cast<size_t>(it - stops.begin());
        // Wraps at both ends: with 3 stops, index 2 goes forward to 0 and index 0 goes back to (0
        // + 3 - 1) % 3 = 2. Adding the size first keeps the unsigned value from going below zero.
        next = forward ? (i + 1) % stops.size() : (i + stops.size() - 1) % stops.size();
    }
    SetActiveControl(stops[next]);
}

void TCustomForm::BringToFront()
{
    if (Parent()) {
        TControl::BringToFront();
        return;
    }
    detail::Desktop::Current().BringToTop(this);
}

bool TCustomForm::Active() const
{
    return detail::Desktop::Current().ActiveForm() == this;
}

void TCustomForm::SetActiveControl(TWinControl* control)
{
    if (control == m_activeControl || control == this)
        return;
    // Null is let through and clears the focus; a control of another form is ignored.
    if (control && GetParentForm(control) != this)
        return;
    TWinControl* old = m_activeControl;
    if (old) {
        // OnExit may open a dialog, or move the focus itself; the move asked for here then
        // gives way only to a move made by the handler.
        detail::ControlAccess::DoExit(old);
        // This also ends the move when ControlRemoved has cleared m_activeControl during the
        // handler, in which case old must not be touched any more.
        if (m_activeControl != old)
            return;
    }
    m_activeControl = control;
    if (old)
        old->Invalidate();
    if (control)
        detail::ControlAccess::DoEnter(control);
}

TRect TCustomForm::ClientRect() const
{
    const TRect area = detail::FormClientArea(this);
    return { 0, 0, area.Width(), area.Height() };
}

std::vector<TRect> TCustomForm::LastPaintedRects() const
{
    return detail::Desktop::Current().LastPainted(this);
}

void TCustomForm::SetBorderStyle(TFormBorderStyle value)
{
    if (value == m_borderStyle)
        return;
    // Read before the style changes, because the client size is worked out from it.
    const int clientW = ClientWidth();
    const int clientH = ClientHeight();
    m_borderStyle = value;
    // The client area keeps its size, as a form's designed client size does.
    SetClientWidth(clientW);
    SetClientHeight(clientH);
    Realign();
    Invalidate();
}

void TCustomForm::SetPosition(TPosition value)
{
    m_position = value;
    // A hidden form is left alone; SetVisible places it when it is shown.
    if (Visible())
        PlaceOnScreen();
}

void TCustomForm::SetWindowState(TWindowState value)
{
    if (value == m_windowState)
        return;
    // Saved while the bounds are still the unmaximized ones, to be restored on leaving that state.
    if (value == wsMaximized)
        m_normalBounds = BoundsRect();
    m_windowState = value;
    const int oldW = Width();
    const int oldH = Height();
    if (value == wsMaximized) {
        const TSize screen = Backend::Current().ScreenSize();
        ChangeBounds(0, 0, screen.cx, screen.cy);
    } else if (!m_normalBounds.IsEmpty())
        ChangeBounds(m_normalBounds.Left, m_normalBounds.Top, m_normalBounds.Width(),
            m_normalBounds.Height());
    // A change of state resizes the window even when the size stays.
    if (oldW == Width() && oldH == Height() && OnResize)
        OnResize(this);
}

void TCustomForm::SetAutoSize(bool value)
{
    m_autoSize = value;
    if (value)
        FitToChildren();
}

void TCustomForm::SetBorderWidth(int value)
{
    if (value == m_borderWidth)
        return;
    m_borderWidth = std::max(0, value);
    // Children are realigned first, as FitToChildren measures their bounds.
    Realign();
    if (m_autoSize)
        FitToChildren();
    Invalidate();
}

void TCustomForm::SetVisible(bool value)
{
    if (value == Visible())
        return;
    if (Parent()) {
        TControl::SetVisible(value);
        return;
    }
    detail::Desktop& desktop = detail::Desktop::Current();
    if (value) {
        PlaceOnScreen();
        TControl::SetVisible(true);
        desktop.BringToTop(this);
        desktop.Invalidate(this, { 0, 0, Width(), Height() });
        if (OnShow)
            OnShow(this);
        // Visible() is asked again after the handlers, because one of them may have hidden the
        // form. A control that is already active, say from an earlier showing, keeps the focus.
        if (!m_activeControl && Visible())
            SelectNext(nullptr, true);
        if (OnActivate && Visible())
            OnActivate(this);
    } else {
        TControl::SetVisible(false);
        desktop.Invalidate(this, { 0, 0, Width(), Height() });
        if (OnHide)
            OnHide(this);
    }
}

void TCustomForm::Paint()
{
    TCanvas* canvas = Canvas();
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(Color());
    canvas->FillRect({ 0, 0, Width(), Height() });
    if (!HasFrame(m_borderStyle) || Parent())
        return;
    // Classic raised frame.
    canvas->Brush()->SetColor(clBtnFace);
    canvas->FrameRect({ 0, 0, Width(), Height() });
    // The highlight goes round all four sides and the shadow then overpaints its right and bottom,
    // so the raised look depends on this order.
    canvas->Brush()->SetColor(clBtnHighlight);
    canvas->FrameRect({ 1, 1, Width() - 1, Height() - 1 });
    canvas->Brush()->SetColor(clBtnShadow);
    canvas->FillRect({ 1, Height() - 2, Width() - 1, Height() - 1 });
    canvas->FillRect({ Width() - 2, 1, Width() - 1, Height() - 1 });
    canvas->Brush()->SetColor(cl3DDkShadow);
    canvas->FillRect({ 0, Height() - 1, Width(), Height() });
    canvas->FillRect({ Width() - 1, 0, Width(), Height() });
    // The caption bar with the title and the close box.
    const TRect bar { detail::kFormFramePx, detail::kFormFramePx, Width() - detail::kFormFramePx,
        detail::kFormFramePx + detail::kCaptionBarPx };
    canvas->Brush()->SetColor(kCaptionBarColor);
    canvas->FillRect(bar);
    canvas->Font()->SetName("MS Sans Serif");
    canvas->Font()->SetSize(8);
    canvas->Font()->SetStyle({ fsBold });
    canvas->Font()->SetColor(clCaptionText);
    // A clear brush lets the bar show behind the title; the box fill below needs a solid one
    // again.
    canvas->Brush()->SetStyle(bsClear);
    const int textY = bar.Top + (bar.Height() - canvas->TextHeight(Caption())) / 2;
    canvas->TextRect(bar, bar.Left + 3, textY, Caption());
    const TRect box = detail::FormCloseBox(this);
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(clBtnFace);
    canvas->FillRect(box);
    canvas->Brush()->SetColor(clBtnHighlight);
    canvas->FillRect({ box.Left, box.Top, box.Right - 1, box.Top + 1 });
    canvas->FillRect({ box.Left, box.Top, box.Left + 1, box.Bottom - 1 });
    canvas->Brush()->SetColor(cl3DDkShadow);
    canvas->FillRect({ box.Left, box.Bottom - 1, box.Right, box.Bottom });
    canvas->FillRect({ box.Right - 1, box.Top, box.Right, box.Bottom });
    // The cross.
    canvas->Pen()->SetColor(clBtnText);
    canvas->Pen()->SetWidth(1);
    canvas->Pen()->SetStyle(psSolid);
    // The second pass shifts both strokes one pixel right, making them two pixels thick.
    for (int d = 0; d < 2; ++d) {
        canvas->MoveTo(box.Left + 4 + d, box.Top + 3);
        canvas->LineTo(box.Right - 4 + d, box.Bottom - 4);
        canvas->MoveTo(box.Right - 5 + d, box.Top + 3);
        canvas->LineTo(box.Left + 3 + d, box.Bottom - 4);
    }
}

void TCustomForm::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft && InCloseBox(X, Y))
        m_closeBoxPressed = true;
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TCustomForm::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // Closing needs both the press and the release inside the box. The flag is read before it is
    // cleared, and a release of any button disarms it.
    const bool close = m_closeBoxPressed && Button == mbLeft && InCloseBox(X, Y);
    m_closeBoxPressed = false;
    TCustomControl::MouseUp(Button, Shift, X, Y);
    if (close)
        Close();
}

void TCustomForm::Resized()
{
    TCustomControl::Resized();
    // The whole window is repainted, since the frame and the close box are placed from its size.
    detail::Desktop::Current().Invalidate(this, { 0, 0, Width(), Height() });
}

bool TCustomForm::DialogKey(WORD key)
{
    if (key != VK_RETURN && key != VK_ESCAPE)
        return false;
    TButton* button = nullptr;
    // For Enter, a focused button goes before the default one; Esc looks only for the Cancel
    // button.
    if (key == VK_RETURN)
        button = dynamic_cast<TButton*>(m_activeControl);
    if (!button)
        button = FindButton(key == VK_RETURN);
    if (!button || !button->Showing() || !button->Enabled())
        return false;
    button->Click();
    return true;
}

TButton* TCustomForm::FindButton(bool defaultButton) const
{
    // A stack replaces recursion: buttons directly in a container are tested before those nested
    // deeper in it. A hidden or disabled match is still returned, and DialogKey turns it down.
    std::vector<const TWinControl*> pending { this };
    while (!pending.empty()) {
        const TWinControl* w = pending.back();
        pending.pop_back();
        for (TControl* c : detail::ControlAccess::Windowed(w)) {
            if (auto* b = dynamic_cast<TButton*>(c)) {
                if (defaultButton ? b->Default() : b->Cancel())
                    return b;
            } else if (auto* child = dynamic_cast<TWinControl*>(c))
                pending.push_back(child);
        }
    }
    return nullptr;
}

void TCustomForm::PlaceOnScreen()
{
    if (Parent() || m_windowState == wsMaximized)
        return;
    // All four centring values centre on the screen: 320 x 240 on 1024 x 768 goes to 352, 264.
    // Other values leave the bounds alone.
    if (m_position == poScreenCenter || m_position == poDesktopCenter
        || m_position == poMainFormCenter || m_position == poOwnerFormCenter) {
        const TSize screen = Backend::Current().ScreenSize();
        ChangeBounds((screen.cx - Width()) / 2, (screen.cy - Height()) / 2, Width(), Height());
    }
}

void TCustomForm::FitToChildren()
{
    if (!m_autoSize)
        return;
    int right = 0;
    int bottom = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        const TControl* c = Controls(i);
        // An alClient child follows the form's size, so counting it would keep the form from
        // shrinking.
        if (!c->Visible() || c->Align() == alClient)
            continue;
        right = std::max(right, c->Left() + c->Width());
        bottom = std::max(bottom, c->Top() + c->Height());
    }
    const TRect area = detail::FormClientArea(this);
    // Children are measured in client coordinates, so frame and border are added back: right edges
    // at 110 and 130 give a client width of 130. With no child counted, only frame and border
    // remain.
    const int frameW = Width() - area.Width();
    const int frameH = Height() - area.Height();
    ChangeBounds(Left(), Top(), right + frameW, bottom + frameH);
}

bool TCustomForm::InCloseBox(int X, int Y) const
{
    // Mouse events come in client coordinates; the close box lies above the client area.
    const TRect client = detail::FormClientArea(this);
    return detail::FormCloseBox(this).Contains({ X + client.Left, Y + client.Top });
}

void TCustomForm::ControlRemoved(TControl* control)
{
    if (!m_activeControl)
        return;
    // Checks the parents too, so removing a panel that holds the focused control also clears the
    // focus. DoExit is not called here.
    for (const TControl* c = m_activeControl; c; c = c->Parent())
        if (c == control) {
            m_activeControl = nullptr;
            return;
        }
}

TForm::TForm(TComponent* AOwner)
    : TCustomForm(AOwner)
{
}
