#include "engine/Log.h"

#include "platform/FileUtils.h"
#include "tests/support/HostTest.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using LogTest = HostTest;

constexpr long long kDayMs = 86400000;

} // namespace

TEST_F(LogTest, MakeLogDirCreatesBothFolders)
{
    MakeLogDir(kLogTag);

    EXPECT_TRUE(std::filesystem::is_directory(m_folder.Native("Log/tyv_Mirvel")));
}

TEST_F(LogTest, LineIsTheTimeAnArrowAndTheTextEndedByCrLf)
{
    MakeLogDir(kLogTag);

    WriteLog(kLogTag, "Rozpoczęcie ładowania zasobów.");
    // Percent sequences must reach the file unchanged; they would not if the text were used as a
    // format string.
    WriteLog(kLogTag, "100% %s %n");

    // Compares the raw bytes, since LogLines would strip the CR LF that is being checked here.
    EXPECT_EQ(m_folder.Read(kTodayLog),
        "9:05:07 > Rozpoczęcie ładowania zasobów.\r\n"
        "9:05:07 > 100% %s %n\r\n");
}

struct CleanCase {
    const char* name;
    const char* text;
    const char* line;
};
// Each "; " becomes ";" in a single pass, so "a;  b" keeps one of its two blanks. The module name
// is cut out wherever it stands, even inside a longer word.
const CleanCase kCleanCases[] = {
    { "pairs lose the blank after their semicolon", "a=1; b=2; ", "9:05:07 > a=1;b=2;" },
    { "one blank of two goes", "a;  b", "9:05:07 > a; b" },
    { "module name removed in any case", "MirvelPoziom=3;MIRVELTempo=2; mirvel",
        "9:05:07 > Poziom=3;Tempo=2;" },
    { "the tag's prefix stays", "tyv_Mirvel", "9:05:07 > tyv_" },
};
TEST_F(LogTest, TextIsCleanedBeforeItIsWritten)
{
    MakeLogDir(kLogTag);
    for (const auto& c : kCleanCases) {
        SCOPED_TRACE(c.name);
        // WriteLog appends to the file of the day, so without this the lines of earlier cases
        // would still be there.
        std::filesystem::remove(m_folder.Native(kTodayLog));

        WriteLog(kLogTag, c.text);

        EXPECT_EQ(LogLines(), (std::vector<std::string> { c.line }));
    }
}

TEST_F(LogTest, LineFeedsInsideTheTextStartLinesWithoutTime)
{
    MakeLogDir(kLogTag);

    WriteLog(kLogTag, "Lista:\nPoziom: 1\t2:\tfot\\a.jpg\nPoziom: 3");

    // Each line feed becomes CR LF, while tabs and the backslash pass through unchanged.
    EXPECT_EQ(
        m_folder.Read(kTodayLog), "9:05:07 > Lista:\r\nPoziom: 1\t2:\tfot\\a.jpg\r\nPoziom: 3\r\n");
}

TEST_F(LogTest, EachDayGetsItsOwnFile)
{
    MakeLogDir(kLogTag);

    WriteLog(kLogTag, "piątek");
    // 9:05:07 plus 15 hours is 24:05:07, so the next line belongs to the following day.
    PlatformClock::Current().AdvanceMs(15 * 3600000LL); // 2024-05-18 0:05:07.
    WriteLog(kLogTag, "sobota");

    EXPECT_EQ(LogLines(), (std::vector<std::string> { "9:05:07 > piątek" }));
    EXPECT_EQ(LogLines("Log/tyv_Mirvel/2024-05-18.log"),
        (std::vector<std::string> { "0:05:07 > sobota" }));
}

TEST_F(LogTest, NothingIsWrittenWithoutTheFolder)
{
    WriteLog(kLogTag, "lost");

    EXPECT_FALSE(std::filesystem::exists(m_folder.Native("Log")));
}

