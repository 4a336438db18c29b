// The host program run as a user runs it: copied with the module into a fresh folder and started
// headless; what it prints, writes and exits with.
#include "platform/Surface.h"
#include "platform/TDateTime.h"
#include "tests/support/TestFolder.h"
#include "tests/support/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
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
        const std::string command = "cd '" + root.string() + "' && " + environment + leaks
            + onDisplay + " SDL_AUDIODRIVER=dummy " + wrapper + " ./mirvel-host " + args
            + " > out.txt 2> err.txt";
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

    const ProgramRun run = Start("--headless --demo 1", "MIRVEL_FAKE_MODULE=no-texts");

    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("InitializeScriptForms: -1"), std::string::npos) << run.err;
    // The module's own dialog, line by line.
    EXPECT_NE(run.err.find("Okno modu\xC5\x82u (b\xC5\x82\xC4\x85\x64): Mirvel:\n    B\xC5\x82\xC4"
                           "\x85\x64 \xC5\x82\x61\x64owania danych tekstowych."),
        std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("ShowExerForm: -1"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(In("results.jsonl")));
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
    ProgramRun Run(const std::string& script)
    {
        m_folder.Write("script.txt", script);
        // The clock moves only by the script's waits; the limit is for a host that hangs.
        return Start(
            "--script script.txt --virtual-clock", "", "timeout 300", *m_display.Display());
    }

    VirtualDisplay m_display;
};

// The module in a real window on a virtual display, driven by a script through the window's own
// event queue, on the virtual clock: a setting of the embedded panel clicked, one task, Esc.
TEST_F(HostScriptRunTest, ATrainingOfTheModuleHandsOverTheClickedSetting)
{
    Install("libtyv_Mirvel.so", { "libmirvel_api.so" });
    fs::copy_file(MIRVEL_HOST_FIXTURE, In("tyv_Mirvel.dat"));

    const ProgramRun run = Run("click 467 245  # the check box \"słuchowa\" of the panel\n"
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
    EXPECT_EQ(host->PixelColor(5, 5), clTeal); // The screen around the host window.
    EXPECT_EQ(host->PixelColor(467, 245), clBlack); // The tick of "słuchowa".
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

} // namespace
