#include "platform/SdlAudioOutput.h"

#include "platform/Exceptions.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

struct SdlAudioOutput::Impl {
    SDL_AudioDeviceID device { 0 };
    SDL_AudioSpec spec {};
    // Read by the audio thread under the device lock; replaced only under it.
    std::vector<Uint8> samples;
    std::size_t position { 0 };

    static void Callback(void* self, Uint8* stream, int length);
};

void SdlAudioOutput::Impl::Callback(void* self, Uint8* stream, int length)
{
    auto* impl = static_cast<Impl*>(self);
    const std::size_t want = static_cast<std::size_t>(length);
    const std::size_t have = std::min(want, impl->samples.size() - impl->position);
    if (have > 0) // An empty sound has no buffer at all.
        std::memcpy(stream, impl->samples.data() + impl->position, have);
    std::memset(stream + have, impl->spec.silence, want - have);
    impl->position += have;
}

namespace {

constexpr int kDeviceSampleBytes = 2;
constexpr int kFormatPcm = 1;

bool RateInBounds(long long rate)
{
    return rate >= SdlAudioOutput::kMinSampleRate && rate <= SdlAudioOutput::kMaxSampleRate;
}

// In 64 bits: SDL's own sizes are int, and a low rate multiplies the size by hundreds of
// thousands. Rounded up, so that it bounds what SDL's resampler makes of the frames.
bool ConvertedInBounds(long long frames, long long rate, AudioDeviceFormat device)
{
    const long long deviceFrames = (frames * device.SampleRate + rate - 1) / rate;
    return deviceFrames * device.Channels * kDeviceSampleBytes
        <= static_cast<long long>(SdlAudioOutput::kMaxConvertedBytes);
}

void PutU32(unsigned char* p, std::size_t value)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(value >> (8 * i));
}

struct SdlFree {
    void operator()(Uint8* p) const { SDL_free(p); }
};

// A sound's samples as SDL converts them.
struct Samples {
    SDL_AudioFormat format { AUDIO_S16LSB };
    int channels { 0 };
    int rate { 0 };
    const Uint8* data { nullptr };
    Uint32 size { 0 };
    std::unique_ptr<Uint8, SdlFree> decoded; // What data points at, for ADPCM.
};

// ADPCM: SDL's WAV reader decodes both kinds. It believes the data chunk's length and allocates
// that much before it reads, so it gets a copy ending with the data there is, that length
// written in.
bool TryDecode(const WavSound& sound, Samples& samples)
{
    constexpr std::size_t kChunkHeader = 8;
    std::vector<unsigned char> wav(
        sound.Bytes.begin(), sound.Bytes.begin() + sound.DataOffset + sound.DataSize);
    PutU32(wav.data() + 4, wav.size() - kChunkHeader);
    PutU32(wav.data() + sound.DataOffset - 4, sound.DataSize);
    SDL_AudioSpec spec;
    Uint8* decoded = nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &decoded, &samples.size))
        return false;
    samples.decoded.reset(decoded);
    samples.format = spec.format;
    samples.channels = spec.channels;
    samples.rate = spec.freq;
    samples.data = decoded;
    return samples.channels > 0 && RateInBounds(samples.rate);
}

std::optional<std::vector<unsigned char>> Convert(const Samples& samples, AudioDeviceFormat device)
{
    const Uint32 frameBytes
        = static_cast<Uint32>(SDL_AUDIO_BITSIZE(samples.format) / 8 * samples.channels);
    const Uint32 frames = samples.size / frameBytes;
    const Uint32 size = frames * frameBytes;
    if (!ConvertedInBounds(frames, samples.rate, device))
        return std::nullopt;
    if (size == 0)
        return std::vector<unsigned char> {};

    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, samples.format, static_cast<Uint8>(samples.channels),
        samples.rate, AUDIO_S16SYS, static_cast<Uint8>(device.Channels), device.SampleRate);
    if (built < 0)
        return std::nullopt;
    // SDL converts in place, in a buffer of len_mult times the sound.
    const long long workBytes = static_cast<long long>(size) * std::max(1, cvt.len_mult);
    if (workBytes > std::numeric_limits<int>::max())
        return std::nullopt;
    std::vector<unsigned char> out(static_cast<std::size_t>(workBytes));
    std::memcpy(out.data(), samples.data, size);
    if (built == 0) {
        out.resize(size);
        return out;
    }
    cvt.buf = out.data();
    cvt.len = static_cast<int>(size);
    if (SDL_ConvertAudio(&cvt) != 0)
        return std::nullopt;
    out.resize(static_cast<std::size_t>(cvt.len_cvt));
    return out;
}

} // namespace

std::optional<std::vector<unsigned char>> SdlAudioOutput::TryConvert(
    const WavSound& sound, AudioDeviceFormat device)
{
    if (!RateInBounds(sound.SampleRate) || device.SampleRate < 1 || device.Channels < 1)
        return std::nullopt;
    try {
        Samples samples;
        samples.channels = sound.Channels;
        samples.rate = sound.SampleRate;
        if (sound.FormatTag == kFormatPcm) {
            samples.format = sound.BitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
            samples.data = sound.Bytes.data() + sound.DataOffset;
            samples.size = static_cast<Uint32>(sound.DataSize);
        } else {
            // Decoding makes up to four times the data: the length from the header refuses a
            // sound that is too long before SDL allocates for it.
            const long long frames = (sound.DurationMs + 1) * sound.SampleRate / 1000;
            if (!ConvertedInBounds(frames, sound.SampleRate, device) || !TryDecode(sound, samples))
                return std::nullopt;
        }
        return Convert(samples, device);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

SdlAudioOutput::SdlAudioOutput()
    : m_impl(std::make_unique<Impl>())
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw Exception(AnsiString("No audio: ") + SDL_GetError());
    SDL_AudioSpec want {};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = Impl::Callback;
    want.userdata = m_impl.get();
    m_impl->device = SDL_OpenAudioDevice(nullptr, 0, &want, &m_impl->spec,
        SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (m_impl->device == 0) {
        const AnsiString error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw Exception("No audio device: " + error);
    }
}

SdlAudioOutput::~SdlAudioOutput()
{
    SDL_CloseAudioDevice(m_impl->device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioOutput::Start(std::shared_ptr<const WavSound> sound, unsigned flags)
{
    std::optional<std::vector<Uint8>> converted
        = TryConvert(*sound, { m_impl->spec.freq, m_impl->spec.channels });
    if (!converted)
        return false;
    std::vector<Uint8>& samples = *converted;
    SDL_LockAudioDevice(m_impl->device);
    m_impl->samples.swap(samples);
    m_impl->position = 0;
    SDL_UnlockAudioDevice(m_impl->device);
    SDL_PauseAudioDevice(m_impl->device, 0);
    if (!(flags & SND_ASYNC)) {
        constexpr Uint32 kPollMs = 5;
        while (IsPlaying())
            SDL_Delay(kPollMs);
    }
    return true;
}

void SdlAudioOutput::Stop()
{
    SDL_LockAudioDevice(m_impl->device);
    m_impl->samples.clear();
    m_impl->position = 0;
    SDL_UnlockAudioDevice(m_impl->device);
}

bool SdlAudioOutput::IsPlaying() const
{
    SDL_LockAudioDevice(m_impl->device);
    const bool playing = m_impl->position < m_impl->samples.size();
    SDL_UnlockAudioDevice(m_impl->device);
    return playing;
}
