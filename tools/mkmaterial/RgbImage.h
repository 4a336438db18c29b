#pragma once

#include <cstdint>
#include <vector>

class Surface;

// One colour of a generated picture, 8 bits a channel.
struct Rgb {
    std::uint8_t R { 0 };
    std::uint8_t G { 0 };
    std::uint8_t B { 0 };
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A picture the generators build and the encoders write: rows top first, 3 bytes a pixel in the
// order red, green, blue, no padding.
class RgbImage {
public:
    RgbImage(int widthPx, int heightPx, Rgb fill = {});
    // The surface's pixels, as they are once drawing is done.
    static RgbImage FromSurface(const Surface& surface);

    // The part at (left, top) of the given size; it must lie inside the picture.
    RgbImage Crop(int left, int top, int widthPx, int heightPx) const;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Rgb At(int x, int y) const;
    void Set(int x, int y, Rgb colour);
    const std::uint8_t* Row(int y) const { return &m_bytes[Offset(0, y)]; }

    friend bool operator==(const RgbImage&, const RgbImage&) = default;

private:
    std::size_t Offset(int x, int y) const;

    int m_width { 0 };
    int m_height { 0 };
    std::vector<std::uint8_t> m_bytes;
};

// The control strip's colour, behind the dial and the loudspeaker so that they blend into it.
constexpr Rgb kStripColour { 133, 170, 211 };
