#include "engine/Resdatfile.h"

#include "engine/ResdatWriter.h"
#include "platform/TMemoryStream.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

class ResdatfileTest : public ::testing::Test {
protected:
    // Writes bytes as the data file and opens a reader on it.
    std::unique_ptr<RESDATFILE> Open(const std::string& bytes)
    {
        // The same file name is used each time, so a test that loops over cases replaces the file
        // for each new reader.
        m_folder.Write("tyv_Mirvel.dat", bytes);
        return std::make_unique<RESDATFILE>(m_folder.Path("tyv_Mirvel.dat"));
    }

    // Reads from the current position to the end, line breaks and NULs included. The stream is
    // used up afterwards, so a second call would give an empty string.
    static std::string StreamText(memistream& text)
    {
        return std::string(std::istreambuf_iterator<char>(text.Stream), {});
    }

    TestFolder m_folder;
};

// Keeps the order of the Index, so comparing the result checks the sorting as well as the names.
std::vector<AnsiString> Names(const RESDATFILE& file)
{
    std::vector<AnsiString> names;
    for (const FILEENTRY& entry : file.Index)
        names.push_back(entry.Name);
    return names;
}

} // namespace

TEST_F(ResdatfileTest, LooksNamesUpIgnoringCase)
{
    const auto file = Open(BuildResdat({
        { "std\\clock_0_00.bmp", "tile" },
        { "Fot\\Kot_Pije.JPG", "jpeg" },
        { "ŻABA.txt", "text" },
    }));

    EXPECT_EQ(file->Status, 0);
    EXPECT_GE(file->findEntry("STD\\CLOCK_0_00.BMP"), 0);
    EXPECT_GE(file->findEntry("fot\\kot_pije.jpg"), 0);
    EXPECT_GE(file->findEntry("żaba.TXT"), 0);
    EXPECT_EQ(file->findEntry("std\\clock_0_01.bmp"), -1);
    EXPECT_EQ(file->findEntry(""), -1);
    // The names come back lower-cased. The Polish letter sorts last because its first byte is
    // above the ASCII range.
    EXPECT_EQ(Names(*file),
        (std::vector<AnsiString> { "fot\\kot_pije.jpg", "std\\clock_0_00.bmp", "żaba.txt" }));
}

TEST_F(ResdatfileTest, FindsEveryEntryOfAnIndexStoredInAnyOrder)
{
    const auto file
        = Open(BuildResdat({ { "zebra", "z" }, { "a", "1" }, { "ab", "22" }, { "m", "333" } }));

    for (const char* name : { "zebra", "a", "ab", "m" }) {
        SCOPED_TRACE(name);
        const int i = file->findEntry(name);
        ASSERT_GE(i, 0);
        EXPECT_EQ(file->Index[static_cast<size_t>(i)].Name, name);
    }
    // A prefix sorts first.
    EXPECT_EQ(Names(*file), (std::vector<AnsiString> { "a", "ab", "m", "zebra" }));
    // Position 2 is "m" after sorting, although it was stored last; its size 3 has moved along
    // with its name.
    EXPECT_EQ(file->Index[2].Size, 3);
}

TEST_F(ResdatfileTest, CountOfZeroOrLessGivesAnEmptyIndex)
{
    // The last value is the lowest int, written as a subtraction because 2147483648 does not fit
    // an int.
    for (const int count : { 0, -1, -2147483647 - 1 }) {
        SCOPED_TRACE(count);
        // The entry is still written behind the false count, so the empty index is due to the
        // count alone.
        const auto file = Open(BuildResdat({ { "a.txt", "x" } }, count));

        EXPECT_EQ(file->Status, 0);
        EXPECT_TRUE(file->Index.empty());
        EXPECT_EQ(file->findEntry("a.txt"), -1);
    }
}

