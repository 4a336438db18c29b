#pragma once

#include <string>

class RgbImage;

// The picture as a baseline JFIF file: 8 bits, three components, chroma halved both ways (4:2:0).
// The same picture and quality always give the same bytes. Raises Exception when libjpeg fails.
std::string EncodeJpeg(const RgbImage& image, int quality);
