// The host program run as a user runs it: copied with the module into a fresh folder and started
// headless; what it prints, writes and exits with.
#include "host/ResultsCsv.h"
#include "platform/Surface.h"
#include "platform/TDateTime.h"
#include "platform/Types.h"
#include "tests/support/TestFolder.h"
#include "tests/support/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path BinDir()
{
    if (const char* bin = std::getenv("MIRVEL_BIN_DIR"))
        return bin;
    return fs::canonical("/proc/self/exe").parent_path();
}

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines of a results file, each start time (the day the test runs) written as "<start>".
std::vector<std::string> Lines(const std::string& text)
{
    static const std::regex start(R"("StartTime":"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d")");
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(std::regex_replace(line, start, R"("StartTime":"<start>")"));
    return lines;
}

struct ProgramRun {
    int status { -1 };
    std::string out;
    std::string err;
};

// The program's folder as a user's machine has it: the host, the platform library and the module
// under its own file name.
class HostProgramTest : public ::testing::Test {
protected:
    void Install(const std::string& moduleFile, const std::vector<std::string>& alongside = {})
    {
        const fs::path bin = BinDir();
        for (const char* file : { "mirvel-host", "libmirvel_platform.so" })
            fs::copy_file(bin / file, m_folder.Root() / file);
        fs::copy_file(bin / moduleFile, m_folder.Root() / "libtyv_Mirvel.so");
        for (const std::string& file : alongside)
            fs::copy_file(bin / file, m_folder.Root() / file);
    }
    // wrapper: a command the host is started through (a virtual display). display: the X display
    // of a window run.
    ProgramRun Start(const std::string& args, const std::string& environment = "",
        const std::string& wrapper = "", const std::string& display = "")
    {
        const fs::path root = m_folder.Root();
        // The X libraries' own leaks are not ours to report.
        const std::string leaks
            = wrapper.empty() && display.empty() ? "" : " ASAN_OPTIONS=detect_leaks=0";
        const std::string onDisplay = display.empty() ? "" : " DISPLAY=" + display;
        // No sound card is needed unless the run asks for an audio driver of its own.
        const std::string audio = environment.find("SDL_AUDIODRIVER=") == std::string::npos
            ? " SDL_AUDIODRIVER=dummy "
            : " ";
        const std::string command = "cd '" + root.string() + "' && " + environment + leaks
            + onDisplay + audio + wrapper + " ./mirvel-host " + args + " > out.txt 2> err.txt";
        const int status = std::system(command.c_str());
        ProgramRun run;
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = ReadText(root / "out.txt");
        run.err = ReadText(root / "err.txt");
        return run;
    }
    fs::path In(const std::string& relative) const { return m_folder.Root() / relative; }

    TestFolder m_folder;
};

// What the stand-in module hands over at its close, as one JSON line.
const std::string kFakeResultsLine
    = "{\"StartTime\":\"<start>\",\"CzasPracy\":65.5,\"PauseTime\":0,"
      "\"HostValue1\":1,\"HostValue2\":0,\"LevelStart\":1,\"LevelStop\":2,\"Correct\":0,"
      "\"Incorrect\":0,\"Total\":0,\"TimeExp\":0,\"Pauses\":0,\"SoundRepeats\":0,"
      "\"Corrections\":0,\"Score\":0.5,\"MinTime\":60,\"MaxTime\":0,\"MeanTime\":0,"
      "\"Script\":\"a\\\\b\\tc\\n\",\"Props\":\"CheckBox_Mysz=1; Edit_Imi\xC4\x99=\\\"Za\xC5\xBC"
      "\xC3\xB3\xC5\x82\xC4\x87\\\"; \",\"Percent\":99,\"UsrBreak\":1}";

