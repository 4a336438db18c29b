#pragma once

// Writing decoded rows into a Surface, shared by the picture decoders.

#include "platform/Surface.h"
#include "platform/detail/SurfaceImpl.h"

#include <cairo.h>

#include <cstddef>
#include <cstdint>

namespace detail {

// The largest picture a decoder accepts: a broken header must not ask for gigabytes.
constexpr long long kMaxPicturePixels = 64LL * 1024 * 1024;
constexpr int kMaxPictureSide = 32768;

inline bool PictureSizeAllowed(long long width, long long height)
{
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide
        && width * height <= kMaxPicturePixels;
}

// Row y of the surface's pixels (0xAARRGGBB words); call Finish() once all rows are written.
inline std::uint32_t* Row(Surface& s, int y)
{
    cairo_surface_t* cs = s.Internal().surface;
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(cs)
        + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(cs));
}

inline void Finish(Surface& s)
{
    cairo_surface_mark_dirty(s.Internal().surface);
}

} // namespace detail