// The type code as stored in the file and the one the reader should keep.
struct TypeCase {
    const char* name;
    int stored;
    int type;
};
// A low byte of 255 asks for the code by extension: 0x1FF & 0xFF is 255, so k.wav gets 3, whereas
// 0x7F000102 & 0xFF is 2 and is kept. An extension with no code of its own, like .bin, leaves 255.
const TypeCase kTypeCases[] = {
    { "a.txt", 255, 1 }, { "b.JPEG", 255, 2 }, // Lower-cased before the extension is taken.
    { "c.jpg", 255, 2 }, { "d.wav", 255, 3 }, { "e.Bmp", 255, 4 }, { "f.bin", 255, 255 },
    { "g", 255, 255 }, { "h.jpg.txt", 255, 1 }, // The last dot counts.
    { "i.jpg", 4, 4 }, // A stored code other than 255 stays.
    { "j.jpg", 0x7F000102, 2 }, // Only the low byte counts.
    { "k.wav", 0x000001FF, 3 }, // Low byte 255: from the extension.
};
TEST_F(ResdatfileTest, TypeCodeComesFromTheStoredLowByteOrTheExtension)
{
    std::vector<ResdatEntry> entries;
    for (const auto& c : kTypeCases)
        entries.push_back({ c.name, "x", c.stored });
    const auto file = Open(BuildResdat(entries));

    for (const auto& c : kTypeCases) {
        SCOPED_TRACE(c.name);
        const int i = file->findEntry(c.name);
        ASSERT_GE(i, 0);
        EXPECT_EQ(file->Index[static_cast<size_t>(i)].Type, c.type);
    }
}

TEST_F(ResdatfileTest, TwoEntriesOfOneNameStillFindOne)
{
    // Both names become "kot.txt". Which of the two is found is left open; the lookup just has to
    // end on one of them.
    const auto file = Open(BuildResdat({ { "Kot.txt", "first" }, { "kot.TXT", "second" } }));

    const int i = file->findEntry("KOT.txt");

    ASSERT_GE(i, 0);
    EXPECT_EQ(file->Index[static_cast<size_t>(i)].Name, "kot.txt");
}

TEST_F(ResdatfileTest, MissingFileGivesStatusMinusOneAndEmptyAnswers)
{
    RESDATFILE file(m_folder.Path("absent.dat"));
    memistream text(file, "a.txt", false);

    EXPECT_EQ(file.Status, -1);
    EXPECT_TRUE(file.Index.empty());
    EXPECT_EQ(file.File, nullptr);
    EXPECT_EQ(file.SoundBuffer, nullptr);
    EXPECT_EQ(file.findEntry("a.txt"), -1);
    // A missing entry reads as a single NUL of length 1, which sets it apart from an empty entry
    // of length 0.
    EXPECT_EQ(text.Length, 1);
    EXPECT_EQ(StreamText(text), std::string(1, '\0'));
}

TEST_F(ResdatfileTest, FolderInPlaceOfTheFileDoesNotOpen)
{
    // On POSIX systems fopen may open a folder for reading, so a successful open alone does not
    // prove that there is a file.
    std::filesystem::create_directory(m_folder.Native("tyv_Mirvel.dat"));

    const RESDATFILE file(m_folder.Path("tyv_Mirvel.dat"));

    EXPECT_EQ(file.Status, -1);
}

TEST_F(ResdatfileTest, MemistreamGivesExactlyTheEntryBytes)
{
    // The explicit length 6 keeps the NUL in the middle and what follows it. CR LF must come back
    // untranslated.
    const auto file
        = Open(BuildResdat({ { "a.txt", std::string("ab\0c\r\n", 6) }, { "empty.txt", "" } }));

    memistream present(*file, "A.TXT", false);
    memistream absent(*file, "b.txt", false);
    memistream empty(*file, "empty.txt", false);

    EXPECT_EQ(present.Length, 6);
    EXPECT_EQ(StreamText(present), std::string("ab\0c\r\n", 6));
    EXPECT_EQ(absent.Length, 1);
    EXPECT_EQ(StreamText(absent), std::string(1, '\0'));
    EXPECT_EQ(empty.Length, 0);
    EXPECT_EQ(empty.Stream.peek(), std::char_traits<char>::eof());
}

TEST_F(ResdatfileTest, MemistreamFromDiskReadsTheWholeFileWithANulAfterIt)
{
    // An archive without entries is enough, because with true as the last argument the name is a
    // disk path and not an entry.
    const auto file = Open(BuildResdat({}));
    m_folder.Write("plain.txt", "kot\n");

    memistream disk(*file, m_folder.Path("plain.txt"), true);
    memistream absent(*file, m_folder.Path("absent.txt"), true);

    EXPECT_EQ(disk.Length, 4);
    EXPECT_EQ(StreamText(disk), "kot\n");
    // The buffer holds the 4 bytes and a closing NUL, which neither Length nor the stream counts.
    EXPECT_EQ(disk.Data.size(), 5u);
    EXPECT_EQ(disk.Data.back(), '\0');
    EXPECT_EQ(absent.Length, 1);
    EXPECT_EQ(StreamText(absent), std::string(1, '\0'));
}

