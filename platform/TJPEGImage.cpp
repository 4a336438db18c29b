#include "platform/TJPEGImage.h"

#include "platform/Exceptions.h"
#include "platform/Surface.h"

std::unique_ptr<Surface> TJPEGImage::Decode(const unsigned char*, std::size_t) const
{
    throw EInvalidGraphic("FIXME: JPEG decoding comes next");
}
