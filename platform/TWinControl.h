#pragma once

#include "platform/TControl.h"

#include <vector>

using TKeyEvent = std::function<void(TObject* Sender, WORD& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;

// A control that holds children and can take the focus. Its children come in two layers: the
// graphic ones are painted on it first, the windowed ones above them; Controls(i) lists the graphic
// layer, then the windowed one, each bottom to top. It deletes its remaining children when it is
// destroyed, the last first.
class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    AnsiString ClassName() const override { return "TWinControl"; }

    // Gives the control the focus on its form, firing OnExit of the one that had it, then OnEnter.
    void SetFocus();
    bool Focused() const;
    // Showing, enabled and focusable by kind.
    virtual bool CanFocus() const;
    // The topmost showing child under a point of the client area (graphic ones included), or null.
    TControl* ControlAtPos(const TPoint& point, bool allowDisabled) const;
    // Re-applies alClient to the children (after the client area changed).
    void Realign();

    int ControlCount() const { return static_cast<int>(m_graphic.size() + m_windowed.size()); }
    TControl* Controls(int index) const;
    bool ContainsControl(const TControl* control) const; // A child, or a child's child, ...

    bool IsWindowed() const override { return true; }
    bool TabStop() const { return m_tabStop; }
    void SetTabStop(bool value) { m_tabStop = value; }
    // The position among the windowed siblings for Tab; setting it shifts the others.
    int TabOrder() const;
    void SetTabOrder(int value);

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;

protected:
    // Keys while the control has the focus; the defaults fire the events. A handler that sets Key
    // to 0 consumes it.
    virtual void KeyDown(WORD& Key, TShiftState Shift);
    virtual void KeyUp(WORD& Key, TShiftState Shift);
    virtual void KeyPress(char& Key);
    // Whether the control uses a key the form would otherwise take (Tab, Enter, Esc, arrows).
    virtual bool WantsKey(WORD Key) const;
    virtual void DoEnter();
    virtual void DoExit();
    // Fills the background with Color; a control that paints all of itself overrides it.
    void Paint() override;
    void Resized() override { Realign(); }
    // The part of the client area that alClient children fill.
    virtual TRect AlignRect() const { return ClientRect(); }

private:
    friend class TControl;
    friend class detail::ControlAccess;

    std::vector<TControl*>& LayerOf(const TControl* control);
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    void ParentLooksChanged(); // Passes colour, font and hint settings to the children.

    std::vector<TControl*> m_graphic; // Bottom to top.
    std::vector<TControl*> m_windowed; // Bottom to top.
    std::vector<TWinControl*> m_tabList; // Windowed children in tab order.
    bool m_tabStop { false };
};
