// The purge of old logs against names in the log folder that try to reach outside it or to pass
// for another file.
#include "engine/Log.h"
#include "tests/support/HostTest.h"

#include <gtest/gtest.h>

#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Last-write times on either side of the 92 days kept, whatever the time zone: the virtual
// today is 2024-05-17.
constexpr std::time_t kLongAgo = 1600000000; // 2020-09-13
constexpr std::time_t kLastWeek = 1715600000; // 2024-05-13

class LogPurgeSafetyTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        MakeLogDir(kLogTag);
        for (const char* outside : { "outside/victim.log", "outside/dir/inner.log", "Log/up.log" })
            Old(m_folder.Native(outside), "keep");
    }

    // A path in the module's log folder by its native (UTF-8 or raw) name: a backslash stays a
    // character of the name.
    fs::path InFolder(const std::string& name) const
    {
        return m_folder.Native("Log/tyv_Mirvel") / name;
    }

    // Writes a file and dates it long ago; a link is dated itself, not what it points at.
    void Old(const fs::path& path, const std::string& bytes = "x") const
    {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        SetTime(path, kLongAgo);
    }
    static void SetTime(const fs::path& path, std::time_t when)
    {
        const timespec times[2] = { { when, 0 }, { when, 0 } };
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
    }
    static bool Present(const fs::path& path) { return fs::exists(fs::symlink_status(path)); }

    void ExpectOutsideIntact() const
    {
        for (const char* outside :
            { "outside/victim.log", "outside/dir/inner.log", "Log/up.log" }) {
            SCOPED_TRACE(outside);
            EXPECT_EQ(m_folder.Read(outside), "keep");
        }
    }
};

} // namespace

// Names that the module's backslash paths would read as a way out of the folder: through a link
// to a folder, through "..", or a link named like a log.
TEST_F(LogPurgeSafetyTest, NamesThatPointOutsideDeleteNothing)
{
    fs::create_directory_symlink(m_folder.Native("outside"), InFolder("sub"));
    Old(InFolder("sub\\victim.log"));
    fs::create_directory(InFolder("a"));
    Old(InFolder("a\\..\\..\\up.log"));
    Old(InFolder("..\\..\\up.log"));
    fs::create_directory_symlink(m_folder.Native("outside/dir"), InFolder("2020-09-11.log"));
    fs::create_symlink(m_folder.Native("outside/victim.log"), InFolder("2020-09-12.log"));
    fs::create_symlink(m_folder.Native("outside/none.log"), InFolder("2020-09-13.log"));
    for (const char* link : { "sub", "2020-09-11.log", "2020-09-12.log", "2020-09-13.log" })
        SetTime(InFolder(link), kLongAgo);

    PurgeOldLogs(kLogTag);

    ExpectOutsideIntact();
    for (const char* kept : { "sub", "sub\\victim.log", "a\\..\\..\\up.log", "..\\..\\up.log",
             "2020-09-11.log", "2020-09-12.log", "2020-09-13.log" }) {
        SCOPED_TRACE(kept);
        EXPECT_TRUE(Present(InFolder(kept)));
    }
}

TEST_F(LogPurgeSafetyTest, AHardLinkLosesOnlyItsNameInTheFolder)
{
    fs::create_hard_link(m_folder.Native("outside/victim.log"), InFolder("2020-09-13.log"));
    SetTime(InFolder("2020-09-13.log"), kLongAgo);

    PurgeOldLogs(kLogTag);

    EXPECT_FALSE(Present(InFolder("2020-09-13.log")));
    ExpectOutsideIntact();
}

// A name with no Windows-1250 spelling reads as "?" in the module's text: it must neither be
// deleted under that spelling nor get a file that is really called "?.log" deleted.
TEST_F(LogPurgeSafetyTest, NamesWithoutAWindows1250SpellingStayAndStandForNoOtherFile)
{
    const std::string cyrillic = "\xD0\xB6.log"; // U+0436 in UTF-8.
    const std::string broken = "\xFF.log"; // No UTF-8 at all.
    Old(InFolder(cyrillic));
    Old(InFolder(broken));
    Old(InFolder("new.log"));
    SetTime(InFolder("new.log"), kLastWeek);
    fs::rename(InFolder("new.log"), InFolder("?.log"));

    PurgeOldLogs(kLogTag);

    for (const std::string& kept : { cyrillic, broken, std::string("?.log") }) {
        SCOPED_TRACE(kept);
        EXPECT_TRUE(Present(InFolder(kept)));
    }
}

// Wildcards, blanks, a line feed and Polish letters in a name are only characters: none of these
// names is a log of the module's, so none goes, and the old log among them goes alone.
TEST_F(LogPurgeSafetyTest, OddCharactersAreTakenLiterally)
{
    struct Name {
        std::string native;
        bool old;
        bool purged;
    };
    const std::vector<Name> names = {
        { "*.log", true, false },
        { "\?\?\?\?-\?\?-\?\?.log", true, false },
        { "?.log", false, false },
        { "[a].log", false, false },
        { "a.log", false, false },
        { " spaced out .log", true, false },
        { "line\nfeed.log", true, false },
        { "\xC5\xBC\xC3\xB3\xC5\x82w.log", true, false }, // "żółw.log" in UTF-8.
        { "percent%s%n.log", true, false },
        { "2020-09-13.log", true, true },
        { "2024-05-13.log", false, false },
    };
    for (const Name& name : names) {
        Old(InFolder(name.native));
        if (!name.old)
            SetTime(InFolder(name.native), kLastWeek);
    }

    PurgeOldLogs(kLogTag);

    for (const Name& name : names) {
        SCOPED_TRACE(name.native);
        EXPECT_EQ(Present(InFolder(name.native)), !name.purged);
    }
    ExpectOutsideIntact();
}
