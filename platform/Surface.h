#pragma once

#include "platform/TColor.h"

#include <cstdint>
#include <memory>
#include <string>

class TCanvas;

// A 32-bit ARGB pixel buffer (0xAARRGGBB words, rows of Stride() bytes) that the canvas draws
// into: the virtual screen, a form's backing store, a decoded picture. A new surface is opaque
// white.
class Surface {
public:
    Surface(int widthPx, int heightPx);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // Reads a PNG file (a native path); null when it cannot be read.
    static std::unique_ptr<Surface> TryLoadPng(const std::string& path);

    // Writes the pixels as a PNG file (a native path); false when writing failed.
    bool SavePng(const std::string& path) const;
    void Fill(TColor color);

    int Width() const;
    int Height() const;
    // 0x00RRGGBB of one pixel; 0 outside the surface.
    std::uint32_t Pixel(int x, int y) const;
    // The same pixel as a colour, 0x00BBGGRR.
    TColor PixelColor(int x, int y) const;
    // The rows for a window backend to upload; call after drawing, before reading.
    const std::uint32_t* Pixels() const;
    int Stride() const; // Bytes per row.

    // The surface's own canvas, drawing in surface pixels from (0, 0).
    TCanvas* Canvas();

    // The cairo side, for the platform's own drawing code (platform/detail/SurfaceImpl.h).
    struct Impl;
    Impl& Internal() const { return *m_impl; }

private:
    std::unique_ptr<Impl> m_impl;
    std::unique_ptr<TCanvas> m_canvas; // Made on first use.
};
