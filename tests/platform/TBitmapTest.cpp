#include "platform/TBitmap.h"

#include "platform/Exceptions.h"
#include "platform/Surface.h"
#include "platform/TCanvas.h"
#include "platform/TMemoryStream.h"
#include "tests/support/GfxFixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using gfxtest::BmpFile;
using gfxtest::Bytes;

namespace {

// These are 0xRRGGBB, the order of Surface::Pixel, not the 0xBBGGRR order of brush colours.
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kGrey = 0x808080;
constexpr std::uint32_t kYellow = 0xFFFF00;

// Every fixture is 3 x 2: the top row first, as the picture shows.
using Pixels = std::array<std::uint32_t, 6>;
// Six different values, so a swapped row, column or colour channel changes the result.
constexpr Pixels kSix = { kRed, kGreen, kBlue, kWhite, kBlack, kGrey };
// The index of each pixel in kPalette.
const std::vector<std::uint32_t> kPalette = { kRed, kGreen, kBlue, kWhite, kBlack, kGrey };

// A BMP stores blue first: kRed becomes 0, 0, 0xFF. The fourth byte of a 32-bit pixel carries no
// colour and stays zero.
Bytes Bgr(std::uint32_t rgb, bool fourth)
{
    Bytes b { static_cast<unsigned char>(rgb), static_cast<unsigned char>(rgb >> 8),
        static_cast<unsigned char>(rgb >> 16) };
    if (fourth)
        b.push_back(0);
    return b;
}

// Rows bottom-up (or top-down) of 24- or 32-bit pixels, each row padded to 4 bytes.
Bytes TrueColourRows(const Pixels& p, int bits, bool topDown)
{
    Bytes out;
    for (int r = 0; r < 2; ++r) {
        // A bottom-up file starts with picture row 1, a top-down one with row 0.
        const int row = topDown ? r : 1 - r;
        Bytes line;
        for (int x = 0; x < 3; ++x) {
            const Bytes px = Bgr(p[static_cast<std::size_t>(row * 3 + x)], bits == 32);
            line.insert(line.end(), px.begin(), px.end());
        }
        // Three 24-bit pixels take 9 bytes and grow to 12; three 32-bit pixels already fill 12.
        while (line.size() % 4)
            line.push_back(0);
        out.insert(out.end(), line.begin(), line.end());
    }
    return out;
}

// 16-bit words, bottom row first; rows of 6 bytes padded to 8.
Bytes WordRows(const std::array<unsigned, 6>& words)
{
    Bytes out;
    for (int row = 1; row >= 0; --row) {
        for (int x = 0; x < 3; ++x)
            gfxtest::Put16(out, words[static_cast<std::size_t>(row * 3 + x)]);
        gfxtest::Put16(out, 0);
    }
    return out;
}

// A complete file and the pixels it must decode to, top row first whatever the row order in the
// file.
struct BmpCase {
    const char* name;
    Bytes file;
    Pixels expected;
};

std::vector<BmpCase> Cases()
{
    // Yellow stands where kSix has grey: five bits a channel cannot hold 0x80 exactly, while 0 and
    // the full value expand to exactly 0 and 0xFF.
    constexpr Pixels kPrimaries16 = { kRed, kGreen, kBlue, kWhite, kBlack, kYellow };
    // A negative height marks a top-down file. In the RLE8 data, 0, 3 announces three literal
    // indexes 3, 4, 5 and a filler byte; 0, 0 ends the row; 1, 0 then 1, 1 then 1, 2 are runs of
    // one pixel; 0, 1 ends the picture. In RLE4 a run's byte holds two indexes used in turn, so 2,
    // 0x45 gives 4 and 5, and the literals 0x01, 0x20 give 0, 1, 2 with no filler, being two bytes
    // already.
    return {
        { "24-bit bottom-up", BmpFile(3, 2, 24, 0, {}, TrueColourRows(kSix, 24, false)), kSix },
        { "24-bit top-down", BmpFile(3, -2, 24, 0, {}, TrueColourRows(kSix, 24, true)), kSix },
        { "32-bit", BmpFile(3, 2, 32, 0, {}, TrueColourRows(kSix, 32, false)), kSix },
        { "32-bit bit fields",
            BmpFile(3, 2, 32, 3, {}, TrueColourRows(kSix, 32, false),
                { 0x00FF0000, 0x0000FF00, 0x000000FF }),
            kSix },
        { "8-bit palette", BmpFile(3, 2, 8, 0, kPalette, { 3, 4, 5, 0, 0, 1, 2, 0 }), kSix },
        // Two pixels a byte, the left one in the high nibble.
        { "4-bit palette", BmpFile(3, 2, 4, 0, kPalette, { 0x34, 0x50, 0, 0, 0x01, 0x20, 0, 0 }),
            kSix },
        // Bottom row in absolute mode (padded to a word), top row as runs of one.
        { "RLE8",
            BmpFile(3, 2, 8, 1, kPalette, { 0, 3, 3, 4, 5, 0, 0, 0, 1, 0, 1, 1, 1, 2, 0, 0, 0, 1 }),
            kSix },
        // Bottom row: a run of one (3) and a run of two alternating 4 and 5; top row absolute.
        { "RLE4",
            BmpFile(3, 2, 4, 2, kPalette, { 1, 0x33, 2, 0x45, 0, 0, 0, 3, 0x01, 0x20, 0, 0, 0, 1 }),
            kSix },
        { "16-bit 5-5-5",
            BmpFile(3, 2, 16, 0, {}, WordRows({ 0x7C00, 0x03E0, 0x001F, 0x7FFF, 0, 0x7FE0 })),
            kPrimaries16 },
        { "16-bit 5-6-5 bit fields",
            BmpFile(3, 2, 16, 3, {}, WordRows({ 0xF800, 0x07E0, 0x001F, 0xFFFF, 0, 0xFFE0 }),
                { 0xF800, 0x07E0, 0x001F }),
            kPrimaries16 },
    };
}

Pixels Read(const TBitmap& b)
{
    Pixels p {};
    // Index 4 is column 1 of row 1. The bitmap must be 3 x 2, which callers that test decoding
    // check first.
    for (int i = 0; i < 6; ++i)
        p[static_cast<std::size_t>(i)] = b.Pixels()->Pixel(i % 3, i / 3);
    return p;
}

} // namespace

