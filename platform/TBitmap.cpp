#include "platform/TBitmap.h"

#include "platform/Exceptions.h"
#include "platform/Surface.h"

std::unique_ptr<Surface> TBitmap::Decode(const unsigned char*, std::size_t) const
{
    throw EInvalidGraphic("FIXME: bitmap decoding comes next");
}
