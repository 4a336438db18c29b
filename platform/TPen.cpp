/*
 * Changes the pen's colour, width and style and tells the owner through OnChange; Assign() copies
 * all three before it fires, so observers get one call, or none when nothing differs.
 */
#include "platform/TPen.h"

#include "platform/detail/Notify.h"

void TPen::Assign(const TPen& source)
{
    if (&source == this
        || (m_color == source.m_color && m_width == source.m_width && m_style == source.m_style))
        return;
    m_color = source.m_color;
    m_width = source.m_width;
    m_style = source.m_style;
    if (OnChange)
        OnChange();
}

void TPen::SetColor(TColor color)
{
    detail::SetNotifying(m_color, color, OnChange);
}

void TPen::SetWidth(int widthPx)
{
    detail::SetNotifying(m_width, widthPx, OnChange);
}

void TPen::SetStyle(TPenStyle style)
{
    detail::SetNotifying(m_style, style, OnChange);
}