TEST(TBitmapTest, DecodesEveryDepthAndCompression)
{
    for (const BmpCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        TBitmap bitmap;

        bitmap.LoadFromMemory(c.file.data(), c.file.size());

        ASSERT_EQ(bitmap.Width(), 3);
        // The height is positive even for the top-down file, whose header says -2.
        ASSERT_EQ(bitmap.Height(), 2);
        EXPECT_EQ(Read(bitmap), c.expected);
    }
}

TEST(TBitmapTest, OneBitUsesItsTwoPaletteColours)
{
    // Top row 1 0 1, bottom row 0 1 0, bits from the most significant on.
    const Bytes file
        = BmpFile(3, 2, 1, 0, { 0x123456, 0xABCDEF }, { 0x40, 0, 0, 0, 0xA0, 0, 0, 0 });
    TBitmap bitmap;

    bitmap.LoadFromMemory(file.data(), file.size());

    // 0xA0 is 1010 0000, so the top row takes colours 1, 0, 1; 0x40 is 0100 0000 for the bottom
    // row 0, 1, 0. The five bits left over are ignored.
    const Pixels expected = { 0xABCDEF, 0x123456, 0xABCDEF, 0x123456, 0xABCDEF, 0x123456 };
    EXPECT_EQ(Read(bitmap), expected);
}

TEST(TBitmapTest, LoadsFromTheStreamPosition)
{
    const Bytes file = BmpFile(3, 2, 24, 0, {}, TrueColourRows(kSix, 24, false));
    TMemoryStream stream;
    const char junk[5] = "junk";
    stream.Write(junk, 4);
    stream.Write(file.data(), static_cast<int>(file.size()));
    // Writing leaves the position at the end of the stream. At 4 the loader must begin there and
    // not at the start, where it would meet the junk.
    stream.SetPosition(4);
    TBitmap bitmap;

    bitmap.LoadFromStream(stream);

    EXPECT_EQ(Read(bitmap), kSix);
}

