#pragma once

#include "platform/TCustomControl.h"

using TUDClickEvent = std::function<void(TObject* Sender, TUDBtnType Button)>;

// Two arrows (17 wide by default) that step Position between Min and Max by Increment. With an
// Associate (a buddy edit), a click steps from the number the edit shows and writes the result
// back, and setting Position writes it too. The arrows never take the focus. OnClick runs after
// the step.
class TUpDown : public TCustomControl {
public:
    explicit TUpDown(TComponent* AOwner);
    ~TUpDown() override;

    AnsiString ClassName() const override { return "TUpDown"; }

    // One step as a click on an arrow does, OnClick included.
    void Step(TUDBtnType Button);

    short Min() const { return m_min; }
    void SetMin(short value);
    short Max() const { return m_max; }
    void SetMax(short value);
    // With a buddy edit showing a number: that number, within Min..Max.
    short Position() const;
    void SetPosition(short value);
    int Increment() const { return m_increment; }
    void SetIncrement(int value) { m_increment = value; }
    bool Wrap() const { return m_wrap; }
    void SetWrap(bool value) { m_wrap = value; }
    TWinControl* Associate() const { return m_associate; }
    void SetAssociate(TWinControl* value);

    TUDClickEvent OnClick;
    TNotifyEvent OnChanging;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseClick() override { }
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void WriteBuddy();
    short ReadBuddy() const; // The buddy's number, or Position when it shows none.

    short m_min { 0 };
    short m_max { 100 };
    short m_position { 0 };
    int m_increment { 1 };
    bool m_wrap { false };
    TWinControl* m_associate { nullptr };
    int m_pressedArrow { -1 }; // -1 none, else a TUDBtnType.
};
