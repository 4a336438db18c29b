#include "platform/Surface.h"

#include "platform/TCanvas.h"
#include "tests/support/GfxFixtures.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

TEST(SurfaceTest, PngReadsBackPixelForPixel)
{
    TestFolder folder;
    Surface s(16, 8);
    TCanvas& c = *s.Canvas();
    c.Brush()->SetColor(0xA4D27D);
    c.FillRect(Rect(0, 0, 8, 8));
    c.Brush()->SetColor(0x123456);
    c.FillRect(Rect(8, 4, 16, 8));

    ASSERT_TRUE(s.SavePng(folder.File("shot.png")));
    const std::unique_ptr<Surface> back = Surface::TryLoadPng(folder.File("shot.png"));

    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->Width(), 16);
    ASSERT_EQ(back->Height(), 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(back->Pixel(x, y), s.Pixel(x, y)) << x << "," << y;
    EXPECT_EQ(back->PixelColor(1, 1), 0xA4D27D);
    EXPECT_EQ(back->Pixel(9, 5), 0x563412u);
}

TEST(SurfaceTest, ANewSurfaceIsWhiteAndOutsideReadsZero)
{
    const Surface s(3, 2);

    // The last pixel inside; the two reads after it are one step past the right and the top edge.
    EXPECT_EQ(s.Pixel(2, 1), 0xFFFFFFu);
    EXPECT_EQ(s.Pixel(3, 0), 0u);
    EXPECT_EQ(s.Pixel(0, -1), 0u);
}

TEST(SurfaceTest, TryLoadPngOfNoPngIsNull)
{
    TestFolder folder;
    gfxtest::WriteFile(folder.File("fake.png"), { 'B', 'M', 0, 0 });

    EXPECT_EQ(Surface::TryLoadPng(folder.File("fake.png")), nullptr);
    EXPECT_EQ(Surface::TryLoadPng(folder.File("absent.png")), nullptr);
}
