#include "platform/TEdit.h"

#include "platform/TCanvas.h"
#include "platform/TFont.h"
#include "platform/detail/Looks.h"
#include "platform/detail/TextBlock.h"

namespace {

constexpr int kDefaultEditWidthPx = 121;
constexpr int kBorder3DPx = 8; // Sunken edge, inner margin and the font's spacing together.
constexpr int kBorderFlatPx = 6;
constexpr int kTextIndentPx = 2;

} // namespace

TEdit::TEdit(TComponent* AOwner)
    : TCustomControl(AOwner)
{
    SetColor(clWindow);
    SetTabStop(true);
    ChangeBounds(0, 0, kDefaultEditWidthPx, DefaultHeight());
}

void TEdit::SelectAll()
{
    // The caret sits at the end and the selection runs back from it: "abc" gives caret 3 and
    // length -3.
    m_caret = Text().Length();
    m_selLength = -m_caret;
    Invalidate();
}

void TEdit::SetText(const AnsiString& value)
{
    SetCaption(value);
}

void TEdit::SetCtl3D(bool value)
{
    if (value == m_ctl3D)
        return;
    m_ctl3D = value;
    if (m_autoSize)
        ChangeBounds(Left(), Top(), Width(), DefaultHeight());
    Invalidate();
}

void TEdit::SetAutoSize(bool value)
{
    m_autoSize = value;
    if (value)
        ChangeBounds(Left(), Top(), Width(), DefaultHeight());
}

void TEdit::SetSelStart(int value)
{
    m_caret = std::clamp(value, 0, Text().Length());
    m_selLength = 0;
    Invalidate();
}

int TEdit::DefaultHeight() const
{
    TCanvas& canvas = detail::MeasureCanvas();
    // The measuring canvas must be given this control's font first. The fixed sample keeps the
    // height independent of the content.
    canvas.Font()->Assign(*Font());
    return canvas.TextHeight("Ag") + (m_ctl3D ? kBorder3DPx : kBorderFlatPx);
}

void TEdit::FontChanged()
{
    if (m_autoSize)
        ChangeBounds(Left(), Top(), Width(), DefaultHeight());
    TCustomControl::FontChanged();
}

void TEdit::TextChanged()
{
    m_caret = std::min(m_caret, Text().Length());
    m_selLength = 0;
    TCustomControl::TextChanged();
    if (OnChange)
        OnChange(this);
}

void TEdit::DoEnter()
{
    SelectAll();
    TCustomControl::DoEnter();
}

void TEdit::ReplaceSelection(const AnsiString& text)
{
    AnsiString value = Text();
    int from = m_caret;
    int count = 0;
    // With "abcd", caret 4 and length -4, from is 0 and count 4; a positive length starts at the
    // caret itself.
    if (m_selLength < 0) {
        from = m_caret + m_selLength;
        count = -m_selLength;
    } else if (m_selLength > 0)
        count = m_selLength;
    value.Delete(from + 1, count);
    AnsiString inserted = text;
    // The limit is checked after the deletion, so a full field still accepts typing over a
    // selection. With a limit of 5 and "abcd" left, "xyz" is cut to "x"; text already over the
    // limit is kept and nothing is added.
    if (m_maxLength > 0 && value.Length() + inserted.Length() > m_maxLength)
        inserted = inserted.SubString(1, std::max(0, m_maxLength - value.Length()));
    value.Insert(inserted, from + 1);
    const int caret = from + inserted.Length();
    SetCaption(value);
    m_caret = caret;
    m_selLength = 0;
    Invalidate();
}

void TEdit::KeyDown(WORD& Key, TShiftState Shift)
{
    // Key is a reference, so the switch acts on whatever the base handler left in it.
    TCustomControl::KeyDown(Key, Shift);
    const int length = Text().Length();
    switch (Key) {
    case VK_LEFT:
        m_caret = std::max(0, m_caret - 1);
        break;
    case VK_RIGHT:
        m_caret = std::min(length, m_caret + 1);
        break;
    case VK_HOME:
        m_caret = 0;
        break;
    case VK_END:
        m_caret = length;
        break;
    case VK_DELETE:
        if (m_readOnly)
            return;
        // With nothing selected, the character right of the caret is selected for removal; at the
        // end of the text nothing is removed.
        if (m_selLength == 0 && m_caret < length)
            m_selLength = 1;
        ReplaceSelection("");
        return;
    default:
        return;
    }
    m_selLength = 0;
    Invalidate();
}

void TEdit::KeyPress(char& Key)
{
    TCustomControl::KeyPress(Key);
    if (Key == 0 || m_readOnly)
        return;
    // Tested before the control characters below, as Backspace is one of them.
    if (Key == '\b') {
        if (m_selLength == 0 && m_caret > 0)
            m_selLength = -1;
        ReplaceSelection("");
        return;
    }
    // A plain char may be signed, and letters from 0x80 up would then count as negative and be
    // dropped.
    if (static_cast<unsigned char>(Key) < ' ')
        return; // Enter, Esc and Tab are the form's.
    ReplaceSelection(AnsiString(Key));
}

void TEdit::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft) {
        // The caret goes to the character boundary nearest to the click.
        TCanvas& canvas = detail::MeasureCanvas();
        canvas.Font()->Assign(*Font());
        const int x = X - (m_ctl3D ? 2 : 1) - kTextIndentPx;
        int best = 0;
        // Moves on to boundary i when it is no farther from x than the last one taken. With
        // boundaries at 0, 10 and 20 pixels, x = 14 stays at 1 and x = 15 goes to 2.
        for (int i = 1; i <= Text().Length(); ++i)
            if (canvas.TextWidth(Text().SubString(1, i)) - x
                <= x - canvas.TextWidth(Text().SubString(1, best)))
                best = i;
        m_caret = best;
        m_selLength = 0;
        Invalidate();
    }
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

bool TEdit::WantsKey(WORD Key) const
{
    return Key == VK_LEFT || Key == VK_RIGHT || Key == VK_HOME || Key == VK_END;
}

void TEdit::Paint()
{
    TCanvas& canvas = *Canvas();
    TRect rect { 0, 0, Width(), Height() };
    detail::FieldEdge(canvas, rect, m_ctl3D ? detail::Edge::Sunken : detail::Edge::Flat);
    detail::FillSolid(canvas, rect, Enabled() ? Color() : clBtnFace);
    canvas.Font()->Assign(*Font());
    if (!Enabled())
        canvas.Font()->SetColor(clGrayText);
    const int textY = rect.Top + (rect.Height() - canvas.TextHeight("Ag")) / 2;
    const int textX = rect.Left + kTextIndentPx;
    const bool focused = Focused();
    if (focused && m_selLength != 0) {
        const int a = std::min(m_caret, m_caret + m_selLength);
        const int b = std::max(m_caret, m_caret + m_selLength);
        const int x0 = textX + canvas.TextWidth(Text().SubString(1, a));
        const int x1 = textX + canvas.TextWidth(Text().SubString(1, b));
        detail::FillSolid(canvas, { x0, textY, x1, textY + canvas.TextHeight("Ag") }, clHighlight);
    }
    canvas.Brush()->SetStyle(bsClear);
    canvas.TextOut(textX, textY, Text());
    if (focused && m_selLength == 0) {
        const int x = textX + canvas.TextWidth(Text().SubString(1, m_caret));
        detail::FillSolid(
            canvas, { x, textY, x + 1, textY + canvas.TextHeight("Ag") }, clWindowText);
    }
}
