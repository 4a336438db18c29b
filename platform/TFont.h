#pragma once

#include "platform/AnsiString.h"
#include "platform/TColor.h"

#include <functional>
#include <initializer_list>

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };

// A small set of font styles: TFontStyles() << fsBold << fsUnderline.
class TFontStyles {
public:
    constexpr TFontStyles() = default;
    constexpr TFontStyles(std::initializer_list<TFontStyle> styles)
    {
        for (TFontStyle s : styles)
            *this << s;
    }

    // Adds, respectively removes, a style in place and returns the set, as the set type of the
    // original library does.
    constexpr TFontStyles& operator<<(TFontStyle s)
    {
        m_bits = static_cast<unsigned char>(m_bits | Bit(s));
        return *this;
    }
    constexpr TFontStyles& operator>>(TFontStyle s)
    {
        m_bits = static_cast<unsigned char>(m_bits & ~Bit(s));
        return *this;
    }

    constexpr bool Contains(TFontStyle s) const { return (m_bits & Bit(s)) != 0; }
    constexpr bool Empty() const { return m_bits == 0; }
    constexpr unsigned Bits() const { return m_bits; }

    friend constexpr bool operator==(TFontStyles, TFontStyles) = default;

private:
    static constexpr unsigned Bit(TFontStyle s) { return 1u << static_cast<unsigned>(s); }

    unsigned char m_bits { 0 };
};

using TFontCharset = unsigned char;
constexpr TFontCharset ANSI_CHARSET = 0;
constexpr TFontCharset DEFAULT_CHARSET = 1;
constexpr TFontCharset EASTEUROPE_CHARSET = 238;

// The screen resolution every font size is converted at.
constexpr int kPixelsPerInch = 96;

// A font description: name, size and style, the colour text is drawn in, and the charset (stored
// only: every text is Windows-1250). Height is the stored measure: a negative Height is the
// character height in pixels without internal leading (the em size), so Size 10 is Height -13.
// The names "Arial" and "MS Sans Serif" draw with Liberation Sans, "Verdana" with DejaVu Sans,
// any other name with Liberation Sans.
class TFont {
public:
    TFont() = default;
    TFont(const TFont&) = delete;
    TFont& operator=(const TFont&) = delete;

    // Takes every attribute of source (not its OnChange) and fires OnChange once if any differed.
    void Assign(const TFont& source);
    // Same attributes as other (OnChange aside).
    bool SameAs(const TFont& other) const;

    const AnsiString& Name() const { return m_name; }
    void SetName(const AnsiString& name);
    // Points at 96 dpi: round(-Height * 72 / 96), half away from zero.
    int Size() const;
    void SetSize(int points); // Height = -round(points * 96 / 72).
    int Height() const { return m_height; }
    void SetHeight(int height);
    TFontStyles Style() const { return m_style; }
    void SetStyle(TFontStyles style);
    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    TFontCharset Charset() const { return m_charset; }
    void SetCharset(TFontCharset charset);

    // Fires after any attribute changed; a control hooks it to follow its font.
    std::function<void()> OnChange;

private:
    AnsiString m_name { "MS Sans Serif" };
    int m_height { -11 }; // 8 points.
    TFontStyles m_style;
    TColor m_color { clWindowText };
    TFontCharset m_charset { DEFAULT_CHARSET };
};

// What the font look-up had to make do with, said once: which installed family stands in for a
// missing one. Empty when all are installed, or after the first call.
AnsiString TakeFontNotice();
