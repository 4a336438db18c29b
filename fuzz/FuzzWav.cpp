// WAV playback from memory on the headless recorder: the input is the WAV file.
#include "fuzz/FuzzCheck.h"
#include "platform/Sound.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

std::uint32_t RiffLength(const std::uint8_t* data)
{
    return static_cast<std::uint32_t>(data[4]) | (static_cast<std::uint32_t>(data[5]) << 8)
        | (static_cast<std::uint32_t>(data[6]) << 16) | (static_cast<std::uint32_t>(data[7]) << 24);
}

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
    return 0;
}
