// The log against a file system that is not what it seems: a FIFO or a link in place of today's
// file, linked folders, a write that fails.
#include "engine/Log.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/HostTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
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

    // A file last written long before the 92 days kept.
    void OldLog(std::string_view relative) const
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

// Logs kept on another disk: a link to a folder in place of either folder is that folder. The
// purge there deletes only the module's own old logs.
TEST_F(LogFileSystemTest, ALinkedFolderIsWrittenAndPurgedOfTheModulesOldLogsOnly)
{
    struct Case {
        const char* name;
        const char* link; // Links to "elsewhere".
        const char* folder; // The module's folder, as reached through the link.
    };
    const Case cases[] = {
        { "log folder linked", "Log", "elsewhere/tyv_Mirvel" },
        { "module folder linked", "Log/tyv_Mirvel", "elsewhere" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(m_folder.Native("Log"));
        fs::remove_all(m_folder.Native("elsewhere"));
        const std::string folder = std::string(c.folder) + "/";
        OldLog(folder + "2020-01-01.log");
        OldLog(folder + "notes.log");
        OldLog("target.txt");
        fs::create_symlink(
            m_folder.Native("target.txt"), m_folder.Native(folder + "2020-01-02.log"));
        fs::create_directories(m_folder.Native(c.link).parent_path());
        fs::create_directory_symlink(m_folder.Native("elsewhere"), m_folder.Native(c.link));

        MakeLogDir(kLogTag);
        PurgeOldLogs(kLogTag);
        WriteLog(kLogTag, "kept");

        EXPECT_EQ(LogLines((folder + "2024-05-17.log").c_str()),
            (std::vector<std::string> { "9:05:07 > kept" }));
        EXPECT_FALSE(fs::exists(m_folder.Native(folder + "2020-01-01.log")));
        EXPECT_EQ(m_folder.Read(folder + "notes.log"), "keep");
        EXPECT_TRUE(fs::is_symlink(m_folder.Native(folder + "2020-01-02.log")));
        EXPECT_EQ(m_folder.Read("target.txt"), "keep");
    }
}

TEST_F(LogFileSystemTest, ALinkedEmptyLogFolderGetsTheModuleFolderMadeInside)
{
    fs::create_directory(m_folder.Native("elsewhere"));
    fs::create_directory_symlink(m_folder.Native("elsewhere"), m_folder.Native("Log"));

    MakeLogDir(kLogTag);
    WriteLog(kLogTag, "kept");

    EXPECT_EQ(LogLines("elsewhere/tyv_Mirvel/2024-05-17.log"),
        (std::vector<std::string> { "9:05:07 > kept" }));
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