TEST_F(HostProgramTest, TheDemonstrationRunWritesTheResultsLineAndTheScreenshots)
{
    Install("libhost_fake_module.so");

    const ProgramRun run = Start("--headless --demo 2 --screenshots shots --results wyniki.jsonl");

    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(Lines(ReadText(In("wyniki.jsonl"))), std::vector<std::string> { kFakeResultsLine });
    // The virtual clock of a headless run starts at the real time: the record carries today.
    EXPECT_NE(ReadText(In("wyniki.jsonl"))
                  .find("\"StartTime\":\"" + DateToStr(Date()).ToStdString() + "T"),
        std::string::npos);
    EXPECT_NE(run.out.find("Zadanie 2 na ekranie"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Zadanie 3 na ekranie"), std::string::npos) << run.out;
    // The record, readably: Windows-1250 texts shown as UTF-8.
    EXPECT_NE(run.out.find("  ustawienia: CheckBox_Mysz=1; Edit_Imi\xC4\x99=\"Za\xC5\xBC\xC3\xB3"
                           "\xC5\x82\xC4\x87\";"),
        std::string::npos)
        << run.out;
    const auto first = Surface::TryLoadPng(In("shots/task-01.png").string());
    const auto second = Surface::TryLoadPng(In("shots/task-02.png").string());
    ASSERT_TRUE(first && second);
    // The stand-in's first two tasks of its demonstration: a blue screen, then a yellow one.
    EXPECT_EQ(first->PixelColor(600, 400), clBlue);
    EXPECT_EQ(second->PixelColor(600, 400), clYellow);
    const auto settings = Surface::TryLoadPng(In("shots/settings.png").string());
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->PixelColor(12 + 3 + 200, 52 + 21 + 150), clBlue); // The module's panel.
    EXPECT_TRUE(fs::exists(In("shots/results.png")));
    // The demonstration's record says why it holds no answers; the spreadsheet file lies beside
    // the results file, named as it.
    EXPECT_NE(run.out.find("  Pokaz nie zapisuje odpowiedzi"), std::string::npos) << run.out;
    EXPECT_EQ(ParseCsv(ReadText(In("wyniki.csv"))).size(), 2u);
}

// Three runs of the host with the spreadsheet file in a place of its own: the header once, a row
// per training, the stand-in's texts with a quote and a line end read back whole.
TEST_F(HostProgramTest, EachTrainingAddsARowToTheSpreadsheetFile)
{
    Install("libhost_fake_module.so");

    for (int i = 0; i < 3; ++i) {
        const ProgramRun run = Start("--headless --demo 1 --results-csv tabela.csv");
        ASSERT_EQ(run.status, 0) << run.out << run.err;
    }

    const std::string text = ReadText(In("tabela.csv"));
    EXPECT_TRUE(text.starts_with("\xEF\xBB\xBF"
                                 "Data;Godzina;Materia\xC5\x82;"))
        << text;
    const std::vector<CsvRow> rows = ParseCsv(text);
    ASSERT_EQ(rows.size(), 4u) << text;
    const CsvRow& header = rows[0];
    ASSERT_GE(header.size(), 3u);
    EXPECT_EQ(CsvRow(header.end() - 3, header.end()),
        (CsvRow { "Skrypt", "CheckBox_Mysz", "Edit_Imi\xC4\x99" }));
    for (std::size_t i = 1; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(rows[i].size(), header.size());
        EXPECT_EQ(CsvRow(rows[i].end() - 3, rows[i].end()),
            (CsvRow { "a\\b\tc\n", "1", "\"Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\"" }));
        EXPECT_EQ(rows[i][header.size() - 5], "1"); // Each the first training of its run.
    }
    EXPECT_FALSE(fs::exists(In("results.csv")));
    EXPECT_EQ(Lines(ReadText(In("results.jsonl"))).size(), 3u);
}

// A real window on a virtual display of its own, covering the whole display, the script moving
// the clock: the same run through the window backend.
TEST_F(HostProgramTest, TheDemonstrationRunsInAFullScreenWindow)
{
    if (std::system("command -v xvfb-run > /dev/null") != 0)
        GTEST_SKIP() << "xvfb-run is not installed";
    Install("libhost_fake_module.so");

    const ProgramRun run = Start("--fullscreen --demo 1 --virtual-clock --screenshots shots", "",
        "xvfb-run -a -s '-screen 0 1280x1024x24'");

    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(Lines(ReadText(In("results.jsonl"))), std::vector<std::string> { kFakeResultsLine });
    const auto window = Surface::TryLoadPng(In("shots/window.png").string());
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Width(), 1280); // The display's size.
    EXPECT_EQ(window->Height(), 1024);
    const auto task = Surface::TryLoadPng(In("shots/task-01.png").string());
    ASSERT_TRUE(task);
    EXPECT_EQ(task->PixelColor(1200, 1000), clBlue); // The stand-in's task fills the display.
}

