/*
 * Turns test steps into pointer and key events on the headless backend. Click points are worked
 * out in the control's own coordinates and mapped to the screen at the moment of the call, so they
 * follow a control that moved. Typing relies on the focus that the click before it gave.
 */
#include "tests/settings/PanelDriver.h"

#include "platform/Keys.h"
#include "platform/TEdit.h"
#include "platform/TUpDown.h"
#include "platform/TWinControl.h"

namespace {

void Collect(const TWinControl* parent, std::vector<TControl*>& found)
{
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* child = parent->Controls(i);
        found.push_back(child);
        // The child is already listed before its own children follow; a control that is no
        // container ends the descent here.
        if (auto* container = dynamic_cast<const TWinControl*>(child))
            Collect(container, found);
    }
}

} // namespace

void PanelDriver::Click(TControl* control)
{
    const TPoint p = control->ClientToScreen(Point(control->Width() / 2, control->Height() / 2));
    m_backend.Click(p.X, p.Y);
}

void PanelDriver::ClickArrow(TUpDown* upDown, TUDBtnType button)
{
    // A height of 20 gives y 5 for btNext and 15 otherwise, the middle of each half.
    const int y = button == btNext ? upDown->Height() / 4 : upDown->Height() * 3 / 4;
    const TPoint p = upDown->ClientToScreen(Point(upDown->Width() / 2, y));
    m_backend.Click(p.X, p.Y);
}

void PanelDriver::TypeInto(TEdit* edit, const AnsiString& text)
{
    Click(edit);
    // Delete takes the character after the caret, so the caret must be in front before one press
    // for each old character.
    m_backend.PressKey(VK_HOME);
    for (int i = edit->Text().Length(); i > 0; --i)
        m_backend.PressKey(VK_DELETE);
    m_backend.TypeText(text);
}

void PanelDriver::Leave()
{
    m_backend.PressKey(VK_TAB);
}

void PanelDriver::Enter(TEdit* edit, const AnsiString& text)
{
    TypeInto(edit, text);
    Leave();
}

std::vector<AnsiString> PanelDriver::DialogTexts() const
{
    std::vector<AnsiString> texts;
    for (const DialogRecord& dialog : m_backend.Dialogs())
        texts.push_back(dialog.text);
    return texts;
}

TControl* FindControl(const TWinControl* root, const AnsiString& name)
{
    // With a repeated name, the first in AllControls' order wins.
    for (TControl* control : AllControls(root)) {
        if (control->Name() == name)
            return control;
    }
    return nullptr;
}

std::vector<TControl*> AllControls(const TWinControl* root)
{
    std::vector<TControl*> found;
    Collect(root, found);
    return found;
}