TEST_F(ResdatfileTest, ReadEntryFillsAMemoryStreamFromItsStart)
{
    const auto file = Open(BuildResdat({ { "a.wav", "RIFF" }, { "b.wav", "WAVE!" } }));
    TMemoryStream stream;
    // Longer than the 5 bytes read next, so leftovers would show up in the size.
    stream.Write("old content", 11);

    file->ReadEntry(file->findEntry("b.wav"), stream);

    EXPECT_EQ(stream.Size(), 5);
    EXPECT_EQ(stream.Position(), 0);
    EXPECT_EQ(std::string(static_cast<const char*>(stream.Memory()), 5), "WAVE!");
    // A failed lookup can be passed straight on: -1 empties the stream instead of keeping the
    // previous entry.
    file->ReadEntry(-1, stream);
    EXPECT_EQ(stream.Size(), 0);
}

namespace {

// A file of one good entry "good.txt" followed by whatever the case breaks.
std::string GoodThen(const std::vector<ResdatEntry>& more, std::optional<int> count = std::nullopt)
{
    // The good entry comes first, so a case shows whether damage behind it spoils what was already
    // read.
    std::vector<ResdatEntry> entries { { "good.txt", "GOOD" } };
    entries.insert(entries.end(), more.begin(), more.end());
    return BuildResdat(entries, count);
}

// The first entry is 4 + 8 + 1 + 12 = 25 bytes, after the 4-byte count.
constexpr size_t kSecondEntryAt = 4 + 25;

struct BrokenCase {
    const char* name;
    std::string bytes;
    std::vector<std::pair<AnsiString, int>> index; // Name and Size of the entries kept.
    std::vector<AnsiString> absent; // Entries whose bytes do not lie wholly inside the file.
};

std::vector<BrokenCase> BrokenCases()
{
    std::string noNul = BuildResdat({ { "good.txt", "GOOD" } }, 2);
    noNul.insert(25 + 4, std::string(4, '\0') + "name-without-nul");
    std::string cutTail = GoodThen({ { "cut.txt", "C" } });
    cutTail.resize(kSecondEntryAt + 4 + 8 + 11); // One byte of the type missing.
    std::string cutLead = GoodThen({ { "x", "" } });
    cutLead.resize(kSecondEntryAt + 3);
    return {
        { "empty file", "", {}, {} },
        { "count cut short", std::string("\x01\x00", 2), {}, {} },
        { "count past the entries", GoodThen({ { "b.txt", "B" } }, 1000),
            { { "b.txt", 1 }, { "good.txt", 4 } }, {} },
        { "name without its NUL", noNul, { { "good.txt", 4 } }, {} },
        // The cut took the data of the good entry away too.
        { "last entry cut in its tail", cutTail, {}, { "good.txt" } },
        { "last entry cut in its lead bytes", cutLead, {}, { "good.txt" } },
        { "offset past the end", GoodThen({ { "far.txt", "F", 255, 1000000 } }),
            { { "good.txt", 4 } }, { "far.txt" } },
        { "negative offset", GoodThen({ { "neg.txt", "N", 255, -8 } }), { { "good.txt", 4 } },
            { "neg.txt" } },
        { "negative size", GoodThen({ { "neg.txt", "N", 255, std::nullopt, -1 } }),
            { { "good.txt", 4 } }, { "neg.txt" } },
        { "size past the end", GoodThen({ { "long.txt", "L", 255, std::nullopt, 2 } }),
            { { "good.txt", 4 } }, { "long.txt" } },
        { "offset plus size past the int range",
            GoodThen({ { "wrap.txt", "W", 255, 0x7FFFFFF0, 0x7FFFFFF0 } }), { { "good.txt", 4 } },
            { "wrap.txt" } },
    };
}

} // namespace

