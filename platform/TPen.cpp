#include "platform/TPen.h"

void TPen::Assign(const TPen& source)
{
    if (&source == this
        || (m_color == source.m_color && m_width == source.m_width && m_style == source.m_style))
        return;
    m_color = source.m_color;
    m_width = source.m_width;
    m_style = source.m_style;
    Changed();
}

void TPen::SetColor(TColor color)
{
    if (color == m_color)
        return;
    m_color = color;
    Changed();
}

void TPen::SetWidth(int widthPx)
{
    if (widthPx == m_width)
        return;
    m_width = widthPx;
    Changed();
}

void TPen::SetStyle(TPenStyle style)
{
    if (style == m_style)
        return;
    m_style = style;
    Changed();
}

void TPen::Changed()
{
    if (OnChange)
        OnChange();
}
