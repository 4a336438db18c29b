#include "platform/detail/Desktop.h"

#include "platform/Backend.h"
#include "platform/Exceptions.h"
#include "platform/Surface.h"
#include "platform/TApplication.h"
#include "platform/TCanvas.h"
#include "platform/TComboBox.h"
#include "platform/TTimer.h"
#include "platform/detail/ControlAccess.h"

#include <algorithm>

namespace detail {

namespace {

    constexpr TColor kDesktopColor = clTeal; // The classic desktop behind the forms.
    constexpr size_t kMaxDirtyRects = 32; // Past this, the whole form is repainted.
    // The longest wait a modal loop asks for before it checks its form again.
    constexpr long long kMaxIdleWaitMs = 50;

    TPoint Add(TPoint a, TPoint b)
    {
        return { a.X + b.X, a.Y + b.Y };
    }

    // A control inside a disabled parent counts as disabled too, whatever its own flag says. Null
    // gives true, so callers test for it first.
    bool EnabledChain(const TControl* c)
    {
        for (; c; c = c->Parent())
            if (!c->Enabled())
                return false;
        return true;
    }

    TRect Union(const TRect& a, const TRect& b)
    {
        return { std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom) };
    }

    bool Overlap(const TRect& a, const TRect& b)
    {
        // Rectangles that only touch do not overlap: 0 to 10 and 10 to 20 share no pixel.
        return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
    }

    TShiftState WithButton(TShiftState shift, TMouseButton button)
    {
        // Any button other than left and right counts as the middle one.
        return shift << (button == mbLeft ? ssLeft : button == mbRight ? ssRight : ssMiddle);
    }

    // Adds r to a set of dirty rectangles, merged with one it overlaps; too many make all dirty.
    void AddRect(std::vector<TRect>& rects, const TRect& r, bool& all)
    {
        for (TRect& d : rects)
            if (Overlap(d, r)) {
                d = Union(d, r);
                return;
            }
        rects.push_back(r);
        if (rects.size() > kMaxDirtyRects) {
            all = true;
            rects.clear();
        }
    }

} // namespace

WatchedControl::WatchedControl(TControl* control)
    : m_control(control)
{
    // The address of the member itself is listed, so that the desktop can clear it; the object
    // must therefore stay where it was built until its destructor delists it.
    Desktop::Current().m_watches.push_back(&m_control);
}

WatchedControl::~WatchedControl()
{
    std::erase(Desktop::Current().m_watches, &m_control);
}

Desktop& Desktop::Current()
{
    static Desktop desktop;
    return desktop;
}

void Desktop::AddForm(TCustomForm* form)
{
    // A new form starts on top of the others.
    m_forms.push_back(form);
}

void Desktop::RemoveForm(TCustomForm* form)
{
    std::erase(m_forms, form);
    std::erase(m_modal, form);
    m_cache.erase(form);
    m_screenDirty = true;
    m_screenAll = true;
}

void Desktop::BringToTop(TCustomForm* form)
{
    auto it = std::find(m_forms.begin(), m_forms.end(), form);
    if (it == m_forms.end())
        return;
    m_forms.erase(it);
    m_forms.push_back(form);
    m_screenDirty = true;
    m_screenAll = true;
}

TCustomForm* Desktop::ActiveForm() const
{
    // The innermost modal form comes first, without regard to its visibility or its place in the
    // stack.
    if (!m_modal.empty())
        return m_modal.back();
    for (auto it = m_forms.rbegin(); it != m_forms.rend(); ++it)
        if ((*it)->Visible() && !(*it)->Parent())
            return *it;
    return nullptr;
}

