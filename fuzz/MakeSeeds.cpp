// Writes the seed corpus of each fuzz target into <folder>/<target>/: small valid inputs made
// by our own writers (or laid out as the target reads them), from which the fuzzers start
// mutating.
#include "api/MirvelApi.h"
#include "engine/ResdatWriter.h"
#include "platform/TDateTime.h"
#include "tests/support/GfxFixtures.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using gfxtest::Bytes;

// The name becomes the file name inside the target's folder. The bytes are a std::string used as a
// byte buffer, so they may hold NULs and need not be text.
struct Seed {
    const char* name;
    std::string bytes;
};

// Copies by iterator range, so zero bytes, which are common in media headers, do not end the
// string early.
std::string Text(const Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// A small file that claims a huge picture: the RLE bitmap of 2298 x 28674 that ends at once.
Bytes BitmapBomb()
{
    return gfxtest::BmpFile(2298, 28674, 8, 1, { 0 }, { 0x00, 0x01 });
}

// Progressive JPEGs that cost without a bound: 128 scans of a small picture, and the same scans
// with a header claiming 8192 x 8192 pixels.
Bytes ManyScans()
{
    return gfxtest::ManyScanJpeg(64, 64);
}

Bytes ManyScansClaimingHuge()
{
    Bytes bytes = ManyScans();
    for (std::size_t i = 0; i + 9 < bytes.size(); ++i) {
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xC2) { // The progressive frame header.
            for (std::size_t at : { i + 5, i + 7 }) {
                bytes[at] = 0x20; // 8192, big-endian.
                bytes[at + 1] = 0x00;
            }
            break;
        }
    }
    return bytes;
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
        { "bombs",
            BuildResdat({
                { "std\\clock_0_00.bmp", Text(BitmapBomb()) },
                { "v:\\skany.jpg", Text(ManyScans()) },
                { "v:\\ogromny.jpg", Text(ManyScansClaimingHuge()) },
            }) },
    };
}

// One seed for each shape of line: phrases with CRLF, sentences with the word in angle brackets,
// and groups whose lines repeat one number. A group's last line lists the base forms in the order
// of its sentences, so "ma", "je", "pije" answer to "mieć, jeść, pić". The closing name appears on
// some sentences and not on others.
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
        { "bomb-2298x28674", Text(BitmapBomb()) },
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
        { "progressive", Text(gfxtest::ProgressiveJpeg(24, 16)) },
        { "cmyk", Text(gfxtest::CmykJpeg(16, 8, false)) },
        { "ycck", Text(gfxtest::CmykJpeg(16, 8, true)) },
        { "bomb-128-scans", Text(ManyScans()) },
        { "bomb-8192x8192", Text(ManyScansClaimingHuge()) },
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
        { "pcm16-1hz", Text(gfxtest::PcmWav(1, 1, 16, 64)) },
        { "pcm8-empty", Text(gfxtest::PcmWav(1, 8000, 8, 0)) },
    };
}

// The demonstration's input: the material and the level, then the exercise text.
std::vector<Seed> DemoSeeds()
{
    std::vector<Seed> seeds;
    for (Seed seed : LoaderSeeds()) {
        const char material = seed.name == std::string("phrases") ? 0
            : seed.name == std::string("sentences")               ? 1
                                                                  : 2;
        seed.bytes = std::string { material, 0 } + seed.bytes;
        seeds.push_back(seed);
    }
    return seeds;
}

std::vector<Seed> HostScriptSeeds()
{
    return {
        { "training",
            "# a training\nclick 467 245\nstart\nwait 4000\nkey ctrl+F11\nkey Left Shift\n"
            "resize 1366 768\nshot okno 1.png\nkey Escape\n" },
        { "refused", "wait -1\n" },
    };
}

std::vector<Seed> HostOptionsSeeds()
{
    using namespace std::string_literals;
    return {
        { "demonstration", "--headless\0--demo\0002\0--screenshots\0shots\0--results\0w.jsonl"s },
        { "window", "--size\0001280x720\0--script\0s.txt\0--virtual-clock"s },
        { "full-screen", "--fullscreen\0--help"s },
    };
}

std::vector<Seed> ResultsJsonSeeds()
{
    TRN_RESULTS record;
    record.StartTime = EncodeDate(2024, 5, 17) + EncodeTime(9, 5, 7, 0);
    record.CzasPracy = 65.5 / 86400.0;
    record.Correct = 3;
    record.Score = 0.5f;
    const std::string numbers(
        reinterpret_cast<const char*>(&record), offsetof(TRN_RESULTS, Script));
    return {
        { "record",
            numbers + "a\\b\tc\n" + std::string(1, '\0')
                + "CheckBox_Mysz=1; Edit_Imię=\"Zażółć\"; " },
        { "no-texts", numbers },
    };
}

// A results record as the spreadsheet fuzzer reads it: the numbers in the record's order, then
// the snapshot, the script and the file's header, separated by NULs.
std::string ResultsInput(double start, std::int32_t total, float score, const std::string& props,
    const std::string& script, const std::string& header)
{
    std::string bytes;
    const auto put = [&bytes](const auto& value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    put(start);
    put(65.5 / 86400.0);
    put(4.0 / 86400.0);
    for (const std::int32_t value : { 1, 0, 1, 2, total - 1, 1, total, 0, 2, 0, 1 })
        put(value);
    for (const float value : { score, 2.0f, 12.0f, 5.9285717f })
        put(value);
    put(99.0);
    put(std::uint8_t { 1 });
    return bytes + props + '\0' + script + '\0' + header;
}

std::vector<Seed> ResultsCsvSeeds()
{
    return {
        { "training",
            ResultsInput(45000.5, 4, 47.619049f,
                "MirvelCBSzybkosc=normalne; MirvelCkPoziom=1; MirvelEPoziom=2; ", "",
                "Data;Godzina;Zadania;Dobrze;CkPoziom;EPoziom\r\n") },
        { "quotes-and-line-ends",
            ResultsInput(45000.0, 0, 0.0f, "Edit_Imię=\"Zażółć\"; Edit=a;b; ", "raz\r\ndwa",
                "\"Data\";\"Nieznana \"\"kolumna\"\"\"\r\n") },
    };
}

bool WriteSeeds(const std::filesystem::path& folder, const std::vector<Seed>& seeds)
{
    std::filesystem::create_directories(folder);
    for (const Seed& seed : seeds) {
        // Binary mode keeps "\n" and "\r\n" as the seeds spell them, and truncation replaces a
        // seed left by an earlier run.
        std::ofstream out(folder / seed.name, std::ios::binary | std::ios::trunc);
        out.write(seed.bytes.data(), static_cast<std::streamsize>(seed.bytes.size()));
        // A failed open leaves the stream failed too, so this test after the write covers both.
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
        && WriteSeeds(root / "fuzz_jpeg", JpegSeeds()) && WriteSeeds(root / "fuzz_wav", WavSeeds())
        && WriteSeeds(root / "fuzz_demo", DemoSeeds())
        && WriteSeeds(root / "fuzz_host_script", HostScriptSeeds())
        && WriteSeeds(root / "fuzz_host_options", HostOptionsSeeds())
        && WriteSeeds(root / "fuzz_results_json", ResultsJsonSeeds())
        && WriteSeeds(root / "fuzz_results_csv", ResultsCsvSeeds());
    if (!ok) {
        std::fprintf(stderr, "fuzz_seeds: cannot write to %s\n", argv[1]);
        return 1;
    }
    return 0;
}
