#include "platform/TFont.h"

#include "platform/detail/FontEngine.h"
#include "platform/detail/Notify.h"

namespace {

// a * b / c rounded half away from zero, as the Windows MulDiv used for font sizes.
int MulDivRound(int a, int b, int c)
{
    // Half of c is added away from zero before the truncating division: size 10 gives (960 + 36) /
    // 72 = 13. This needs a positive c.
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

} // namespace

void TFont::Assign(const TFont& source)
{
    if (&source == this || SameAs(source))
        return;
    m_name = source.m_name;
    m_height = source.m_height;
    m_style = source.m_style;
    m_color = source.m_color;
    m_charset = source.m_charset;
    if (OnChange)
        OnChange();
}

// Must cover the same attributes as Assign, which skips the copy when this returns true.
bool TFont::SameAs(const TFont& other) const
{
    return m_name == other.m_name && m_height == other.m_height && m_style == other.m_style
        && m_color == other.m_color && m_charset == other.m_charset;
}

void TFont::SetName(const AnsiString& name)
{
    detail::SetNotifying(m_name, name, OnChange);
}

int TFont::Size() const
{
    return MulDivRound(-m_height, 72, kPixelsPerInch);
}

void TFont::SetSize(int points)
{
    SetHeight(-MulDivRound(points, kPixelsPerInch, 72));
}

void TFont::SetHeight(int height)
{
    detail::SetNotifying(m_height, height, OnChange);
}

void TFont::SetStyle(TFontStyles style)
{
    detail::SetNotifying(m_style, style, OnChange);
}

void TFont::SetColor(TColor color)
{
    detail::SetNotifying(m_color, color, OnChange);
}

void TFont::SetCharset(TFontCharset charset)
{
    detail::SetNotifying(m_charset, charset, OnChange);
}

AnsiString TakeFontNotice()
{
    return detail::FontEngine::Instance().TakeNotice();
}
