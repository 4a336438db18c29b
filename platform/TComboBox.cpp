#include "platform/TComboBox.h"

#include "platform/TCanvas.h"
#include "platform/TFont.h"
#include "platform/TStrings.h"
#include "platform/detail/Desktop.h"
#include "platform/detail/Looks.h"
#include "platform/detail/TextBlock.h"

namespace {

constexpr int kDefaultComboWidthPx = 145;
constexpr int kDefaultComboHeightPx = 21;
constexpr int kButtonWidthPx = 16;
constexpr int kItemPaddingPx = 2;

} // namespace

TComboBox::TComboBox(TComponent* AOwner)
    : TCustomControl(AOwner)
    , m_items(std::make_unique<TStringList>())
{
    ChangeBounds(0, 0, kDefaultComboWidthPx, kDefaultComboHeightPx);
    // Also turns ParentColor off, so a parent's colour does not replace the window colour later.
    SetColor(clWindow);
    SetTabStop(true);
    // The list belongs to this box, so capturing this is enough. When the list shrinks, a
    // selection beyond its end is dropped: index 4 becomes -1 once four items remain.
    m_items->OnChange = [this] {
        if (m_itemIndex >= m_items->Count())
            m_itemIndex = -1;
        Invalidate();
    };
}

TComboBox::~TComboBox()
{
    // The desktop must not keep a pointer to a destroyed box. The comparison leaves another
    // combo's registration alone.
    if (detail::Desktop::Current().DroppedCombo() == this)
        detail::Desktop::Current().SetDroppedCombo(nullptr);
}

void TComboBox::SetItemIndex(int value)
{
    if (value < -1 || value >= m_items->Count())
        value = -1;
    if (value == m_itemIndex)
        return;
    m_itemIndex = value;
    Invalidate();
}

AnsiString TComboBox::Text() const
{
    // A selected item takes precedence over the free text.
    if (m_itemIndex >= 0)
        return m_items->Strings(m_itemIndex);
    return m_style == csDropDownList ? AnsiString() : m_editText;
}

void TComboBox::SetText(const AnsiString& value)
{
    const int index = m_items->IndexOf(value);
    SetItemIndex(index);
    // Only text that matches no item is stored. With items "a" and "b", "b" selects index 1, while
    // "x" gives index -1 and is kept as edit text; a csDropDownList box then has empty text.
    if (index < 0 && m_style != csDropDownList)
        m_editText = value;
    // Needed even after SetItemIndex, which returns early when the index stays -1 although the
    // edit text has changed.
    Invalidate();
}

void TComboBox::SetCtl3D(bool value)
{
    m_ctl3D = value;
    Invalidate();
}

void TComboBox::SetDroppedDown(bool value)
{
    if (value == m_droppedDown)
        return;
    m_droppedDown = value;
    m_marked = m_itemIndex;
    detail::Desktop::Current().SetDroppedCombo(value ? this : nullptr);
    Invalidate();
}

void TComboBox::SetMarked(int index)
{
    if (index == m_marked)
        return;
    m_marked = index;
    detail::Desktop::Current().InvalidateDropDown();
}

void TComboBox::ChooseByUser(int index)
{
    if (index < 0 || index >= m_items->Count() || index == m_itemIndex)
        return;
    // The new index is stored before OnChange runs, so the handler reads the new selection.
    // Choosing the current item again fires nothing.
    m_itemIndex = index;
    Invalidate();
    if (OnChange)
        OnChange(this);
}

int TComboBox::ItemHeight() const
{
    TCanvas& canvas = detail::MeasureCanvas();
    canvas.Font()->Assign(*Font());
    // "Ag" has a tall letter and a descender, so the row height depends on the font and not on the
    // items.
    return canvas.TextHeight("Ag") + kItemPaddingPx;
}

TRect TComboBox::ListRect() const
{
    // An empty list still gets one blank row. The extra 2 pixels are the frame: with height 21,
    // three items and rows of 15, the bottom is 21 + 45 + 2 = 68.
    const int rows = std::max(1, std::min(m_items->Count(), m_dropDownCount));
    return { 0, Height(), Width(), Height() + rows * ItemHeight() + 2 };
}

int TComboBox::ItemAt(int Y) const
{
    const int rows = std::min(m_items->Count(), m_dropDownCount);
    const int offset = Y - Height() - 1;
    const int index = offset < 0 ? -1 : offset / ItemHeight();
    return index < rows ? index : -1;
}

void TComboBox::ChooseAt(int Y)
{
    const int index = ItemAt(Y);
    if (index < 0)
        return; // The list's frame: nothing is chosen, the list stays open.
    SetDroppedDown(false);
    ChooseByUser(index);
}

void TComboBox::PointAt(int Y)
{
    if (const int index = ItemAt(Y); index >= 0)
        SetMarked(index);
}

