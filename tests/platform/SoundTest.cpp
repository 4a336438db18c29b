#include "platform/Sound.h"

#include "platform/SdlAudioOutput.h"
#include "platform/TDateTime.h"
#include "tests/support/GfxFixtures.h"
#include "tests/support/HeapInUse.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using gfxtest::Bytes;
using gfxtest::PcmWav;

namespace {

constexpr int kImaAdpcm = 0x11;
constexpr int kMsAdpcm = 2;

// A fresh recorder on a virtual clock standing at 2024-05-06 10:00:00.
class SoundTest : public ::testing::Test {
protected:
    SoundTest()
    {
        PlatformClock::Current().UseVirtual(EncodeDate(2024, 5, 6) + EncodeTime(10, 0, 0, 0));
        SoundService::Current().SetOutput(nullptr);
    }
    ~SoundTest() override
    {
        // Also drops the SDL output that the last test installs, so later tests find the recorder
        // again.
        SoundService::Current().SetOutput(nullptr);
        PlatformClock::Current().UseSystem();
    }

    const SoundRecorder::History& Sounds() const
    {
        return SoundService::Current().Recorder()->Sounds();
    }
    static int PlayFromMemory(const Bytes& wav)
    {
        return PlaySoundA(wav.data(), nullptr, SND_ASYNC | SND_MEMORY);
    }
};

} // namespace

