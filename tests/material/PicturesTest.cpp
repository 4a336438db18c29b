// The task pictures: one JPEG entry for each item that shows a picture, big enough for the
// picture box, which only scales pictures down.
#include "controls/TMyImage.h"
#include "platform/Surface.h"
#include "platform/TCanvas.h"
#include "platform/TJPEGImage.h"
#include "tests/material/LoadedMaterial.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The frame of a JPEG file as its start-of-frame segment gives it.
struct JpegFrame {
    bool Jfif { false };
    bool Baseline { false };
    int Precision { 0 };
    int Width { 0 };
    int Height { 0 };
    int Components { 0 };
    int LumaSampling { 0 }; // Horizontal factor in the high nibble, vertical in the low one.
    int ChromaSampling { 0 };
};

// Walks the segments up to the first frame; a broken file leaves the frame empty.
JpegFrame ReadJpegFrame(const std::string& bytes)
{
    JpegFrame frame;
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(bytes[at]); };
    if (bytes.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8)
        return frame;
    size_t at = 2;
    while (at + 4 <= bytes.size() && byte(at) == 0xFF) {
        const int marker = byte(at + 1);
        const size_t length = static_cast<size_t>(byte(at + 2) << 8 | byte(at + 3));
        const size_t body = at + 4;
        if (body + length - 2 > bytes.size())
            return frame;
        if (marker == 0xE0 && bytes.compare(body, 5, std::string("JFIF\0", 5)) == 0)
            frame.Jfif = true;
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8
            && marker != 0xCC) {
            frame.Baseline = marker == 0xC0;
            frame.Precision = byte(body);
            frame.Height = byte(body + 1) << 8 | byte(body + 2);
            frame.Width = byte(body + 3) << 8 | byte(body + 4);
            frame.Components = byte(body + 5);
            if (frame.Components == 3) {
                frame.LumaSampling = byte(body + 7);
                frame.ChromaSampling = byte(body + 10);
            }
            return frame;
        }
        at = body + length - 2;
    }
    return frame;
}

// Whether the pixel differs clearly from the colour given.
bool Differs(std::uint32_t pixel, std::uint32_t from)
{
    int difference = 0;
    for (int shift = 0; shift < 24; shift += 8)
        difference += std::abs(
            static_cast<int>(pixel >> shift & 0xFF) - static_cast<int>(from >> shift & 0xFF));
    return difference > 60;
}

// Strongly coloured: far from grey.
bool Vivid(std::uint32_t pixel)
{
    const int r = pixel >> 16 & 0xFF;
    const int g = pixel >> 8 & 0xFF;
    const int b = pixel & 0xFF;
    return std::max({ r, g, b }) - std::min({ r, g, b }) > 100;
}

} // namespace

using PictureEntriesTest = MaterialFileTest;

TEST_F(PictureEntriesTest, EveryPictureIsASquareBaselineJpegOfAtLeast512Pixels)
{
    const std::vector<int> pictures = EntriesOfType(2);
    for (int i : pictures) {
        SCOPED_TRACE(NameAt(i).ToUtf8());
        const std::string bytes = EntryAt(i);
        const JpegFrame frame = ReadJpegFrame(bytes);
        TJPEGImage image;
        image.LoadFromMemory(bytes.data(), bytes.size());

        EXPECT_TRUE(frame.Jfif);
        EXPECT_TRUE(frame.Baseline);
        EXPECT_EQ(frame.Precision, 8);
        EXPECT_EQ(frame.Components, 3);
        EXPECT_EQ(frame.LumaSampling, 0x22); // 4:2:0.
        EXPECT_EQ(frame.ChromaSampling, 0x11);
        EXPECT_GE(image.Width(), 512);
        EXPECT_EQ(image.Width(), image.Height());
        EXPECT_EQ(frame.Width, image.Width());
        EXPECT_LT(bytes.size(), 64u * 1024); // About quality 85, not a lossless one.
    }

    EXPECT_FALSE(pictures.empty());
}

// A card is a scene of colour emoji on a plain soft background: its corners show the background
// and a good part of it shows the emoji, in strong colours.
TEST_F(PictureEntriesTest, EveryCardShowsAColourfulSceneOnAPlainBackground)
{
    for (int i : EntriesOfType(2)) {
        SCOPED_TRACE(NameAt(i).ToUtf8());
        const std::string bytes = EntryAt(i);
        TJPEGImage image;
        image.LoadFromMemory(bytes.data(), bytes.size());
        ASSERT_TRUE(image.Pixels());
        const Surface& card = *image.Pixels();
        const int last = card.Width() - 3;
        const std::uint32_t background = card.Pixel(2, 2);

        int drawn = 0;
        int vivid = 0;
        for (int y = 0; y < card.Height(); y += 4) {
            for (int x = 0; x < card.Width(); x += 4) {
                drawn += Differs(card.Pixel(x, y), background);
                vivid += Vivid(card.Pixel(x, y));
            }
        }

        EXPECT_FALSE(Differs(card.Pixel(last, 2), background));
        EXPECT_FALSE(Differs(card.Pixel(2, last), background));
        EXPECT_FALSE(Differs(card.Pixel(last, last), background));
        EXPECT_GT(
            drawn, 300); // Of 16384 points; pale emoji (clouds) on their pale card count little.
        EXPECT_GT(vivid, 150); // Three pale clouds alone give about 130.
    }
}

using ItemPicturesTest = LoadedMaterialTest;

TEST_F(ItemPicturesTest, EveryItemHasItsPictureUnlessItShowsAColour)
{
    int colours = 0;
    for (auto& levels : m_scenario->Groups) {
        for (auto& level : levels) {
            for (int i = 0; i < level.count(); ++i) {
                const AnsiString picture = level.getItem(i).Picture;
                SCOPED_TRACE(picture.ToUtf8());
                const bool found = m_scenario->DataFile.findEntry("v:\\" + picture + ".jpg") >= 0;
                const bool colour = TMyImage::ColourOfName(picture).has_value();
                colours += colour;
                EXPECT_EQ(found, !colour);
            }
        }
    }

    EXPECT_EQ(colours, 2);
}

// Nothing is missing from the shipped material: the log's list names the colour items only, by
// level and place in their text.
TEST_F(ItemPicturesTest, TheMissingPicturesLineListsOnlyTheColourItems)
{
    m_scenario->reportMissingPictures();

    const std::vector<std::string> lines = LogLines();
    const auto header
        = std::find(lines.begin(), lines.end(), "9:05:07 > Lista brakujących zasobów:");
    ASSERT_NE(header, lines.end());
    const std::vector<std::string> report(header + 1, lines.end());
    const std::vector<std::string> expected = {
        "Poziom: 5\t1:\tfot\\żółty.jpg",
        "Poziom: 2\t3:\tfot\\biały.jpg",
    };
    EXPECT_EQ(report, expected);
}
