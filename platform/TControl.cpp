/*
 * Holds the state shared by visible elements and turns each change into repainting, hooks and
 * events. Setters typically store the value first, then call a virtual hook whose default
 * invalidates the control. Geometry goes through SetBounds, which applies client alignment, into
 * ChangeBounds, which stores it and reports resizing. Colour, font and hint display can follow the
 * parent: FollowParent pulls them in on reparenting, and windowed controls call ParentLooksChanged
 * when their own change.
 */
#include "platform/TControl.h"

#include "platform/Exceptions.h"
#include "platform/TCanvas.h"
#include "platform/TFont.h"
#include "platform/TForm.h"
#include "platform/detail/ControlAccess.h"
#include "platform/detail/Desktop.h"

#include <algorithm>

TControl::TControl(TComponent* AOwner)
    : TComponent(AOwner)
    , m_font(std::make_unique<TFont>())
{
    // Edits made directly through the Font() pointer reach the control by this callback.
    m_font->OnChange = [this] { OwnFontChanged(); };
}

TControl::~TControl()
{
    // Runs while the parent link is still in place; the control leaves its parent afterwards.
    detail::Desktop::Current().ControlDestroyed(this);
    if (m_parent)
        m_parent->RemoveControl(this);
}

void TControl::BringToFront()
{
    if (!m_parent)
        return;
    auto& layer = m_parent->LayerOf(this);
    std::erase(layer, this);
    // The end of a layer is its top and the beginning its bottom, so SendToBack inserts at the
    // front instead.
    layer.push_back(this);
    Invalidate();
}

void TControl::SendToBack()
{
    if (!m_parent)
        return;
    auto& layer = m_parent->LayerOf(this);
    std::erase(layer, this);
    layer.insert(layer.begin(), this);
    Invalidate();
}

void TControl::Invalidate()
{
    detail::Desktop::Current().InvalidateControl(this);
}

void TControl::Repaint()
{
    Invalidate();
    Update();
}

void TControl::Update()
{
    TCustomForm* form = GetParentForm(this);
    // Renders the whole form, not just this control. When the form is not showing, nothing is
    // drawn.
    if (form && form->Showing())
        detail::Desktop::Current().Render(form);
}

void TControl::Click()
{
    if (OnClick)
        OnClick(this);
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    // The arguments are ignored here, so SetLeft or SetWidth cannot move a client-aligned control.
    // SetAlign and SetParent pass the current bounds merely to trigger this branch.
    if (m_align == alClient && m_parent) {
        // The parent decides the bounds of a client-aligned control.
        const TRect r = m_parent->AlignRect();
        ALeft = r.Left;
        ATop = r.Top;
        AWidth = r.Width();
        AHeight = r.Height();
    }
    ChangeBounds(ALeft, ATop, AWidth, AHeight);
}

void TControl::ChangeBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    // Negative sizes become 0 before the comparison, so asking for -5 on a control of width 0
    // changes nothing.
    AWidth = std::max(0, AWidth);
    AHeight = std::max(0, AHeight);
    if (ALeft == m_left && ATop == m_top && AWidth == m_width && AHeight == m_height)
        return;
    const bool resized = AWidth != m_width || AHeight != m_height;
    // Must precede the assignments, because invalidation works from the control's current bounds.
    Invalidate(); // The old area.
    m_left = ALeft;
    m_top = ATop;
    m_width = AWidth;
    m_height = AHeight;
    Invalidate();
    if (resized) {
        // All four bounds are stored by now, so the hook and then the handler see the final
        // geometry. A mere move calls neither.
        Resized();
        if (OnResize)
            OnResize(this);
    }
    // Moves count as well as resizes, since either can change the extent of the form's children.
    if (auto* form = dynamic_cast<TCustomForm*>(m_parent); form && form->AutoSize())
        detail::ControlAccess::FitToChildren(form);
}

TPoint TControl::ScreenToClient(const TPoint& point) const
{
    const TPoint origin = ClientToScreen({ 0, 0 });
    // Inverts ClientToScreen by subtracting the client origin: with the origin at (110, 60),
    // screen point (150, 80) becomes (40, 20).
    return { point.X - origin.X, point.Y - origin.Y };
}

TPoint TControl::ClientToScreen(const TPoint& point) const
{
    TPoint origin = detail::Desktop::ClientOriginInForm(this);
    // Without a form, the result is relative to the topmost control's side of the chain and no
    // screen offset is added.
    if (const TCustomForm* form = GetParentForm(this)) {
        origin.X += form->Left();
        origin.Y += form->Top();
    }
    return { point.X + origin.X, point.Y + origin.Y };
}

bool TControl::Showing() const
{
    const TControl* c = this;
    for (; c; c = c->m_parent) {
        if (!c->m_visible)
            return false;
        // The chain must end in a form: a visible control without a parent is not showing.
        if (!c->m_parent)
            return dynamic_cast<const TCustomForm*>(c) != nullptr;
    }
    return false;
}

TRect TControl::ClientRect() const
{
    return { 0, 0, m_width, m_height };
}

void TControl::SetClientWidth(int value)
{
    // Adds the border width to the request. With width 100 and client width 96, asking for 200
    // sets 200 + 100 - 96 = 204.
    SetWidth(value + m_width - ClientWidth());
}

void TControl::SetClientHeight(int value)
{
    SetHeight(value + m_height - ClientHeight());
}

