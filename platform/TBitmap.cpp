#include "platform/TBitmap.h"

#include "platform/Exceptions.h"
#include "platform/Surface.h"
#include "platform/detail/PixelRows.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <cstring>

namespace {

std::int32_t ReadInt32(const unsigned char* p)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | (p[1] << 8) | (p[2] << 16)
        | (static_cast<std::uint32_t>(p[3]) << 24));
}

// Checks the headers before SDL sees them: the signature, and a size that a broken header
// cannot blow up.
void CheckHeader(const unsigned char* data, std::size_t size, const PictureLimit& limit)
{
    constexpr std::size_t kFileHeader = 14;
    constexpr std::size_t kMaxFileBytes = 1u << 30; // SDL reads memory of int length.
    if (size < kFileHeader + 12 || size > kMaxFileBytes || data[0] != 'B' || data[1] != 'M')
        throw EInvalidGraphic("Bitmap image is not valid");
    const std::int32_t infoSize = ReadInt32(data + kFileHeader);
    long long width = 0;
    long long height = 0;
    if (infoSize == 12) { // The old OS/2 header has 16-bit sizes.
        width = data[18] | (data[19] << 8);
        height = data[20] | (data[21] << 8);
    } else if (infoSize >= 40 && size >= kFileHeader + 40) {
        width = ReadInt32(data + 18);
        height = ReadInt32(data + 22);
    } else {
        throw EInvalidGraphic("Bitmap image is not valid");
    }
    if (!detail::PictureSizeAllowed(width, height < 0 ? -height : height, limit))
        throw EInvalidGraphic("Bitmap image is not valid");
}

// A channel of a 16-bit pixel scaled to 0..255 so that full scale stays full (SDL's own
// conversion turns a full 6-bit green into 254).
std::uint32_t Channel(std::uint32_t pixel, std::uint32_t mask)
{
    if (mask == 0)
        return 0;
    int shift = 0;
    while (!((mask >> shift) & 1))
        ++shift;
    const std::uint32_t max = mask >> shift;
    return (((pixel & mask) >> shift) * 255 + max / 2) / max;
}

void CopyRows(SDL_Surface* from, Surface& to)
{
    const SDL_PixelFormat* f = from->format;
    for (int y = 0; y < from->h; ++y) {
        const auto* src = static_cast<const unsigned char*>(from->pixels)
            + static_cast<std::ptrdiff_t>(y) * from->pitch;
        std::uint32_t* dst = detail::Row(to, y);
        // No picture of the module is transparent: every pixel is drawn opaque.
        for (int x = 0; x < from->w; ++x) {
            std::uint32_t p = 0;
            if (f->BytesPerPixel == 2) {
                std::uint16_t word = 0;
                std::memcpy(&word, src + x * 2, 2);
                p = (Channel(word, f->Rmask) << 16) | (Channel(word, f->Gmask) << 8)
                    | Channel(word, f->Bmask);
            } else {
                std::memcpy(&p, src + x * 4, 4);
            }
            dst[x] = p | 0xFF000000u;
        }
    }
}

} // namespace

std::unique_ptr<Surface> TBitmap::Decode(const unsigned char* data, std::size_t size) const
{
    CheckHeader(data, size, Limit());
    // SDL's reader covers every depth and compression we need, and needs no display.
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    SDL_Surface* loaded = rw ? SDL_LoadBMP_RW(rw, 1) : nullptr;
    if (!loaded)
        throw EInvalidGraphic("Bitmap image is not valid");
    SDL_Surface* argb = loaded->format->BytesPerPixel == 2
        ? loaded
        : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb != loaded)
        SDL_FreeSurface(loaded);
    if (!argb)
        throw EInvalidGraphic("Bitmap image is not valid");

    std::unique_ptr<Surface> result;
    try {
        result = std::make_unique<Surface>(argb->w, argb->h);
    } catch (...) {
        SDL_FreeSurface(argb);
        throw;
    }
    SDL_LockSurface(argb);
    CopyRows(argb, *result);
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    detail::Finish(*result);
    return result;
}
