#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A colour glyph as the font stores it: premultiplied 0xAARRGGBB words, rows top first.
struct GlyphBitmap {
    int Width { 0 };
    int Height { 0 };
    std::vector<std::uint32_t> Pixels;
};

// A colour emoji font with bitmap glyphs (Noto Color Emoji): shapes an emoji, sequences joined
// by U+200D included, and hands out its bitmap at the font's own size.
class EmojiFont {
public:
    // Raises Exception when the file cannot be opened or holds no colour glyphs.
    explicit EmojiFont(const std::string& path);
    ~EmojiFont();
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;

    // The one glyph the UTF-8 text shapes to; nothing when it shapes to several glyphs or to
    // the font's missing-glyph box.
    std::optional<unsigned> TryGlyph(const std::string& utf8) const;
    // Raises Exception when the glyph has no colour bitmap.
    GlyphBitmap Bitmap(unsigned glyph) const;
    // The width of the font's bitmaps (136 pixels in Noto Color Emoji): a card's sizes are
    // measured against it, so a narrower glyph is not enlarged more.
    int CellWidthPx() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
