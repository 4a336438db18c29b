#include "platform/Sound.h"

#include "platform/FileUtils.h"
#include "platform/detail/WavFile.h"

#include <limits>

int PlaySoundA(const void* soundOrName, void* /*module*/, unsigned flags)
{
    SoundService& service = SoundService::Current();
    if (!soundOrName) {
        service.Stop();
        return 1;
    }
    // A bare pointer brings no length, so the size limit is effectively switched off here.
    if (flags & SND_MEMORY)
        return service.Play(soundOrName, std::numeric_limits<std::size_t>::max(), flags) ? 1 : 0;
    const std::optional<std::string> bytes = ReadFileBytes(static_cast<const char*>(soundOrName));
    // An unreadable file still silences the old sound, just as a malformed WAV does in Play().
    if (!bytes) {
        service.Stop();
        return 0;
    }
    return service.Play(bytes->data(), bytes->size(), flags) ? 1 : 0;
}

int sndPlaySoundA(const char* path, unsigned flags)
{
    return PlaySoundA(path, nullptr, flags);
}

int PlaySoundBytes(const void* wav, std::size_t size, unsigned flags)
{
    return SoundService::Current().Play(wav, size, flags) ? 1 : 0;
}

bool SoundRecorder::Start(std::shared_ptr<const WavSound> sound, unsigned /*flags*/)
{
    const PlatformClock& clock = PlatformClock::Current();
    if (m_sounds.size() >= kKeptSounds)
        m_sounds.pop_front();
    m_sounds.push_back({ sound->Bytes, clock.Now(), clock.MonotonicMs(), sound->DurationMs });
    return true;
}

void SoundRecorder::Stop()
{
    // A sound that ran out by itself must not be marked as stopped: started at 1000 with a length
    // of 500, it no longer counts as playing at 1500.
    if (!IsPlaying())
        return;
    m_sounds.back().Stopped = true;
    m_sounds.back().StoppedMs = PlatformClock::Current().MonotonicMs();
}

bool SoundRecorder::IsPlaying() const
{
    if (m_sounds.empty() || m_sounds.back().Stopped)
        return false;
    const Played& last = m_sounds.back();
    return PlatformClock::Current().MonotonicMs() < last.StartMs + last.DurationMs;
}

SoundService& SoundService::Current()
{
    static SoundService service;
    return service;
}

SoundService::SoundService()
    : m_output(std::make_unique<SoundRecorder>())
{
}

void SoundService::SetOutput(std::unique_ptr<SoundOutput> output)
{
    // m_output is never null, here or elsewhere: the constructor sets a recorder and a null
    // argument brings in a new one.
    m_output->Stop();
    m_output = output ? std::move(output) : std::make_unique<SoundRecorder>();
}

SoundRecorder* SoundService::Recorder()
{
    return dynamic_cast<SoundRecorder*>(m_output.get());
}

bool SoundService::Play(const void* data, std::size_t size, unsigned flags)
{
    // Stop first: the caller may refill the buffer the old sound came from right after.
    m_output->Stop();
    std::shared_ptr<const WavSound> sound
        = detail::TryReadWav(static_cast<const unsigned char*>(data), size);
    return sound && m_output->Start(std::move(sound), flags);
}

void SoundService::Stop()
{
    m_output->Stop();
}