// Shows the form and turns the event loop until it has a modal result and CloseNow() agrees to it.
// If the form is deleted meanwhile, the result is mrCancel.
int Desktop::RunModal(TCustomForm* form)
{
    Verify(form->Parent() == nullptr, "ShowModal on a form with a parent");
    WatchedControl watch(form);
    m_modal.push_back(form);
    ++ControlAccess::ModalLevel(form);
    // A result left from an earlier showing would end the loop at once.
    form->SetModalResult(mrNone);
    // Leaves the loop's state as it was, however the loop ends (an exception of a handler run
    // by the loop itself, or of OnShow, passes on to ShowModal's caller).
    struct Exit {
        Desktop& desktop;
        WatchedControl& watch;
        TCustomForm* form;
        ~Exit()
        {
            // Compares the address only, so it is correct for a deleted form too; the lines that
            // use the form itself are behind the watch.
            std::erase(desktop.m_modal, form);
            if (watch) {
                --ControlAccess::ModalLevel(form);
                if (form->Visible())
                    form->SetVisible(false);
            }
        }
    } exit { *this, watch, form };

    // Comes after the guard above is set up, so an exception from here still takes the form off
    // the modal stack.
    form->SetVisible(true);
    for (;;) {
        if (!watch)
            return mrCancel;
        if (form->ModalResult() != mrNone) {
            if (ControlAccess::CloseNow(form))
                break;
            // The close was refused: without this reset the loop would ask again on every turn.
            form->SetModalResult(mrNone);
        }
        Turn(kMaxIdleWaitMs);
    }
    // The value is read before the guard's destructor hides the form.
    return form->ModalResult();
}

void Desktop::Turn(long long waitMs)
{
    TimerService& timers = TimerService::Current();
    timers.FireDue();
    // A timer handler may just have set the result; returning here lets RunModal() see it without
    // an idle wait.
    if (TCustomForm* modal = TopModal(); modal && modal->ModalResult() != mrNone)
        return;
    const long long next = timers.NextDueInMs();
    // Waits no longer than the next timer allows: with 50 asked and a timer due in 20, it passes
    // 20; a negative value means no limit from timers.
    Backend::Current().Idle(next < 0 ? waitMs : std::min(waitMs, next));
}

void Desktop::ControlDestroyed(TControl* control)
{
    // Several watches may hold the same control, so the search goes on after the first match.
    for (TControl** watch : m_watches)
        if (*watch == control)
            *watch = nullptr;
    // Otherwise the next mouse move or release would go to the destroyed control.
    if (m_capture == control)
        m_capture = nullptr;
    if (m_dropped == control)
        m_dropped = nullptr;
}

void Desktop::SetDroppedCombo(TComboBox* combo)
{
    if (m_dropped == combo)
        return;
    InvalidateDropDown();
    m_dropped = combo;
    if (combo)
        InvalidateControl(combo);
    InvalidateDropDown();
}

void Desktop::InvalidateDropDown()
{
    if (!m_dropped)
        return;
    TCustomForm* form = GetParentForm(m_dropped);
    if (!form)
        return;
    const TRect list = ControlAccess::DropDownRect(m_dropped);
    const TPoint origin = ClientOriginInForm(m_dropped);
    Invalidate(form,
        { origin.X + list.Left, origin.Y + list.Top, origin.X + list.Right,
            origin.Y + list.Bottom });
}

void Desktop::KeyDown(WORD key, TShiftState shift)
{
    TCustomForm* active = ActiveForm();
    if (!active)
        return;
    try {
        if (m_dropped && !shift.Contains(ssAlt) && ControlAccess::ListKey(m_dropped, key))
            return;
        WatchedControl form(active);
        if (active->KeyPreview()) {
            ControlAccess::KeyDown(active, key, shift);
            if (key == 0 || !form)
                return;
        }
        TWinControl* focused = active->ActiveControl();
        if (focused && !(focused->Showing() && EnabledChain(focused)))
            focused = nullptr;
        WatchedControl target(focused);
        if (focused) {
            ControlAccess::KeyDown(focused, key, shift);
            if (key == 0 || !form)
                return;
            if (target && ControlAccess::WantsKey(focused, key))
                return;
        } else if (!active->KeyPreview()) {
            ControlAccess::KeyDown(active, key, shift);
            if (key == 0 || !form)
                return;
        }
        if (key == VK_TAB && !shift.Contains(ssCtrl) && !shift.Contains(ssAlt)) {
            active->SelectNext(target ? focused : nullptr, !shift.Contains(ssShift));
            return;
        }
        ControlAccess::DialogKey(active, key);
    } catch (...) {
        ReportHandlerException();
    }
}

void Desktop::KeyUp(WORD key, TShiftState shift)
{
    TCustomForm* active = ActiveForm();
    if (!active)
        return;
    try {
        WatchedControl form(active);
        // The same order as in KeyDown(), but without the Tab and dialog steps.
        if (active->KeyPreview()) {
            ControlAccess::KeyUp(active, key, shift);
            if (key == 0 || !form)
                return;
        }
        TWinControl* focused = active->ActiveControl();
        if (focused && focused->Showing() && EnabledChain(focused))
            ControlAccess::KeyUp(focused, key, shift);
        else if (!active->KeyPreview())
            ControlAccess::KeyUp(active, key, shift);
    } catch (...) {
        ReportHandlerException();
    }
}

