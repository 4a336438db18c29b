#pragma once

#include "platform/Sound.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

// What a sound is converted to: the device's rate and channels, signed 16-bit samples in the
// machine's byte order.
struct AudioDeviceFormat {
    int SampleRate { 44100 };
    int Channels { 2 };
};

// Plays sounds on the default audio device through SDL; the window backend installs it when a
// device opens (SDL's dummy driver counts as none). Opening raises Exception when there is none;
// the recorder then stays in use.
class SdlAudioOutput : public SoundOutput {
public:
    // No voice needs a rate outside these; the rest is refused before anything is allocated.
    static constexpr int kMinSampleRate = 4000;
    static constexpr int kMaxSampleRate = 192000;
    static constexpr std::size_t kMaxConvertedBytes = 64u * 1024 * 1024;

    SdlAudioOutput();
    ~SdlAudioOutput() override;

    // The whole sound in the device's format, at once; needs no open device. Empty for a sound
    // without samples; nullopt when it cannot be played: a format SDL cannot convert, a rate
    // outside kMinSampleRate..kMaxSampleRate, more than kMaxConvertedBytes converted, or no
    // memory for the conversion.
    static std::optional<std::vector<unsigned char>> TryConvert(
        const WavSound& sound, AudioDeviceFormat device);

    // Converts the sound with TryConvert; with SND_ASYNC it returns then, else when the sound has
    // ended. False when TryConvert refuses it.
    bool Start(std::shared_ptr<const WavSound> sound, unsigned flags) override;
    void Stop() override;
    bool IsPlaying() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
