#include "platform/TBrush.h"

void TBrush::Assign(const TBrush& source)
{
    if (&source == this || (m_color == source.m_color && m_style == source.m_style))
        return;
    m_color = source.m_color;
    m_style = source.m_style;
    Changed();
}

void TBrush::SetColor(TColor color)
{
    if (color == m_color)
        return;
    m_color = color;
    Changed();
}

void TBrush::SetStyle(TBrushStyle style)
{
    if (style == m_style)
        return;
    m_style = style;
    Changed();
}

void TBrush::Changed()
{
    if (OnChange)
        OnChange();
}
