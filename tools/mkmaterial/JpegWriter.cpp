#include "tools/mkmaterial/JpegWriter.h"

#include "platform/Exceptions.h"
#include "tools/mkmaterial/RgbImage.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg must not end the process: the message is kept and control returns to EncodeJpeg.
void OnError(j_common_ptr info)
{
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->escape, 1);
}

// Between setjmp and longjmp only plain C objects live, so skipping their frames is safe.
bool Compress(const RgbImage& image, int quality, unsigned char** bytes, unsigned long* size,
    ErrorManager& errors)
{
    jpeg_compress_struct info {};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnError;
    if (setjmp(errors.escape)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, bytes, size);
    info.image_width = static_cast<JDIMENSION>(image.Width());
    info.image_height = static_cast<JDIMENSION>(image.Height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info); // JFIF, YCbCr, 2x2 luma sampling, Huffman coding, baseline.
    jpeg_set_quality(&info, quality, TRUE);
    info.dct_method = JDCT_ISLOW; // Exact integer maths: the same bytes on every machine.
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(image.Row(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

std::string EncodeJpeg(const RgbImage& image, int quality)
{
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    ErrorManager errors {};
    const bool ok = Compress(image, quality, &bytes, &size, errors);
    std::string out;
    if (ok && bytes)
        out.assign(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);
    if (!ok)
        throw Exception(AnsiString("JPEG encoding failed: ") + errors.message);
    return out;
}
