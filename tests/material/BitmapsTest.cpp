// The loudspeaker and the dial's tiles: 24-bit bitmaps that join into a clock face at each step.
#include "controls/Cclock.h"
#include "platform/Surface.h"
#include "platform/TBitmap.h"
#include "platform/TCanvas.h"
#include "tests/material/MaterialFile.h"
#include "tests/support/ControlsFixture.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <numbers>

namespace {

constexpr int kSide = 192; // The side the tiles are cut for.

// The header fields of a bitmap file that decide how it is read.
struct BmpHeader {
    std::uint32_t FileSize { 0 };
    std::uint32_t DataOffset { 0 };
    std::uint32_t InfoSize { 0 };
    std::int32_t Width { 0 };
    std::int32_t Height { 0 };
    int Planes { 0 };
    int Bits { 0 };
    std::uint32_t Compression { 0 };
};

BmpHeader ReadBmpHeader(const std::string& bytes)
{
    if (bytes.size() < 54 || bytes.compare(0, 2, "BM") != 0)
        return {};
    return { LittleEndian(bytes, 2, 4), LittleEndian(bytes, 10, 4), LittleEndian(bytes, 14, 4),
        static_cast<std::int32_t>(LittleEndian(bytes, 18, 4)),
        static_cast<std::int32_t>(LittleEndian(bytes, 22, 4)),
        static_cast<int>(LittleEndian(bytes, 26, 2)), static_cast<int>(LittleEndian(bytes, 28, 2)),
        LittleEndian(bytes, 30, 4) };
}

// Colours of the faces, 0x00RRGGBB.
constexpr std::uint32_t kStrip = 0x85AAD3;
constexpr std::uint32_t kTimeLeft = 0xD63031;
constexpr std::uint32_t kEmpty = 0xFFFFFF;
constexpr std::uint32_t kMarker = 0x1E9646;
constexpr std::uint32_t kHub = 0x3C4048;

struct TileSize {
    int tile;
    int width;
    int height;
    std::uint32_t fileSize; // 54 header bytes and the rows, each padded to 4 bytes.
};
const TileSize kTileSizes[] = {
    { 0, 192, 32, 54 + 576 * 32 },
    { 1, 192, 31, 54 + 576 * 31 },
    { 2, 30, 129, 54 + 92 * 129 }, // 90 bytes a row, padded to 92.
    { 3, 31, 129, 54 + 96 * 129 }, // 93 to 96.
    { 4, 66, 64, 54 + 200 * 64 }, // 198 to 200.
    { 5, 65, 64, 54 + 196 * 64 }, // 195 to 196.
    { 6, 66, 65, 54 + 200 * 65 },
    { 7, 65, 65, 54 + 196 * 65 },
};

} // namespace

class BitmapEntriesTest : public MaterialFileTest {
protected:
    // The entry decoded as the dial and the strip decode it; fails the test when it does not.
    std::unique_ptr<TBitmap> Decode(const AnsiString& name)
    {
        const std::optional<std::string> bytes = Entry(name);
        if (!bytes) {
            ADD_FAILURE() << "no entry " << name.ToUtf8();
            return nullptr;
        }
        auto bitmap = std::make_unique<TBitmap>();
        bitmap->LoadFromMemory(bytes->data(), bytes->size());
        return bitmap;
    }

    // The dial at a step, put together from its tiles as the dial lays them out.
    std::unique_ptr<Surface> AssembleDial(int step)
    {
        auto dial = std::make_unique<Surface>(kSide, kSide);
        dial->Fill(clBlack);
        for (int tile = 0; tile < CClock::kTileCount; ++tile) {
            const CClock::TileBox box = CClock::tileBox(kSide, tile);
            const std::unique_ptr<TBitmap> bitmap = Decode(CClock::tileName(step, tile));
            if (bitmap)
                dial->Canvas()->Draw(box.Left, box.Top, bitmap.get());
        }
        return dial;
    }
};

TEST_F(BitmapEntriesTest, TheLoudspeakerIsASquare24BitBitmap)
{
    const BmpHeader header = ReadBmpHeader(*Entry("std\\_głośnik.bmp"));
    const std::unique_ptr<TBitmap> speaker = Decode("std\\_głośnik.bmp");

    EXPECT_EQ(header.Bits, 24);
    EXPECT_EQ(header.Compression, 0u);
    EXPECT_EQ(header.FileSize, 54u + 192 * 64);
    ASSERT_TRUE(speaker);
    EXPECT_EQ(speaker->Width(), 64);
    EXPECT_EQ(speaker->Height(), 64);
    EXPECT_EQ(speaker->Pixels()->Pixel(1, 1), kStrip);
    EXPECT_EQ(speaker->Pixels()->Pixel(14, 32), 0x282C34u); // The speaker's box.
}

// Each tile fills its rectangle of a 192-pixel dial exactly; rows of the odd widths need padding.
TEST_F(BitmapEntriesTest, EveryTileOfEveryStepIsABottomUp24BitBitmapOfItsRectangle)
{
    for (int step = 0; step <= CClock::kLastStep; ++step) {
        for (const TileSize& size : kTileSizes) {
            const AnsiString name = CClock::tileName(step, size.tile);
            SCOPED_TRACE(name.ToUtf8());
            const std::optional<std::string> bytes = Entry(name);
            ASSERT_TRUE(bytes);
            const BmpHeader header = ReadBmpHeader(*bytes);
            TBitmap bitmap;
            bitmap.LoadFromMemory(bytes->data(), bytes->size());

            EXPECT_EQ(header.FileSize, bytes->size());
            EXPECT_EQ(header.FileSize, size.fileSize);
            EXPECT_EQ(header.DataOffset, 54u);
            EXPECT_EQ(header.InfoSize, 40u);
            EXPECT_EQ(header.Width, size.width);
            EXPECT_EQ(header.Height, size.height); // Positive: bottom-up.
            EXPECT_EQ(header.Planes, 1);
            EXPECT_EQ(header.Bits, 24);
            EXPECT_EQ(header.Compression, 0u);
            EXPECT_EQ(bitmap.Width(), size.width);
            EXPECT_EQ(bitmap.Height(), size.height);
        }
    }
}

