#include "platform/TColor.h"

#include <array>

namespace {

// The classic Windows 7 scheme, as 0x00BBGGRR, indexed by the low byte of a system colour.
constexpr std::array<TColor, 31> kSystemColors = {
    0xC8C8C8, // scroll bar
    0x000000, // desktop
    0xD1B499, // active caption
    0xDBCDBF, // inactive caption
    0xF0F0F0, // menu
    0xFFFFFF, // window
    0x646464, // window frame
    0x000000, // menu text
    0x000000, // window text
    0x000000, // caption text
    0xB4B4B4, // active border
    0xFCF7F4, // inactive border
    0xABABAB, // application workspace
    0xFF9933, // highlight
    0xFFFFFF, // highlight text
    0xF0F0F0, // button face
    0xA0A0A0, // button shadow
    0x6D6D6D, // grey text
    0x000000, // button text
    0x544E43, // inactive caption text
    0xFFFFFF, // button highlight
    0x696969, // 3D dark shadow
    0xE3E3E3, // 3D light
    0x000000, // tooltip text
    0xE1FFFF, // tooltip background
    0xB5B5B5, // unused slot
    0xCC6600, // hot-tracking
    0xEAD1B9, // gradient of the active caption
    0xF2E4D7, // gradient of the inactive caption
    0xFF9933, // menu highlight
    0xF0F0F0, // menu bar
};

} // namespace

TColor ColorToRGB(TColor color)
{
    const auto bits = static_cast<std::uint32_t>(color);
    if ((bits & 0xFF000000u) == 0x80000000u) {
        const std::uint32_t index = bits & 0xFFu;
        return index < kSystemColors.size() ? kSystemColors[index] : clBlack;
    }
    return static_cast<TColor>(bits & 0x00FFFFFFu);
}

std::uint32_t ColorToPixel(TColor color)
{
    const auto bgr = static_cast<std::uint32_t>(ColorToRGB(color));
    return ((bgr & 0xFFu) << 16) | (bgr & 0xFF00u) | ((bgr >> 16) & 0xFFu);
}

TColor PixelToColor(std::uint32_t rgb)
{
    return static_cast<TColor>(((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu));
}
