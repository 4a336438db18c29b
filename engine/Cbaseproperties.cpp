/*
 * Moves the level within its bounds and turns a settings panel into name and value pairs.
 * CollectControls walks the control tree, calling itself for containers and asking SnapshotValue
 * about the other children. That helper picks the value by class name, and a control it does not
 * know yields nothing and stays out of the list. The level functions work on Poziom alone and have
 * no part in the snapshot.
 */
#include "engine/Cbaseproperties.h"

#include "platform/SysUtils.h"
#include "platform/TCheckBox.h"
#include "platform/TComboBox.h"
#include "platform/TEdit.h"
#include "platform/TRadioButton.h"
#include "platform/TRadioGroup.h"
#include "platform/TUpDown.h"
#include "platform/TWinControl.h"

#include <optional>

namespace {

// The pointer form of dynamic_cast gives null on a mismatch instead of throwing, so a control
// whose class name does not fit its real type ends as nullopt.
template <class Control> const Control* As(const TControl& control)
{
    return dynamic_cast<const Control*>(&control);
}

AnsiString CheckedText(bool checked)
{
    return checked ? "1" : "0";
}

// The snapshot value of a setting control of kind (its lower-case class name); nullopt for
// every other control.
std::optional<AnsiString> SnapshotValue(const TControl& control, const AnsiString& kind)
{
    if (kind == "tedit") {
        if (const auto* edit = As<TEdit>(control))
            return edit->Text();
    } else if (kind == "tupdown") {
        if (const auto* upDown = As<TUpDown>(control))
            return IntToStr(upDown->Position());
    } else if (kind == "tcombobox") {
        if (const auto* combo = As<TComboBox>(control))
            return combo->Text();
    } else if (kind == "tcheckbox") {
        if (const auto* box = As<TCheckBox>(control))
            return CheckedText(box->Checked());
    } else if (kind == "tradiobutton") {
        if (const auto* button = As<TRadioButton>(control))
            return CheckedText(button->Checked());
    } else if (kind == "tradiogroup") {
        if (const auto* group = As<TRadioGroup>(control))
            return IntToStr(group->ItemIndex());
    }
    return std::nullopt;
}

} // namespace

bool CBaseProperties::levelUp(int levelCount)
{
    // With a levelCount of 3, Poziom 1 rises to 2 and Poziom 2 is refused; a count of 0 or 1
    // leaves no room to rise.
    if (Poziom >= levelCount - 1)
        return false;
    ++Poziom;
    return true;
}

bool CBaseProperties::levelDown()
{
    if (Poziom <= 0)
        return false;
    --Poziom;
    return true;
}

AnsiString FlagToStr(uint8_t flag)
{
    return IntToStr(flag);
}

void CollectControls(TWinControl* parent, LPAR& list)
{
    list.clear();
    if (!parent)
        return;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* child = parent->Controls(i);
        const AnsiString kind = AnsiLowerCase(child->ClassName());
        if (kind == "tgroupbox" || kind == "tpanel") {
            // The nested call clears the list it is given, so passing the outer one would wipe the
            // pairs gathered so far.
            LPAR inner;
            // A child that is no TWinControl arrives as null and adds nothing.
            CollectControls(dynamic_cast<TWinControl*>(child), inner);
            list.insert(list.end(), inner.begin(), inner.end());
        } else if (std::optional<AnsiString> value = SnapshotValue(*child, kind)) {
            list.emplace_back(child->Name(), *value);
        }
    }
}
