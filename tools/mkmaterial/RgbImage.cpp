/*
 * Keeps a picture as one flat byte vector that the constructor sizes and fills, so later writes
 * only replace bytes in place. At and Set reach a pixel through Offset, which checks the
 * coordinates on every call, and FromSurface and Crop copy pixel by pixel through Set.
 */
#include "tools/mkmaterial/RgbImage.h"

#include "platform/Exceptions.h"
#include "platform/Surface.h"

RgbImage::RgbImage(int widthPx, int heightPx, Rgb fill)
    : m_width(widthPx)
    , m_height(heightPx)
{
    Verify(widthPx > 0 && heightPx > 0, "RgbImage: empty picture");
    const std::size_t pixels = static_cast<std::size_t>(widthPx) * heightPx;
    m_bytes.reserve(pixels * 3);
    for (std::size_t i = 0; i < pixels; ++i) {
        m_bytes.push_back(fill.R);
        m_bytes.push_back(fill.G);
        m_bytes.push_back(fill.B);
    }
}

RgbImage RgbImage::FromSurface(const Surface& surface)
{
    RgbImage image(surface.Width(), surface.Height());
    const auto* rows = reinterpret_cast<const std::uint8_t*>(surface.Pixels());
    for (int y = 0; y < image.Height(); ++y) {
        // Stride is added to a byte pointer, so it counts bytes, not pixels.
        const auto* row = reinterpret_cast<const std::uint32_t*>(rows + y * surface.Stride());
        for (int x = 0; x < image.Width(); ++x) {
            const std::uint32_t pixel = row[x];
            // Red comes from bits 16 to 23, green from 8 to 15 and blue from the lowest eight; the
            // top byte is dropped. 0x0085AAD3 gives 133, 170, 211.
            image.Set(x, y,
                { static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                    static_cast<std::uint8_t>(pixel) });
        }
    }
    return image;
}

RgbImage RgbImage::Crop(int left, int top, int widthPx, int heightPx) const
{
    Verify(left >= 0 && top >= 0 && left + widthPx <= m_width && top + heightPx <= m_height,
        "RgbImage: crop outside the picture");
    // A zero width or height can pass the check above, but the constructor refuses it here.
    RgbImage part(widthPx, heightPx);
    for (int y = 0; y < heightPx; ++y) {
        for (int x = 0; x < widthPx; ++x)
            part.Set(x, y, At(left + x, top + y));
    }
    return part;
}

Rgb RgbImage::At(int x, int y) const
{
    const std::size_t i = Offset(x, y);
    return { m_bytes[i], m_bytes[i + 1], m_bytes[i + 2] };
}

void RgbImage::Set(int x, int y, Rgb colour)
{
    const std::size_t i = Offset(x, y);
    m_bytes[i] = colour.R;
    m_bytes[i + 1] = colour.G;
    m_bytes[i + 2] = colour.B;
}

std::size_t RgbImage::Offset(int x, int y) const
{
    Verify(x >= 0 && y >= 0 && x < m_width && y < m_height, "RgbImage: pixel outside");
    // With a width of 512, pixel (2, 1) starts at byte (512 + 2) * 3 = 1542.
    return (static_cast<std::size_t>(y) * m_width + x) * 3;
}
