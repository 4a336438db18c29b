// The names the module asks the data file for, and the shape of the file's index.
#include "controls/Cclock.h"
#include "tests/material/MaterialFile.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>

namespace {

// Every entry the module asks for by a fixed name: the sounds of the task cycle and the
// feedback, and the control strip's loudspeaker. The dial's tiles follow from its name rule.
const char* const kFixedNames[] = {
    "Proszę wpisać brakujące litery.wav",
    "_ping_dobrze.wav",
    "_ping_zle.wav",
    "minął czas.wav",
    "prawidłowe wykonanie.wav",
    "proszę poprawić.wav",
    "std\\_głośnik.bmp",
    "tyv_MirvelWyrazenia.txt",
    "tyv_MirvelCzasownikWZdaniu.txt",
    "tyv_MirvelGrupyZdan.txt",
};

} // namespace

using EntriesTest = MaterialFileTest;

TEST_F(EntriesTest, EveryFixedNameIsFound)
{
    for (const char* name : kFixedNames) {
        SCOPED_TRACE(AnsiString(name).ToUtf8());
        EXPECT_GE(m_reader.findEntry(name), 0);
    }
}

// The look-up lower-cases what it is asked, Polish capitals included.
TEST_F(EntriesTest, NamesAreFoundWrittenInCapitals)
{
    const char* const capitals[]
        = { "MINĄŁ CZAS.WAV", "STD\\_GŁOŚNIK.BMP", "PROSZĘ POPRAWIĆ.WAV", "STD\\CLOCK_7_3C.BMP" };
    for (const char* name : capitals) {
        SCOPED_TRACE(AnsiString(name).ToUtf8());
        EXPECT_GE(m_reader.findEntry(name), 0);
    }
}

TEST_F(EntriesTest, TheDialFindsATileForEveryStep)
{
    std::set<AnsiString> names;
    for (int step = 0; step <= CClock::kLastStep; ++step) {
        for (int tile = 0; tile < CClock::kTileCount; ++tile) {
            const AnsiString name = CClock::tileName(step, tile);
            SCOPED_TRACE(name.ToUtf8());
            EXPECT_GE(m_reader.findEntry(name), 0);
            names.insert(name);
        }
    }

    EXPECT_EQ(names.size(), 80u);
}

TEST_F(EntriesTest, TheIndexHoldsTheTextsSoundsBitmapsAndPictures)
{
    int texts = 0;
    int sounds = 0;
    int bitmaps = 0;
    int pictures = 0;
    for (const FILEENTRY& entry : m_reader.Index) {
        texts += entry.Type == 1;
        pictures += entry.Type == 2 && entry.Name.Pos("v:\\") == 1;
        sounds += entry.Type == 3;
        bitmaps += entry.Type == 4 && entry.Name.Pos("std\\") == 1;
    }

    EXPECT_EQ(texts, 3);
    EXPECT_EQ(sounds, 6);
    EXPECT_EQ(bitmaps, 81); // The loudspeaker and the dial's tiles.
    EXPECT_GE(pictures, 200);
    EXPECT_EQ(texts + sounds + bitmaps + pictures, static_cast<int>(m_reader.Index.size()));
}

// The reader reads no more than 262,144 bytes for the index, and every entry's bytes must lie
// in the file.
TEST_F(EntriesTest, TheIndexFitsItsLimitAndEveryEntryLiesInTheFile)
{
    std::ifstream in(BuiltDataFilePath(), std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GE(file.size(), 4u);

    const int count = static_cast<std::int32_t>(LittleEndian(file, 0, 4));
    size_t at = 4;
    for (int i = 0; i < count; ++i) {
        at += 4;
        const size_t end = file.find('\0', at);
        ASSERT_NE(end, std::string::npos);
        const std::int64_t offset = static_cast<std::int32_t>(LittleEndian(file, end + 1, 4));
        const std::int64_t size = static_cast<std::int32_t>(LittleEndian(file, end + 5, 4));
        EXPECT_GE(offset, 0);
        EXPECT_GE(size, 1);
        EXPECT_LE(offset + size, static_cast<std::int64_t>(file.size()));
        at = end + 13;
    }

    EXPECT_EQ(count, static_cast<int>(m_reader.Index.size()));
    EXPECT_LE(at, static_cast<size_t>(0x40000));
}