void Desktop::KeyPress(char key)
{
    TCustomForm* active = ActiveForm();
    if (!active)
        return;
    try {
        WatchedControl form(active);
        if (active->KeyPreview()) {
            // The handler works on the local key, so a character it replaces is what the focused
            // control receives.
            ControlAccess::KeyPress(active, key);
            if (key == 0 || !form)
                return;
        }
        TWinControl* focused = active->ActiveControl();
        if (focused && focused->Showing() && EnabledChain(focused))
            ControlAccess::KeyPress(focused, key);
        else if (!active->KeyPreview())
            ControlAccess::KeyPress(active, key);
    } catch (...) {
        ReportHandlerException();
    }
}

void Desktop::MouseMove(TPoint screen, TShiftState shift)
{
    m_cursorPos = screen;
    try {
        if (m_dropped && !m_capture) {
            // The open list has the pointer.
            const TPoint local = m_dropped->ScreenToClient(screen);
            if (ControlAccess::DropDownRect(m_dropped).Contains(local))
                ControlAccess::PointAtList(m_dropped, local.Y);
            return;
        }
        TControl* target = m_capture;
        if (!target) {
            TCustomForm* form = FormAt(screen);
            if (!form || !AcceptsInput(form))
                return;
            target = HitTest(form, { screen.X - form->Left(), screen.Y - form->Top() });
        }
        if (!target || !EnabledChain(target))
            return;
        const TPoint local = target->ScreenToClient(screen);
        ControlAccess::MouseMove(target, shift, local.X, local.Y);
    } catch (...) {
        ReportHandlerException();
    }
}

void Desktop::MouseDown(TMouseButton button, TPoint screen, TShiftState shift)
{
    m_cursorPos = screen;
    try {
        if (m_dropped) {
            TComboBox* combo = m_dropped;
            const TPoint local = combo->ScreenToClient(screen);
            if (ControlAccess::DropDownRect(combo).Contains(local)) {
                ControlAccess::ChooseFromList(combo, local.Y);
                return;
            }
            // A click outside the list only closes it, on the box as anywhere else.
            combo->SetDroppedDown(false);
            return;
        }
        if (m_capture)
            return; // Another button is already down.
        TCustomForm* form = FormAt(screen);
        if (!form || !AcceptsInput(form))
            return;
        if (m_modal.empty())
            BringToTop(form);
        WatchedControl target(HitTest(form, { screen.X - form->Left(), screen.Y - form->Top() }));
        if (!target || !EnabledChain(target.Get()))
            return;
        if (auto* w = dynamic_cast<TWinControl*>(target.Get()); w && w != form && w->CanFocus())
            w->SetFocus(); // OnExit of the control left may run a dialog meanwhile.
        if (!target)
            return;
        m_capture = target.Get();
        m_captureButton = button;
        const TPoint local = target.Get()->ScreenToClient(screen);
        ControlAccess::MouseDown(target.Get(), button, WithButton(shift, button), local.X, local.Y);
    } catch (...) {
        ReportHandlerException();
    }
}

void Desktop::MouseUp(TMouseButton button, TPoint screen, TShiftState shift)
{
    m_cursorPos = screen;
    try {
        if (!m_capture || button != m_captureButton)
            return;
        WatchedControl target(m_capture);
        // Released before the handlers run, so that a dialog opened by one of them can take new
        // clicks.
        m_capture = nullptr;
        TControl* c = target.Get();
        const TPoint local = c->ScreenToClient(screen);
        ControlAccess::MouseUp(c, button, shift, local.X, local.Y);
        // A click needs the left button released over the same control, still alive, visible and
        // enabled after its MouseUp handler. Dragging off before the release cancels it.
        if (target && button == mbLeft && EnabledChain(c) && c->Visible()
            && ControlAccess::HitTest(c, local.X, local.Y))
            ControlAccess::MouseClick(c);
    } catch (...) {
        ReportHandlerException();
    }
}

