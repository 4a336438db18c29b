#pragma once

#include "platform/TDateTime.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

// Flags of PlaySoundA and sndPlaySoundA.
constexpr unsigned SND_SYNC = 0x0000; // Returns when the sound has ended.
constexpr unsigned SND_ASYNC = 0x0001; // Returns at once; the sound plays on.
constexpr unsigned SND_NODEFAULT = 0x0002; // No default sound when this one cannot play.
constexpr unsigned SND_MEMORY = 0x0004; // The first argument points at a whole WAV file in memory.

// Plays a WAV file: from memory with SND_MEMORY (the bytes are copied at once, so the caller may
// free or refill them right after the call), else from the file of that (Windows-style) path. A
// new sound stops the one still playing; a null sound only stops. Returns nonzero when a
// well-formed WAV (PCM 8 or 16 bits, IMA or Microsoft ADPCM; mono or stereo) started, else 0.
// module is ignored. A WAV in memory is trusted to be as long as its RIFF header says: where the
// length is known, PlaySoundBytes reads no further than it.
int PlaySoundA(const void* soundOrName, void* module, unsigned flags);
int sndPlaySoundA(const char* path, unsigned flags);
// As PlaySoundA with SND_MEMORY, reading at most size bytes.
int PlaySoundBytes(const void* wav, std::size_t size, unsigned flags);

// A WAV file that was checked and copied: what an output plays.
struct WavSound {
    std::vector<unsigned char> Bytes; // The whole file, RIFF header included.
    int FormatTag { 0 }; // 1 PCM, 2 Microsoft ADPCM, 0x11 IMA ADPCM.
    int Channels { 0 };
    int SampleRate { 0 };
    int BitsPerSample { 0 };
    int BlockAlign { 0 };
    std::size_t DataOffset { 0 }; // The sample data within Bytes.
    std::size_t DataSize { 0 };
    long long DurationMs { 0 };
};

// Where sounds go: the headless recorder (the default) or the audio device.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Starts the sound (the one before has been stopped); false when it cannot be played.
    virtual bool Start(std::shared_ptr<const WavSound> sound, unsigned flags) = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
};

// The headless output: plays nothing and records the sounds started, with their bytes, their
// start on the platform clock and their length: the last kKeptSounds of them, so that a long
// headless run holds no more memory after hours than after minutes. A sound counts as playing
// until its length has passed on that clock or it was stopped. A synchronous sound returns at
// once as well: waiting for it would need the clock to move.
class SoundRecorder : public SoundOutput {
public:
    struct Played {
        std::vector<unsigned char> Bytes;
        TDateTime Start;
        long long StartMs { 0 }; // PlatformClock::MonotonicMs() at the start.
        long long DurationMs { 0 };
        bool Stopped { false }; // Stopped before its end.
        long long StoppedMs { 0 };
    };

    using History = std::deque<Played>;
    static constexpr std::size_t kKeptSounds = 256;

    bool Start(std::shared_ptr<const WavSound> sound, unsigned flags) override;
    void Stop() override;
    bool IsPlaying() const override;

    const History& Sounds() const { return m_sounds; } // The oldest first.
    void Clear() { m_sounds.clear(); }

private:
    History m_sounds;
};

// The process's one sound player. PlaySoundA and sndPlaySoundA go through it.
class SoundService {
public:
    static SoundService& Current();

    // Replaces the output (the one playing is stopped first); null goes back to a new recorder.
    void SetOutput(std::unique_ptr<SoundOutput> output);
    SoundOutput& Output() { return *m_output; }
    // The output as a recorder; null when another output is in use.
    SoundRecorder* Recorder();

    // Checks and copies the WAV at data (at most size bytes), stops the sound playing and starts
    // this one; false (and the old sound stopped all the same) when it is not a WAV we can play.
    bool Play(const void* data, std::size_t size, unsigned flags);
    void Stop();
    bool IsPlaying() const { return m_output->IsPlaying(); }

private:
    SoundService();

    std::unique_ptr<SoundOutput> m_output;
};