TEST_F(HostProgramTest, AppendsOneLinePerTrainingToAnExistingFile)
{
    Install("libhost_fake_module.so");
    m_folder.Write("results.jsonl", "{\"earlier\":1}\n");

    const ProgramRun run = Start("--headless --demo 1");

    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(ReadText(In("results.jsonl")));
    ASSERT_EQ(lines.size(), 2u); // Beside the program by default.
    EXPECT_EQ(lines[0], "{\"earlier\":1}");
    EXPECT_EQ(lines[1], kFakeResultsLine);
}

TEST_F(HostProgramTest, TheModulesFailureIsShownAsItReportsItAndSetsTheExitStatus)
{
    Install("libhost_fake_module.so");

    const ProgramRun run = Start("--headless --demo 1", "MIRVEL_FAKE_MODULE=init-error");

    EXPECT_EQ(run.status, 1);
    // The module's own dialog, line by line.
    EXPECT_NE(
        run.err.find("Okno modu\xC5\x82u (b\xC5\x82\xC4\x85\x64): Mirvel:\n    Nie mo\xC5\xBCna "
                     "otworzy\xC4\x87 danych."),
        std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("Brak pliku danych: "), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(In("results.jsonl")));
    EXPECT_FALSE(fs::exists(In("results.csv")));
}

struct StartFailure {
    const char* name;
    const char* dataFile; // The bytes of tyv_Mirvel.dat; null: there is none.
    std::string problem; // Said on the error output; <folder> and <today> stand for the run's.
};

const StartFailure kStartFailures[] = {
    { "no data file", nullptr, "Brak pliku danych: <folder>/tyv_Mirvel.dat\n" },
    { "a damaged data file", "to nie jest plik danych",
        "Plik danych <folder>/tyv_Mirvel.dat jest uszkodzony lub nieczytelny "
        "(szczeg\xC3\xB3\xC5\x82y w dzienniku: <folder>/Log/tyv_Mirvel/<today>.log)\n" },
};

// The real module without its material: the host names the file at fault and where to read
// more, and keeps the start button off, so that no training runs into the same failure.
TEST_F(HostProgramTest, AModuleThatCannotStartNamesItsDataFileAndStartsNoTraining)
{
    for (const StartFailure& c : kStartFailures) {
        SCOPED_TRACE(c.name);
        Install("libtyv_Mirvel.so", { "libmirvel_api.so" });
        if (c.dataFile)
            m_folder.Write("tyv_Mirvel.dat", c.dataFile);

        const ProgramRun run = Start("--headless --demo 1");

        std::string problem = std::regex_replace(
            c.problem, std::regex("<folder>"), fs::canonical(m_folder.Root()).string());
        problem
            = std::regex_replace(problem, std::regex("<today>"), DateToStr(Date()).ToStdString());
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("mirvel-host: " + problem), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("Trening mo\xC5\xBCna rozpocz\xC4\x85\xC4\x87 dopiero po ponownym "
                               "uruchomieniu programu."),
            std::string::npos)
            << run.err;
        EXPECT_NE(run.out.find("Przycisk startu nie rozpocz\xC4\x85\xC5\x82 treningu."),
            std::string::npos)
            << run.out;
        EXPECT_EQ(run.err.find("ShowExerForm"), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(In("results.csv")));
        if (c.dataFile) {
            EXPECT_TRUE(
                fs::exists(In("Log/tyv_Mirvel/" + DateToStr(Date()).ToStdString() + ".log")));
        }
        fs::remove_all(m_folder.Root());
        fs::create_directory(m_folder.Root());
    }
}

TEST_F(HostProgramTest, ATrainingThatIgnoresEscIsClosedAndTheRunFails)
{
    Install("libhost_fake_module.so");

    const ProgramRun run = Start("--headless --demo 1", "MIRVEL_FAKE_MODULE=no-esc");

    EXPECT_EQ(run.status, 3) << run.out << run.err;
    EXPECT_NE(run.out.find("host zamyka form\xC4\x99 \xC4\x87wiczenia"), std::string::npos)
        << run.out;
    // Closed by the host, the form still hands its record over.
    EXPECT_EQ(Lines(ReadText(In("results.jsonl"))), std::vector<std::string> { kFakeResultsLine });
}

TEST_F(HostProgramTest, ATrainingThatRunsOutOfTasksEndsTheDemonstrationEarly)
{
    Install("libhost_fake_module.so");

    const ProgramRun run = Start("--headless --demo 5", "MIRVEL_FAKE_MODULE=runs-out");

    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("Trening sko\xC5\x84\x63zy\xC5\x82 si\xC4\x99 sam"), std::string::npos)
        << run.out;
    EXPECT_EQ(Lines(ReadText(In("results.jsonl"))).size(), 1u);
}

