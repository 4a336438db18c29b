#pragma once

#include <string>

class RgbImage;

// The picture as a Windows bitmap file: file header, 40-byte info header, 24 bits a pixel,
// uncompressed, rows bottom first, each padded to a multiple of 4 bytes.
std::string EncodeBmp24(const RgbImage& image);
