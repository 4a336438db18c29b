#include "platform/TUpDown.h"

#include "platform/SysUtils.h"
#include "platform/TCanvas.h"
#include "platform/TEdit.h"
#include "platform/detail/Looks.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kDefaultUpDownWidthPx = 17;
constexpr int kDefaultUpDownHeightPx = 24;

enum class Pointing { Up, Down };

void Arrow(TCanvas& canvas, const TRect& r, Pointing pointing, bool enabled)
{
    const TColor color = enabled ? clBtnText : clGrayText;
    const int cx = (r.Left + r.Right) / 2;
    const int cy = (r.Top + r.Bottom) / 2;
    // A small triangle, three rows high.
    for (int row = 0; row < 3; ++row) {
        const int y = pointing == Pointing::Up ? cy - 1 + row : cy + 1 - row;
        detail::FillSolid(canvas, { cx - row, y, cx + row + 1, y + 1 }, color);
    }
}

} // namespace

TUpDown::TUpDown(TComponent* AOwner)
    : TCustomControl(AOwner)
{
    ChangeBounds(0, 0, kDefaultUpDownWidthPx, kDefaultUpDownHeightPx);
    SetColor(clBtnFace);
}

TUpDown::~TUpDown() = default;

void TUpDown::Step(TUDBtnType Button)
{
    const int from = ReadBuddy();
    int value = Button == btNext ? from + m_increment : from - m_increment;
    // Wrapping lands on the opposite limit and drops the excess: with 0..100, stepping 95 up by 10
    // gives 0, or 100 without Wrap.
    if (value > m_max)
        value = m_wrap ? m_min : m_max;
    if (value < m_min)
        value = m_wrap ? m_max : m_min;
    // The sum is limited as an int before it is narrowed, so 32767 + 1 does not turn negative
    // first.
    m_position = static_cast<short>(value);
    WriteBuddy();
    Invalidate();
    if (OnClick)
        OnClick(this, Button);
}

void TUpDown::SetMin(short value)
{
    m_min = value;
    // std::clamp needs its bounds in order, and setting one limit at a time can cross them: Min
    // 200 with Max still 100 clamps to 100..200.
    m_position = std::clamp(m_position, std::min(m_min, m_max), std::max(m_min, m_max));
}

void TUpDown::SetMax(short value)
{
    m_max = value;
    m_position = std::clamp(m_position, std::min(m_min, m_max), std::max(m_min, m_max));
}

short TUpDown::Position() const
{
    // As the system's up-down does, the position is read back from the buddy's caption, so a
    // number typed into the edit counts at once.
    return ReadBuddy();
}

void TUpDown::SetPosition(short value)
{
    m_position = std::clamp(value, std::min(m_min, m_max), std::max(m_min, m_max));
    WriteBuddy();
}

void TUpDown::SetAssociate(TWinControl* value)
{
    if (value == m_associate)
        return;
    if (m_associate)
        RemoveFreeNotification(m_associate);
    m_associate = value;
    if (m_associate) {
        FreeNotification(m_associate);
        // A newly attached edit takes the stored position, replacing the text it showed.
        WriteBuddy();
    }
}

void TUpDown::Notification(TComponent* AComponent, TOperation Operation)
{
    TCustomControl::Notification(AComponent, Operation);
    // Drops the pointer when the buddy is removed, so later reads and writes fall back to
    // m_position.
    if (Operation == opRemove && AComponent == m_associate)
        m_associate = nullptr;
}

void TUpDown::WriteBuddy()
{
    if (auto* edit = dynamic_cast<TEdit*>(m_associate))
        edit->SetText(IntToStr(m_position));
}

short TUpDown::ReadBuddy() const
{
    auto* edit = dynamic_cast<TEdit*>(m_associate);
    if (!edit)
        return m_position;
    const std::optional<int> shown = TryStrToInt(edit->Text().Trim());
    if (!shown)
        return m_position;
    // Clamps before narrowing: a typed 70000 reads as 100 with the default limits, where a bare
    // cast to short would give 4464.
    return static_cast<short>(std::clamp(*shown, static_cast<int>(std::min(m_min, m_max)),
        static_cast<int>(std::max(m_min, m_max))));
}

void TUpDown::Paint()
{
    TCanvas& canvas = *Canvas();
    const int half = Height() / 2;
    const TRect up { 0, 0, Width(), half };
    const TRect down { 0, half, Width(), Height() };
    detail::ButtonFace(canvas, up, Color(), m_pressedArrow == btNext);
    detail::ButtonFace(canvas, down, Color(), m_pressedArrow == btPrev);
    Arrow(canvas, up, Pointing::Up, Enabled());
    Arrow(canvas, down, Pointing::Down, Enabled());
}

void TUpDown::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft) {
        const TUDBtnType arrow = Y < Height() / 2 ? btNext : btPrev;
        // Set before Step(), whose Invalidate() then also covers the pressed look. The split at
        // Height() / 2 matches Paint(), so a height of 25 puts Y 12 in the lower arrow.
        m_pressedArrow = arrow;
        Step(arrow);
    }
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TUpDown::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft) {
        m_pressedArrow = -1;
        Invalidate();
    }
    TCustomControl::MouseUp(Button, Shift, X, Y);
}
