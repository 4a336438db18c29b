#include "engine/ResdatWriter.h"
#include "engine/Resdatfile.h"
#include "platform/Exceptions.h"
#include "platform/Sound.h"
#include "platform/Surface.h"
#include "platform/TGraphic.h"
#include "platform/TImage.h"
#include "platform/TPicture.h"
#include "tests/support/GfxFixtures.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

std::string Text(const gfxtest::Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

class ResdatfileMediaTest : public ::testing::Test {
protected:
    ResdatfileMediaTest()
    {
        // A red 2 x 1 bitmap (24-bit rows padded to 8 bytes), a grey JPEG, a broken JPEG and two
        // sounds.
        const gfxtest::Bytes bmp
            = gfxtest::BmpFile(2, 1, 24, 0, {}, { 0x00, 0x00, 0xFF, 0x00, 0x00, 0xFF, 0x00, 0x00 });
        const gfxtest::Bytes jpeg
            = gfxtest::JpegFile(8, 8, std::vector<std::uint32_t>(64, 0x808080));
        m_folder.Write("tyv_Mirvel.dat",
            BuildResdat({
                { "std\\Czerwony.bmp", Text(bmp) },
                { "v:\\kot.jpg", Text(jpeg) },
                { "v:\\zepsuty.jpg", Text(jpeg).substr(0, 40) },
                { "_ping_dobrze.wav", Text(gfxtest::PcmWav(1, 22050, 16, 4410)) },
                { "minął czas.wav", Text(gfxtest::PcmWav(1, 22050, 16, 44100)) },
            }));
        SoundService::Current().SetOutput(nullptr);
    }
    ~ResdatfileMediaTest() override { SoundService::Current().SetOutput(nullptr); }

    std::unique_ptr<RESDATFILE> Open()
    {
        return std::make_unique<RESDATFILE>(m_folder.Path("tyv_Mirvel.dat"));
    }
    static const std::vector<SoundRecorder::Played>& Played()
    {
        return SoundService::Current().Recorder()->Sounds();
    }

    TestFolder m_folder;
    TImage m_image { nullptr };
};

} // namespace

TEST_F(ResdatfileMediaTest, BitmapEntriesDecodeIntoTheImage)
{
    const auto reader = Open();

    EXPECT_EQ(reader->loadPicture("STD\\czerwony.BMP", &m_image, false), 1);

    ASSERT_NE(m_image.Picture()->Graphic(), nullptr);
    EXPECT_EQ(m_image.Picture()->Width(), 2);
    EXPECT_EQ(m_image.Picture()->Height(), 1);
    EXPECT_EQ(reader->loadPicture("std\\brak.bmp", &m_image, false), -1);
}

TEST_F(ResdatfileMediaTest, LoadPictureNeverDecodesAJpegEntry)
{
    const auto reader = Open();

    EXPECT_EQ(reader->loadPicture("v:\\kot.jpg", &m_image, false), 0);
}

TEST_F(ResdatfileMediaTest, JpegEntriesDecodeAndBrokenOnesRaise)
{
    const auto reader = Open();

    EXPECT_EQ(reader->loadJpgEntry(reader->findEntry("v:\\kot.jpg"), &m_image), 1);
    EXPECT_EQ(m_image.Picture()->Width(), 8);
    EXPECT_THROW(reader->loadJpgEntry(reader->findEntry("v:\\zepsuty.jpg"), &m_image), Exception);
}

TEST_F(ResdatfileMediaTest, AnAbsentSoundLeavesThePlayingOneAlone)
{
    const auto reader = Open();
    ASSERT_NE(reader->playSound("minął czas.wav", SND_ASYNC, false), 0);

    EXPECT_EQ(reader->playSound("brak.wav", SND_ASYNC, false), -1);

    ASSERT_EQ(Played().size(), 1u);
    EXPECT_FALSE(Played()[0].Stopped);
    EXPECT_TRUE(SoundService::Current().IsPlaying());
}

TEST_F(ResdatfileMediaTest, APresentSoundStopsThePlayingOneFirst)
{
    const auto reader = Open();
    ASSERT_NE(reader->playSound("MINĄŁ CZAS.WAV", SND_ASYNC, false), 0);

    EXPECT_NE(reader->playSound("_ping_dobrze.wav", SND_ASYNC, false), 0);

    ASSERT_EQ(Played().size(), 2u);
    EXPECT_TRUE(Played()[0].Stopped);
    EXPECT_EQ(Played()[1].Bytes.size(), 44u + 4410u);
}

TEST_F(ResdatfileMediaTest, ADestroyedReaderStopsItsOwnSound)
{
    auto reader = Open();
    ASSERT_NE(reader->playSound("minął czas.wav", SND_ASYNC, false), 0);

    reader.reset();

    EXPECT_FALSE(SoundService::Current().IsPlaying());
    EXPECT_TRUE(Played()[0].Stopped);
}
