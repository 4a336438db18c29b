#include "engine/Log.h"
#include "engine/ResdatWriter.h"
#include "engine/Resdatfile.h"
#include "platform/Exceptions.h"
#include "platform/Sound.h"
#include "platform/Surface.h"
#include "platform/TGraphic.h"
#include "platform/TImage.h"
#include "platform/TPicture.h"
#include "tests/support/GfxFixtures.h"
#include "tests/support/HostTest.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::string Text(const gfxtest::Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

class ResdatfileMediaTest : public ::testing::Test {
protected:
    // The broken JPEG is the first 40 bytes of the good one, so it starts like a JPEG but cannot
    // be decoded. The sounds are 16-bit mono at 22050 Hz, so 44100 data bytes last one second and
    // 4410 last a tenth.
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
    // Leaves no sound or recording behind for the next test that uses the service.
    ~ResdatfileMediaTest() override { SoundService::Current().SetOutput(nullptr); }

    std::unique_ptr<RESDATFILE> Open()
    {
        return std::make_unique<RESDATFILE>(m_folder.Path("tyv_Mirvel.dat"));
    }
    static const SoundRecorder::History& Played()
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

    // The result tells three outcomes apart: 1 for a decoded picture, 0 for an entry that is
    // present but not decoded here, and -1 for a name not in the index.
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

    // Takes an index position rather than a name, so the entry has to be looked up first.
    EXPECT_EQ(reader->loadJpgEntry(reader->findEntry("v:\\kot.jpg"), &m_image), 1);
    EXPECT_EQ(m_image.Picture()->Width(), 8);
    // Broken data is reported by an exception, not by a return value as in loadPicture.
    EXPECT_THROW(reader->loadJpgEntry(reader->findEntry("v:\\zepsuty.jpg"), &m_image), Exception);
}

// A few bytes of a picture can claim gigabytes, or many seconds of decoding: each use has its
// bound, checked before the pixels are allocated, and a picture over it fails as a broken one.
TEST_F(ResdatfileMediaTest, PicturesOverTheirLimitFailToDecode)
{
    const gfxtest::Bytes rleEnd = { 0x00, 0x01 }; // An RLE stream that ends at once.
    const std::vector<std::uint32_t> grey(4097 * 8, 0x808080);
    m_folder.Write("tyv_Mirvel.dat",
        BuildResdat({
            { "tile-1024x1024.bmp", Text(gfxtest::BmpFile(1024, 1024, 8, 1, { 0 }, rleEnd)) },
            { "tile-1025x1024.bmp", Text(gfxtest::BmpFile(1025, 1024, 8, 1, { 0 }, rleEnd)) },
            { "tile-2298x28674.bmp", Text(gfxtest::BmpFile(2298, 28674, 8, 1, { 0 }, rleEnd)) },
            { "wide-4096.jpg", Text(gfxtest::JpegFile(4096, 8, grey, true)) },
            { "wide-4097.jpg", Text(gfxtest::JpegFile(4097, 8, grey, true)) },
            { "scans-128.jpg", Text(gfxtest::ManyScanJpeg(16, 16)) },
        }));
    const auto reader = Open();
    auto bitmap
        = [&](const char* name) { return reader->loadBmpEntry(reader->findEntry(name), &m_image); };
    auto jpeg
        = [&](const char* name) { return reader->loadJpgEntry(reader->findEntry(name), &m_image); };

    EXPECT_EQ(bitmap("tile-1024x1024.bmp"), 1);
    EXPECT_EQ(bitmap("tile-1025x1024.bmp"), 0);
    EXPECT_EQ(bitmap("tile-2298x28674.bmp"), 0);
    EXPECT_EQ(jpeg("wide-4096.jpg"), 1);
    EXPECT_THROW(jpeg("wide-4097.jpg"), Exception);
    EXPECT_THROW(jpeg("scans-128.jpg"), Exception);
}

TEST_F(ResdatfileMediaTest, AnAbsentSoundLeavesThePlayingOneAlone)
{
    const auto reader = Open();
    // SND_ASYNC returns while the sound goes on, which leaves something to interrupt.
    ASSERT_NE(reader->playSound("minął czas.wav", SND_ASYNC, false), 0);

    // The missing name has to be noticed before the playing sound is stopped; otherwise a wrong
    // name would silence it.
    EXPECT_EQ(reader->playSound("brak.wav", SND_ASYNC, false), -1);

    ASSERT_EQ(Played().size(), 1u);
    EXPECT_FALSE(Played()[0].Stopped);
    EXPECT_TRUE(SoundService::Current().IsPlaying());
}

