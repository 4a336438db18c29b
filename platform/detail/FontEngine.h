#pragma once

// The one metric engine behind every text measurement and every text drawn: fontconfig finds
// the project's fonts, FreeType reads their metrics, cairo draws their glyphs. Faces and sizes
// are made once and kept for the process's life, so a measurement is a table look-up.

#include "platform/TFont.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// cairo's own declaration, so that this header needs no cairo headers.
using cairo_scaled_font_t = struct _cairo_scaled_font;

namespace detail {

// One face (family and style) of an installed font file, in font units.
struct FontFace;

// One face at one pixel size: everything measuring and drawing need.
struct FontSize {
    const FontFace* face { nullptr };
    int ppem { 0 }; // Pixels per em; 0 draws and measures nothing.
    int ascent { 0 }; // Pixels above the baseline.
    int descent { 0 }; // Pixels below it.
    int underlineOffset { 0 }; // Top of the underline below the baseline.
    int underlineThickness { 1 };
    int strikeOffset { 0 }; // Top of the strike-out line above the baseline.
    std::array<int, 256> advance {}; // Per Windows-1250 byte.
    std::array<unsigned, 256> glyph {}; // Glyph index per byte.

    int Height() const { return ascent + descent; }
    int Width(std::string_view text) const
    {
        int w = 0;
        for (unsigned char c : text)
            w += advance[c];
        return w;
    }
    // The cairo font at this size, made on first use (measuring never needs it).
    cairo_scaled_font_t* Scaled() const;

    mutable cairo_scaled_font_t* scaled { nullptr };
};

class FontEngine {
public:
    // The process's engine, on the project's font folders; never destroyed.
    static FontEngine& Instance();
    // An engine of its own on these folders only (for tests).
    explicit FontEngine(const std::vector<std::string>& folders);
    ~FontEngine();
    FontEngine(const FontEngine&) = delete;
    FontEngine& operator=(const FontEngine&) = delete;

    // The size for a font description; the result lives as long as the engine. A family that is
    // not installed is drawn in the other one; raises Exception (in Polish, for the user) when
    // neither is installed.
    const FontSize& Get(const TFont& font);
    // The file a font name resolves to, for tests and diagnostics.
    std::string FilePath(const AnsiString& name, bool bold, bool italic);
    // Which family stands in for a missing one, said once: empty when none does, or was said.
    AnsiString TakeNotice();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace detail
