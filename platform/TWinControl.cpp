/*
 * Keeps a container's children in two stacked lists plus a tab list, and answers hit, focus and
 * tab questions from them. InsertControl() and RemoveControl() change the lists together with the
 * child's parent pointer, and the destructor counts on that: its loop ends because each deleted
 * child takes itself out. The focus is not stored here but read from and set on the parent form.
 */
#include "platform/TWinControl.h"

#include "platform/Exceptions.h"
#include "platform/TCanvas.h"
#include "platform/TForm.h"
#include "platform/detail/ControlAccess.h"

#include <algorithm>

TWinControl::TWinControl(TComponent* AOwner)
    : TControl(AOwner)
{
}

TWinControl::~TWinControl()
{
    // The last first, so that a later child may still use an earlier one while it goes.
    while (ControlCount() > 0)
        delete Controls(ControlCount() - 1); // Its destructor calls RemoveControl() on us.
}

void TWinControl::SetFocus()
{
    // GetParentForm() of a form can be the form itself; the second test keeps a form from becoming
    // its own active control.
    if (TCustomForm* form = GetParentForm(this); form && form != this)
        form->SetActiveControl(this);
}

bool TWinControl::Focused() const
{
    const TCustomForm* form = GetParentForm(this);
    return form && form != this && form->ActiveControl() == this;
}

bool TWinControl::CanFocus() const
{
    return m_tabStop && Enabled() && Showing();
}

TControl* TWinControl::ControlAtPos(const TPoint& point, bool allowDisabled) const
{
    // The reverse of the painting order, so the first hit is the topmost child.
    for (auto layer : { &m_windowed, &m_graphic })
        for (auto it = layer->rbegin(); it != layer->rend(); ++it) {
            TControl* c = *it;
            if (!c->Visible() || (!allowDisabled && !c->Enabled()))
                continue;
            // The child gets the point relative to its own corner: (30, 20) on a child at (10, 5)
            // becomes (20, 15).
            if (detail::ControlAccess::HitTest(c, point.X - c->Left(), point.Y - c->Top()))
                return c;
        }
    return nullptr;
}

void TWinControl::Realign()
{
    for (auto layer : { &m_graphic, &m_windowed })
        for (TControl* c : *layer)
            if (c->Align() == alClient)
                c->SetBounds(c->Left(), c->Top(), c->Width(), c->Height());
}

TControl* TWinControl::Controls(int index) const
{
    // The check must come first, since the vectors are indexed unchecked below.
    Verify(index >= 0 && index < ControlCount(), "control index out of range");
    const auto graphic = static_cast<int>(m_graphic.size());
    // With 2 graphic and 3 windowed children, index 3 gives m_windowed[1].
    return index < graphic ? m_graphic[static_cast<size_t>(index)]
                           : m_windowed[static_cast<size_t>(index - graphic)];
}

bool TWinControl::ContainsControl(const TControl* control) const
{
    // The test looks at parents, so a control does not contain itself, and null gives false.
    for (const TControl* c = control; c; c = c->Parent())
        if (c->Parent() == this)
            return true;
    return false;
}

int TWinControl::TabOrder() const
{
    if (!Parent())
        return -1;
    const auto& list = Parent()->m_tabList;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TWinControl::SetTabOrder(int value)
{
    if (!Parent())
        return;
    auto& list = Parent()->m_tabList;
    // Taken out before clamping, so the range fits the shortened list: in A, B, C, moving A to 9
    // leaves B, C, clamps to 2 and gives B, C, A.
    std::erase(list, this);
    value = std::clamp(value, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + value, this);
}

void TWinControl::KeyDown(WORD& Key, TShiftState Shift)
{
    // Key goes on by reference, so a 0 set by the handler reaches the caller.
    if (OnKeyDown)
        OnKeyDown(this, Key, Shift);
}

void TWinControl::KeyUp(WORD& Key, TShiftState Shift)
{
    if (OnKeyUp)
        OnKeyUp(this, Key, Shift);
}

void TWinControl::KeyPress(char& Key)
{
    if (OnKeyPress)
        OnKeyPress(this, Key);
}

bool TWinControl::WantsKey(WORD) const
{
    return false;
}

void TWinControl::DoEnter()
{
    // Repaints first, so that nothing here touches the control after its handler has run.
    Invalidate();
    if (OnEnter)
        OnEnter(this);
}

void TWinControl::DoExit()
{
    Invalidate();
    if (OnExit)
        OnExit(this);
}

void TWinControl::Paint()
{
    TCanvas* canvas = Canvas();
    canvas->Brush()->SetColor(Color());
    canvas->Brush()->SetStyle(bsSolid);
    canvas->FillRect({ 0, 0, Width(), Height() });
}

std::vector<TControl*>& TWinControl::LayerOf(const TControl* control)
{
    return control->IsWindowed() ? m_windowed : m_graphic;
}

void TWinControl::InsertControl(TControl* control)
{
    // A new child goes on top of its layer and last in the tab order.
    LayerOf(control).push_back(control);
    control->m_parent = this;
    if (control->IsWindowed())
        m_tabList.push_back(static_cast<TWinControl*>(control));
    if (auto* form = dynamic_cast<TCustomForm*>(this); form && form->AutoSize())
        detail::ControlAccess::FitToChildren(form);
}

void TWinControl::RemoveControl(TControl* control)
{
    // This and the form's notice need the parent link to find the form, so both come before it is
    // cut.
    control->Invalidate();
    if (TCustomForm* form = GetParentForm(this))
        detail::ControlAccess::ControlRemoved(form, control);
    // Erases from both layers without asking LayerOf(): while a base class destructor runs,
    // IsWindowed() no longer answers for the derived type.
    std::erase(m_graphic, control);
    std::erase(m_windowed, control);
    std::erase(m_tabList, control);
    control->m_parent = nullptr;
}

void TWinControl::ParentLooksChanged()
{
    for (auto layer : { &m_graphic, &m_windowed })
        for (TControl* c : *layer)
            c->FollowParent();
}