TEST(TBitmapTest, RejectsWhatIsNoBitmap)
{
    Bytes huge = BmpFile(3, 2, 24, 0, {}, TrueColourRows(kSix, 24, false));
    huge[18] = 0xFF; // Width 0xFF000003... a header asking for gigabytes.
    // Bytes 18 to 21 hold the width, lowest byte first, so it now reads 0x7F0000FF, still a
    // positive number.
    huge[21] = 0x7F;
    Bytes cut = BmpFile(3, 2, 24, 0, {}, TrueColourRows(kSix, 24, false));
    // The file and info headers take 14 + 40 bytes, so 30 ends in the middle of the second one.
    cut.resize(30);
    const Bytes jpeg = gfxtest::JpegFile(2, 2, { kRed, kRed, kRed, kRed });
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        { "a JPEG", jpeg },
        { "empty", {} },
        { "headers cut short", cut },
        { "huge size", huge },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TBitmap bitmap;

        EXPECT_THROW(bitmap.LoadFromMemory(c.bytes.data(), c.bytes.size()), EInvalidGraphic);

        // A refused file must leave no half-built picture behind.
        EXPECT_TRUE(bitmap.Empty());
    }
}

TEST(TBitmapTest, AFailedLoadKeepsThePictureBefore)
{
    const Bytes good = BmpFile(3, 2, 24, 0, {}, TrueColourRows(kSix, 24, false));
    // The signature is right, so the load fails only after that check, for want of a full header.
    const Bytes bad = { 'B', 'M', 1, 2, 3 };
    TBitmap bitmap;
    bitmap.LoadFromMemory(good.data(), good.size());

    EXPECT_THROW(bitmap.LoadFromMemory(bad.data(), bad.size()), EInvalidGraphic);

    // Holds only if the old picture is replaced after the new file has been accepted.
    EXPECT_EQ(Read(bitmap), kSix);
}

TEST(TBitmapTest, StretchDrawScalesIntoTheRectangle)
{
    // 2 x 1: red, blue, drawn 40 x 20 at (10, 5).
    const Bytes file = BmpFile(2, 1, 24, 0, {}, { 0, 0, 0xFF, 0xFF, 0, 0, 0, 0 });
    TBitmap bitmap;
    bitmap.LoadFromMemory(file.data(), file.size());
    Surface screen(60, 30);

    screen.Canvas()->StretchDraw(Rect(10, 5, 50, 25), &bitmap);
    screen.Canvas()->StretchDraw(Rect(10, 5, 50, 25), &bitmap); // Again, from the scaled copy.

    // Each source pixel becomes 20 wide; the points lie far from the seam at x 30, so blending
    // there would not matter.
    EXPECT_EQ(screen.Pixel(12, 15), kRed);
    EXPECT_EQ(screen.Pixel(48, 15), kBlue);
    // Right and bottom are exclusive: x 50 and y 25 are the first column and row left alone.
    EXPECT_EQ(screen.Pixel(9, 15), kWhite);
    EXPECT_EQ(screen.Pixel(50, 15), kWhite);
    EXPECT_EQ(screen.Pixel(30, 25), kWhite);
}

TEST(TBitmapTest, DrawPlacesTheNaturalSize)
{
    const Bytes file = BmpFile(3, 2, 24, 0, {}, TrueColourRows(kSix, 24, false));
    TBitmap bitmap;
    bitmap.LoadFromMemory(file.data(), file.size());
    Surface screen(10, 10);

    screen.Canvas()->Draw(4, 5, &bitmap);

    // The first and last pixel, at (4, 5) and (4 + 2, 5 + 1), then the nearest ones beyond the
    // right and bottom edges.
    EXPECT_EQ(screen.Pixel(4, 5), kRed);
    EXPECT_EQ(screen.Pixel(6, 6), kGrey);
    EXPECT_EQ(screen.Pixel(7, 5), kWhite);
    EXPECT_EQ(screen.Pixel(4, 7), kWhite);
}