TEST_F(LogTest, PurgeDeletesOnlyOldLogFilesOfTheModuleFolder)
{
    MakeLogDir(kLogTag);
    const double today = static_cast<double>(Date());
    const auto aged = [this](const char* relative, double lastWrite) {
        m_folder.Write(relative, "x");
        ASSERT_TRUE(SetFileAge(m_folder.Path(relative), lastWrite));
    };
    // The time of writing decides, not the date in the name.
    aged("Log/tyv_Mirvel/2024-02-15.log", today - 92.0); // Age 92.0: stays.
    aged("Log/tyv_Mirvel/2024-02-16.log", today - 92.0 + 0.9999);
    aged("Log/tyv_Mirvel/2024-02-14.log", today - 92.0 - 0.0001);
    aged("Log/tyv_Mirvel/2023-04-13.log", today - 400.0);
    aged("Log/tyv_Mirvel/2023-04-14.log", today - 400.0);
    std::filesystem::permissions(m_folder.Native("Log/tyv_Mirvel/2023-04-14.log"),
        std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    aged("Log/tyv_Mirvel/notes.txt", today - 400.0);
    aged("Log/tyv_Mirvel/2023-04-15.LOG", today - 400.0);
    aged("Log/tyv_Mirvel/.2023-04-16.log", today - 400.0);
    aged("Log/tyv_Mirvel/sub/2023-04-17.log", today - 400.0);
    aged("Log/2023-04-18.log", today - 400.0);
    aged("Log/tyv_Other/2023-04-19.log", today - 400.0);
    aged("target.log", today - 400.0);
    std::filesystem::create_symlink(
        m_folder.Native("target.log"), m_folder.Native("Log/tyv_Mirvel/2023-04-20.log"));
    std::filesystem::create_directory(m_folder.Native("Log/tyv_Mirvel/2023-04-21.log"));

    PurgeOldLogs(kLogTag);

    for (const char* gone : { "2024-02-14.log", "2023-04-13.log" }) {
        SCOPED_TRACE(gone);
        EXPECT_FALSE(std::filesystem::exists(m_folder.Native("Log/tyv_Mirvel") / gone));
    }
    for (const char* kept : { "Log/tyv_Mirvel/2024-02-15.log", "Log/tyv_Mirvel/2024-02-16.log",
             "Log/tyv_Mirvel/2023-04-14.log", "Log/tyv_Mirvel/notes.txt",
             "Log/tyv_Mirvel/2023-04-15.LOG", "Log/tyv_Mirvel/.2023-04-16.log",
             "Log/tyv_Mirvel/sub/2023-04-17.log", "Log/2023-04-18.log",
             "Log/tyv_Other/2023-04-19.log", "target.log", "Log/tyv_Mirvel/2023-04-20.log",
             "Log/tyv_Mirvel/2023-04-21.log" }) {
        SCOPED_TRACE(kept);
        EXPECT_TRUE(
            std::filesystem::exists(std::filesystem::symlink_status(m_folder.Native(kept))));
    }
}

// Only the files the log writes are the purge's: a real date as "yyyy-mm-dd", then ".log".
struct OwnNameCase {
    const char* name;
    bool purged;
};
const OwnNameCase kOwnNameCases[] = {
    { "2023-04-13.log", true },
    { "2024-02-29.log", true }, // A leap day.
    { "notes.log", false },
    { "2023-02-29.log", false }, // 2023 is no leap year.
    { "2023-13-01.log", false },
    { "2023-00-10.log", false },
    { "2023-04-31.log", false },
    { "2023-4-13.log", false },
    { "2023_04_13.log", false },
    { "20230413.log", false },
    { "2023-04-13.log.log", false },
    { "x2023-04-13.log", false },
    { "2023-04-13x.log", false },
    { "2023-04-1a.log", false },
    { "+023-04-13.log", false },
};
TEST_F(LogTest, PurgeDeletesOnlyOldFilesNamedByARealDate)
{
    MakeLogDir(kLogTag);
    for (const auto& c : kOwnNameCases) {
        const std::string relative = std::string("Log/tyv_Mirvel/") + c.name;
        m_folder.Write(relative, "x");
        ASSERT_TRUE(SetFileAge(m_folder.Path(relative), EncodeDate(2020, 1, 1)));
    }

    PurgeOldLogs(kLogTag);

    for (const auto& c : kOwnNameCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(std::filesystem::exists(m_folder.Native("Log/tyv_Mirvel") / c.name), !c.purged);
    }
}