TEST_F(SoundTest, PlaysTheFormatsWeKnowWithTheirLength)
{
    // The length is the data size over the bytes per second: 88200 / (22050 * 2 * 2) is one
    // second. For ADPCM it is blocks times samples per block over the rate, with the fraction
    // dropped: 44 * 505 = 22220 samples at 22050 Hz last 1007.7 ms, so 1007, and 44 * 500 give
    // 997.
    const struct {
        const char* name;
        Bytes wav;
        long long durationMs;
    } cases[] = {
        { "PCM 8-bit mono", PcmWav(1, 8000, 8, 4000), 500 },
        { "PCM 16-bit stereo", PcmWav(2, 22050, 16, 88200), 1000 },
        { "PCM 16-bit mono", PcmWav(1, 11025, 16, 4410), 200 },
        // 256-byte blocks of 505 samples each.
        { "IMA ADPCM", gfxtest::WavFile(kImaAdpcm, 1, 22050, 4, 256, 256 * 44, 505), 1007 },
        { "Microsoft ADPCM", gfxtest::WavFile(kMsAdpcm, 1, 22050, 4, 256, 256 * 44, 500), 997 },
        { "empty data", PcmWav(1, 8000, 8, 0), 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the list, so that the sound of this case is at index 0.
        SoundService::Current().Recorder()->Clear();

        EXPECT_NE(PlayFromMemory(c.wav), 0);

        ASSERT_EQ(Sounds().size(), 1u);
        EXPECT_EQ(Sounds()[0].DurationMs, c.durationMs);
        // The recorder keeps the whole file, headers included, not just the samples.
        EXPECT_EQ(Sounds()[0].Bytes.size(), c.wav.size());
    }
}

TEST_F(SoundTest, AnUnplayableWavReturnsZeroAndRecordsNothing)
{
    // The header takes 44 bytes: the RIFF id at 0, the fmt chunk's id at 12 and the data chunk's
    // id at 36. Spoiling one letter of an id hides that part; cutting at 12 leaves no chunk at
    // all.
    Bytes notRiff = PcmWav(1, 8000, 8, 100);
    notRiff[0] = 'X';
    Bytes noData = PcmWav(1, 8000, 8, 100);
    noData[36] = 'x'; // The data chunk's id.
    Bytes noFormat = PcmWav(1, 8000, 8, 100);
    noFormat[12] = 'x';
    Bytes headerOnly = PcmWav(1, 8000, 8, 0);
    headerOnly.resize(12);
    // The 24-bit and three-channel files have block sizes that agree with their formats, so it is
    // the format itself that is refused. In "wrong block size" 16-bit stereo needs 4 bytes a block
    // but declares 2.
    const struct {
        const char* name;
        Bytes wav;
    } cases[] = {
        { "not RIFF", notRiff },
        { "no data chunk", noData },
        { "no fmt chunk", noFormat },
        { "24-bit PCM", gfxtest::WavFile(1, 1, 8000, 24, 3, 300) },
        { "three channels", gfxtest::WavFile(1, 3, 8000, 16, 6, 600) },
        { "wrong block size", gfxtest::WavFile(1, 2, 8000, 16, 2, 600) },
        { "float samples", gfxtest::WavFile(3, 1, 8000, 32, 4, 400) },
        { "rate zero", gfxtest::WavFile(1, 1, 0, 8, 1, 100) },
        { "header only", headerOnly },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);

        EXPECT_EQ(PlaySoundBytes(c.wav.data(), c.wav.size(), SND_ASYNC), 0);
    }
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(SoundTest, RecordsTheStartOnThePlatformClock)
{
    PlatformClock::Current().AdvanceMs(1500);

    PlayFromMemory(PcmWav(1, 8000, 8, 800));

    ASSERT_EQ(Sounds().size(), 1u);
    int h, m, s, ms;
    DecodeTime(Sounds()[0].Start, h, m, s, ms);
    // Compared as milliseconds of the day, 36001500, so one check covers all four parts of
    // 10:00:01.500.
    EXPECT_EQ(h * 3600000 + m * 60000 + s * 1000 + ms, 10 * 3600000 + 1500);
    EXPECT_TRUE(SoundService::Current().IsPlaying());
}

TEST_F(SoundTest, ASoundEndsAfterItsLength)
{
    PlayFromMemory(PcmWav(1, 8000, 8, 800)); // 100 ms.

    // The end is exclusive: still playing at 99 ms, over at exactly 100. Stopped stays false
    // because the sound ran out and was not cut off.
    PlatformClock::Current().AdvanceMs(99);
    EXPECT_TRUE(SoundService::Current().IsPlaying());
    PlatformClock::Current().AdvanceMs(1);

    EXPECT_FALSE(SoundService::Current().IsPlaying());
    EXPECT_FALSE(Sounds()[0].Stopped);
}

TEST_F(SoundTest, TheNextSoundStopsTheOnePlaying)
{
    // One second long, so it is still playing when the next one comes at 250 ms.
    const Bytes first = PcmWav(1, 8000, 8, 8000);
    const Bytes second = PcmWav(2, 8000, 16, 3200);
    PlayFromMemory(first);
    PlatformClock::Current().AdvanceMs(250);

    PlayFromMemory(second);

    ASSERT_EQ(Sounds().size(), 2u);
    EXPECT_TRUE(Sounds()[0].Stopped);
    EXPECT_EQ(Sounds()[0].StoppedMs - Sounds()[0].StartMs, 250);
    EXPECT_EQ(Sounds()[1].Bytes, second);
    EXPECT_FALSE(Sounds()[1].Stopped);
}

TEST_F(SoundTest, NullStopsAndAnInvalidSoundStopsToo)
{
    PlayFromMemory(PcmWav(1, 8000, 8, 8000));

    // A null sound is a request to stop and counts as success.
    EXPECT_NE(PlaySoundA(nullptr, nullptr, 0), 0);
    EXPECT_FALSE(SoundService::Current().IsPlaying());
    EXPECT_TRUE(Sounds()[0].Stopped);

    // The list was not cleared, so this sound is at index 1. The four bad bytes return zero, yet
    // they still end it.
    PlayFromMemory(PcmWav(1, 8000, 8, 8000));
    const Bytes bad = { 'R', 'I', 'F', 'F' };
    EXPECT_EQ(PlaySoundBytes(bad.data(), bad.size(), SND_ASYNC), 0);
    EXPECT_TRUE(Sounds()[1].Stopped);
}

TEST_F(SoundTest, TheSourceBufferMayBeFreedOrRefilledAtOnce)
{
    const Bytes original = PcmWav(1, 8000, 8, 400);
    auto buffer = std::make_unique<Bytes>(original);
    PlaySoundA(buffer->data(), nullptr, SND_ASYNC | SND_MEMORY);

    // Overwriting before freeing makes a kept pointer show up as 0xEE bytes; the test passes only
    // if the service took its own copy.
    std::fill(buffer->begin(), buffer->end(), 0xEE);
    buffer.reset();

    ASSERT_EQ(Sounds().size(), 1u);
    EXPECT_EQ(Sounds()[0].Bytes, original);
}

TEST_F(SoundTest, ReadsNoFurtherThanTheGivenLength)
{
    // The RIFF header promises 4000 bytes of data, the buffer holds 100: what is there plays.
    Bytes wav = PcmWav(1, 8000, 8, 4000);
    // 44 bytes of header and 100 samples: 100 / 8000 s is 12.5 ms, which is recorded as 12.
    wav.resize(44 + 100);

    EXPECT_NE(PlaySoundBytes(wav.data(), wav.size(), SND_ASYNC), 0);

    EXPECT_EQ(Sounds()[0].Bytes.size(), 144u);
    EXPECT_EQ(Sounds()[0].DurationMs, 12);
}

TEST_F(SoundTest, SndPlaySoundReadsAFile)
{
    TestFolder folder;
    const Bytes wav = PcmWav(1, 8000, 16, 1600);
    gfxtest::WriteFile(folder.File("ping.wav"), wav);
    const AnsiString path = AnsiString::FromUtf8(folder.File("ping.wav"));
    const AnsiString absent = AnsiString::FromUtf8(folder.File("absent.wav"));

    EXPECT_NE(sndPlaySoundA(path.c_str(), SND_ASYNC), 0);
    EXPECT_EQ(sndPlaySoundA(absent.c_str(), SND_ASYNC), 0);

    ASSERT_EQ(Sounds().size(), 1u);
    EXPECT_EQ(Sounds()[0].Bytes, wav);
    EXPECT_EQ(Sounds()[0].DurationMs, 100);
}

// SDL's dummy driver stands in for a sound card: the samples are taken at real-time pace and
// thrown away, so the test needs no device and waits for nothing.
TEST_F(SoundTest, SdlOutputPlaysAndStopsOnTheDummyDevice)
{
    // Set before the output is created, because SDL chooses its driver when audio starts.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SoundService::Current().SetOutput(std::make_unique<SdlAudioOutput>());
    // Both sounds last about ten seconds (440 * 505 / 22050 is 10.08), so neither can run out
    // between the checks.
    const Bytes tenSeconds = PcmWav(1, 8000, 8, 80000);
    const Bytes adpcm = gfxtest::WavFile(kImaAdpcm, 1, 22050, 4, 256, 256 * 440, 505);

    EXPECT_NE(PlaySoundA(tenSeconds.data(), nullptr, SND_ASYNC | SND_MEMORY), 0);
    EXPECT_TRUE(SoundService::Current().IsPlaying());
    EXPECT_NE(PlaySoundA(adpcm.data(), nullptr, SND_ASYNC | SND_MEMORY), 0);
    EXPECT_TRUE(SoundService::Current().IsPlaying());
    PlaySoundA(nullptr, nullptr, 0);

    EXPECT_FALSE(SoundService::Current().IsPlaying());
    EXPECT_EQ(SoundService::Current().Recorder(), nullptr);
}

// A long training with sound on and no audio device plays thousands of sounds: the recorder
// keeps the latest, and the heap stays where it was after the first few hundred.
TEST_F(SoundTest, TenThousandSoundsLeaveTheHeapFlat)
{
    const Bytes wav = PcmWav(1, 8000, 16, 16000);
    auto play = [&](int count) {
        for (int i = 0; i < count; ++i)
            ASSERT_NE(PlayFromMemory(wav), 0);
    };
    play(1000);
    const std::size_t before = HeapInUse();

    play(10000);

    EXPECT_LT(HeapInUse(), before + 64 * 1024);
    ASSERT_FALSE(Sounds().empty());
    EXPECT_EQ(Sounds().back().Bytes, wav);
}
