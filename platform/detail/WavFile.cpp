/*
 * Turns the bytes of a WAV file into a WavSound, or gives null when the headers do not describe a
 * sound in a supported format. TryReadWav walks the chunks, collects the format fields in a Format
 * and notes where the sample data lies. SampleCount then both validates that format and yields the
 * count from which the duration is worked out. The copy is made last, after every check has
 * passed, and the samples in it stay undecoded.
 */
#include "platform/detail/WavFile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace detail {

namespace {

    constexpr int kFormatPcm = 1;
    constexpr int kFormatMsAdpcm = 2;
    constexpr int kFormatImaAdpcm = 0x11;

    // Builds the little-endian value byte by byte, so p needs no alignment and the host's byte
    // order does not matter. The casts keep a top byte of 0x80 or more from being shifted into a
    // sign bit.
    std::uint32_t U32(const unsigned char* p)
    {
        return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8)
            | (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    }

    unsigned U16(const unsigned char* p)
    {
        return p[0] | (p[1] << 8);
    }

    struct Format {
        bool found { false };
        int tag { 0 };
        int channels { 0 };
        long long rate { 0 };
        int blockAlign { 0 };
        int bits { 0 };
        int samplesPerBlock { 0 }; // ADPCM only.
    };

    // Samples in dataSize bytes of the format, or -1 when the format is not one we play.
    long long SampleCount(const Format& f, std::size_t dataSize)
    {
        // The lower limits on channels and blockAlign also keep the divisions below from dividing
        // by zero.
        if (f.channels < 1 || f.channels > 2 || f.rate < 1 || f.rate > 384000 || f.blockAlign < 1)
            return -1;
        if (f.tag == kFormatPcm) {
            if ((f.bits != 8 && f.bits != 16) || f.blockAlign != f.channels * f.bits / 8)
                return -1;
            return static_cast<long long>(dataSize / f.blockAlign);
        }
        if (f.tag != kFormatImaAdpcm && f.tag != kFormatMsAdpcm)
            return -1;
        // Each block starts with a header per channel (4 bytes IMA, 7 bytes Microsoft) carrying the
        // first one or two samples; the rest are 4 bits each.
        const int header = (f.tag == kFormatImaAdpcm ? 4 : 7) * f.channels;
        if (f.bits != 4 || f.blockAlign <= header)
            return -1;
        // Each byte past the header holds two samples, shared among the channels. For a mono
        // blockAlign of 256, IMA gives (256 - 4) * 2 + 1 = 505 and Microsoft (256 - 7) * 2 + 2 =
        // 500.
        const int derived = f.tag == kFormatImaAdpcm ? (f.blockAlign - header) * 2 / f.channels + 1
                                                     : (f.blockAlign - header) * 2 / f.channels + 2;
        // The count stated in the file may be smaller than what the block can hold, but not
        // larger; zero means that none was given.
        const int perBlock = f.samplesPerBlock > 0 ? f.samplesPerBlock : derived;
        if (perBlock > derived)
            return -1;
        // An incomplete last block adds no samples.
        return static_cast<long long>(dataSize / f.blockAlign) * perBlock;
    }

} // namespace

std::shared_ptr<const WavSound> TryReadWav(const unsigned char* data, std::size_t size)
{
    constexpr std::size_t kRiffHeader = 12;
    if (!data || size < kRiffHeader || std::memcmp(data, "RIFF", 4) != 0
        || std::memcmp(data + 8, "WAVE", 4) != 0)
        return nullptr;
    // The RIFF length does not count the 8 bytes that lead up to its end.
    const std::size_t riffEnd = 8 + static_cast<std::size_t>(U32(data + 4));
    const std::size_t total = std::min(size, riffEnd);
    if (total > kMaxWavBytes)
        return nullptr;

    Format format;
    std::size_t dataOffset = 0;
    std::size_t dataSize = 0;
    bool dataFound = false;
    std::size_t pos = kRiffHeader;
    // A whole chunk header must fit, which also keeps total - body from wrapping below zero.
    while (pos + 8 <= total) {
        const unsigned char* chunk = data + pos;
        const std::size_t chunkSize = U32(chunk + 4);
        const std::size_t body = pos + 8;
        const std::size_t available = std::min(chunkSize, total - body);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && available >= 16) {
            const unsigned char* f = data + body;
            format.found = true;
            format.tag = static_cast<int>(U16(f));
            format.channels = static_cast<int>(U16(f + 2));
            format.rate = U32(f + 4);
            format.blockAlign = static_cast<int>(U16(f + 12));
            format.bits = static_cast<int>(U16(f + 14));
            // The field at offset 18 is read only when the chunk reaches 20 bytes.
            if (available >= 20 && format.tag != kFormatPcm)
                format.samplesPerBlock = static_cast<int>(U16(f + 18));
        } else if (std::memcmp(chunk, "data", 4) == 0 && !dataFound) {
            dataFound = true;
            dataOffset = body;
            dataSize = available; // A file cut short plays what it has.
        }
        if (chunkSize > total - body)
            break;
        // A chunk of odd size is followed by one pad byte: after 5 bytes the walk advances by 6.
        pos = body + chunkSize + (chunkSize & 1);
    }
    if (!format.found || !dataFound)
        return nullptr;
    const long long samples = SampleCount(format, dataSize);
    if (samples < 0)
        return nullptr;

    auto sound = std::make_shared<WavSound>();
    // Copied from the very start, so that DataOffset, counted from data, holds inside Bytes too.
    sound->Bytes.assign(data, data + total);
    sound->FormatTag = format.tag;
    sound->Channels = format.channels;
    sound->SampleRate = static_cast<int>(format.rate);
    sound->BitsPerSample = format.bits;
    sound->BlockAlign = format.blockAlign;
    sound->DataOffset = dataOffset;
    sound->DataSize = dataSize;
    // Multiplying first keeps the milliseconds: 66150 samples at a rate of 44100 give 1500, not
    // 1000.
    sound->DurationMs = samples * 1000 / format.rate;
    return sound;
}

} // namespace detail
