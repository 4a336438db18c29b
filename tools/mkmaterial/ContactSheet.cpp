#include "tools/mkmaterial/ContactSheet.h"

#include "platform/Exceptions.h"
#include "tools/mkmaterial/Sampling.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace {

constexpr int kReduction = 4;
constexpr int kColumns = 12;
constexpr int kCellWidth = 176;
constexpr int kGap = 4;
constexpr int kLabelHeight = 34;
constexpr double kLabelPx = 12;
constexpr double kSmallestLabelPx = 8;
constexpr double kLineGapPx = 2;

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

SurfacePtr NewSurface(int width, int height)
{
    SurfacePtr surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), cairo_surface_destroy);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw Exception("cairo cannot make a picture");
    return surface;
}

SurfacePtr FromRgbImage(const RgbImage& image)
{
    SurfacePtr surface = NewSurface(image.Width(), image.Height());
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < image.Height(); ++y) {
        auto* row
            = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < image.Width(); ++x) {
            const Rgb c = image.At(x, y);
            row[x] = static_cast<std::uint32_t>(c.R) << 16 | static_cast<std::uint32_t>(c.G) << 8
                | c.B;
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

double TextWidth(cairo_t* cr, const std::string& text)
{
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.x_advance;
}

// A name too wide for the cell breaks at the "_" nearest its middle.
std::vector<std::string> LabelLines(cairo_t* cr, const std::string& name, double room)
{
    cairo_set_font_size(cr, kLabelPx);
    if (TextWidth(cr, name) <= room)
        return { name };
    std::size_t best = std::string::npos;
    const auto offCentre = [&](std::size_t at) {
        return std::abs(static_cast<double>(at) - static_cast<double>(name.size()) / 2);
    };
    for (std::size_t at = name.find('_'); at != std::string::npos; at = name.find('_', at + 1)) {
        if (best == std::string::npos || offCentre(at) < offCentre(best))
            best = at;
    }
    if (best == std::string::npos)
        return { name };
    return { name.substr(0, best + 1), name.substr(best + 1) };
}

// The lines centred in the cell, in the largest size up to the usual one at which they fit.
void DrawLabel(cairo_t* cr, const std::string& name, double left, double top)
{
    const double room = kCellWidth - 2 * kGap;
    const std::vector<std::string> lines = LabelLines(cr, name, room);
    for (double px = kLabelPx; px >= kSmallestLabelPx; px -= 0.5) {
        cairo_set_font_size(cr, px);
        if (std::all_of(lines.begin(), lines.end(),
                [&](const std::string& line) { return TextWidth(cr, line) <= room; }))
            break;
    }
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        cairo_move_to(cr, left + (kCellWidth - TextWidth(cr, lines[i])) / 2,
            top + (static_cast<double>(i) + 1) * (kLabelPx + kLineGapPx));
        cairo_show_text(cr, lines[i].c_str());
    }
}

} // namespace

void ContactSheet::Add(const std::string& name, const RgbImage& card)
{
    m_thumbs.emplace_back(name, Reduce(card, kReduction));
}

void ContactSheet::Write(const std::string& path) const
{
    const int count = static_cast<int>(m_thumbs.size());
    const int columns = std::clamp(count, 1, kColumns);
    const int rows = std::max(1, (count + columns - 1) / columns);
    const int thumbSide = m_thumbs.empty() ? 0 : m_thumbs.front().second.Width();
    const int cellHeight = kGap + thumbSide + kLabelHeight;
    SurfacePtr sheet = NewSurface(columns * kCellWidth, rows * cellHeight);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(
        cairo_create(sheet.get()), cairo_destroy);
    cairo_t* cr = context.get();
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    for (int i = 0; i < count; ++i) {
        const auto& [name, thumb] = m_thumbs[static_cast<std::size_t>(i)];
        const double left = (i % columns) * kCellWidth;
        const double top = (i / columns) * cellHeight;
        const SurfacePtr picture = FromRgbImage(thumb);
        cairo_set_source_surface(
            cr, picture.get(), left + (kCellWidth - thumb.Width()) / 2.0, top + kGap);
        cairo_paint(cr);
        DrawLabel(cr, name, left, top + kGap + thumbSide);
    }
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS
        || cairo_surface_write_to_png(sheet.get(), path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw Exception("cannot write the contact sheet " + AnsiString::FromUtf8(path));
}
