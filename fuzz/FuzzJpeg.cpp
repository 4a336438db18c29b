// JPEG decoding through the stream reader: the input is the JPEG file.
#include "fuzz/FuzzPicture.h"
#include "platform/TJPEGImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzPicture<TJPEGImage>(data, size);
}
