#include "platform/TJPEGImage.h"

#include "platform/Exceptions.h"
#include "platform/Surface.h"
#include "platform/detail/PixelRows.h"

#include <csetjmp>
#include <cstdio>
#include <jerror.h>
#include <jpeglib.h>

namespace {

// libjpeg reports errors through this manager. A fatal error jumps back to the decoder instead
// of ending the process; a file cut short (a warning to libjpeg) counts as broken too, so that a
// damaged picture fails at load and not half grey on screen.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void OnError(j_common_ptr info)
{
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    info->err->format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

void OnMessage(j_common_ptr info, int level)
{
    if (level == -1 && info->err->msg_code == JWRN_JPEG_EOF)
        OnError(info);
}

// Each scan of a progressive picture costs a pass over all its coefficients: a small file of a
// thousand empty scans takes many seconds. No real picture needs anywhere near this many.
constexpr int kMaxScans = 100;

void OnProgress(j_common_ptr info)
{
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number <= kMaxScans)
        return;
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    std::snprintf(errors->message, sizeof errors->message, "JPEG image has too many scans");
    std::longjmp(errors->jump, 1);
}

// The whole decode, in C style: between setjmp and longjmp nothing here has a destructor.
// Returns null with the message filled in when the bytes are no valid JPEG.
Surface* DecodeJpeg(
    const unsigned char* data, std::size_t size, const PictureLimit& limit, ErrorManager& errors)
{
    jpeg_decompress_struct info;
    jpeg_progress_mgr progress {};
    progress.progress_monitor = OnProgress;
    Surface* volatile result = nullptr;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnError;
    errors.base.emit_message = OnMessage;
    errors.message[0] = '\0';
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        delete result;
        return nullptr;
    }
    jpeg_create_decompress(&info);
    info.progress = &progress;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    // Checked on the header, before the decoder starts: for a picture of several scans it
    // allocates buffers for the whole picture there, gigabytes for a header that lies.
    if (!detail::PictureSizeAllowed(info.image_width, info.image_height, limit)) {
        std::snprintf(errors.message, sizeof errors.message, "JPEG image is too large");
        jpeg_destroy_decompress(&info);
        return nullptr;
    }
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    // Allocation failure would throw through libjpeg's frames; it is caught by the caller only
    // after the decoder is torn down here.
    try {
        result = new Surface(
            static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    } catch (...) {
        jpeg_destroy_decompress(&info);
        throw;
    }
    while (info.output_scanline < info.output_height) {
        std::uint32_t* row = detail::Row(*result, static_cast<int>(info.output_scanline));
        JSAMPROW rows[1] = { reinterpret_cast<JSAMPROW>(row) };
        jpeg_read_scanlines(&info, rows, 1);
        if (cmyk) {
            // Adobe writes CMYK inverted: each byte is 255 - ink, so the colour is a product.
            const unsigned char* p = reinterpret_cast<const unsigned char*>(row);
            for (unsigned x = 0; x < info.output_width; ++x, p += 4) {
                const unsigned k = p[3];
                const std::uint32_t r = p[0] * k / 255;
                const std::uint32_t g = p[1] * k / 255;
                const std::uint32_t b = p[2] * k / 255;
                row[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
            }
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    detail::Finish(*result);
    return result;
}

} // namespace

std::unique_ptr<Surface> TJPEGImage::Decode(const unsigned char* data, std::size_t size) const
{
    ErrorManager errors;
    std::unique_ptr<Surface> result(DecodeJpeg(data, size, Limit(), errors));
    if (!result)
        throw EInvalidGraphic(AnsiString("JPEG error: ") + errors.message);
    return result;
}
