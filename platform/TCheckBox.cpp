#include "platform/TCheckBox.h"

#include "platform/detail/CheckGlyph.h"

namespace {

constexpr int kDefaultCheckBoxWidthPx = 97;
constexpr int kDefaultCheckBoxHeightPx = 17;

} // namespace

TCheckBox::TCheckBox(TComponent* AOwner)
    : TCustomControl(AOwner)
{
    ChangeBounds(0, 0, kDefaultCheckBoxWidthPx, kDefaultCheckBoxHeightPx);
    SetTabStop(true);
}

void TCheckBox::SetChecked(bool value)
{
    // Setting the same value again neither repaints nor clicks.
    if (value == m_checked)
        return;
    // Stored before Click, so that a handler reads the new state.
    m_checked = value;
    Invalidate();
    Click();
}

void TCheckBox::SetAlignment(TAlignment value)
{
    m_alignment = value;
    Invalidate();
}

void TCheckBox::Paint()
{
    const detail::GlyphSide side
        = m_alignment != taLeftJustify ? detail::GlyphSide::Left : detail::GlyphSide::Right;
    detail::PaintCheckControl(*Canvas(), *this, detail::Glyph::Box, m_checked, side, Focused());
}

void TCheckBox::KeyDown(WORD& Key, TShiftState Shift)
{
    TCustomControl::KeyDown(Key, Shift);
    if (Key == VK_SPACE) {
        // Zeroed before the toggle to mark the key as used.
        Key = 0;
        SetChecked(!m_checked);
    }
}

void TCheckBox::MouseClick()
{
    SetChecked(!m_checked); // Fires OnClick after the toggle.
}
