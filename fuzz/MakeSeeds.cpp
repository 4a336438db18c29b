// Writes the seed corpus of each fuzz target into <folder>/<target>/: small valid inputs made
// by our own writers, from which the fuzzers start mutating.
#include "engine/ResdatWriter.h"
#include "tests/support/GfxFixtures.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using gfxtest::Bytes;

struct Seed {
    const char* name;
    std::string bytes;
};

std::string Text(const Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

std::vector<Seed> ResdatSeeds()
{
    return {
        { "three-entries",
            BuildResdat({
                { "tyv_MirvelWyrazenia.txt", "POZIOM 1\r\n1. ma kota [mieć]\r\n" },
                { "Fot\\Kot_Pije.JPG", "jpeg" },
                { "std\\clock_0_00.bmp", "BM" },
            }) },
        { "no-entries", BuildResdat({}) },
        { "points-outside", BuildResdat({ { "a.wav", "RIFF", 255, 1 << 20, 8 } }) },
        { "polish-name", BuildResdat({ { "Żółw.txt", "zółw" }, { "ŻABA.bmp", "" } }) },
        { "media",
            BuildResdat({
                { "std\\Czerwony.bmp",
                    Text(gfxtest::BmpFile(2, 1, 24, 0, {}, { 0, 0, 0xFF, 0, 0, 0xFF, 0, 0 })) },
                { "v:\\kot.jpg",
                    Text(gfxtest::JpegFile(8, 8, std::vector<std::uint32_t>(64, 0x808080))) },
                { "_ping_dobrze.wav", Text(gfxtest::PcmWav(1, 8000, 8, 64)) },
            }) },
    };
}

std::vector<Seed> LoaderSeeds()
{
    return {
        { "phrases",
            "POZIOM 1\r\n12. idzie do szkoły [iść]\r\n13. ma kota [mieć]\r\nPOZIOM 2\r\n"
            "1. pisze\tlist [pisać]\r\n" },
        { "sentences",
            "POZIOM 1\n7. Mama <gotuje> obiad w kuchni. [gotować] mama_gotuje\n"
            "8. Tata <czyta> gazetę. [czytać]\nPOZIOM 2\n1. Ola <pisze> list. [pisać] ola\n" },
        { "groups",
            "POZIOM 1\n1. Kot <ma> pełną miskę.\n1. Kot <je> rybę.\n1. Potem <pije> mleko.\n"
            "1. [mieć, jeść, pić] kot_je_rybe\nPOZIOM 2\n2. Ola <idzie> do parku.\n"
            "2. Tam <gra> w piłkę.\n2. Wieczorem <myje> ręce.\n2. [iść, grać, myć] ola_w_parku\n" },
    };
}

std::vector<Seed> BitmapSeeds()
{
    using gfxtest::BmpFile;
    const std::vector<std::uint32_t> palette { 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0,
        0x808080 };
    return {
        { "24-bit", Text(BmpFile(3, 2, 24, 0, {}, Bytes(24, 0x5A))) },
        { "32-bit-top-down", Text(BmpFile(2, -2, 32, 0, {}, Bytes(16, 0xC3))) },
        { "8-bit-palette", Text(BmpFile(3, 2, 8, 0, palette, { 3, 4, 5, 0, 0, 1, 2, 0 })) },
        { "4-bit-palette",
            Text(BmpFile(3, 2, 4, 0, palette, { 0x34, 0x50, 0, 0, 0x01, 0x20, 0, 0 })) },
        { "1-bit",
            Text(BmpFile(3, 2, 1, 0, { 0x123456, 0xABCDEF }, { 0x40, 0, 0, 0, 0xA0, 0, 0, 0 })) },
        { "rle8",
            Text(BmpFile(
                3, 2, 8, 1, palette, { 0, 3, 3, 4, 5, 0, 0, 0, 1, 0, 1, 1, 1, 2, 0, 0, 0, 1 })) },
        { "rle4",
            Text(BmpFile(
                3, 2, 4, 2, palette, { 1, 0x33, 2, 0x45, 0, 0, 0, 3, 0x01, 0x20, 0, 0, 0, 1 })) },
        { "16-bit-bit-fields",
            Text(BmpFile(3, 2, 16, 3, {}, Bytes(16, 0x1F), { 0xF800, 0x07E0, 0x001F })) },
    };
}

std::vector<Seed> JpegSeeds()
{
    std::vector<std::uint32_t> quarters(16 * 16);
    for (int i = 0; i < 16 * 16; ++i)
        quarters[static_cast<std::size_t>(i)] = (i % 16 < 8) == (i / 16 < 8) ? 0xFF0000 : 0x0000FF;
    return {
        { "colour", Text(gfxtest::JpegFile(16, 16, quarters)) },
        { "grey", Text(gfxtest::JpegFile(8, 8, std::vector<std::uint32_t>(64, 0x60), true)) },
        { "odd-size", Text(gfxtest::JpegFile(3, 5, std::vector<std::uint32_t>(15, 0x336699))) },
    };
}

std::vector<Seed> WavSeeds()
{
    constexpr int kMsAdpcm = 2;
    constexpr int kImaAdpcm = 0x11;
    return {
        { "pcm8-mono", Text(gfxtest::PcmWav(1, 8000, 8, 101)) },
        { "pcm16-stereo", Text(gfxtest::PcmWav(2, 22050, 16, 64)) },
        { "ima-adpcm", Text(gfxtest::WavFile(kImaAdpcm, 1, 22050, 4, 256, 512, 505)) },
        { "ms-adpcm", Text(gfxtest::WavFile(kMsAdpcm, 2, 22050, 4, 512, 512, 500)) },
    };
}

bool WriteSeeds(const std::filesystem::path& folder, const std::vector<Seed>& seeds)
{
    std::filesystem::create_directories(folder);
    for (const Seed& seed : seeds) {
        std::ofstream out(folder / seed.name, std::ios::binary | std::ios::trunc);
        out.write(seed.bytes.data(), static_cast<std::streamsize>(seed.bytes.size()));
        if (!out)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <corpus folder>\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const bool ok = WriteSeeds(root / "fuzz_resdat", ResdatSeeds())
        && WriteSeeds(root / "fuzz_loader", LoaderSeeds())
        && WriteSeeds(root / "fuzz_bmp", BitmapSeeds())
        && WriteSeeds(root / "fuzz_jpeg", JpegSeeds()) && WriteSeeds(root / "fuzz_wav", WavSeeds());
    if (!ok) {
        std::fprintf(stderr, "fuzz_seeds: cannot write to %s\n", argv[1]);
        return 1;
    }
    return 0;
}
