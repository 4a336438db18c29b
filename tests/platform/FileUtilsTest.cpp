#include "platform/FileUtils.h"

#include "tests/support/AtOnce.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

// Record i of appender a: "a:i:" and a run of its own letter, each record of another length.
std::string Record(int appender, int i)
{
    const int letters = (i * 53 + appender * 11) % 400;
    return std::to_string(appender) + ":" + std::to_string(i) + ":"
        + std::string(static_cast<std::size_t>(letters), static_cast<char>('a' + appender)) + "\n";
}

// The file's lines, every one a whole record, each appender's each record once.
void ExpectWholeRecords(const std::vector<std::string>& lines, int appenders, int records)
{
    std::vector<std::vector<bool>> seen(appenders, std::vector<bool>(records, false));
    int whole = 0;
    std::string firstBad;
    for (const std::string& line : lines) {
        int appender = -1, i = -1;
        if (std::sscanf(line.c_str(), "%d:%d:", &appender, &i) == 2 && appender >= 0
            && appender < appenders && i >= 0 && i < records && line + "\n" == Record(appender, i)
            && !seen[appender][i]) {
            seen[appender][i] = true;
            ++whole;
        } else if (firstBad.empty()) {
            firstBad = line.substr(0, 40);
        }
    }
    EXPECT_EQ(whole, appenders * records);
    EXPECT_EQ(firstBad, "") << "a torn or doubled line";
}

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

constexpr int kAppenders = 12;
constexpr int kRecordsEach = 300;

// Twelve programs that append to one log at once: their lines follow one another whole.
TEST(TryAppendWholeTest, ProgramsAppendingAtOnceLoseNoLineAndTearNone)
{
    TestFolder folder;
    const std::string path = folder.File("day.log");

    const int succeeded = RunInProcessesAtOnce(kAppenders, [&](int appender) {
        for (int i = 0; i < kRecordsEach; ++i)
            if (!TryAppendWhole(path, Record(appender, i)))
                return false;
        return true;
    });

    EXPECT_EQ(succeeded, kAppenders);
    const std::vector<std::string> lines = LinesOf(Contents(path));
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(kAppenders * kRecordsEach));
    ExpectWholeRecords(lines, kAppenders, kRecordsEach);
}

// The bytes are made under the lock: of programs that all start on a file that is not there,
// only the first to append finds it empty and writes the header.
TEST(TryAppendWholeTest, OnlyTheAppendThatFindsTheFileEmptyWritesTheHeader)
{
    TestFolder folder;
    const std::string path = folder.File("table.csv");
    constexpr int kRecords = 20;

    const int succeeded = RunInProcessesAtOnce(kAppenders, [&](int appender) {
        for (int i = 0; i < kRecords; ++i) {
            const bool ok = TryAppendWhole(path, 7, [&](std::string_view head) {
                const std::string row = Record(appender, i);
                if (head.empty())
                    return "header\n" + row;
                // What the append finds is the file's start, and so the header.
                return head == "header\n" ? row : "wrong start\n";
            });
            if (!ok)
                return false;
        }
        return true;
    });

    EXPECT_EQ(succeeded, kAppenders);
    std::vector<std::string> lines = LinesOf(Contents(path));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "header");
    lines.erase(lines.begin());
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(kAppenders * kRecords));
    ExpectWholeRecords(lines, kAppenders, kRecords);
}

// A program that keeps the file locked (stuck in its append) makes the append fail after the
// wait instead of hanging it; once the lock is gone, appends go through again.
TEST(TryAppendWholeTest, ALockHeldElsewhereFailsTheAppendAfterTheWait)
{
    TestFolder folder;
    const std::string path = folder.File("results.jsonl");
    Put(path, "first\n");
    const int other = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);

    EXPECT_FALSE(TryAppendWhole(path, "second\n", 50));

    EXPECT_EQ(Contents(path), "first\n");
    ::close(other);
    EXPECT_TRUE(TryAppendWhole(path, "third\n", 50));
    EXPECT_EQ(Contents(path), "first\nthird\n");
}