void TControl::SetParent(TWinControl* AParent)
{
    if (AParent == m_parent)
        return;
    Verify(AParent != this, "a control cannot be its own parent");
    // Only windowed controls can hold others, so only they could form a cycle. Both checks come
    // before detaching, so a failed one leaves the old parent in place.
    if (auto* winSelf = dynamic_cast<TWinControl*>(this))
        Verify(!AParent || !winSelf->ContainsControl(AParent), "a control cannot hold its parent");
    if (m_parent)
        m_parent->RemoveControl(this);
    if (AParent)
        AParent->InsertControl(this);
    // Inherited looks and client alignment need the new parent, so they follow the insertion. With
    // a null parent the control keeps the looks it had.
    FollowParent();
    if (m_align == alClient)
        SetBounds(m_left, m_top, m_width, m_height);
    Invalidate();
    ParentChanged();
}

void TControl::SetVisible(bool value)
{
    if (value == m_visible)
        return;
    // Invalidation happens while the control is visible: before the flag is cleared on hiding,
    // after it is set on showing.
    if (!value)
        Invalidate();
    m_visible = value;
    if (value)
        Invalidate();
    if (auto* form = dynamic_cast<TCustomForm*>(m_parent); form && form->AutoSize())
        detail::ControlAccess::FitToChildren(form);
}

void TControl::SetEnabled(bool value)
{
    if (value == m_enabled)
        return;
    m_enabled = value;
    EnabledChanged();
}

void TControl::SetCaption(const AnsiString& value)
{
    if (value == m_caption)
        return;
    m_caption = value;
    TextChanged();
}

void TControl::SetColor(TColor value)
{
    // Cleared before the comparison, so setting the colour it already has still detaches the
    // control from its parent's colour.
    m_parentColor = false;
    if (value == m_color)
        return;
    m_color = value;
    ColorChanged();
}

void TControl::SetParentColor(bool value)
{
    m_parentColor = value;
    // Turning the flag off keeps the current colour; turning it on copies the parent's at once.
    if (value && m_parent && m_parent->m_color != m_color) {
        m_color = m_parent->m_color;
        ColorChanged();
    }
}

void TControl::SetFont(const TFont* value)
{
    if (value)
        m_font->Assign(*value);
}

void TControl::SetParentFont(bool value)
{
    m_parentFont = value;
    if (value && m_parent)
        AssignFontQuietly(*m_parent->Font());
}

void TControl::SetShowHint(bool value)
{
    m_showHint = value;
    m_parentShowHint = false;
    if (auto* w = dynamic_cast<TWinControl*>(this))
        w->ParentLooksChanged();
}

void TControl::SetParentShowHint(bool value)
{
    m_parentShowHint = value;
    if (value && m_parent)
        m_showHint = m_parent->m_showHint;
    if (auto* w = dynamic_cast<TWinControl*>(this))
        w->ParentLooksChanged();
}

void TControl::SetAlign(TAlign value)
{
    if (value == m_align)
        return;
    m_align = value;
    if (m_align == alClient)
        SetBounds(m_left, m_top, m_width, m_height);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (OnMouseDown)
        OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (OnMouseUp)
        OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y)
{
    if (OnMouseMove)
        OnMouseMove(this, Shift, X, Y);
}

bool TControl::HitTest(int X, int Y) const
{
    // The right and bottom edges are excluded: a width of 10 accepts X from 0 to 9, and an empty
    // control is never hit.
    return X >= 0 && Y >= 0 && X < m_width && Y < m_height;
}

void TControl::FontChanged()
{
    Invalidate();
}

void TControl::TextChanged()
{
    Invalidate();
}

void TControl::ColorChanged()
{
    Invalidate();
    if (auto* w = dynamic_cast<TWinControl*>(this))
        w->ParentLooksChanged();
}

void TControl::EnabledChanged()
{
    Invalidate();
}

TCanvas* TControl::Canvas()
{
    // Created on first use, so a control that never draws has no canvas.
    if (!m_canvas)
        m_canvas = std::make_unique<TCanvas>();
    return m_canvas.get();
}

void TControl::FollowParent()
{
    if (!m_parent)
        return;
    if (m_parentColor && m_parent->m_color != m_color) {
        m_color = m_parent->m_color;
        ColorChanged();
    }
    if (m_parentFont)
        AssignFontQuietly(*m_parent->Font());
    if (m_parentShowHint)
        m_showHint = m_parent->m_showHint;
}

void TControl::AssignFontQuietly(const TFont& source)
{
    // Assigning the font can trigger OwnFontChanged, which would otherwise turn ParentFont off.
    // Restoring the earlier value instead of false keeps nested calls quiet.
    const bool wasQuiet = m_fontQuiet;
    m_fontQuiet = true;
    m_font->Assign(source);
    m_fontQuiet = wasQuiet;
}

void TControl::OwnFontChanged()
{
    // Only a change from outside breaks the link to the parent's font; the repaint and the
    // ParentLooksChanged call happen in both cases.
    if (!m_fontQuiet)
        m_parentFont = false;
    FontChanged();
    if (auto* w = dynamic_cast<TWinControl*>(this))
        w->ParentLooksChanged();
}

TCustomForm* GetParentForm(const TControl* control)
{
    const TControl* top = control;
    while (top && top->Parent())
        top = top->Parent();
    // A null control, or a topmost control that is no form, yields null.
    return dynamic_cast<TCustomForm*>(const_cast<TControl*>(top));
}
