#include "platform/TLabel.h"

#include "platform/TCanvas.h"
#include "platform/TFont.h"
#include "platform/detail/Looks.h"
#include "platform/detail/TextBlock.h"

namespace {

constexpr int kDefaultLabelWidthPx = 65;
constexpr int kDefaultLabelHeightPx = 17;

} // namespace

TLabel::TLabel(TComponent* AOwner)
    : TGraphicControl(AOwner)
{
    ChangeBounds(0, 0, kDefaultLabelWidthPx, kDefaultLabelHeightPx);
    AdjustBounds();
}

void TLabel::SetAutoSize(bool value)
{
    if (value == m_autoSize)
        return;
    m_autoSize = value;
    AdjustBounds();
}

void TLabel::SetAlignment(TAlignment value)
{
    m_alignment = value;
    Invalidate();
}

void TLabel::SetLayout(TTextLayout value)
{
    m_layout = value;
    Invalidate();
}

void TLabel::SetTransparent(bool value)
{
    m_transparent = value;
    Invalidate();
}

void TLabel::SetWordWrap(bool value)
{
    if (value == m_wordWrap)
        return;
    m_wordWrap = value;
    AdjustBounds();
    Invalidate();
}

void TLabel::FontChanged()
{
    AdjustBounds();
    TGraphicControl::FontChanged();
}

void TLabel::TextChanged()
{
    AdjustBounds();
    TGraphicControl::TextChanged();
}

void TLabel::Resized()
{
    TGraphicControl::Resized();
    // A new width wraps the block into other lines. The height this sets resizes once more, to
    // no further change.
    if (m_wordWrap)
        AdjustBounds();
}

void TLabel::AdjustBounds()
{
    if (!m_autoSize)
        return;
    TCanvas& canvas = detail::MeasureCanvas();
    // The measuring canvas is not tied to this label, so the label's font has to be set before any
    // text is measured.
    canvas.Font()->Assign(*Font());
    // An empty caption still takes the height of a line.
    const AnsiString text = Caption().IsEmpty() ? AnsiString(" ") : Caption();
    const auto lines
        = m_wordWrap ? detail::WrapLines(canvas, text, Width()) : detail::SplitLines(text);
    const TSize extent = detail::BlockExtent(canvas, lines);
    // With word wrap the width decides where lines break, so it stays and only the height follows
    // the text.
    const int width = m_wordWrap ? Width() : extent.cx;
    // A right-justified label keeps its right edge.
    const int left = m_alignment == taRightJustify ? Left() + Width() - width : Left();
    // A right-justified label 100 wide at Left 50 whose text now needs 70 moves to Left 80, so its
    // right edge stays at 150.
    ChangeBounds(left, Top(), width, extent.cy);
}

void TLabel::Paint()
{
    TCanvas& canvas = *Canvas();
    if (!m_transparent)
        detail::FillSolid(canvas, { 0, 0, Width(), Height() }, Color());
    canvas.Font()->Assign(*Font());
    canvas.Brush()->SetStyle(bsClear);
    const auto lines = m_wordWrap ? detail::WrapLines(canvas, Caption(), Width())
                                  : detail::SplitLines(Caption());
    // One fixed sample gives the same step for every line, whatever letters the line holds.
    const int lineHeight = canvas.TextHeight("Ag");
    const int blockHeight = lineHeight * static_cast<int>(lines.size());
    int y = 0;
    // Three lines of 13 in a height of 60 start at (60 - 39) / 2 = 10; a block taller than the
    // label starts above its top.
    if (m_layout == tlCenter)
        y = (Height() - blockHeight) / 2;
    else if (m_layout == tlBottom)
        y = Height() - blockHeight;
    // Only the canvas font turns grey. The label's own Font keeps its colour, which the Assign
    // above brings back at the next paint once the label is enabled.
    if (!Enabled())
        canvas.Font()->SetColor(clGrayText);
    for (const AnsiString& line : lines) {
        const int width = detail::LineWidth(canvas, line);
        int x = 0;
        if (m_alignment == taCenter)
            x = (Width() - width) / 2;
        else if (m_alignment == taRightJustify)
            x = Width() - width;
        detail::DrawLine(canvas, x, y, line);
        y += lineHeight;
    }
}
