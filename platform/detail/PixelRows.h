#pragma once

// Writing decoded rows into a Surface, shared by the picture decoders.

#include "platform/Surface.h"
#include "platform/TGraphic.h"
#include "platform/detail/SurfaceImpl.h"

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <cwchar>

namespace detail {

// The largest picture a decoder accepts: a broken header must not ask for gigabytes. Besides the
// caller's limit, a picture stays within PictureLimit's defaults, what a cairo image surface can
// hold, so that a picture that passes here is never refused later by the surface (which would
// raise another error than the decoders' own).
inline bool PictureSizeAllowed(long long width, long long height, const PictureLimit& limit)
{
    constexpr PictureLimit kSurfaceLimit;
    const auto within = [width, height](const PictureLimit& l) {
        return width <= l.MaxWidth && height <= l.MaxHeight && width * height <= l.MaxPixels;
    };
    return width > 0 && height > 0 && within(kSurfaceLimit) && within(limit);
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

// Sets count pixels to argb. glibc's wide-character fill is vectorised, and wchar_t is a 32-bit
// pixel here; a plain loop costs several times as much on a full screen.
static_assert(sizeof(wchar_t) == sizeof(std::uint32_t));
inline void FillPixels(std::uint32_t* first, int count, std::uint32_t argb)
{
    std::wmemset(reinterpret_cast<wchar_t*>(first), static_cast<wchar_t>(argb),
        static_cast<std::size_t>(count));
}

} // namespace detail