TEST_F(ResdatfileMediaTest, APresentSoundStopsThePlayingOneFirst)
{
    const auto reader = Open();
    // The upper-case Polish letters must match the lower-case name in the file.
    ASSERT_NE(reader->playSound("MINĄŁ CZAS.WAV", SND_ASYNC, false), 0);

    EXPECT_NE(reader->playSound("_ping_dobrze.wav", SND_ASYNC, false), 0);

    ASSERT_EQ(Played().size(), 2u);
    EXPECT_TRUE(Played()[0].Stopped);
    // The service receives the complete WAV file: the 44-byte header and 4410 bytes of samples.
    EXPECT_EQ(Played()[1].Bytes.size(), 44u + 4410u);
}

TEST_F(ResdatfileMediaTest, ADestroyedReaderStopsItsOwnSound)
{
    auto reader = Open();
    ASSERT_NE(reader->playSound("minął czas.wav", SND_ASYNC, false), 0);

    reader.reset();

    EXPECT_FALSE(SoundService::Current().IsPlaying());
    // The record belongs to the service, so it can still be read after the reader is gone.
    EXPECT_TRUE(Played()[0].Stopped);
}

// A data file cut short inside its entries: the picture the cut goes through and the sound after
// it are absent, so nothing is decoded and the sound playing goes on.
TEST_F(ResdatfileMediaTest, PicturesAndSoundsPastTheEndOfACutFileAreAbsent)
{
    const gfxtest::Bytes bmp
        = gfxtest::BmpFile(2, 1, 24, 0, {}, { 0x00, 0x00, 0xFF, 0x00, 0x00, 0xFF, 0x00, 0x00 });
    const std::string ping = Text(gfxtest::PcmWav(1, 22050, 16, 4410));
    std::string bytes = BuildResdat({
        { "minął czas.wav", Text(gfxtest::PcmWav(1, 22050, 16, 44100)) },
        { "std\\czerwony.bmp", Text(bmp) },
        { "_ping_dobrze.wav", ping },
    });
    bytes.resize(bytes.size() - ping.size() - 4); // The bitmap loses its last 4 bytes.
    m_folder.Write("tyv_Mirvel.dat", bytes);
    const auto reader = Open();
    ASSERT_NE(reader->playSound("minął czas.wav", SND_ASYNC, false), 0);

    EXPECT_EQ(reader->loadPicture("std\\czerwony.bmp", &m_image, false), -1);
    EXPECT_EQ(reader->playSound("_ping_dobrze.wav", SND_ASYNC, false), -1);

    EXPECT_EQ(reader->EntriesPastEnd, 2);
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_FALSE(Played()[0].Stopped);
}

namespace {

// A host folder with a log, for what the reader logs.
class ResdatfileLogTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        MakeLogDir(kLogTag);
        SoundService::Current().SetOutput(nullptr);
    }
};

} // namespace

// A sound entry the output cannot take is told once, however often a training plays it; one
// that plays is not told.
TEST_F(ResdatfileLogTest, ASoundThatCannotBePlayedIsLoggedOnce)
{
    m_folder.Write("tyv_Mirvel.dat",
        BuildResdat({
            { "źle.wav", "RIFF\x04\x00\x00\x00WAVE" },
            { "dobrze.wav", Text(gfxtest::PcmWav(1, 22050, 16, 4410)) },
        }));
    RESDATFILE reader(m_folder.Path("tyv_Mirvel.dat"));

    EXPECT_EQ(reader.playSound("źle.wav", SND_ASYNC, false), 0);
    EXPECT_EQ(reader.playSound("ŹLE.WAV", SND_ASYNC, false), 0);
    EXPECT_NE(reader.playSound("dobrze.wav", SND_ASYNC, false), 0);

    EXPECT_EQ(LogLines(),
        (std::vector<std::string> { "9:05:07 > Nie można odtworzyć dźwięku źle.wav." }));
}
