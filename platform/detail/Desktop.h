#pragma once

#include "platform/Keys.h"
#include "platform/Types.h"
#include "platform/UiTypes.h"

#include <memory>
#include <unordered_map>
#include <vector>

class Surface;
class TComboBox;
class TControl;
class TCustomForm;
class TWinControl;

namespace detail {

// The frame of a form with a border, and the caption bar below its top edge.
constexpr int kFormFramePx = 3;
constexpr int kCaptionBarPx = 18;
constexpr int kCloseBoxPx = 14; // Square, at the right end of the caption bar.

// The client area of a form in its window coordinates.
TRect FormClientArea(const TCustomForm* form);
// The close box of a form's caption bar in its window coordinates (empty without a bar).
TRect FormCloseBox(const TCustomForm* form);

// The screen the forms stand on: their stacking, the modal loops, the pointer (position, capture)
// and the routing of keys and pointer input, and the painting of each form into its own backing
// surface, where only the invalidated rectangles are drawn again.
class Desktop {
public:
    static Desktop& Current();

    // Forms.
    void AddForm(TCustomForm* form);
    void RemoveForm(TCustomForm* form);
    void BringToTop(TCustomForm* form);
    const std::vector<TCustomForm*>& Forms() const { return m_forms; } // Bottom to top.
    TCustomForm* TopModal() const { return m_modal.empty() ? nullptr : m_modal.back(); }
    // The form that gets the keys: the topmost modal one, else the topmost visible one.
    TCustomForm* ActiveForm() const;
    // Runs the modal loop of a shown form until it closes; returns its ModalResult.
    int RunModal(TCustomForm* form);
    // One turn of the loop: due timers, then the backend's input (waiting at most waitMs).
    void Turn(long long waitMs);

    // A control goes away: nothing may point at it any more.
    void ControlDestroyed(TControl* control);

    // Input in screen coordinates.
    void KeyDown(WORD key, TShiftState shift);
    void KeyUp(WORD key, TShiftState shift);
    void KeyPress(char key);
    void MouseMove(TPoint screen, TShiftState shift);
    void MouseDown(TMouseButton button, TPoint screen, TShiftState shift);
    void MouseUp(TMouseButton button, TPoint screen, TShiftState shift);
    TPoint CursorPos() const { return m_cursorPos; }
    void SetCursorPos(TPoint p) { m_cursorPos = p; }
    TCursor ScreenCursor() const { return m_screenCursor; }
    void SetScreenCursor(TCursor c) { m_screenCursor = c; }
    TControl* Capture() const { return m_capture; }
    // The combo box whose list is open (one at a time), or null.
    TComboBox* DroppedCombo() const { return m_dropped; }
    void SetDroppedCombo(TComboBox* combo);
    // Repaints the open list's area, which lies outside its combo box.
    void InvalidateDropDown();

    // Painting. Rectangles are in the form's window coordinates.
    void Invalidate(TCustomForm* form, const TRect& rect);
    void InvalidateControl(TControl* control);
    // Brings the form's backing surface up to date and returns it.
    Surface& Render(TCustomForm* form);
    // The rectangles the last Render of the form drew again; none when nothing had changed.
    std::vector<TRect> LastPainted(const TCustomForm* form) const;
    // Composes every visible form, bottom to top, into a surface of the screen's size.
    void ComposeScreen(Surface& screen);
    // Anything drawn since the last compose.
    bool ScreenDirty() const { return m_screenDirty; }
    // The rectangles of the screen that changed in the composes since the last call (the whole
    // screen after forms moved, came, went or changed their order), for a window that shows
    // only what changed.
    std::vector<TRect> TakeScreenChanges();
    bool ScreenChangesPending() const { return m_screenAll || !m_screenRects.empty(); }
    // The screen got a new size: the maximised forms take it, centred forms are centred again.
    void ScreenResized(TSize size);

    // Where a control's client area starts in its form's window coordinates.
    static TPoint ClientOriginInForm(const TControl* control);
    // The client-area offset inside a control's own bounds (non-zero for framed forms).
    static TPoint ClientOffset(const TControl* control);
    // The topmost showing control under a point of a form (window coordinates), or the form.
    static TControl* HitTest(TCustomForm* form, TPoint formPoint);

private:
    struct FormCache {
        std::unique_ptr<Surface> surface;
        std::vector<TRect> dirty;
        std::vector<TRect> painted; // By the last Render.
        bool all { true };
    };

    TCustomForm* FormAt(TPoint screen) const;
    bool AcceptsInput(const TCustomForm* form) const;
    enum class Tree { Root, Child }; // The root is drawn even while hidden.
    void PaintTree(TControl* control, Surface& target, TPoint origin, const TRect& clip, Tree tree);

    friend class WatchedControl;

    std::vector<TCustomForm*> m_forms;
    std::vector<TCustomForm*> m_modal;
    std::unordered_map<const TCustomForm*, FormCache> m_cache;
    TPoint m_cursorPos;
    TControl* m_capture { nullptr };
    TMouseButton m_captureButton { mbLeft };
    TComboBox* m_dropped { nullptr };
    std::vector<TControl**> m_watches;
    TCursor m_screenCursor { crDefault };
    bool m_screenDirty { true };
    // What changed on the screen since TakeScreenChanges, in screen coordinates.
    std::vector<TRect> m_screenRects;
    bool m_screenAll { true };
    std::vector<std::pair<const TCustomForm*, TRect>> m_composed; // The forms last composed.
    TSize m_composedSize;
};

// A pointer to a control that turns null when the control is destroyed: dispatch code holds its
// targets in these, since any handler may delete them.
class WatchedControl {
public:
    explicit WatchedControl(TControl* control);
    ~WatchedControl();
    WatchedControl(const WatchedControl&) = delete;
    WatchedControl& operator=(const WatchedControl&) = delete;

    TControl* Get() const { return m_control; }
    explicit operator bool() const { return m_control != nullptr; }

private:
    TControl* m_control;
};

// Reports an exception that escaped an event handler, then goes on.
void ReportHandlerException();

} // namespace detail
