#pragma once

#include "platform/TCustomControl.h"

#include <vector>

class TButton;

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

// A top-level window on the screen. ShowModal() runs a loop that dispatches timers, keys and the
// pointer until ModalResult is set; Close() on a modal form only sets it, and OnClose then runs
// from the loop. Keys go to the focused control, or to the form itself when nothing has the focus.
// bsDialog and bsSingle forms draw a caption bar with a close box (closing by it gives mrCancel).
class TCustomForm : public TCustomControl {
public:
    explicit TCustomForm(TComponent* AOwner);
    ~TCustomForm() override;

    AnsiString ClassName() const override { return "TCustomForm"; }

    // Shows the form above the others and runs until ModalResult is set; returns it. What OnShow
    // throws passes on to the caller; what other handlers throw is reported and the loop goes on.
    virtual int ShowModal();
    // Modal: sets ModalResult to mrCancel, the loop then runs OnClose and hides the form.
    // Otherwise: runs OnClose at once and hides (or frees) the form as the action says.
    void Close();
    // Fires OnDestroy once. The destructor calls it; a derived form whose handler uses the
    // derived form's own members calls it first in its own destructor.
    void DoDestroy();
    // Moves the focus to the next (or previous) focusable control in tab order.
    void SelectNext(TWinControl* current, bool forward);
    void BringToFront(); // Above the other forms.

    bool Modal() const { return m_modalLevel > 0; }
    bool Active() const; // The form that gets the keys.
    TWinControl* ActiveControl() const { return m_activeControl; }
    void SetActiveControl(TWinControl* control);
    TRect ClientRect() const override;
    // The rectangles (window coordinates) that the last paint of the form drew again: the whole
    // form the first time, then only what was invalidated since; none when nothing was. Tells
    // what a change costs on screen.
    std::vector<TRect> LastPaintedRects() const;

    TFormBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TFormBorderStyle value);
    TPosition Position() const { return m_position; }
    void SetPosition(TPosition value);
    // wsMaximized sizes the form to the whole screen at once and fires OnResize.
    TWindowState WindowState() const { return m_windowState; }
    void SetWindowState(TWindowState value);
    // On: the form's client area fits its children (plus BorderWidth).
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool value);
    int BorderWidth() const { return m_borderWidth; }
    void SetBorderWidth(int value);
    TModalResult ModalResult() const { return m_modalResult; }
    void SetModalResult(TModalResult value) { m_modalResult = value; }
    // On: the form sees every key before the focused control.
    bool KeyPreview() const { return m_keyPreview; }
    void SetKeyPreview(bool value) { m_keyPreview = value; }

    // The form is being shown; Visible is already true.
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TCloseEvent OnClose;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;

    void SetVisible(bool value) override;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void Resized() override;

private:
    friend class detail::ControlAccess;

    // Runs OnClose and applies its action; false when the handler said caNone.
    bool CloseNow();
    // Enter and Esc for the Default and Cancel buttons; true when one took the key.
    bool DialogKey(WORD key);
    TButton* FindButton(bool defaultButton) const;
    void PlaceOnScreen();
    void FitToChildren();
    bool InCloseBox(int X, int Y) const;
    void ControlRemoved(TControl* control); // Drops the focus of a control that goes away.

    TWinControl* m_activeControl { nullptr };
    TFormBorderStyle m_borderStyle { bsSizeable };
    TPosition m_position { poDesigned };
    TWindowState m_windowState { wsNormal };
    TRect m_normalBounds; // Where a maximised form goes back to.
    bool m_autoSize { false };
    int m_borderWidth { 0 };
    TModalResult m_modalResult { mrNone };
    bool m_keyPreview { false };
    int m_modalLevel { 0 };
    bool m_destroyFired { false };
    bool m_closeBoxPressed { false };
};

// The form class the module and the host derive from.
class TForm : public TCustomForm {
public:
    explicit TForm(TComponent* AOwner);

    AnsiString ClassName() const override { return "TForm"; }
};
