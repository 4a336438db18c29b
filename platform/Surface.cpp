/*
 * Holds a picture as a cairo ARGB32 image that is reached both through cairo calls and directly as
 * pixel words. Cairo may hold drawing back, so direct access flushes first, and direct writing
 * marks the surface dirty afterwards so that cairo notices the change. The image and the canvas
 * made on demand both belong to the Surface.
 */
#include "platform/Surface.h"

#include "platform/Exceptions.h"
#include "platform/TCanvas.h"
#include "platform/detail/PixelRows.h"
#include "platform/detail/SurfaceImpl.h"

#include <cairo.h>

namespace {

cairo_surface_t* CreateImage(int widthPx, int heightPx)
{
    Verify(widthPx >= 0 && heightPx >= 0, "Surface: negative size");
    // Cairo signals failure through the status of the object it returns, not through a null
    // pointer, and even a failed surface has to be destroyed.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, widthPx, heightPx);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        throw Exception("Out of memory for a picture buffer");
    }
    return s;
}

} // namespace

Surface::Surface(int widthPx, int heightPx)
    : m_impl(std::make_unique<Impl>(CreateImage(widthPx, heightPx)))
{
    Fill(clWhite);
}

// Defined here because the header only forward-declares Impl and TCanvas, and unique_ptr needs the
// complete types to delete them.
Surface::~Surface() = default;

std::unique_ptr<Surface> Surface::TryLoadPng(const std::string& path)
{
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    const bool ok = cairo_surface_status(png) == CAIRO_STATUS_SUCCESS;
    const int w = ok ? cairo_image_surface_get_width(png) : 0;
    const int h = ok ? cairo_image_surface_get_height(png) : 0;
    if (!ok) {
        cairo_surface_destroy(png);
        return nullptr;
    }
    // The PNG may load in another cairo pixel format, so it is painted into a fresh ARGB32 surface
    // instead of being adopted as it is.
    auto result = std::make_unique<Surface>(w, h);
    cairo_t* cr = cairo_create(result->m_impl->surface);
    // SOURCE replaces the white fill, alpha included; the default operator would blend transparent
    // parts with the white.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, png, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(png);
    return result;
}

bool Surface::SavePng(const std::string& path) const
{
    cairo_surface_flush(m_impl->surface);
    return cairo_surface_write_to_png(m_impl->surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

void Surface::Fill(TColor color)
{
    cairo_surface_flush(m_impl->surface);
    const std::uint32_t argb = 0xFF000000u | ColorToPixel(color);
    for (int y = 0; y < Height(); ++y)
        detail::FillPixels(detail::Row(*this, y), Width(), argb);
    cairo_surface_mark_dirty(m_impl->surface);
}

int Surface::Width() const
{
    return m_impl->width;
}

int Surface::Height() const
{
    return m_impl->height;
}

std::uint32_t Surface::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return 0;
    const std::uint32_t* rows = Pixels();
    // The stride counts bytes and the pointer steps in 4-byte words: with a stride of 40, pixel
    // (3, 2) is word 2 * 10 + 3 = 23. The mask drops alpha, but cairo stores colours
    // premultiplied, so a half-transparent pixel reads darker than its plain colour.
    return rows[static_cast<std::ptrdiff_t>(y) * (Stride() / 4) + x] & 0x00FFFFFFu;
}

TColor Surface::PixelColor(int x, int y) const
{
    return PixelToColor(Pixel(x, y));
}

const std::uint32_t* Surface::Pixels() const
{
    cairo_surface_flush(m_impl->surface);
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(m_impl->surface));
}

int Surface::Stride() const
{
    return cairo_image_surface_get_stride(m_impl->surface);
}

// The canvas lives as long as the surface, and each call returns the same one; callers must not
// delete it.
TCanvas* Surface::Canvas()
{
    if (!m_canvas)
        m_canvas = std::make_unique<TCanvas>(this);
    return m_canvas.get();
}