TEST_F(HostProgramTest, ASpreadsheetFileThatCannotBeWrittenFailsTheRun)
{
    Install("libhost_fake_module.so");

    const ProgramRun run = Start("--headless --demo 1 --results-csv brak/tabela.csv");

    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Nie mo\xC5\xBCna zapisa\xC4\x87 wynik\xC3\xB3w w brak/tabela.csv."),
        std::string::npos)
        << run.err;
    EXPECT_EQ(Lines(ReadText(In("results.jsonl"))), std::vector<std::string> { kFakeResultsLine });
}

// A file-size limit stands for a full disk: the record that does not fit is reported and leaves
// the file as it was, and the program ends normally.
TEST_F(HostProgramTest, ARecordTheDiskCannotTakeLeavesTheResultsFileAsItWas)
{
    Install("libhost_fake_module.so");
    const std::string earlier = "{\"earlier\":\"" + std::string(3300, 'x') + "\"}\n";
    m_folder.Write("results.jsonl", earlier);

    // 3,584 bytes (the shell's blocks are 512 bytes): the earlier record and the printed output
    // fit, the new record does not.
    const ProgramRun run = Start("--headless --demo 1", "ulimit -f 7 &&");

    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_NE(run.err.find("Nie mo\xC5\xBCna zapisa\xC4\x87 wynik\xC3\xB3w"), std::string::npos)
        << run.err;
    EXPECT_TRUE(ReadText(In("results.jsonl")) == earlier);
}

// The program installed where its user may not write: run as an ordinary user, since root's
// rights ignore the folder's bits. The folder home/ is one the user may write.
class ReadOnlyProgramTest : public HostProgramTest {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            return;
        if (std::system("command -v setpriv > /dev/null && id nobody > /dev/null 2>&1") != 0)
            GTEST_SKIP() << "run as root, with no way to run the host as an ordinary user";
        m_asUser = "setpriv --reuid=nobody --regid=nogroup --clear-groups";
    }
    // The stand-in module's demonstration of one task; <home> in environment stands for home/.
    ProgramRun RunInReadOnlyFolder(const std::string& options, const std::string& environment)
    {
        Install("libhost_fake_module.so");
        // What the run prints goes to files that are there before the folder is closed.
        for (const char* file : { "out.txt", "err.txt" }) {
            m_folder.Write(file, "");
            fs::permissions(In(file),
                fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read
                    | fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
        }
        fs::create_directory(In("home"));
        fs::permissions(In("home"), fs::perms::all);
        const fs::perms rights = fs::status(m_folder.Root()).permissions();
        fs::permissions(m_folder.Root(),
            fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read
                | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        const ProgramRun run = Start("--headless --demo 1 " + options,
            std::regex_replace(environment, std::regex("<home>"), In("home").string()), m_asUser);
        fs::permissions(m_folder.Root(), rights);
        return run;
    }
    // The message that a file of the program's folder went to the data folder instead.
    std::string Moved(const char* file, const fs::path& data) const
    {
        return "mirvel-host: Nie mo\xC5\xBCna zapisa\xC4\x87 wynik\xC3\xB3w w "
            + (fs::canonical(m_folder.Root()) / file).string() + ": zapisano je w "
            + (data / file).string() + ".\n";
    }

    std::string m_asUser; // The command that runs the host as an ordinary user; empty: as we are.
};

struct DataFolderCase {
    const char* name;
    const char* environment;
    const char* folder; // Where the results go, relative to the program's folder.
};

const DataFolderCase kDataFolderCases[] = {
    { "the data folder named", "XDG_DATA_HOME='<home>/data'", "home/data/mirvel" },
    { "the usual data folder", "unset XDG_DATA_HOME; HOME='<home>'", "home/.local/share/mirvel" },
};

// The default results files go to the user's data folder, whole, and the host says where.
TEST_F(ReadOnlyProgramTest, TheResultsGoToTheUsersDataFolder)
{
    for (const DataFolderCase& c : kDataFolderCases) {
        SCOPED_TRACE(c.name);

        const ProgramRun run = RunInReadOnlyFolder("", c.environment);

        EXPECT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_FALSE(fs::exists(In("results.jsonl")));
        EXPECT_FALSE(fs::exists(In("results.csv")));
        const fs::path data = In(c.folder);
        EXPECT_EQ(
            Lines(ReadText(data / "results.jsonl")), std::vector<std::string> { kFakeResultsLine });
        const std::vector<CsvRow> rows = ParseCsv(ReadText(data / "results.csv"));
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0][0], "Data");
        EXPECT_EQ(rows[1].size(), rows[0].size());
        for (const char* file : { "results.jsonl", "results.csv" }) {
            SCOPED_TRACE(file);
            EXPECT_NE(run.err.find(Moved(file, data)), std::string::npos) << run.err;
            EXPECT_NE(
                run.out.find("Zapisano w " + (data / file).string() + "\n"), std::string::npos)
                << run.out;
        }
        fs::remove_all(m_folder.Root());
        fs::create_directory(m_folder.Root());
    }
}