TEST_F(ResdatfileTest, BrokenFileKeepsTheWholeEntriesAndLeavesTheBadOnesOut)
{
    for (const BrokenCase& c : BrokenCases()) {
        SCOPED_TRACE(c.name);
        const auto file = Open(c.bytes);

        std::vector<std::pair<AnsiString, int>> index;
        for (const FILEENTRY& entry : file->Index)
            index.emplace_back(entry.Name, entry.Size);

        EXPECT_EQ(file->Status, 0);
        EXPECT_EQ(index, c.index);
        for (const auto& [name, size] : c.index) {
            memistream text(*file, name, false);
            EXPECT_EQ(text.Length, size);
        }
        EXPECT_EQ(file->EntriesPastEnd, static_cast<int>(c.absent.size()));
        for (const AnsiString& name : c.absent) {
            EXPECT_EQ(file->findEntry(name), -1);
            memistream text(*file, name, false);
            EXPECT_EQ(StreamText(text), std::string(1, '\0'));
        }
    }
}

// A data file cut short inside its entries: those wholly before the cut stay whole, the one the
// cut goes through and those after it are absent.
TEST_F(ResdatfileTest, CutFileLeavesOutTheEntriesPastItsEnd)
{
    std::string bytes = BuildResdat({ { "a.txt", "AAAA" }, { "b.txt", "BBBB" }, { "c.txt", "CCCC" },
        { "d.txt", "DDDD" }, { "e.txt", "EEEE" } });
    bytes.resize(bytes.size() - 10); // Two bytes of c.txt are left.
    const auto file = Open(bytes);

    memistream b(*file, "b.txt", false);

    EXPECT_EQ(file->EntriesPastEnd, 3);
    EXPECT_EQ(Names(*file), (std::vector<AnsiString> { "a.txt", "b.txt" }));
    EXPECT_EQ(StreamText(b), "BBBB");
    for (const char* name : { "c.txt", "d.txt", "e.txt" }) {
        SCOPED_TRACE(name);
        EXPECT_EQ(file->findEntry(name), -1);
    }
}

TEST_F(ResdatfileTest, EntryEndingExactlyAtTheFileEndIsKept)
{
    // Here offset plus size equals the file length, the highest sum allowed; one byte more is the
    // "size past the end" case above.
    const auto file = Open(GoodThen({ { "last.txt", "LAST" } }));

    memistream text(*file, "last.txt", false);

    EXPECT_EQ(StreamText(text), "LAST");
}

TEST_F(ResdatfileTest, IndexIsReadOnlyFromTheFirst256KiB)
{
    // Each entry takes 4 + 100 + 1 + 12 = 117 bytes: 2240 fit after the count, the 2241st ends
    // at byte 262,201.
    std::vector<ResdatEntry> entries;
    for (int i = 0; i < 2300; ++i) {
        // Starting at 10000 gives each number five digits, so the padded names are already in
        // sorted order.
        std::string name = std::to_string(10000 + i);
        name.resize(100, 'n');
        entries.push_back({ AnsiString(std::string_view(name)), "d" });
    }
    const auto file = Open(BuildResdat(entries));

    // 4 + 2240 * 117 is 262,084, within the 262,144 bytes read. The next entry crosses that limit
    // and is dropped whole.
    EXPECT_EQ(file->Index.size(), 2240u);
    EXPECT_GE(file->findEntry(entries[2239].Name), 0);
    EXPECT_EQ(file->findEntry(entries[2240].Name), -1);
}

TEST_F(ResdatfileTest, ShortReadDeliversOnlyTheBytesThatWereRead)
{
    // The data of tail.txt is the last thing in the file, so cutting 4 bytes off the file leaves 6
    // of its 10.
    const auto file = Open(GoodThen({ { "tail.txt", "0123456789" } }));
    // The file shrinks while the reader holds it open.
    const auto length = std::filesystem::file_size(m_folder.Native("tyv_Mirvel.dat"));
    // The index was read before the cut and still says 10, so the shortage appears when the data
    // is read, not when sizes are checked on opening.
    std::filesystem::resize_file(m_folder.Native("tyv_Mirvel.dat"), length - 4);

    memistream text(*file, "tail.txt", false);

    EXPECT_EQ(text.Length, 6);
    EXPECT_EQ(StreamText(text), "012345");
}
