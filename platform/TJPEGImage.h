#pragma once

#include "platform/TGraphic.h"

// A JPEG file (baseline or progressive; grey, colour or CMYK). A file that is damaged or cut
// short fails to load.
class TJPEGImage : public TGraphic {
public:
    TJPEGImage() = default;

protected:
    std::unique_ptr<Surface> Decode(const unsigned char* data, std::size_t size) const override;
};