// A file the user named stays where it was asked: that it cannot be written fails the run.
TEST_F(ReadOnlyProgramTest, AFileNamedOnTheCommandLineDoesNotMove)
{
    const ProgramRun run
        = RunInReadOnlyFolder("--results-csv tabela.csv", "XDG_DATA_HOME='<home>/data'");

    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_NE(run.err.find("Nie mo\xC5\xBCna zapisa\xC4\x87 wynik\xC3\xB3w w tabela.csv.\n"),
        std::string::npos)
        << run.err;
    EXPECT_FALSE(fs::exists(In("home/data/mirvel/tabela.csv")));
    EXPECT_NE(run.err.find(Moved("results.jsonl", In("home/data/mirvel"))), std::string::npos)
        << run.err;
}

// A FIFO as the results file would block the program after the training.
TEST_F(HostProgramTest, AFifoAsTheResultsFileIsRefusedAtOnce)
{
    Install("libhost_fake_module.so");
    ASSERT_EQ(::mkfifo(In("wyniki").c_str(), 0600), 0);

    const ProgramRun run = Start("--headless --demo 1 --results wyniki", "", "timeout 60");

    EXPECT_EQ(run.status, 2) << run.out << run.err;
    EXPECT_NE(run.err.find("--results wyniki: not a regular file"), std::string::npos) << run.err;
}

// The spreadsheet file's place follows the results file's, where no option checked it: a FIFO
// there fails the run at once instead of blocking it after the training.
TEST_F(HostProgramTest, AFifoInThePlaceOfTheSpreadsheetFileFailsTheRunWithoutBlocking)
{
    Install("libhost_fake_module.so");
    ASSERT_EQ(::mkfifo(In("results.csv").c_str(), 0600), 0);

    const ProgramRun run = Start("--headless --demo 1", "", "timeout 60");

    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_NE(run.err.find("Nie mo\xC5\xBCna zapisa\xC4\x87 wynik\xC3\xB3w w"), std::string::npos)
        << run.err;
    EXPECT_EQ(Lines(ReadText(In("results.jsonl"))), std::vector<std::string> { kFakeResultsLine });
}

struct Refusal {
    const char* name;
    const char* moduleFile; // Installed as the module; null: none.
    const char* args;
    int status;
    std::vector<std::string> errors; // Each said on the error output.
};

const Refusal kRefusals[] = {
    { "a module without the functions", "libhost_incomplete_module.so", "--headless", 1,
        { "does not export _Z12ShowExerFormll", "_Z19SetCallbackFunctionPFvR11TRN_RESULTSE" } },
    { "no module", nullptr, "--headless", 1, { "libtyv_Mirvel.so" } },
    { "a wrong command line", "libhost_fake_module.so", "--demo", 2,
        { "--demo needs a value", "usage: mirvel-host" } },
    { "a script that is not there", "libhost_fake_module.so", "--script nic.txt", 2,
        { "nic.txt: cannot be read" } },
    { "one file for both results", "libhost_fake_module.so", "--headless --results w.csv", 2,
        { "need two files, not w.csv for both" } },
    { "a folder as the script", "libhost_fake_module.so", "--script .", 2,
        { ".: not a regular file" } },
};

TEST_F(HostProgramTest, RefusesToRunAndSaysWhy)
{
    for (const Refusal& c : kRefusals) {
        SCOPED_TRACE(c.name);
        Install("libhost_fake_module.so");
        fs::remove(In("libtyv_Mirvel.so"));
        if (c.moduleFile)
            fs::copy_file(BinDir() / c.moduleFile, In("libtyv_Mirvel.so"));

        const ProgramRun run = Start(c.args);

        EXPECT_EQ(run.status, c.status);
        for (const std::string& error : c.errors)
            EXPECT_NE(run.err.find(error), std::string::npos) << run.err;
        for (const char* file : { "mirvel-host", "libmirvel_platform.so", "libtyv_Mirvel.so" })
            fs::remove(In(file));
    }
}

