/*
 * Builds the whole bitmap file front to back in one string: 54 bytes of headers, then the pixel
 * rows. The numbers in the headers go through Put16 and Put32, which write the low byte first
 * whatever the machine's own order. The sizes are written before the pixels, so the row loop has
 * to produce exactly rowBytes for each row.
 */
#include "tools/mkmaterial/BmpWriter.h"

#include "tools/mkmaterial/RgbImage.h"

#include <cstdint>

namespace {

constexpr int kFileHeaderBytes = 14;
constexpr int kInfoHeaderBytes = 40;
constexpr int kBitsPerPixel = 24;
constexpr int kPixelsPerMetre = 3780; // 96 dpi.

void Put16(std::string& out, int value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, std::int64_t value)
{
    // Keeps the low 32 bits, the width of the file's fields; the shifts then work on an unsigned
    // value.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out += static_cast<char>((bits >> shift) & 0xFF);
}

} // namespace

std::string EncodeBmp24(const RgbImage& image)
{
    // Rounds up to a multiple of 4: width 5 needs 15 bytes and gets 16, width 4 needs 12 and stays
    // at 12.
    const int rowBytes = (image.Width() * 3 + 3) / 4 * 4;
    const std::int64_t pixelBytes = static_cast<std::int64_t>(rowBytes) * image.Height();
    const int dataOffset = kFileHeaderBytes + kInfoHeaderBytes;

    std::string out;
    out.reserve(static_cast<std::size_t>(dataOffset + pixelBytes));
    out += "BM";
    // A 2 by 2 picture has two rows of 8 bytes, so the file size is 54 + 16 = 70.
    Put32(out, dataOffset + pixelBytes);
    Put32(out, 0); // Reserved.
    Put32(out, dataOffset);

    Put32(out, kInfoHeaderBytes);
    Put32(out, image.Width());
    Put32(out, image.Height()); // Positive: bottom-up.
    Put16(out, 1); // Planes.
    Put16(out, kBitsPerPixel);
    Put32(out, 0); // BI_RGB.
    Put32(out, pixelBytes);
    Put32(out, kPixelsPerMetre);
    Put32(out, kPixelsPerMetre);
    Put32(out, 0); // Colours used: none, no palette.
    Put32(out, 0); // Important colours: all.

    for (int y = image.Height() - 1; y >= 0; --y) {
        const std::uint8_t* row = image.Row(y);
        for (int x = 0; x < image.Width(); ++x) {
            out += static_cast<char>(row[3 * x + 2]); // Blue, green, red.
            out += static_cast<char>(row[3 * x + 1]);
            out += static_cast<char>(row[3 * x]);
        }
        // Adds 0 to 3 bytes; for width 5 it is one.
        out.append(static_cast<std::size_t>(rowBytes - image.Width() * 3), '\0');
    }
    return out;
}
