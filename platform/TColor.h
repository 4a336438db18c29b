/*
 * Represents a colour as one signed integer that is either a literal colour or a reference to a
 * system colour, with the top bit telling them apart. Widgets can store a system constant as it is
 * and leave the lookup to ColorToRGB. ColorToPixel also exchanges red and blue for the pixel
 * buffers, and PixelToColor reverses only that exchange, so a system index does not survive the
 * round trip.
 */
#pragma once

#include <cstdint>

// A colour as 0x00BBGGRR (red in the low byte), or a system colour: 0x80000000 | index, resolved
// to a fixed Windows-like value by ColorToRGB.
using TColor = int;

// Makes the wrap into a signed int explicit, because values from 0x80000000 up do not fit one.
// 0x80000005 becomes -2147483643, so every system colour is a negative number.
constexpr TColor ColorFromBits(std::uint32_t bits)
{
    return static_cast<TColor>(bits);
}

constexpr TColor clBlack = 0x000000;
// Read these bytes from the right: 0x000080 is red 128, while 0x800000 is blue 128.
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
// Equal to clSilver, as clDkGray is to clGray, so a comparison cannot tell the two names apart.
constexpr TColor clLtGray = 0xC0C0C0;
constexpr TColor clDkGray = 0x808080;
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clCream = 0xF0FBFF;
constexpr TColor clMedGray = 0xA4A0A0;
// This and clDefault have bits above the 24 colour bits but a clear top bit, so they equal no
// literal colour and no system colour here.
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

constexpr TColor clScrollBar = ColorFromBits(0x80000000);
constexpr TColor clBackground = ColorFromBits(0x80000001);
constexpr TColor clActiveCaption = ColorFromBits(0x80000002);
constexpr TColor clInactiveCaption = ColorFromBits(0x80000003);
constexpr TColor clMenu = ColorFromBits(0x80000004);
constexpr TColor clWindow = ColorFromBits(0x80000005);
constexpr TColor clWindowFrame = ColorFromBits(0x80000006);
constexpr TColor clMenuText = ColorFromBits(0x80000007);
constexpr TColor clWindowText = ColorFromBits(0x80000008);
constexpr TColor clCaptionText = ColorFromBits(0x80000009);
constexpr TColor clActiveBorder = ColorFromBits(0x8000000A);
constexpr TColor clInactiveBorder = ColorFromBits(0x8000000B);
constexpr TColor clAppWorkSpace = ColorFromBits(0x8000000C);
constexpr TColor clHighlight = ColorFromBits(0x8000000D);
constexpr TColor clHighlightText = ColorFromBits(0x8000000E);
constexpr TColor clBtnFace = ColorFromBits(0x8000000F);
constexpr TColor clBtnShadow = ColorFromBits(0x80000010);
constexpr TColor clGrayText = ColorFromBits(0x80000011);
constexpr TColor clBtnText = ColorFromBits(0x80000012);
constexpr TColor clInactiveCaptionText = ColorFromBits(0x80000013);
constexpr TColor clBtnHighlight = ColorFromBits(0x80000014);
constexpr TColor cl3DDkShadow = ColorFromBits(0x80000015);
constexpr TColor cl3DLight = ColorFromBits(0x80000016);
constexpr TColor clInfoText = ColorFromBits(0x80000017);
constexpr TColor clInfoBk = ColorFromBits(0x80000018);
// The indices are not contiguous: 0x19 has no constant here.
constexpr TColor clHotLight = ColorFromBits(0x8000001A);
constexpr TColor clGradientActiveCaption = ColorFromBits(0x8000001B);
constexpr TColor clGradientInactiveCaption = ColorFromBits(0x8000001C);
constexpr TColor clMenuHighlight = ColorFromBits(0x8000001D);
constexpr TColor clMenuBar = ColorFromBits(0x8000001E);

// The colour as 0x00BBGGRR with a system colour resolved; an unknown system index gives black.
TColor ColorToRGB(TColor color);
// The colour as 0x00RRGGBB, the order of the pixel buffers.
std::uint32_t ColorToPixel(TColor color);
// 0x00RRGGBB back to 0x00BBGGRR.
TColor PixelToColor(std::uint32_t rgb);
