#include "controls/TLInfo.h"

#include "platform/TFont.h"
#include "platform/TPanel.h"
#include "tests/support/ControlsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using TLInfoTest = ControlsFixture;

TEST_F(TLInfoTest, TheBandSpansItsParentAtASixthOfItsHeight)
{
    struct Fit {
        int height;
        TRect band;
    };
    // 768 / 6 = 128 and (768 - 128) / 2 = 320. For 767 the sixth is cut to 127, and (767 - 127) /
    // 2 is 320 again.
    const Fit kFits[] = {
        { 768, Bounds(0, 320, 1024, 128) },
        { 767, Bounds(0, 320, 1024, 127) },
    };
    for (const Fit& f : kFits) {
        SCOPED_TRACE(f.height);
        form->SetHeight(f.height);
        auto* band = new TLInfo(form.get());

        band->fitToParent();

        EXPECT_EQ(band->Parent(), form.get());
        EXPECT_EQ(band->BoundsRect(), f.band);
        // Deleted in each round so that the form holds one band at a time.
        delete band;
    }
}

TEST_F(TLInfoTest, AFreshBandIsTransparentCentredAndFixedInSize)
{
    auto* band = new TLInfo(form.get());

    EXPECT_FALSE(band->AutoSize());
    EXPECT_TRUE(band->Transparent());
    EXPECT_EQ(band->Alignment(), taCenter);
    EXPECT_EQ(band->Layout(), tlCenter);
    EXPECT_EQ(band->Left(), 0);
    EXPECT_EQ(band->ClassName(), "TLInfo");
}

TEST_F(TLInfoTest, FitToParentKeepsTextFontAndLeftEdge)
{
    auto* band = new TLInfo(form.get());
    band->SetCaption("PAUZA");
    band->Font()->SetSize(32);
    band->SetLeft(12);

    band->fitToParent();

    EXPECT_EQ(band->Caption(), "PAUZA");
    EXPECT_EQ(band->Font()->Size(), 32);
    // The left edge is kept while the width is still the parent's full 1024.
    EXPECT_EQ(band->Left(), 12);
    EXPECT_EQ(band->Width(), 1024);
}

TEST_F(TLInfoTest, ABandOfANonWindowedOwnerHasNoParent)
{
    auto owner = std::make_unique<TComponent>(nullptr);

    auto* band = new TLInfo(owner.get());
    // Without a parent there is nothing to measure, so this call must do nothing.
    band->fitToParent();

    EXPECT_EQ(band->Parent(), nullptr);
}

TEST_F(TLInfoTest, ScreenshotOfAMessage)
{
    form->SetColor(0xA4D27D);
    auto* band = new TLInfo(form.get());
    band->Font()->SetName("Arial");
    band->Font()->SetSize(32);
    band->SetCaption("PROSZĘ WPISAĆ BRAKUJĄCE LITERY");
    band->fitToParent();

    ASSERT_TRUE(backend.Screenshot(form.get(), ScreenshotPath("message-band")));

    const auto shot = LoadScreenshot("message-band");
    ASSERT_NE(shot, nullptr);
    const TRect area = band->BoundsRect();
    // The band is transparent: the form shows above and below the text.
    EXPECT_EQ(shot->PixelColor(area.Left + 5, area.Top + 5), 0xA4D27D);
    EXPECT_EQ(shot->PixelColor(area.Left + 5, area.Bottom - 5), 0xA4D27D);
    // The text stands centred across the band, within its left and right quarters' margins.
    int left = area.Right;
    int right = area.Left;
    for (int x = area.Left; x < area.Right; ++x) {
        if (DarkPixels(*shot, { x, area.Top, x + 1, area.Bottom }) > 0) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    EXPECT_GT(right - left, area.Width() / 2);
    EXPECT_NEAR((left + right) / 2, (area.Left + area.Right) / 2, 8);
}
