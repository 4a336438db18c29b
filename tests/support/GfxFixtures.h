#pragma once

// Builders of picture and sound files byte by byte, and a fresh temporary folder, for the
// drawing, picture and sound tests.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace gfxtest {

using Bytes = std::vector<unsigned char>;

void Put16(Bytes& out, unsigned v);
void Put32(Bytes& out, std::uint32_t v);

// A bitmap file: headers, the palette (0x00RRGGBB entries) and the pixel bytes as given (rows
// already padded, or the RLE stream). height < 0 stores top-down. masks are written for
// BI_BITFIELDS (3).
Bytes BmpFile(int width, int height, int bitsPerPixel, int compression,
    const std::vector<std::uint32_t>& palette, const Bytes& pixels,
    const std::vector<std::uint32_t>& masks = {});

// A JPEG of the given 0x00RRGGBB pixels (row by row), made with libjpeg at quality 100.
Bytes JpegFile(int width, int height, const std::vector<std::uint32_t>& pixels, bool grey = false);

// A colour JPEG of a mid-grey square: progressive (libjpeg's usual script of scans), or CMYK
// with Adobe's marker, as Adobe writes it (stored YCCK when ycck).
Bytes ProgressiveJpeg(int width, int height);
Bytes CmykJpeg(int width, int height, bool ycck);

// A grey progressive JPEG of 128 scans (each coefficient in two steps of approximation), a
// mid-grey square; any size.
Bytes ManyScanJpeg(int width, int height);

// A WAV file with a fmt chunk of the given fields and dataBytes bytes of data (a ramp).
Bytes WavFile(int formatTag, int channels, int rate, int bits, int blockAlign,
    std::size_t dataBytes, int samplesPerBlock = 0);
Bytes PcmWav(int channels, int rate, int bits, std::size_t dataBytes);

void WriteFile(const std::string& path, const Bytes& bytes);

} // namespace gfxtest
