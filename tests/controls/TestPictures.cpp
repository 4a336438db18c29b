#include "tests/controls/TestPictures.h"

#include "controls/Cclock.h"
#include "platform/Surface.h"
#include "tests/support/GfxFixtures.h"

#include <cmath>
#include <fstream>
#include <numbers>
#include <set>

namespace {

// Appends the low bytes of value, lowest first. With 3 bytes the colour 0x00D02020 becomes 20 20
// D0, so its top byte is dropped.
void PutLe(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

} // namespace

std::string MakeBmp(int width, int height, const PixelSource& pixel)
{
    constexpr int kHeaders = 14 + 40;
    // Rounds a row up to a multiple of 4 bytes: width 3 gives 9 and then 12, width 4 gives exactly
    // 12.
    const int stride = (width * 3 + 3) / 4 * 4;
    std::string out;
    out += "BM";
    PutLe(out, kHeaders + stride * height, 4);
    PutLe(out, 0, 4);
    PutLe(out, kHeaders, 4);
    PutLe(out, 40, 4);
    PutLe(out, static_cast<std::uint32_t>(width), 4);
    PutLe(out, static_cast<std::uint32_t>(height), 4);
    PutLe(out, 1, 2);
    PutLe(out, 24, 2);
    PutLe(out, 0, 4); // BI_RGB
    PutLe(out, stride * height, 4);
    PutLe(out, 2835, 4);
    PutLe(out, 2835, 4);
    PutLe(out, 0, 4);
    PutLe(out, 0, 4);
    // The positive height in the header means bottom row first, so y runs downwards from the last
    // row.
    for (int y = height - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < width; ++x)
            PutLe(row, pixel(x, y), 3); // Blue, green, red.
        row.resize(stride, '\0');
        out += row;
    }
    return out;
}

std::string MakeBmp(const Surface& surface, const TRect& part)
{
    return MakeBmp(part.Width(), part.Height(),
        [&](int x, int y) { return surface.Pixel(part.Left + x, part.Top + y); });
}

std::string MakeJpeg(int width, int height, const PixelSource& pixel)
{
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            pixels.push_back(pixel(x, y));
    }
    const gfxtest::Bytes bytes = gfxtest::JpegFile(width, height, pixels);
    return std::string(bytes.begin(), bytes.end());
}

std::uint32_t DialFacePixel(int step, int x, int y)
{
    constexpr double kCentre = 96;
    constexpr double kRadius = 60;
    const double dx = x + 0.5 - kCentre;
    const double dy = y + 0.5 - kCentre;
    if (dx * dx + dy * dy > kRadius * kRadius)
        return kDialBackground;
    // The angle clockwise from twelve, as a share of the full turn. The face empties clockwise
    // from twelve, so the remaining share is the end of the turn.
    double turn = std::atan2(dx, -dy) / (2 * std::numbers::pi);
    // atan2 is negative on the left half of the dial: nine o'clock gives -0.25, which becomes
    // 0.75.
    if (turn < 0)
        turn += 1;
    // Step 15 paints the turn from 0.75 on, the last quarter. Step 0 needs a full turn, which is
    // not reached, so the disc stays white.
    return turn >= (60 - step) / 60.0 ? kDialRemaining : kDialFace;
}

std::vector<ResdatEntry> DialTileEntries()
{
    constexpr int kSide = 192;
    std::vector<ResdatEntry> entries;
    std::set<std::string> made;
    for (int step = 0; step <= CClock::kLastStep; ++step) {
        for (int tile = 0; tile < CClock::kTileCount; ++tile) {
            const AnsiString name = CClock::tileName(step, tile);
            // Several steps share a tile name, so only the first use of a name becomes an entry.
            if (!made.insert(name.ToStdString()).second)
                continue;
            const int number = CClock::tileNumber(step, tile);
            const CClock::TileBox box = CClock::tileBox(kSide, tile);
            entries.push_back({ name,
                MakeBmp(box.Width, box.Height,
                    [&](int x, int y) { return DialFacePixel(number, box.Left + x, box.Top + y); }),
                255 });
        }
    }
    return entries;
}

void WriteDataFile(const std::string& path, const std::vector<ResdatEntry>& entries)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::string bytes = BuildResdat(entries);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
