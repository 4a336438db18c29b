#include "platform/TRadioButton.h"

#include "platform/detail/CheckGlyph.h"

namespace {

constexpr int kDefaultRadioWidthPx = 113;
constexpr int kDefaultRadioHeightPx = 17;

} // namespace

TRadioButton::TRadioButton(TComponent* AOwner)
    : TCustomControl(AOwner)
{
    ChangeBounds(0, 0, kDefaultRadioWidthPx, kDefaultRadioHeightPx);
    SetTabStop(true);
}

void TRadioButton::SetChecked(bool value)
{
    if (value == m_checked)
        return;
    m_checked = value;
    Invalidate();
    // A button being cleared stops here, so UncheckSiblings() cannot recurse through the group and
    // Click() does not run for the buttons it clears.
    if (!value)
        return;
    // Siblings go first, so Click() runs with this button already the checked one.
    UncheckSiblings();
    Click();
}

void TRadioButton::UncheckSiblings()
{
    TWinControl* parent = Parent();
    if (!parent)
        return;
    for (int i = 0; i < parent->ControlCount(); ++i)
        if (auto* other = dynamic_cast<TRadioButton*>(parent->Controls(i)); other && other != this)
            other->SetChecked(false);
}

void TRadioButton::Paint()
{
    detail::PaintCheckControl(
        *Canvas(), *this, detail::Glyph::Circle, m_checked, detail::GlyphSide::Left, Focused());
}

void TRadioButton::KeyDown(WORD& Key, TShiftState Shift)
{
    TCustomControl::KeyDown(Key, Shift);
    if (Key == VK_SPACE) {
        Key = 0;
        SetChecked(true);
    }
}

void TRadioButton::MouseClick()
{
    SetChecked(true);
}
