#pragma once

#include "engine/ResdatWriter.h"
#include "platform/AnsiString.h"
#include "platform/Types.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Surface;

// Pictures and data files made inside the tests, so that no test depends on the sample
// material.

// The colour of a pixel, 0x00RRGGBB.
using PixelSource = std::function<std::uint32_t(int x, int y)>;

// A 24-bit bottom-up BMP file (with its file header), rows padded to 4 bytes.
std::string MakeBmp(int width, int height, const PixelSource& pixel);
std::string MakeBmp(const Surface& surface, const TRect& part);
// A baseline JPEG file.
std::string MakeJpeg(int width, int height, const PixelSource& pixel);

// The colours the test dial is drawn in (0x00RRGGBB).
constexpr std::uint32_t kDialBackground = 0xE0E0E0;
constexpr std::uint32_t kDialFace = 0xFFFFFF;
constexpr std::uint32_t kDialRemaining = 0xD02020;

// A clock face for a step 0..60 on a side of 192: a white disc of radius 60 at the centre, the
// remaining share of it in red; the emptied share runs clockwise from twelve.
std::uint32_t DialFacePixel(int step, int x, int y);
// Every tile entry of the 61 steps (80 names), each cut from the face of its number.
std::vector<ResdatEntry> DialTileEntries();

// Writes a data file of the entries to path (a native path).
void WriteDataFile(const std::string& path, const std::vector<ResdatEntry>& entries);
