#include "platform/TJPEGImage.h"

#include "platform/Exceptions.h"
#include "platform/Surface.h"
#include "platform/TCanvas.h"
#include "platform/TMemoryStream.h"
#include "tests/support/GfxFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>

using gfxtest::Bytes;

namespace {

// 16 x 16 in four 8 x 8 quarters: red, green / blue, white. Block-aligned, so each quarter
// decodes to nearly its own colour.
std::vector<std::uint32_t> Quarters()
{
    std::vector<std::uint32_t> p;
    // Rows are the outer loop, so pixel (x, y) lands at index y * 16 + x: (12, 3) is entry 60, a
    // green one.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            p.push_back(y < 8 ? (x < 8 ? 0xFF0000 : 0x00FF00) : (x < 8 ? 0x0000FF : 0xFFFFFF));
    return p;
}

// Within a few levels per channel: JPEG is lossy even at quality 100.
::testing::AssertionResult Near(std::uint32_t actual, std::uint32_t expected)
{
    for (int shift = 0; shift < 24; shift += 8) {
        const int a = static_cast<int>((actual >> shift) & 0xFF);
        const int e = static_cast<int>((expected >> shift) & 0xFF);
        // A difference of 6 still passes: 0xFA against 0xFF differs by 5 and is near, 0xF8 differs
        // by 7 and is not.
        if (std::abs(a - e) > 6)
            return ::testing::AssertionFailure()
                << std::hex << actual << " is not near " << expected;
    }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(TJPEGImageTest, DecodesColoursWhereTheyWere)
{
    const Bytes file = gfxtest::JpegFile(16, 16, Quarters());
    TMemoryStream stream;
    stream.Write(file.data(), static_cast<int>(file.size()));
    // Writing left the position behind the last byte; the load has to start at the first.
    stream.SetPosition(0);
    TJPEGImage jpeg;

    jpeg.LoadFromStream(stream);

    ASSERT_EQ(jpeg.Width(), 16);
    ASSERT_EQ(jpeg.Height(), 16);
    // The sample points lie inside the quarters, away from the edges where neighbouring colours
    // could bleed in.
    EXPECT_TRUE(Near(jpeg.Pixels()->Pixel(3, 3), 0xFF0000));
    EXPECT_TRUE(Near(jpeg.Pixels()->Pixel(12, 3), 0x00FF00));
    EXPECT_TRUE(Near(jpeg.Pixels()->Pixel(3, 12), 0x0000FF));
    EXPECT_TRUE(Near(jpeg.Pixels()->Pixel(12, 12), 0xFFFFFF));
}

TEST(TJPEGImageTest, DecodesGreyAsGrey)
{
    // With the grey flag set, 0x60 is a brightness and must come back in all three channels, not
    // as a dark blue.
    const Bytes file = gfxtest::JpegFile(8, 8, std::vector<std::uint32_t>(64, 0x60), true);
    TJPEGImage jpeg;

    jpeg.LoadFromMemory(file.data(), file.size());

    EXPECT_TRUE(Near(jpeg.Pixels()->Pixel(4, 4), 0x606060));
}

TEST(TJPEGImageTest, ABrokenFileRaisesAtLoad)
{
    const Bytes good = gfxtest::JpegFile(16, 16, Quarters());
    Bytes cutInScan(good.begin(), good.begin() + static_cast<long>(good.size() * 2 / 3));
    Bytes cutInHeader(good.begin(), good.begin() + 20);
    Bytes noStart = good;
    noStart[1] = 0x00; // The start-of-image marker is FF D8.
    Bytes noSize = good;
    // The bound keeps i + 5 and i + 6 inside the buffer. The marker takes two bytes, the segment
    // length two and the precision one, which puts the two height bytes at 5 and 6.
    for (std::size_t i = 0; i + 8 < noSize.size(); ++i) {
        if (noSize[i] == 0xFF && noSize[i + 1] == 0xC0) { // Start of frame: height at +5.
            noSize[i + 5] = 0;
            noSize[i + 6] = 0;
            break;
        }
    }
    const Bytes bitmap = gfxtest::BmpFile(1, 1, 24, 0, {}, { 0, 0, 0, 0 });
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        { "cut short in the scan", cutInScan },
        { "cut short in the header", cutInHeader },
        { "no start marker", noStart },
        { "zero height", noSize },
        { "a bitmap", bitmap },
        { "empty", {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new image for each case, so that Empty() below cannot be true or false because of an
        // earlier load.
        TJPEGImage jpeg;

        EXPECT_THROW(jpeg.LoadFromMemory(c.bytes.data(), c.bytes.size()), EInvalidGraphic);

        EXPECT_TRUE(jpeg.Empty());
    }
}

TEST(TJPEGImageTest, StretchDrawShrinksSmoothly)
{
    // Black and white columns of one pixel shrunk to a quarter average to grey, as a photo
    // scaled down should, instead of picking every fourth column.
    std::vector<std::uint32_t> stripes;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            stripes.push_back(x % 2 ? 0xFFFFFF : 0x000000);
    const Bytes file = gfxtest::JpegFile(16, 16, stripes, true);
    TJPEGImage jpeg;
    jpeg.LoadFromMemory(file.data(), file.size());
    Surface screen(4, 4);

    screen.Canvas()->StretchDraw(Rect(0, 0, 4, 4), &jpeg);

    // Four columns average to (0 + 255 + 0 + 255) / 4, about 0x80, while every fourth column alone
    // would be black. The mask leaves one channel; the other two compare as zero with zero.
    EXPECT_TRUE(Near(screen.Pixel(1, 1) & 0xFF, 0x80)) << std::hex << screen.Pixel(1, 1);
}
