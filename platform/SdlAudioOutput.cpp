#include "platform/SdlAudioOutput.h"

#include "platform/Exceptions.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

struct SdlAudioOutput::Impl {
    SDL_AudioDeviceID device { 0 };
    SDL_AudioSpec spec {};
    // Read by the audio thread under the device lock; replaced only under it.
    std::vector<Uint8> samples;
    std::size_t position { 0 };

    static void Callback(void* self, Uint8* stream, int length);
    bool Convert(const WavSound& sound, std::vector<Uint8>& out) const;
};

void SdlAudioOutput::Impl::Callback(void* self, Uint8* stream, int length)
{
    auto* impl = static_cast<Impl*>(self);
    const std::size_t want = static_cast<std::size_t>(length);
    const std::size_t have = std::min(want, impl->samples.size() - impl->position);
    std::memcpy(stream, impl->samples.data() + impl->position, have);
    std::memset(stream + have, impl->spec.silence, want - have);
    impl->position += have;
}

bool SdlAudioOutput::Impl::Convert(const WavSound& sound, std::vector<Uint8>& out) const
{
    SDL_AudioFormat format = sound.BitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    int channels = sound.Channels;
    int rate = sound.SampleRate;
    const Uint8* pcm = sound.Bytes.data() + sound.DataOffset;
    Uint32 pcmSize = static_cast<Uint32>(sound.DataSize);
    Uint8* decoded = nullptr;
    if (sound.FormatTag != 1) {
        // ADPCM: SDL's WAV reader decodes both kinds.
        SDL_AudioSpec wavSpec;
        SDL_RWops* rw
            = SDL_RWFromConstMem(sound.Bytes.data(), static_cast<int>(sound.Bytes.size()));
        if (!rw || !SDL_LoadWAV_RW(rw, 1, &wavSpec, &decoded, &pcmSize))
            return false;
        format = wavSpec.format;
        channels = wavSpec.channels;
        rate = wavSpec.freq;
        pcm = decoded;
    }
    pcmSize -= pcmSize % static_cast<Uint32>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(
        &cvt, format, static_cast<Uint8>(channels), rate, spec.format, spec.channels, spec.freq);
    bool ok = built >= 0;
    if (ok) {
        out.assign(static_cast<std::size_t>(pcmSize) * std::max(1, cvt.len_mult), 0);
        std::memcpy(out.data(), pcm, pcmSize);
        cvt.buf = out.data();
        cvt.len = static_cast<int>(pcmSize);
        ok = built == 0 || SDL_ConvertAudio(&cvt) == 0;
        if (ok)
            out.resize(built == 0 ? pcmSize : static_cast<std::size_t>(cvt.len_cvt));
    }
    SDL_free(decoded);
    return ok;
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
    std::vector<Uint8> samples;
    if (!m_impl->Convert(*sound, samples))
        return false;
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
