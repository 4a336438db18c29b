/*
 * The setters give detail::SetNotifying the field, its new value and OnChange, while Assign copies
 * both fields before it calls OnChange once for the pair.
 */
#include "platform/TBrush.h"

#include "platform/detail/Notify.h"

void TBrush::Assign(const TBrush& source)
{
    if (&source == this || (m_color == source.m_color && m_style == source.m_style))
        return;
    m_color = source.m_color;
    m_style = source.m_style;
    if (OnChange)
        OnChange();
}

void TBrush::SetColor(TColor color)
{
    detail::SetNotifying(m_color, color, OnChange);
}

void TBrush::SetStyle(TBrushStyle style)
{
    detail::SetNotifying(m_style, style, OnChange);
}
