#pragma once

#include "fuzz/FuzzCheck.h"
#include "platform/Exceptions.h"
#include "platform/TGraphic.h"
#include "platform/TMemoryStream.h"

#include <cstddef>
#include <cstdint>

// Decodes the input as a picture of kind Graphic through the stream reader, as the data file's
// pictures are loaded, within the largest limit in use: either a picture with a size, or
// EInvalidGraphic and nothing loaded.
template <typename Graphic> int FuzzPicture(const std::uint8_t* data, std::size_t size)
{
    TMemoryStream stream;
    stream.Write(data, static_cast<int>(size));
    stream.SetPosition(0);
    Graphic picture;
    // The largest the module decodes (a task picture): a bigger header fails before allocating.
    picture.SetLimit({ 4096, 4096, 4096LL * 4096 });
    try {
        picture.LoadFromStream(stream);
        Require(!picture.Empty() && picture.Width() > 0 && picture.Height() > 0,
            "a decoded picture has a size");
    } catch (const EInvalidGraphic&) {
        Require(picture.Empty(), "a picture that failed stays empty");
    }
    return 0;
}
