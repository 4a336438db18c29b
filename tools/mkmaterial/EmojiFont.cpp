#include "tools/mkmaterial/EmojiFont.h"

#include "platform/Exceptions.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <bit>
#include <cstring>
#include <hb-ft.h>
#include <hb.h>

struct EmojiFont::Impl {
    FT_Library Library { nullptr };
    FT_Face Face { nullptr };
    hb_font_t* Shaper { nullptr };

    ~Impl()
    {
        if (Shaper)
            hb_font_destroy(Shaper);
        if (Face)
            FT_Done_Face(Face);
        if (Library)
            FT_Done_FreeType(Library);
    }
};

EmojiFont::EmojiFont(const std::string& path)
    : m_impl(std::make_unique<Impl>())
{
    const AnsiString where = AnsiString::FromUtf8(path);
    if (FT_Init_FreeType(&m_impl->Library) != 0)
        throw Exception("FreeType does not start");
    if (FT_New_Face(m_impl->Library, path.c_str(), 0, &m_impl->Face) != 0)
        throw Exception("cannot open the emoji font " + where);
    // The glyphs are bitmaps of one fixed size: that size is selected, not a scaled one.
    if (!FT_HAS_COLOR(m_impl->Face) || m_impl->Face->num_fixed_sizes < 1
        || FT_Select_Size(m_impl->Face, 0) != 0)
        throw Exception("the font " + where + " has no colour bitmaps");
    m_impl->Shaper = hb_ft_font_create_referenced(m_impl->Face);
}

EmojiFont::~EmojiFont() = default;

std::optional<unsigned> EmojiFont::TryGlyph(const std::string& utf8) const
{
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, utf8.data(), static_cast<int>(utf8.size()), 0, -1);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(m_impl->Shaper, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    std::optional<unsigned> glyph;
    if (count == 1 && glyphs[0].codepoint != 0)
        glyph = glyphs[0].codepoint;
    hb_buffer_destroy(buffer);
    return glyph;
}

int EmojiFont::CellWidthPx() const
{
    return m_impl->Face->available_sizes[0].width;
}

GlyphBitmap EmojiFont::Bitmap(unsigned glyph) const
{
    if (FT_Load_Glyph(m_impl->Face, glyph, FT_LOAD_COLOR) != 0)
        throw Exception("the emoji font cannot load glyph " + AnsiString(static_cast<int>(glyph)));
    const FT_Bitmap& bitmap = m_impl->Face->glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.width == 0 || bitmap.rows == 0)
        throw Exception("glyph " + AnsiString(static_cast<int>(glyph)) + " has no colour bitmap");
    GlyphBitmap out;
    out.Width = static_cast<int>(bitmap.width);
    out.Height = static_cast<int>(bitmap.rows);
    out.Pixels.resize(static_cast<std::size_t>(out.Width) * out.Height);
    // Premultiplied blue, green, red, alpha bytes: read as little-endian words, 0xAARRGGBB.
    static_assert(std::endian::native == std::endian::little);
    for (int y = 0; y < out.Height; ++y) {
        std::memcpy(&out.Pixels[static_cast<std::size_t>(y) * out.Width],
            bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch,
            static_cast<std::size_t>(out.Width) * 4);
    }
    return out;
}