void Desktop::Invalidate(TCustomForm* form, const TRect& rect)
{
    m_screenDirty = true;
    if (!form->Parent() && !m_screenAll) {
        const TRect onScreen
            = IntersectRect({ form->Left() + rect.Left, form->Top() + rect.Top,
                                form->Left() + rect.Right, form->Top() + rect.Bottom },
                form->BoundsRect());
        if (!onScreen.IsEmpty())
            AddRect(m_screenRects, onScreen, m_screenAll);
    }
    FormCache& cache = m_cache[form];
    if (cache.all)
        return;
    const TRect r = IntersectRect(rect, { 0, 0, form->Width(), form->Height() });
    if (!r.IsEmpty())
        AddRect(cache.dirty, r, cache.all);
}

void Desktop::InvalidateControl(TControl* control)
{
    TCustomForm* form = GetParentForm(control);
    if (!form)
        return;
    // A form's Left and Top are not an offset within itself, so it is handled apart from its
    // children.
    if (control == form) {
        Invalidate(form, { 0, 0, form->Width(), form->Height() });
        return;
    }
    if (!control->Parent())
        return;
    const TPoint origin = ClientOriginInForm(control->Parent());
    Invalidate(form,
        Bounds(origin.X + control->Left(), origin.Y + control->Top(), control->Width(),
            control->Height()));
}

Surface& Desktop::Render(TCustomForm* form)
{
    FormCache& cache = m_cache[form];
    const int w = std::max(1, form->Width());
    const int h = std::max(1, form->Height());
    if (!cache.surface || cache.surface->Width() != w || cache.surface->Height() != h) {
        cache.surface = std::make_unique<Surface>(w, h);
        cache.all = true;
    }
    std::vector<TRect> rects;
    if (cache.all)
        rects.push_back({ 0, 0, w, h });
    else
        rects.swap(cache.dirty);
    cache.all = false;
    cache.dirty.clear();
    for (const TRect& r : rects) {
        PaintTree(form, *cache.surface, { 0, 0 }, r, Tree::Root);
        if (m_dropped && GetParentForm(m_dropped) == form) {
            TCanvas* canvas = ControlAccess::Canvas(m_dropped);
            canvas->SetTarget(cache.surface.get());
            canvas->SetOrigin(ClientOriginInForm(m_dropped));
            canvas->SetClip(r);
            ControlAccess::PaintDropDown(m_dropped);
            canvas->SetTarget(nullptr);
        }
    }
    cache.painted = std::move(rects);
    return *cache.surface;
}

std::vector<TRect> Desktop::LastPainted(const TCustomForm* form) const
{
    const auto it = m_cache.find(form);
    return it == m_cache.end() ? std::vector<TRect> {} : it->second.painted;
}

void Desktop::ComposeScreen(Surface& screen)
{
    // A form over the whole screen (the exercise form) leaves no bare screen to fill.
    const TRect all { 0, 0, screen.Width(), screen.Height() };
    bool covered = false;
    for (TCustomForm* form : m_forms)
        if (form->Visible() && !form->Parent() && IntersectRect(form->BoundsRect(), all) == all)
            covered = true;
    if (!covered)
        screen.Fill(kDesktopColor);
    TCanvas* canvas = screen.Canvas();
    std::vector<std::pair<const TCustomForm*, TRect>> composed;
    for (TCustomForm* form : m_forms)
        if (form->Visible() && !form->Parent()) {
            canvas->DrawSurface(form->Left(), form->Top(), Render(form));
            composed.emplace_back(form, form->BoundsRect());
        }
    // Forms that moved, came or went change more than what they invalidated.
    const TSize size { screen.Width(), screen.Height() };
    if (composed != m_composed || size.cx != m_composedSize.cx || size.cy != m_composedSize.cy) {
        m_screenAll = true;
        m_screenRects.clear();
    }
    m_composed = std::move(composed);
    m_composedSize = size;
    m_screenDirty = false;
}

std::vector<TRect> Desktop::TakeScreenChanges()
{
    std::vector<TRect> rects;
    if (m_screenAll)
        rects.push_back({ 0, 0, m_composedSize.cx, m_composedSize.cy });
    else
        rects.swap(m_screenRects);
    m_screenRects.clear();
    m_screenAll = false;
    return rects;
}

void Desktop::ScreenResized(TSize size)
{
    // A copy: a form's resize handler may make or free forms.
    const std::vector<TCustomForm*> forms = m_forms;
    for (TCustomForm* form : forms) {
        if (form->Parent() || std::find(m_forms.begin(), m_forms.end(), form) == m_forms.end())
            continue;
        if (form->WindowState() == wsMaximized)
            form->SetBounds(0, 0, size.cx, size.cy);
        else if (form->Visible())
            form->SetPosition(form->Position());
    }
    m_screenAll = true;
    m_screenDirty = true;
}

