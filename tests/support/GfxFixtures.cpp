#include "tests/support/GfxFixtures.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <jpeglib.h>
#include <stdexcept>

namespace gfxtest {

void Put16(Bytes& out, unsigned v)
{
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

void Put32(Bytes& out, std::uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

Bytes BmpFile(int width, int height, int bitsPerPixel, int compression,
    const std::vector<std::uint32_t>& palette, const Bytes& pixels,
    const std::vector<std::uint32_t>& masks)
{
    const std::uint32_t headers = 14 + 40 + static_cast<std::uint32_t>(masks.size() * 4);
    const std::uint32_t offset = headers + static_cast<std::uint32_t>(palette.size() * 4);
    Bytes out { 'B', 'M' };
    Put32(out, offset + static_cast<std::uint32_t>(pixels.size()));
    Put32(out, 0);
    Put32(out, offset);
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(width));
    Put32(out, static_cast<std::uint32_t>(height));
    Put16(out, 1);
    Put16(out, static_cast<unsigned>(bitsPerPixel));
    Put32(out, static_cast<std::uint32_t>(compression));
    Put32(out, static_cast<std::uint32_t>(pixels.size()));
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, static_cast<std::uint32_t>(palette.size()));
    Put32(out, 0);
    for (std::uint32_t m : masks)
        Put32(out, m);
    for (std::uint32_t rgb : palette) {
        out.push_back(static_cast<unsigned char>(rgb));
        out.push_back(static_cast<unsigned char>(rgb >> 8));
        out.push_back(static_cast<unsigned char>(rgb >> 16));
        out.push_back(0);
    }
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

namespace {

    // libjpeg's compressor: configure sets what the defaults leave (quality, scans), row(y, bytes)
    // fills each row's samples.
    Bytes Compress(int width, int height, J_COLOR_SPACE space,
        const std::function<void(jpeg_compress_struct&)>& configure,
        const std::function<void(int, Bytes&)>& row)
    {
        jpeg_compress_struct info;
        jpeg_error_mgr errors;
        info.err = jpeg_std_error(&errors);
        jpeg_create_compress(&info);
        unsigned char* buffer = nullptr;
        unsigned long size = 0;
        jpeg_mem_dest(&info, &buffer, &size);
        info.image_width = static_cast<JDIMENSION>(width);
        info.image_height = static_cast<JDIMENSION>(height);
        info.input_components = space == JCS_GRAYSCALE ? 1 : space == JCS_CMYK ? 4 : 3;
        info.in_color_space = space;
        jpeg_set_defaults(&info);
        configure(info);
        jpeg_start_compress(&info, TRUE);
        Bytes samples;
        for (int y = 0; y < height; ++y) {
            samples.clear();
            row(y, samples);
            JSAMPROW rows[1] = { samples.data() };
            jpeg_write_scanlines(&info, rows, 1);
        }
        jpeg_finish_compress(&info);
        jpeg_destroy_compress(&info);
        Bytes out(buffer, buffer + size);
        std::free(buffer);
        return out;
    }

} // namespace

Bytes JpegFile(int width, int height, const std::vector<std::uint32_t>& pixels, bool grey)
{
    return Compress(
        width, height, grey ? JCS_GRAYSCALE : JCS_RGB,
        [](jpeg_compress_struct& info) { jpeg_set_quality(&info, 100, TRUE); },
        [&](int y, Bytes& row) {
            for (int x = 0; x < width; ++x) {
                const std::uint32_t p = pixels[static_cast<std::size_t>(y * width + x)];
                if (grey) {
                    row.push_back(static_cast<unsigned char>(p));
                    continue;
                }
                row.push_back(static_cast<unsigned char>(p >> 16));
                row.push_back(static_cast<unsigned char>(p >> 8));
                row.push_back(static_cast<unsigned char>(p));
            }
        });
}

Bytes ProgressiveJpeg(int width, int height)
{
    return Compress(
        width, height, JCS_RGB, [](jpeg_compress_struct& info) { jpeg_simple_progression(&info); },
        [&](int, Bytes& row) { row.assign(static_cast<std::size_t>(width) * 3, 0x80); });
}

Bytes CmykJpeg(int width, int height, bool ycck)
{
    return Compress(
        width, height, JCS_CMYK,
        [&](jpeg_compress_struct& info) { jpeg_set_colorspace(&info, ycck ? JCS_YCCK : JCS_CMYK); },
        [&](int, Bytes& row) { row.assign(static_cast<std::size_t>(width) * 4, 0x80); });
}

Bytes ManyScanJpeg(int width, int height)
{
    // The DC coefficient, then each AC one, first with its lowest bit left out, then that bit.
    std::vector<jpeg_scan_info> scans;
    for (int refine = 0; refine < 2; ++refine) {
        for (int k = 0; k < 64; ++k) {
            jpeg_scan_info scan {};
            scan.comps_in_scan = 1;
            scan.Ss = k;
            scan.Se = k;
            scan.Ah = refine;
            scan.Al = 1 - refine;
            scans.push_back(scan);
        }
    }
    return Compress(
        width, height, JCS_GRAYSCALE,
        [&](jpeg_compress_struct& info) {
            info.scan_info = scans.data();
            info.num_scans = static_cast<int>(scans.size());
        },
        [&](int, Bytes& row) { row.assign(static_cast<std::size_t>(width), 0x80); });
}

Bytes WavFile(int formatTag, int channels, int rate, int bits, int blockAlign,
    std::size_t dataBytes, int samplesPerBlock)
{
    const bool extended = samplesPerBlock > 0;
    const std::uint32_t fmtSize = extended ? 20 : 16;
    Bytes out { 'R', 'I', 'F', 'F' };
    Put32(out, static_cast<std::uint32_t>(4 + 8 + fmtSize + 8 + dataBytes + (dataBytes & 1)));
    out.insert(out.end(), { 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ' });
    Put32(out, fmtSize);
    Put16(out, static_cast<unsigned>(formatTag));
    Put16(out, static_cast<unsigned>(channels));
    Put32(out, static_cast<std::uint32_t>(rate));
    Put32(out, static_cast<std::uint32_t>(rate * blockAlign));
    Put16(out, static_cast<unsigned>(blockAlign));
    Put16(out, static_cast<unsigned>(bits));
    if (extended) {
        Put16(out, 2);
        Put16(out, static_cast<unsigned>(samplesPerBlock));
    }
    out.insert(out.end(), { 'd', 'a', 't', 'a' });
    Put32(out, static_cast<std::uint32_t>(dataBytes));
    for (std::size_t i = 0; i < dataBytes; ++i)
        out.push_back(static_cast<unsigned char>(i * 7));
    if (dataBytes & 1)
        out.push_back(0);
    return out;
}

Bytes PcmWav(int channels, int rate, int bits, std::size_t dataBytes)
{
    return WavFile(1, channels, rate, bits, channels * bits / 8, dataBytes);
}

void WriteFile(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(
        reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace gfxtest
