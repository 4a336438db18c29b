/*
 * Checks how system colours resolve to plain values, and how the 0x00BBGGRR order of TColor
 * converts to and from pixels that hold red in the high byte.
 */
#include "platform/TColor.h"

#include <gtest/gtest.h>

TEST(TColorTest, ColorToRGBResolvesSystemColours)
{
    const struct {
        const char* name;
        TColor in;
        TColor out;
    } cases[] = {
        { "button face", clBtnFace, 0xF0F0F0 },
        { "tooltip background", clInfoBk, 0xE1FFFF },
        { "window text", clWindowText, 0x000000 },
        { "window", clWindow, 0xFFFFFF },
        { "plain colour stays", 0xA4D27D, 0xA4D27D },
        { "blue", clBlue, 0xFF0000 },
        { "unknown system index", ColorFromBits(0x800000FF), 0x000000 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);

        EXPECT_EQ(ColorToRGB(c.in), c.out);
    }
}

TEST(TColorTest, PixelOrderSwapsRedAndBlue)
{
    EXPECT_EQ(ColorToPixel(clRed), 0xFF0000u);
    // The outer bytes trade places and the middle one stays: D3 AA 85 becomes 85 AA D3.
    EXPECT_EQ(ColorToPixel(0xD3AA85), 0x85AAD3u);
    EXPECT_EQ(PixelToColor(0x85AAD3), 0xD3AA85);
}
