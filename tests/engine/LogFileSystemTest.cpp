// The log against a file system that is not what it seems: a FIFO or a link in place of today's
// file, linked folders, a write that fails.
#include "engine/Log.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/HostTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class LogFileSystemTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        // A log that blocks would hang the test: it fails in time instead.
        ::alarm(60);
    }
    void TearDown() override
    {
        ::alarm(0);
        HostTest::TearDown();
    }

    // An old log file, last written long before the 92 days kept.
    void OldLog(const char* relative) const
    {
        m_folder.Write(relative, "keep");
        ASSERT_TRUE(SetFileAge(m_folder.Path(relative), EncodeDate(2020, 1, 1)));
    }
};

} // namespace

TEST_F(LogFileSystemTest, AFifoAsTodaysFileLosesTheLineWithoutWaiting)
{
    MakeLogDir(kLogTag);
    ASSERT_EQ(::mkfifo(m_folder.Native(kTodayLog).c_str(), 0600), 0);

    WriteLog(kLogTag, "lost");

    EXPECT_TRUE(fs::is_fifo(m_folder.Native(kTodayLog)));
}

TEST_F(LogFileSystemTest, ALinkAsTodaysFileLeavesItsTargetAlone)
{
    MakeLogDir(kLogTag);
    m_folder.Write("elsewhere.txt", "keep");
    fs::create_symlink(m_folder.Native("elsewhere.txt"), m_folder.Native(kTodayLog));

    WriteLog(kLogTag, "lost");

    EXPECT_EQ(m_folder.Read("elsewhere.txt"), "keep");
}

// Through a linked folder the purge would delete the old logs of another folder, and the lines
// would be written there.
TEST_F(LogFileSystemTest, ALinkedLogFolderIsNeitherPurgedNorWritten)
{
    struct Case {
        const char* name;
        const char* link; // Links to "elsewhere".
        const char* old; // An old log that the link reaches.
    };
    const Case cases[] = {
        { "module folder", "Log/tyv_Mirvel", "elsewhere/old.log" },
        { "log folder", "Log", "elsewhere/tyv_Mirvel/old.log" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(m_folder.Native("Log"));
        fs::remove_all(m_folder.Native("elsewhere"));
        OldLog(c.old);
        fs::create_directories(m_folder.Native(c.link).parent_path());
        fs::create_directory_symlink(m_folder.Native("elsewhere"), m_folder.Native(c.link));

        MakeLogDir(kLogTag);
        PurgeOldLogs(kLogTag);
        WriteLog(kLogTag, "lost");

        EXPECT_EQ(m_folder.Read(c.old), "keep");
        const fs::path reached = m_folder.Native(c.old).parent_path() / "2024-05-17.log";
        EXPECT_FALSE(fs::exists(reached));
        EXPECT_FALSE(fs::exists(m_folder.Native("elsewhere/tyv_Mirvel/2024-05-17.log")));
    }
}

TEST_F(LogFileSystemTest, ALineTheDiskCannotTakeLeavesTheFileWhole)
{
    MakeLogDir(kLogTag);
    WriteLog(kLogTag, "first");
    {
        FileSizeLimit limit(20);

        WriteLog(kLogTag, "a line much longer than what is left");
    }
    WriteLog(kLogTag, "third");

    EXPECT_EQ(LogLines(), (std::vector<std::string> { "9:05:07 > first", "9:05:07 > third" }));
}