// The real module with a small data file: it loads, shows its panel and its first task, and
// hands over a record without answers (the demonstration records none; Esc ends the training).
TEST_F(HostProgramTest, TheModuleRunsInTheHostAndHandsOverItsRecord)
{
    Install("libtyv_Mirvel.so", { "libmirvel_api.so" });
    fs::copy_file(MIRVEL_HOST_FIXTURE, In("tyv_Mirvel.dat"));

    const ProgramRun run = Start("--headless --demo 1 --screenshots shots");

    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("Modu\xC5\x82: Mirvel (Pisanie, Mirvel)"), std::string::npos) << run.out;
    EXPECT_TRUE(fs::exists(In("shots/settings.png")));
    EXPECT_TRUE(fs::exists(In("shots/task-01.png")));
    EXPECT_TRUE(fs::exists(In("shots/results.png")));
    const std::vector<std::string> lines = Lines(ReadText(In("results.jsonl")));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"HostValue1\":1,"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("\"Total\":0,"), std::string::npos) << lines[0];
    // The settings snapshot of the panel the host embedded.
    EXPECT_NE(lines[0].find("MirvelCkMysz=1; "), std::string::npos) << lines[0];
}

// A script's run in a window on a virtual display of its own, on the virtual clock.
class HostScriptRunTest : public HostProgramTest {
protected:
    void SetUp() override
    {
        if (!m_display.Display())
            GTEST_SKIP() << "no X display and Xvfb could not start";
    }
    // options: more of the command line; environment: as Start's.
    ProgramRun Run(const std::string& script, const std::string& options = "--virtual-clock",
        const std::string& environment = "")
    {
        m_folder.Write("script.txt", script);
        // The clock moves only by the script's waits; the limit is for a host that hangs.
        return Start(
            "--script script.txt " + options, environment, "timeout 300", *m_display.Display());
    }

    VirtualDisplay m_display;
};

// The module in a real window on a virtual display, driven by a script through the window's own
// event queue, on the virtual clock: a setting of the embedded panel clicked, one task, Esc.
TEST_F(HostScriptRunTest, ATrainingOfTheModuleHandsOverTheClickedSetting)
{
    Install("libtyv_Mirvel.so", { "libmirvel_api.so" });
    fs::copy_file(MIRVEL_HOST_FIXTURE, In("tyv_Mirvel.dat"));

    const ProgramRun run = Run("click 460 118  # the check box \"słuchowa\" of the panel\n"
                               "start\n"
                               "wait 8000      # the intro, then the first task\n"
                               "shot task.png\n"
                               "key Escape\n"
                               "wait 10000     # \"KONIEC TRENINGU\", then the close\n"
                               "shot host.png\n");

    EXPECT_EQ(run.status, 0) << run.out << run.err;
    const std::vector<std::string> lines = Lines(ReadText(In("results.jsonl")));
    ASSERT_EQ(lines.size(), 1u) << run.out << run.err;
    EXPECT_NE(lines[0].find("MirvelCkInformacjaSluchowa=1; "), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("\"Total\":0,"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("\"UsrBreak\":1}"), std::string::npos) << lines[0]; // Ended by Esc.
    // The window's own pictures, in screen coordinates.
    const auto task = Surface::TryLoadPng(In("task.png").string());
    ASSERT_TRUE(task);
    EXPECT_EQ(task->Width(), 1024);
    EXPECT_EQ(task->Height(), 768);
    EXPECT_EQ(task->PixelColor(100, 100), 0xA4D27D); // The exercise form's background.
    EXPECT_EQ(task->PixelColor(355, 260), 0x008000); // The frame of the task's picture.
    EXPECT_EQ(task->PixelColor(460, 700), clWhite); // The strip's button "GOTOWE".
    const auto host = Surface::TryLoadPng(In("host.png").string());
    ASSERT_TRUE(host);
    EXPECT_EQ(host->PixelColor(5, 5), 0xF0F0F0); // The host's form (clBtnFace) fills the window.
    EXPECT_EQ(host->PixelColor(460, 118), clBlack); // The tick of "słuchowa".
}

TEST_F(HostScriptRunTest, ATrainingStillOpenWhenTheScriptEndsIsClosedAndHandsOver)
{
    Install("libhost_fake_module.so");

    const ProgramRun run = Run("start\nwait 4000\n");

    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("Koniec skryptu: host zamyka form\xC4\x99 \xC4\x87wiczenia."),
        std::string::npos)
        << run.out;
    EXPECT_EQ(Lines(ReadText(In("results.jsonl"))), std::vector<std::string> { kFakeResultsLine });
}

