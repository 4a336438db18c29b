#include "tools/mkmaterial/SceneCard.h"

#include "platform/Exceptions.h"
#include "tools/mkmaterial/EmojiFont.h"
#include "tools/mkmaterial/SceneFile.h"
#include "tools/mkmaterial/SceneLayout.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

namespace {

constexpr int kHues = 360;
// Soft enough for every emoji to stand out.
constexpr double kBackgroundSaturation = 0.45;
constexpr double kBackgroundLightness = 0.91;
// Beyond this the font's bitmaps would blur.
constexpr double kMostEnlargement = 2.0;

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using ContextPtr = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

SurfacePtr NewSurface(cairo_format_t format, int width, int height)
{
    SurfacePtr surface(cairo_image_surface_create(format, width, height), cairo_surface_destroy);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw Exception("cairo cannot make a picture");
    return surface;
}

ContextPtr NewContext(cairo_surface_t* surface)
{
    return ContextPtr(cairo_create(surface), cairo_destroy);
}

// Channels 0..1.
struct Colour {
    double R { 0 };
    double G { 0 };
    double B { 0 };
};

// Hue in degrees, saturation and lightness 0..1.
Colour FromHsl(double hue, double saturation, double lightness)
{
    const double c = (1 - std::abs(2 * lightness - 1)) * saturation;
    const double h = hue / 60;
    const double x = c * (1 - std::abs(std::fmod(h, 2) - 1));
    constexpr int kSextants = 6;
    const std::array<std::array<double, 3>, kSextants> rgb
        = { { { c, x, 0 }, { x, c, 0 }, { 0, c, x }, { 0, x, c }, { x, 0, c }, { c, 0, x } } };
    const auto& v = rgb[static_cast<std::size_t>(h) % kSextants];
    const double m = lightness - c / 2;
    return { v[0] + m, v[1] + m, v[2] + m };
}

// FNV-1a: stable from build to build, unlike std::hash.
std::uint32_t NameHash(const AnsiString& name)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : name.View()) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

RgbImage ToRgbImage(cairo_surface_t* surface)
{
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    RgbImage image(width, height);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = row[x];
            image.Set(x, y,
                { static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                    static_cast<std::uint8_t>(pixel) });
        }
    }
    return image;
}

// pixels by value: cairo takes no const data, though it only reads it here.
void DrawElement(cairo_t* cr, GlyphBitmap pixels, int cellWidthPx, const Placement& place)
{
    SurfacePtr source(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.Pixels.data()),
            CAIRO_FORMAT_ARGB32, pixels.Width, pixels.Height, pixels.Width * 4),
        cairo_surface_destroy);
    if (cairo_surface_status(source.get()) != CAIRO_STATUS_SUCCESS)
        throw Exception("cairo cannot take an emoji bitmap");
    const double scale = place.Size / 100 * kPictureSide / cellWidthPx;
    if (scale > kMostEnlargement)
        throw Exception("an emoji would be enlarged more than twice; make it smaller");
    cairo_save(cr);
    cairo_translate(cr, place.X / 100 * kPictureSide, place.Y / 100 * kPictureSide);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -pixels.Width / 2.0, -pixels.Height / 2.0);
    cairo_set_source_surface(cr, source.get(), 0, 0);
    // A cubic filter when enlarging, an averaging one when reducing.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_restore(cr);
}

} // namespace

std::vector<std::string> MissingEmoji(const Scene& scene, const EmojiFont& font)
{
    std::vector<std::string> missing;
    for (const SceneElement& element : scene.Elements) {
        if (!font.TryGlyph(element.Emoji))
            missing.push_back(element.Emoji);
    }
    return missing;
}

RgbImage RenderSceneCard(const Scene& scene, const EmojiFont& font)
{
    SurfacePtr card = NewSurface(CAIRO_FORMAT_RGB24, kPictureSide, kPictureSide);
    const ContextPtr cr = NewContext(card.get());
    const Colour background
        = FromHsl(NameHash(scene.Picture) % kHues, kBackgroundSaturation, kBackgroundLightness);
    cairo_set_source_rgb(cr.get(), background.R, background.G, background.B);
    cairo_paint(cr.get());
    for (const PlacedElement& element : LayOutScene(scene)) {
        const std::optional<unsigned> glyph = font.TryGlyph(element.Emoji);
        if (!glyph)
            throw Exception(AnsiString::FromUtf8(
                "the emoji font has no glyph for " + CodePointNames(element.Emoji)));
        DrawElement(cr.get(), font.Bitmap(*glyph), font.CellWidthPx(), element.Place);
    }
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
        throw Exception("cairo cannot draw the card of " + scene.Picture);
    return ToRgbImage(card.get());
}
