#pragma once

#include "platform/TComboBox.h"
#include "platform/TForm.h"

// The layer's own way into the protected hooks of the controls: the desktop dispatches input and
// the painter paints through it. Nothing outside platform/ includes it.
namespace detail {

class ControlAccess {
public:
    static void MouseDown(TControl* c, TMouseButton b, TShiftState s, int x, int y)
    {
        c->MouseDown(b, s, x, y);
    }
    static void MouseUp(TControl* c, TMouseButton b, TShiftState s, int x, int y)
    {
        c->MouseUp(b, s, x, y);
    }
    static void MouseMove(TControl* c, TShiftState s, int x, int y) { c->MouseMove(s, x, y); }
    static void MouseClick(TControl* c) { c->MouseClick(); }
    // x and y count from the control's own corner, not its parent's.
    static bool HitTest(const TControl* c, int x, int y) { return c->HitTest(x, y); }
    static void Paint(TControl* c) { c->Paint(); }
    static TCanvas* Canvas(TControl* c) { return c->Canvas(); }

    // The key is a reference, so the caller can see a handler set it to 0.
    static void KeyDown(TWinControl* c, WORD& key, TShiftState s) { c->KeyDown(key, s); }
    static void KeyUp(TWinControl* c, WORD& key, TShiftState s) { c->KeyUp(key, s); }
    static void KeyPress(TWinControl* c, char& key) { c->KeyPress(key); }
    static bool WantsKey(const TWinControl* c, WORD key) { return c->WantsKey(key); }
    static void DoEnter(TWinControl* c) { c->DoEnter(); }
    static void DoExit(TWinControl* c) { c->DoExit(); }
    // The lists are the live ones, not copies: adding or removing a child during a loop over them
    // invalidates the iterators.
    static const std::vector<TControl*>& Graphic(const TWinControl* c) { return c->m_graphic; }
    static const std::vector<TControl*>& Windowed(const TWinControl* c) { return c->m_windowed; }
    static const std::vector<TWinControl*>& TabList(const TWinControl* c) { return c->m_tabList; }

    static void PaintDropDown(TComboBox* c) { c->PaintDropDown(); }
    static TRect DropDownRect(const TComboBox* c) { return c->ListRect(); }
    static void ChooseFromList(TComboBox* c, int y) { c->ChooseAt(y); }
    static void PointAtList(TComboBox* c, int y) { c->PointAt(y); }
    static bool ListKey(TComboBox* c, WORD key) { return c->ListKey(key); }

    static bool DialogKey(TCustomForm* f, WORD key) { return f->DialogKey(key); }
    static bool CloseNow(TCustomForm* f) { return f->CloseNow(); }
    static void ControlRemoved(TCustomForm* f, TControl* c) { f->ControlRemoved(c); }
    // A reference, so that the modal loop can count it up and down in place.
    static int& ModalLevel(TCustomForm* f) { return f->m_modalLevel; }
    static void FitToChildren(TCustomForm* f) { f->FitToChildren(); }
};

} // namespace detail