TEST_F(HostScriptRunTest, AShotThatCannotBeWrittenFailsTheRunAndTheScriptGoesOn)
{
    Install("libhost_fake_module.so");

    const ProgramRun run = Run("shot brak/okno.png\nshot okno.png\n");

    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("brak/okno.png (wiersz 1)"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::exists(In("okno.png")));
}

// The window is the host's form at every size: no screen around it, no title bar of its own.
TEST_F(HostScriptRunTest, TheHostsFormIsTheWindowAtEverySize)
{
    Install("libhost_fake_module.so");
    const TSize sizes[] = { { 1024, 768 }, { 1366, 768 }, { 1920, 1080 } };
    for (const TSize size : sizes) {
        SCOPED_TRACE(size.cx);

        const ProgramRun run = Run("shot host.png\n",
            "--virtual-clock --size " + std::to_string(size.cx) + "x" + std::to_string(size.cy));

        ASSERT_EQ(run.status, 0) << run.out << run.err;
        const auto host = Surface::TryLoadPng(In("host.png").string());
        ASSERT_TRUE(host);
        EXPECT_EQ(host->Width(), size.cx);
        EXPECT_EQ(host->Height(), size.cy);
        // The form's own colour in every corner and along the top, where a title bar was.
        for (const TPoint p : { TPoint { 0, 0 }, TPoint { size.cx - 1, 0 },
                 TPoint { 0, size.cy - 1 }, TPoint { size.cx - 1, size.cy - 1 },
                 TPoint { size.cx / 2, 2 }, TPoint { size.cx - 200, 8 } })
            EXPECT_EQ(host->PixelColor(p.X, p.Y), 0xF0F0F0u) << p.X << "," << p.Y;
        // The module's panel at the form's top left, the results list up to its right edge.
        EXPECT_EQ(host->PixelColor(12 + 200, 52 + 150), clBlue);
        EXPECT_EQ(host->PixelColor(size.cx - 20, size.cy / 2), clWhite);
    }
}

TEST_F(HostProgramTest, WithoutADisplayTheWindowRunEndsAtOnceAndSaysWhy)
{
    Install("libhost_fake_module.so");
    const std::string advice = "; use --headless for the demonstration without a window\n";
    struct Case {
        const char* name;
        const char* environment;
        std::string error;
    };
    const Case cases[] = {
        { "no DISPLAY", "unset DISPLAY WAYLAND_DISPLAY;",
            "mirvel-host: no display (DISPLAY is not set)" + advice },
        { "no server", "unset WAYLAND_DISPLAY; DISPLAY=:4321",
            "mirvel-host: no display (no server answers at :4321)" + advice },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);

        const ProgramRun run = Start("", c.environment, "timeout 5");

        EXPECT_EQ(run.status, 1); // Not timeout's 124.
        EXPECT_EQ(run.err, c.error);
    }
}

// A WAV of 0.2 s: a 441 Hz tone at the audio device's own rate, in mono.
std::vector<std::int16_t> Tone()
{
    std::vector<std::int16_t> samples(8820);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i]
            = static_cast<std::int16_t>(12000.0 * std::cos(2 * 3.14159265358979 * 441 * i / 44100));
    return samples;
}

