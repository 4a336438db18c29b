#pragma once

#include "platform/AnsiString.h"
#include "platform/Types.h"

#include <cstddef>
#include <functional>
#include <memory>

class Surface;
class TCanvas;
class TStream;

// The largest picture a graphic decodes. The decoders check it on the header, before any pixel
// is allocated; a picture over it fails to load as a broken one does. The defaults are what a
// picture surface can hold at all.
struct PictureLimit {
    int MaxWidth { 32767 };
    int MaxHeight { 32767 };
    long long MaxPixels { 64LL * 1024 * 1024 };
};

// A decoded picture. Loading decodes the whole picture at once, so broken bytes fail there and
// never at paint; the pixels are kept, and a scaled copy is made once per drawn size.
class TGraphic {
public:
    TGraphic();
    virtual ~TGraphic();
    TGraphic(const TGraphic&) = delete;
    TGraphic& operator=(const TGraphic&) = delete;

    // Decodes the bytes from the stream's position to its end. Raises EInvalidGraphic when they
    // are not a picture of this kind; the graphic then stays as it was.
    void LoadFromStream(TStream& stream);
    // Raises EFOpenError when the file cannot be read, EInvalidGraphic as LoadFromStream.
    void LoadFromFile(const AnsiString& path);
    // Decodes size bytes at data, as LoadFromStream.
    void LoadFromMemory(const void* data, std::size_t size);
    // Draws the picture scaled to rect (logical coordinates of the canvas).
    void Draw(TCanvas& canvas, const TRect& rect) const;
    // Applies to the loads from now on.
    void SetLimit(const PictureLimit& limit) { m_limit = limit; }

    int Width() const;
    int Height() const;
    bool Empty() const;
    // The decoded pixels; null while empty.
    const Surface* Pixels() const { return m_pixels.get(); }
    const PictureLimit& Limit() const { return m_limit; }

    // Fires after the picture changed (loaded).
    std::function<void()> OnChange;

protected:
    // Decodes the bytes into a new surface; raises EInvalidGraphic.
    virtual std::unique_ptr<Surface> Decode(const unsigned char* data, std::size_t size) const = 0;

private:
    PictureLimit m_limit;
    std::unique_ptr<Surface> m_pixels;
    mutable std::unique_ptr<Surface> m_scaled; // The last size drawn other than the natural one.
};