bool TComboBox::ListKey(WORD key)
{
    const int rows = std::min(m_items->Count(), m_dropDownCount);
    switch (key) {
    case VK_DOWN:
        SetMarked(std::min(rows - 1, m_marked + 1));
        return true;
    case VK_UP:
        SetMarked(std::max(0, m_marked - 1));
        return true;
    case VK_RETURN: {
        const int marked = m_marked;
        SetDroppedDown(false);
        ChooseByUser(marked);
        return true;
    }
    case VK_ESCAPE:
        SetDroppedDown(false);
        return true;
    default:
        return false;
    }
}

void TComboBox::KeyDown(WORD& Key, TShiftState Shift)
{
    TCustomControl::KeyDown(Key, Shift);
    const int count = m_items->Count();
    if (count == 0)
        return;
    switch (Key) {
    case VK_DOWN:
        if (Shift.Contains(ssAlt)) {
            SetDroppedDown(!m_droppedDown);
            break;
        }
        // With nothing selected, -1 + 1 picks the first item. At the last item the index stays the
        // same and no event fires, yet the key is still consumed.
        ChooseByUser(std::min(count - 1, m_itemIndex + 1));
        break;
    case VK_UP:
        ChooseByUser(std::max(0, m_itemIndex - 1));
        break;
    case VK_HOME:
        ChooseByUser(0);
        break;
    case VK_END:
        ChooseByUser(count - 1);
        break;
    case VK_RETURN:
    case VK_ESCAPE:
        // With the list closed, these keys are left unconsumed. Arrow choices take effect at once,
        // so Escape closes the list without undoing them.
        if (!m_droppedDown)
            return;
        SetDroppedDown(false);
        break;
    default:
        return;
    }
    Key = 0;
}

void TComboBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft)
        SetDroppedDown(!m_droppedDown);
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

bool TComboBox::WantsKey(WORD Key) const
{
    // Mirrors the keys KeyDown consumes, including the condition that Return and Escape count only
    // while the list is open.
    return Key == VK_UP || Key == VK_DOWN || Key == VK_HOME || Key == VK_END
        || (m_droppedDown && (Key == VK_RETURN || Key == VK_ESCAPE));
}

void TComboBox::DoExit()
{
    SetDroppedDown(false);
    TCustomControl::DoExit();
}

void TComboBox::Paint()
{
    TCanvas& canvas = *Canvas();
    TRect rect { 0, 0, Width(), Height() };
    detail::FieldEdge(canvas, rect, m_ctl3D ? detail::Edge::Sunken : detail::Edge::Flat);
    const TRect button { rect.Right - kButtonWidthPx, rect.Top, rect.Right, rect.Bottom };
    const TRect field { rect.Left, rect.Top, button.Left, rect.Bottom };
    const bool focused = Focused();
    detail::FillSolid(canvas, field, Enabled() ? Color() : clBtnFace);
    canvas.Font()->Assign(*Font());
    const int textY = field.Top + (field.Height() - canvas.TextHeight("Ag")) / 2;
    if (focused && m_style == csDropDownList) {
        detail::FillSolid(canvas,
            { field.Left + 1, field.Top + 1, field.Right - 1, field.Bottom - 1 }, clHighlight);
        canvas.Font()->SetColor(clHighlightText);
    }
    if (!Enabled())
        canvas.Font()->SetColor(clGrayText);
    canvas.Brush()->SetStyle(bsClear);
    canvas.TextRect(field, field.Left + 2, textY, Text());
    detail::ButtonFace(canvas, button, clBtnFace, m_droppedDown);
    const int cx = (button.Left + button.Right) / 2;
    const int cy = (button.Top + button.Bottom) / 2 - 1;
    for (int row = 0; row < 4; ++row)
        detail::FillSolid(canvas, { cx - 3 + row, cy + row, cx + 4 - row, cy + row + 1 },
            Enabled() ? clBtnText : clGrayText);
}

void TComboBox::PaintDropDown()
{
    TCanvas& canvas = *Canvas();
    const TRect list = ListRect();
    detail::FillSolid(canvas, list, clWindow);
    canvas.Brush()->SetColor(clWindowFrame);
    canvas.FrameRect(list);
    canvas.Font()->Assign(*Font());
    const int itemHeight = ItemHeight();
    const int rows = std::min(m_items->Count(), m_dropDownCount);
    for (int i = 0; i < rows; ++i) {
        const TRect row { list.Left + 1, list.Top + 1 + i * itemHeight, list.Right - 1,
            list.Top + 1 + (i + 1) * itemHeight };
        canvas.Font()->SetColor(Font()->Color());
        if (i == m_marked) {
            detail::FillSolid(canvas, row, clHighlight);
            canvas.Font()->SetColor(clHighlightText);
        }
        canvas.Brush()->SetStyle(bsClear);
        canvas.TextOut(row.Left + 2, row.Top + kItemPaddingPx / 2, m_items->Strings(i));
    }
}
