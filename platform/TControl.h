#pragma once

#include "platform/Keys.h"
#include "platform/TColor.h"
#include "platform/TComponent.h"
#include "platform/Types.h"

#include <functional>
#include <memory>

class TCanvas;
class TCustomForm;
class TFont;
class TWinControl;
namespace detail {
class ControlAccess;
}

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent
    = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;

// A visible element: bounds in its parent's client coordinates, a parent that draws it and routes
// its input, and the looks it may take from that parent (ParentColor, ParentFont, ParentShowHint:
// each follows the parent until the control's own value is set). Graphic controls paint on their
// parent; windowed ones (TWinControl) above every graphic sibling.
class TControl : public TComponent {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override; // Leaves its parent first.

    AnsiString ClassName() const override { return "TControl"; }

    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Topmost, resp. bottommost, among the siblings of its own layer (graphic or windowed).
    void BringToFront();
    void SendToBack();
    // Marks the control's area for repainting; nothing is drawn before the next frame.
    void Invalidate();
    // Draws the control's area now (on a visible form).
    void Repaint();
    void Refresh() { Repaint(); }
    void Update();
    // Fires OnClick, whatever the control's visibility or enabled state: code uses it to report.
    virtual void Click();
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);

    TPoint ScreenToClient(const TPoint& point) const;
    TPoint ClientToScreen(const TPoint& point) const;
    // Visible, and so is every parent up to a shown form.
    bool Showing() const;
    virtual bool IsWindowed() const { return false; }

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void SetLeft(int value) { SetBounds(value, m_top, m_width, m_height); }
    void SetTop(int value) { SetBounds(m_left, value, m_width, m_height); }
    void SetWidth(int value) { SetBounds(m_left, m_top, value, m_height); }
    void SetHeight(int value) { SetBounds(m_left, m_top, m_width, value); }
    TRect BoundsRect() const { return Bounds(m_left, m_top, m_width, m_height); }
    void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
    // The area children and contents use, in the control's own coordinates (borders excluded).
    virtual TRect ClientRect() const;
    int ClientWidth() const { return ClientRect().Width(); }
    int ClientHeight() const { return ClientRect().Height(); }
    // Resizes the control so that its client area gets the given size.
    void SetClientWidth(int value);
    void SetClientHeight(int value);

    TWinControl* Parent() const { return m_parent; }
    // Where the control is drawn and who routes its input; ownership does not change.
    virtual void SetParent(TWinControl* AParent);

    bool Visible() const { return m_visible; }
    virtual void SetVisible(bool value);
    bool Enabled() const { return m_enabled; }
    virtual void SetEnabled(bool value);

    const AnsiString& Caption() const { return m_caption; }
    void SetCaption(const AnsiString& value);

    TColor Color() const { return m_color; }
    void SetColor(TColor value); // Turns ParentColor off.
    bool ParentColor() const { return m_parentColor; }
    void SetParentColor(bool value);

    // The control's own font object. Changing it through the pointer turns ParentFont off and
    // keeps the attributes it had inherited.
    TFont* Font() const { return m_font.get(); }
    void SetFont(const TFont* value); // Copies the attributes.
    bool ParentFont() const { return m_parentFont; }
    void SetParentFont(bool value);

    TCursor Cursor() const { return m_cursor; }
    void SetCursor(TCursor value) { m_cursor = value; }
    const AnsiString& Hint() const { return m_hint; }
    void SetHint(const AnsiString& value) { m_hint = value; }
    bool ShowHint() const { return m_showHint; }
    void SetShowHint(bool value); // Turns ParentShowHint off.
    bool ParentShowHint() const { return m_parentShowHint; }
    void SetParentShowHint(bool value);

    // alClient keeps the control on its parent's whole client area; the other values only store.
    TAlign Align() const { return m_align; }
    void SetAlign(TAlign value);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnResize;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;

protected:
    // Pointer input, in client coordinates; the defaults fire the events.
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    // A press and a release over the control with the left button; the default calls Click().
    virtual void MouseClick() { Click(); }
    // Draws the control's face on Canvas(), in its own coordinates, clipped to its bounds.
    virtual void Paint() { }
    // Whether a point (client coordinates) belongs to the control for hit testing.
    virtual bool HitTest(int X, int Y) const;

    // Hooks run after a change; the defaults repaint.
    virtual void FontChanged();
    virtual void TextChanged();
    virtual void ColorChanged();
    virtual void EnabledChanged();
    virtual void Resized() { }
    virtual void ParentChanged() { }

    // The canvas Paint() draws on; it keeps its own Font between paints.
    TCanvas* Canvas();
    // The parent's value a Parent... property follows: none when there is no parent.
    void FollowParent();
    // Copies the font without turning ParentFont off (for a font taken from elsewhere).
    void AssignFontQuietly(const TFont& source);
    // Resizes without the alignment rules (used by auto-sizing).
    void ChangeBounds(int ALeft, int ATop, int AWidth, int AHeight);

private:
    friend class TWinControl;
    friend class detail::ControlAccess;

    void OwnFontChanged();

    TWinControl* m_parent { nullptr };
    int m_left { 0 };
    int m_top { 0 };
    int m_width { 0 };
    int m_height { 0 };
    bool m_visible { true };
    bool m_enabled { true };
    AnsiString m_caption;
    TColor m_color { clBtnFace };
    bool m_parentColor { true };
    std::unique_ptr<TFont> m_font;
    bool m_parentFont { true };
    bool m_fontQuiet { false }; // Set while the layer itself writes the font.
    TCursor m_cursor { crDefault };
    AnsiString m_hint;
    bool m_showHint { false };
    bool m_parentShowHint { true };
    TAlign m_align { alNone };
    std::unique_ptr<TCanvas> m_canvas;
};

// The form a control lies on (itself for a form), or null when it is on none.
TCustomForm* GetParentForm(const TControl* control);
