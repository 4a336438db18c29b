#pragma once

#include "platform/TCustomControl.h"

#include <memory>

class TStrings;

// A drop-down list of Items. In csDropDownList style Text is the caption of the selected item.
// Up/Down (and Home/End) choose with the keys; a click (or Alt+Down) opens the list. The open list
// lies above everything on its form and takes the pointer and the keys: the pointer or Up/Down
// mark an item, a click on an item or Enter chooses the marked one, Esc or a click outside the
// list closes it without a change. A choice by the user fires OnChange; setting ItemIndex from
// code fires nothing.
class TComboBox : public TCustomControl {
public:
    explicit TComboBox(TComponent* AOwner);
    ~TComboBox() override;

    AnsiString ClassName() const override { return "TComboBox"; }

    TStrings* Items() const { return m_items.get(); }
    int ItemIndex() const { return m_itemIndex; }
    void SetItemIndex(int value); // -1 selects nothing; out of range selects nothing too.
    AnsiString Text() const;
    void SetText(const AnsiString& value); // Selects the item with this caption, if any.
    TComboBoxStyle Style() const { return m_style; }
    void SetStyle(TComboBoxStyle value) { m_style = value; }
    bool Ctl3D() const { return m_ctl3D; }
    void SetCtl3D(bool value);
    bool DroppedDown() const { return m_droppedDown; }
    void SetDroppedDown(bool value);
    int DropDownCount() const { return m_dropDownCount; }
    void SetDropDownCount(int value) { m_dropDownCount = value; }

    TNotifyEvent OnChange;

protected:
    void Paint() override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    bool WantsKey(WORD Key) const override;
    void DoExit() override;

private:
    friend class detail::ControlAccess;

    void ChooseByUser(int index);
    void PaintDropDown(); // The open list, on the form above everything.
    void ChooseAt(int Y); // A click on the open list at Y (control coordinates).
    void PointAt(int Y); // The pointer over the open list at Y marks that item.
    bool ListKey(WORD key); // A key while the list is open; true when the list took it.
    int ItemAt(int Y) const; // The item of the open list at Y, or -1.
    void SetMarked(int index);
    int ItemHeight() const;
    TRect ListRect() const; // The open list, below the box, in control coordinates.

    std::unique_ptr<TStrings> m_items;
    int m_itemIndex { -1 };
    TComboBoxStyle m_style { csDropDown };
    AnsiString m_editText; // The text of a csDropDown box that matches no item.
    bool m_ctl3D { true };
    bool m_droppedDown { false };
    int m_marked { -1 }; // The item marked in the open list.
    int m_dropDownCount { 8 };
};
