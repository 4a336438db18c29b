// The task pictures: one JPEG entry for each item that shows a picture, big enough for the
// picture box, which only scales pictures down.
#include "controls/TMyImage.h"
#include "platform/Surface.h"
#include "platform/TCanvas.h"
#include "platform/TJPEGImage.h"
#include "tests/material/LoadedMaterial.h"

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

// A picture card is a soft background with dark lettering on a white panel, not an empty or
// uniform square.
TEST_F(PictureEntriesTest, APictureShowsItsCardAtTheBoxSize)
{
    const std::optional<std::string> bytes = Entry("v:\\idzie_do_domu.jpg");
    ASSERT_TRUE(bytes);
    TJPEGImage image;
    image.LoadFromMemory(bytes->data(), bytes->size());
    Surface box(420, 420); // The inner picture box on a 1080-line screen.
    box.Canvas()->StretchDraw(Bounds(0, 0, 420, 420), &image);

    int dark = 0;
    int white = 0;
    for (int y = 0; y < 420; y += 2) {
        for (int x = 0; x < 420; x += 2) {
            const std::uint32_t rgb = box.Pixel(x, y);
            const int sum = (rgb >> 16 & 0xFF) + (rgb >> 8 & 0xFF) + (rgb & 0xFF);
            dark += sum < 200;
            white += sum > 750;
        }
    }

    EXPECT_GT(dark, 500); // The infinitive's letters.
    EXPECT_GT(white, 5000); // The panel behind them.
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

TEST_F(ItemPicturesTest, TheMissingPicturesLineListsTheColourItems)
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
