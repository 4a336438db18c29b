// Bitmap decoding through the stream reader: the input is the bitmap file.
#include "fuzz/FuzzPicture.h"
#include "platform/TBitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzPicture<TBitmap>(data, size);
}
