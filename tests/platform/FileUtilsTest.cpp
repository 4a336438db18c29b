#include "platform/FileUtils.h"

#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {

std::string Contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void Put(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace

TEST(TryAppendWholeTest, AppendsAndEndsALineLeftOpen)
{
    struct Case {
        const char* name;
        const char* before; // Null: no file yet.
        const char* bytes;
        const char* after;
    };
    const Case cases[] = {
        { "new file", nullptr, "a\n", "a\n" },
        { "empty file", "", "a\n", "a\n" },
        { "whole lines", "x\n", "a\n", "x\na\n" },
        { "a cut record", "{\"x\":", "a\n", "{\"x\":\na\n" },
        { "a cut CR LF line", "9:00 > x", "9:01 > a\r\n", "9:00 > x\r\n9:01 > a\r\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        const std::string path = folder.File("results.jsonl");
        if (c.before)
            Put(path, c.before);

        EXPECT_TRUE(TryAppendWhole(path, c.bytes));

        EXPECT_EQ(Contents(path), c.after);
    }
}

TEST(TryAppendWholeTest, AWritePastTheFileSizeLimitLeavesTheFileAsItWas)
{
    TestFolder folder;
    const std::string path = folder.File("results.jsonl");
    Put(path, "first\n");
    {
        FileSizeLimit limit(16);

        EXPECT_FALSE(TryAppendWhole(path, "a record longer than the limit\n"));
    }

    EXPECT_EQ(Contents(path), "first\n");
    EXPECT_TRUE(TryAppendWhole(path, "next\n"));
    EXPECT_EQ(Contents(path), "first\nnext\n");
}

// A FIFO without a reader would block an ordinary open for ever; a device or a link is no file
// to keep records in.
TEST(TryAppendWholeTest, WritesNothingButARegularFile)
{
    TestFolder folder;
    const std::string fifo = folder.File("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string target = folder.File("target");
    Put(target, "kept\n");
    const std::string link = folder.File("link");
    std::filesystem::create_symlink(target, link);
    std::filesystem::create_directory(folder.File("dir"));

    for (const std::string& path : { fifo, link, folder.File("dir"), std::string("/dev/null") }) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(TryAppendWhole(path, "x\n"));
    }
    EXPECT_EQ(Contents(target), "kept\n");
}

TEST(IsRealDirectoryTest, ALinkToAFolderIsNone)
{
    TestFolder folder;
    std::filesystem::create_directory(folder.File("real"));
    std::filesystem::create_directory_symlink(folder.File("real"), folder.File("link"));

    EXPECT_TRUE(IsRealDirectory(AnsiString::FromUtf8(folder.File("real"))));
    EXPECT_FALSE(IsRealDirectory(AnsiString::FromUtf8(folder.File("link"))));
    EXPECT_TRUE(DirectoryExists(AnsiString::FromUtf8(folder.File("link"))));
}