// Walks up to the form, adding each position and each parent's client offset. A button at (10, 20)
// in a panel at (5, 30), on a form whose client area starts at (4, 24), gives (19, 74).
TPoint Desktop::ClientOriginInForm(const TControl* control)
{
    TPoint p = ClientOffset(control);
    for (const TControl* c = control; c->Parent(); c = c->Parent()) {
        p = Add(p, { c->Left(), c->Top() });
        p = Add(p, ClientOffset(c->Parent()));
    }
    return p;
}

TPoint Desktop::ClientOffset(const TControl* control)
{
    // Only forms have a client area set off from their corner here; in other controls it starts at
    // 0, 0.
    if (auto* form = dynamic_cast<const TCustomForm*>(control)) {
        const TRect area = FormClientArea(form);
        return { area.Left, area.Top };
    }
    return { 0, 0 };
}

TControl* Desktop::HitTest(TCustomForm* form, TPoint formPoint)
{
    // Points on the border or caption belong to the form itself.
    if (!FormClientArea(form).Contains(formPoint))
        return form;
    TWinControl* w = form;
    TPoint p = { formPoint.X - ClientOffset(form).X, formPoint.Y - ClientOffset(form).Y };
    for (;;) {
        // Disabled controls are found as well; the callers then drop the input, so a click does
        // not fall through to what lies behind.
        TControl* c = w->ControlAtPos(p, true);
        if (!c)
            return w;
        auto* child = dynamic_cast<TWinControl*>(c);
        if (!child)
            return c;
        const TPoint offset = ClientOffset(child);
        // Moves the point into the child's client area: (50, 60) in a child at (20, 10) becomes
        // (30, 50).
        p = { p.X - child->Left() - offset.X, p.Y - child->Top() - offset.Y };
        w = child;
    }
}

TCustomForm* Desktop::FormAt(TPoint screen) const
{
    for (auto it = m_forms.rbegin(); it != m_forms.rend(); ++it) {
        TCustomForm* f = *it;
        if (f->Visible() && !f->Parent() && f->BoundsRect().Contains(screen))
            return f;
    }
    return nullptr;
}

bool Desktop::AcceptsInput(const TCustomForm* form) const
{
    if (m_modal.empty())
        return true;
    const auto modal = std::find(m_forms.begin(), m_forms.end(), m_modal.back());
    const auto it = std::find(m_forms.begin(), m_forms.end(), form);
    // The modal form and those above it take input. With A, M, B from the bottom and M modal, A is
    // shut out while B, perhaps opened from M, is not.
    return it >= modal;
}

void Desktop::PaintTree(
    TControl* control, Surface& target, TPoint origin, const TRect& clip, Tree tree)
{
    // The root is drawn even while hidden, so that a screenshot can show a form not yet shown.
    if (tree == Tree::Child && !control->Visible())
        return;
    const TRect bounds = Bounds(origin.X, origin.Y, control->Width(), control->Height());
    const TRect area = IntersectRect(bounds, clip);
    if (area.IsEmpty())
        return;
    TCanvas* canvas = ControlAccess::Canvas(control);
    canvas->SetTarget(&target);
    canvas->SetOrigin(origin);
    canvas->SetClip(area);
    try {
        ControlAccess::Paint(control);
    } catch (...) {
        canvas->SetTarget(nullptr);
        ReportHandlerException();
        return;
    }
    canvas->SetTarget(nullptr);
    auto* w = dynamic_cast<TWinControl*>(control);
    if (!w)
        return;
    const TPoint clientOrigin = Add(origin, ClientOffset(control));
    const TRect client = control->ClientRect();
    const TRect childClip = IntersectRect(
        area, Bounds(clientOrigin.X, clientOrigin.Y, client.Width(), client.Height()));
    if (childClip.IsEmpty())
        return;
    for (TControl* c : ControlAccess::Graphic(w))
        PaintTree(c, target, Add(clientOrigin, { c->Left(), c->Top() }), childClip, Tree::Child);
    for (TControl* c : ControlAccess::Windowed(w))
        PaintTree(c, target, Add(clientOrigin, { c->Left(), c->Top() }), childClip, Tree::Child);
}

void ReportHandlerException()
{
    // Called from catch blocks while the exception is still current; without an Application it is
    // dropped silently.
    if (Application)
        Application->HandleException(nullptr);
}

} // namespace detail
