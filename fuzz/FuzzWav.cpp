// WAV playback from memory on the headless recorder, then through the audio output's conversion
// to a fixed device format (no device needed): the input is the WAV file.
#include "fuzz/FuzzCheck.h"
#include "platform/SdlAudioOutput.h"
#include "platform/Sound.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

std::uint32_t RiffLength(const std::uint8_t* data)
{
    return static_cast<std::uint32_t>(data[4]) | (static_cast<std::uint32_t>(data[5]) << 8)
        | (static_cast<std::uint32_t>(data[6]) << 16) | (static_cast<std::uint32_t>(data[7]) << 24);
}

// Converts what it is given as the audio output would for a 44.1 kHz stereo device, and plays
// nothing.
class ConvertingOutput : public SoundOutput {
public:
    bool Start(std::shared_ptr<const WavSound> sound, unsigned /*flags*/) override
    {
        constexpr AudioDeviceFormat kDevice { 44100, 2 };
        constexpr std::size_t kFrameBytes = 4;
        const auto converted = SdlAudioOutput::TryConvert(*sound, kDevice);
        if (!converted)
            return false;
        Require(converted->size() <= SdlAudioOutput::kMaxConvertedBytes,
            "a converted sound stays within the bound");
        Require(converted->size() % kFrameBytes == 0, "a converted sound is whole frames");
        return true;
    }
    void Stop() override { }
    bool IsPlaying() const override { return false; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SoundRecorder* recorder = SoundService::Current().Recorder();
    Require(recorder != nullptr, "the headless recorder is the output");
    recorder->Clear();

    // PlaySoundA trusts a WAV in memory to be as long as its RIFF header says, so it gets only
    // inputs that keep that promise; the others go through the call that knows the size.
    constexpr std::size_t kRiffHeader = 12;
    const bool whole = size >= kRiffHeader && std::memcmp(data, "RIFF", 4) == 0
        && 8 + static_cast<std::size_t>(RiffLength(data)) <= size;
    const int played = whole ? PlaySoundA(data, nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT)
                             : PlaySoundBytes(data, size, SND_MEMORY | SND_ASYNC | SND_NODEFAULT);

    Require(
        static_cast<int>(recorder->Sounds().size()) == played, "a sound is recorded once it plays");
    if (played)
        Require(
            recorder->Sounds().back().Bytes.size() <= size, "a sound copies no more than it has");
    PlaySoundA(nullptr, nullptr, 0);

    SoundService::Current().SetOutput(std::make_unique<ConvertingOutput>());
    const int converted = PlaySoundBytes(data, size, SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
    SoundService::Current().SetOutput(nullptr);
    Require(!converted || played, "only a sound the recorder plays is converted");
    return 0;
}