// Points halfway out in each quarter, the top band's marker, a side band and the hub, on a dial
// of 192 pixels.
struct DialShot {
    float proportion;
    std::uint32_t upperRight;
    std::uint32_t lowerRight;
    std::uint32_t lowerLeft;
    std::uint32_t upperLeft;
    std::uint32_t marker;
};
const DialShot kDialShots[] = {
    { 1.0f, kTimeLeft, kTimeLeft, kTimeLeft, kTimeLeft, kMarker }, // Step 60.
    { 0.75f, kEmpty, kTimeLeft, kTimeLeft, kTimeLeft, kStrip }, // 45.
    { 0.5f, kEmpty, kEmpty, kTimeLeft, kTimeLeft, kStrip }, // 30.
    { 0.25f, kEmpty, kEmpty, kEmpty, kTimeLeft, kStrip }, // 15.
    { 0.0f, kEmpty, kEmpty, kEmpty, kEmpty, kStrip }, // 0.
};

// The module's own dials on a form, reading the built file: a row at the strip's side of 192
// and one at the form's own side of 96, where each tile is scaled down into its box.
class DialOnFormTest : public ControlsFixture {
protected:
    RESDATFILE m_reader { AnsiString::FromUtf8(BuiltDataFilePath()) };
};

TEST_F(DialOnFormTest, TheTilesJoinIntoTheDialAtItsQuarterSteps)
{
    constexpr int kPitch = 200;
    constexpr int kSmallTop = 208;
    for (int i = 0; i < 5; ++i) {
        for (int side : { 192, 96 }) {
            auto* dial = new CClock(form.get(), &m_reader);
            dial->setSize(side);
            dial->SetLeft(kPitch * i);
            dial->SetTop(side == 192 ? 0 : kSmallTop);
            dial->setProportion(kDialShots[i].proportion);
        }
    }
    const std::string path = ScreenshotPath("material-dial-60-45-30-15-0");

    ASSERT_TRUE(backend.Screenshot(form.get(), path));

    const std::unique_ptr<Surface> shot = Surface::TryLoadPng(path);
    ASSERT_TRUE(shot);
    for (int i = 0; i < 5; ++i) {
        const DialShot& s = kDialShots[i];
        SCOPED_TRACE(s.proportion);
        const int x = kPitch * i;
        EXPECT_EQ(shot->Pixel(x + 124, 68), s.upperRight);
        EXPECT_EQ(shot->Pixel(x + 124, 124), s.lowerRight);
        EXPECT_EQ(shot->Pixel(x + 68, 124), s.lowerLeft);
        EXPECT_EQ(shot->Pixel(x + 68, 68), s.upperLeft);
        EXPECT_EQ(shot->Pixel(x + 96, 16), s.marker);
        EXPECT_EQ(shot->Pixel(x + 10, 96), kStrip);
        EXPECT_EQ(shot->Pixel(x + 182, 96), kStrip);
        EXPECT_EQ(shot->Pixel(x + 96, 186), kStrip);
        EXPECT_EQ(shot->Pixel(x + 96, 96), kHub);
        // Half the size: the same points, halved.
        EXPECT_EQ(shot->Pixel(x + 62, kSmallTop + 34), s.upperRight);
        EXPECT_EQ(shot->Pixel(x + 62, kSmallTop + 62), s.lowerRight);
        EXPECT_EQ(shot->Pixel(x + 34, kSmallTop + 62), s.lowerLeft);
        EXPECT_EQ(shot->Pixel(x + 34, kSmallTop + 34), s.upperLeft);
        EXPECT_EQ(shot->Pixel(x + 5, kSmallTop + 48), kStrip);
    }
}

// At every step the red sector covers exactly the share left, wherever the tiles meet: a tile
// cut from the face of another step would show a wrong wedge.
TEST_F(BitmapEntriesTest, AtEveryStepTheSectorCoversTheShareLeft)
{
    constexpr int kWedges = 60;
    constexpr double kRadius = 30;
    for (int step = 0; step <= CClock::kLastStep; ++step) {
        SCOPED_TRACE(step);
        const std::unique_ptr<Surface> dial = AssembleDial(step);
        int red = 0;
        for (int wedge = 0; wedge < kWedges; ++wedge) {
            // The middle of each sixtieth, clockwise from twelve.
            const double angle = (wedge + 0.5) * 2 * std::numbers::pi / kWedges;
            const int x = static_cast<int>(std::floor(96 + kRadius * std::sin(angle)));
            const int y = static_cast<int>(std::floor(96 - kRadius * std::cos(angle)));
            const bool left = dial->Pixel(x, y) == kTimeLeft;
            red += left;
            // The wedges gone come first, those left last.
            EXPECT_EQ(left, wedge >= kWedges - step) << "wedge " << wedge;
        }
        EXPECT_EQ(red, step);
    }
}
