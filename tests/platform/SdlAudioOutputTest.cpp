#include "platform/SdlAudioOutput.h"

#include "platform/Sound.h"
#include "platform/detail/WavFile.h"
#include "tests/support/GfxFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using gfxtest::Bytes;
using gfxtest::PcmWav;

namespace {

constexpr int kImaAdpcm = 0x11;

// A sound card at 44.1 kHz, stereo.
constexpr AudioDeviceFormat kCdDevice { 44100, 2 };

// The SDL output on SDL's dummy driver, which takes the samples at real-time pace and plays
// nothing; the recorder is back afterwards.
class SdlAudioOutputTest : public ::testing::Test {
protected:
    SdlAudioOutputTest()
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SoundService::Current().SetOutput(std::make_unique<SdlAudioOutput>());
    }
    ~SdlAudioOutputTest() override { SoundService::Current().SetOutput(nullptr); }

    static int Play(const Bytes& wav) { return PlaySoundBytes(wav.data(), wav.size(), SND_ASYNC); }
};

// Four IMA ADPCM blocks of 505 samples whose data chunk claims nearly 4 GiB.
Bytes AdpcmClaimingFourGiB()
{
    Bytes wav = gfxtest::WavFile(kImaAdpcm, 1, 22050, 4, 256, 256 * 4, 505);
    constexpr std::size_t kDataSizeAt = 44; // After a 20-byte fmt chunk.
    for (int i = 0; i < 4; ++i)
        wav[kDataSizeAt + i] = 0xFF;
    return wav;
}

} // namespace

TEST(SdlAudioOutputConvertTest, RefusesSoundsPastTheBoundsAndConvertsTheOthersWhole)
{
    const struct {
        const char* name;
        Bytes wav;
        bool plays;
        std::size_t convertedBytes;
    } cases[] = {
        // 4,000 samples at 1 Hz: SDL's size multiplier alone is 352,800.
        { "1 Hz mono 16-bit", PcmWav(1, 1, 16, 8000), false, 0 },
        { "3 kHz", PcmWav(1, 3000, 16, 6000), false, 0 },
        { "200 kHz", PcmWav(1, 200000, 16, 8000), false, 0 },
        // 400 s at 8 kHz become 70,560,000 bytes at 44.1 kHz stereo.
        { "past 64 MiB converted", PcmWav(1, 8000, 8, 3200000), false, 0 },
        // 17,000 blocks of 505 samples: 68,680,000 bytes converted.
        { "IMA ADPCM past 64 MiB converted",
            gfxtest::WavFile(kImaAdpcm, 1, 22050, 4, 256, 256 * 17000, 505), false, 0 },
        { "empty data chunk", PcmWav(1, 8000, 8, 0), true, 0 },
        // One second: 44,100 frames of 4 bytes.
        { "22050 Hz mono 16-bit", PcmWav(1, 22050, 16, 44100), true, 176400 },
        // A tenth of a second each.
        { "4 kHz 8-bit, the lowest rate", PcmWav(1, 4000, 8, 400), true, 17640 },
        { "192 kHz 16-bit, the highest rate", PcmWav(1, 192000, 16, 38400), true, 17640 },
        { "44.1 kHz stereo as it is", PcmWav(2, 44100, 16, 17640), true, 17640 },
        // 44 blocks of 505 samples: 22,220 frames, doubled.
        { "IMA ADPCM", gfxtest::WavFile(kImaAdpcm, 1, 22050, 4, 256, 256 * 44, 505), true, 177760 },
        // What is there is converted: 2,020 frames, doubled.
        { "IMA ADPCM whose data chunk claims 4 GiB", AdpcmClaimingFourGiB(), true, 16160 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto sound = detail::TryReadWav(c.wav.data(), c.wav.size());
        ASSERT_NE(sound, nullptr);

        const auto converted = SdlAudioOutput::TryConvert(*sound, kCdDevice);

        ASSERT_EQ(converted.has_value(), c.plays);
        if (converted) {
            EXPECT_EQ(converted->size(), c.convertedBytes);
        }
    }
}

TEST_F(SdlAudioOutputTest, ASoundPastTheBoundsIsRefusedAsAnUnplayableOneAndTheNextPlays)
{
    const Bytes tenSeconds = PcmWav(1, 8000, 8, 80000);
    const Bytes oneHertz = PcmWav(1, 1, 16, 8000);
    ASSERT_NE(Play(tenSeconds), 0);

    EXPECT_EQ(Play(oneHertz), 0);
    EXPECT_FALSE(SoundService::Current().IsPlaying());

    EXPECT_NE(Play(tenSeconds), 0);
    EXPECT_TRUE(SoundService::Current().IsPlaying());
}

TEST_F(SdlAudioOutputTest, AnEmptySoundStartsAndPlaysNothing)
{
    ASSERT_NE(Play(PcmWav(1, 8000, 8, 8000)), 0);

    EXPECT_NE(Play(PcmWav(1, 8000, 8, 0)), 0);

    EXPECT_FALSE(SoundService::Current().IsPlaying());
}