std::string WavBytes(const std::vector<std::int16_t>& samples)
{
    const auto word = [](std::string& out, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    const std::uint32_t data = static_cast<std::uint32_t>(samples.size() * 2);
    std::string wav = "RIFF";
    word(wav, 36 + data, 4);
    wav += "WAVEfmt ";
    word(wav, 16, 4);
    word(wav, 1, 2); // PCM
    word(wav, 1, 2); // mono
    word(wav, 44100, 4);
    word(wav, 44100 * 2, 4);
    word(wav, 2, 2);
    word(wav, 16, 2);
    wav += "data";
    word(wav, data, 4);
    for (const std::int16_t sample : samples)
        word(wav, static_cast<std::uint16_t>(sample), 2);
    return wav;
}

// The module in a window with sound, as a user runs it: a choice in each drop-down list of the
// panel, "słuchowa" checked, the window made larger, a training begun. The audio device is SDL's
// disk writer, so what the user would hear is in a file.
TEST_F(HostScriptRunTest, ATrainingWithSoundAfterAChoiceInEachListAndAResize)
{
    Install("libtyv_Mirvel.so", { "libmirvel_api.so" });
    fs::create_directory(In("data"));
    for (const auto& text : fs::directory_iterator(MIRVEL_HOST_DATA_DIR))
        fs::copy_file(text.path(), In("data") / text.path().filename());
    const std::vector<std::int16_t> tone = Tone();
    std::ofstream(In("data")
            / "Prosz\xC4\x99 wpisa\xC4\x87 brakuj\xC4\x85"
              "ce litery.wav",
        std::ios::binary)
        << WavBytes(tone);
    const std::string pack = "'" + (BinDir() / "resdat").string() + "' pack --text-cp1250-crlf '"
        + In("data").string() + "' '" + In("tyv_Mirvel.dat").string() + "' > /dev/null";
    ASSERT_EQ(std::system(pack.c_str()), 0);

    // On the real clock: the device takes the samples at their own pace.
    const ProgramRun run = Run("click 180 200  # \"Informacja\"\n"
                               "wait 300\n"
                               "shot list.png\n"
                               "click 180 254  # its third item, \"wszystko\"\n"
                               "click 180 226  # \"Tempo zadania\"\n"
                               "wait 100\n"
                               "click 400 300  # outside the list: no change\n"
                               "click 180 226\n"
                               "wait 100\n"
                               "click 180 280  # its third item, \"szybkie\"\n"
                               "click 460 118  # \"słuchowa\"\n"
                               "resize 1366 900\n"
                               "wait 300\n"
                               "shot host.png\n"
                               "start\n"
                               "wait 1500     # the intro, with its spoken instruction\n"
                               "shot task.png\n"
                               "key Escape\n",
        "", "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + In("audio.raw").string() + "'");

    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.err.find("sounds are off"), std::string::npos) << run.err;
    const std::vector<std::string> lines = Lines(ReadText(In("results.jsonl")));
    ASSERT_EQ(lines.size(), 1u) << run.out << run.err;
    for (const char* setting : { "MirvelCBInfoPanel=wszystko; ", "MirvelCBSzybkosc=szybkie; ",
             "MirvelCkInformacjaSluchowa=1; " })
        EXPECT_NE(lines[0].find(setting), std::string::npos) << lines[0];
    // The open list over the panel: its white rows where the group's colour was.
    const auto list = Surface::TryLoadPng(In("list.png").string());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->PixelColor(215, 250), clWhite);
    // The host's form and then the exercise form follow the window's new size.
    const auto host = Surface::TryLoadPng(In("host.png").string());
    ASSERT_TRUE(host);
    EXPECT_EQ(host->Width(), 1366);
    EXPECT_EQ(host->Height(), 900);
    EXPECT_EQ(host->PixelColor(1360, 890), 0xF0F0F0u);
    const auto task = Surface::TryLoadPng(In("task.png").string());
    ASSERT_TRUE(task);
    EXPECT_EQ(task->Width(), 1366);
    EXPECT_EQ(task->PixelColor(1300, 100), 0xA4D27D); // The exercise form's background.
    // The control strip along the bottom, across the whole width.
    EXPECT_NE(task->PixelColor(100, 850), 0xA4D27D);
    EXPECT_EQ(task->PixelColor(1360, 850), task->PixelColor(100, 850));

    // What the device was given: silence, then the tone in both channels at 16 bits (SDL's
    // conversion through floats may move a sample by a step or two).
    const std::string raw = ReadText(In("audio.raw"));
    std::vector<std::int16_t> device(raw.size() / 2);
    std::memcpy(device.data(), raw.data(), device.size() * 2);
    std::size_t start = 0;
    while (start < device.size() && std::abs(device[start]) < 1000)
        ++start;
    ASSERT_GE(device.size(), start + 2 * tone.size()) << raw.size();
    int worst = 0;
    for (std::size_t i = 0; i < tone.size(); ++i)
        for (int channel = 0; channel < 2; ++channel)
            worst = std::max(worst, std::abs(device[start + 2 * i + channel] - tone[i]));
    EXPECT_LE(worst, 4);
}

} // namespace
