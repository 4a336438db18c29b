#include "engine/ResdatWriter.h"
#include "tests/support/TestFolder.h"
#include "tests/tools/ToolRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Runs the data-file tool and takes what it prints.
ToolRun Resdat(const std::string& arguments)
{
    return RunTool("resdat", arguments + " 2>/dev/null");
}

class ResdatToolTest : public ::testing::Test {
protected:
    // Sources as a writer keeps them: UTF-8 names and texts (the literals here are Windows-1250,
    // so TestFolder converts the names; the texts are given in UTF-8 bytes).
    void WriteSources() const
    {
        // Both line ends occur, so the conversion has to add a carriage return to the first and
        // leave the second as it is.
        m_folder.Write("in/b.txt", "za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\nx\r\ny");
        m_folder.Write("in/A/Ćma.wav", "RIFF");
        m_folder.Write("in/c.JPEG", "jpeg");
        m_folder.Write("in/d.bmp", "BM");
        // The length is given because a plain literal would end at its first zero byte.
        m_folder.Write("in/e.dat", std::string("\0\1", 2));
    }

    TestFolder m_folder;
};

} // namespace

TEST_F(ResdatToolTest, PackWritesTheFormatSortedByPathWithTypesFromExtensions)
{
    WriteSources();

    const ToolRun run = Resdat("pack --text-cp1250-crlf " + Quoted(m_folder.Native("in")) + " "
        + Quoted(m_folder.Native("out.dat")));

    ASSERT_EQ(run.status, 0);
    // c.JPEG gets type 2 in spite of its capitals, and the extension .dat, none of the four
    // others, gets 255.
    const std::string expected = BuildResdat({
        { "A\\Ćma.wav", "RIFF", 3 },
        { "b.txt", "zażółć\r\nx\r\ny", 1 },
        { "c.JPEG", "jpeg", 2 },
        { "d.bmp", "BM", 4 },
        { "e.dat", std::string("\0\1", 2), 255 },
    });
    EXPECT_EQ(m_folder.Read("out.dat"), expected);
}

TEST_F(ResdatToolTest, PackWithoutConversionKeepsTheBytesAndIsReproducible)
{
    WriteSources();

    ASSERT_EQ(
        Resdat("pack " + Quoted(m_folder.Native("in")) + " " + Quoted(m_folder.Native("1.dat")))
            .status,
        0);
    ASSERT_EQ(
        Resdat("pack " + Quoted(m_folder.Native("in")) + " " + Quoted(m_folder.Native("2.dat")))
            .status,
        0);

    // Equal files from two runs show that nothing that changes between runs, such as the time,
    // gets into the output.
    EXPECT_EQ(m_folder.Read("1.dat"), m_folder.Read("2.dat"));
    EXPECT_NE(m_folder.Read("1.dat").find("za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\nx\r\ny"),
        std::string::npos);
}

TEST_F(ResdatToolTest, PackRefusesANameWithoutAPlaceInWindows1250)
{
    m_folder.Write("in/ok.txt", "x");
    // The name is given as UTF-8 bytes and the file made with fopen, because TestFolder takes its
    // names in Windows-1250, which has no such character.
    const std::filesystem::path japanese = m_folder.Native("in") / "\xE6\x97\xA5.txt";
    std::FILE* file = std::fopen(japanese.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);

    EXPECT_NE(
        Resdat("pack " + Quoted(m_folder.Native("in")) + " " + Quoted(m_folder.Native("out.dat")))
            .status,
        0);
}

TEST_F(ResdatToolTest, ListPrintsEntriesAsTheModuleSeesThem)
{
    // The data keeps this order, "BM" at 54 and "x" at 56, while the listing goes by name, in
    // lower case and UTF-8.
    m_folder.Write("list.dat", BuildResdat({ { "Zegar\\Ż.BMP", "BM" }, { "a.bin", "x", 7 } }));

    const ToolRun run = Resdat("list " + Quoted(m_folder.Native("list.dat")));

    ASSERT_EQ(run.status, 0);
    // Offsets: the index is 4 + (17 + 11) + (17 + 5) = 54 bytes long.
    EXPECT_EQ(
        run.out, "name\ttype\toffset\tsize\na.bin\t7\t56\t1\nzegar\\\xC5\xBC.bmp\t4\t54\t2\n");
}

TEST_F(ResdatToolTest, ListOfAMissingFileFails)
{
    EXPECT_NE(Resdat("list " + Quoted(m_folder.Native("absent.dat"))).status, 0);
}
