#pragma once

#include "platform/TGraphic.h"

// A Windows bitmap file (with its file header): 1, 4, 8, 16, 24 and 32 bits per pixel,
// uncompressed, RLE4, RLE8 or bit fields, stored bottom-up or top-down.
class TBitmap : public TGraphic {
public:
    TBitmap() = default;

protected:
    std::unique_ptr<Surface> Decode(const unsigned char* data, std::size_t size) const override;
};
