#include "host/HostOptions.h"

#include <gtest/gtest.h>

namespace {

struct GoodLine {
    const char* name;
    std::vector<std::string> args;
    TSize screen;
    bool fullScreen;
    bool headless;
    int demoTasks;
    bool virtualClock;
    std::string screenshots;
    std::string results;
    std::string script {};
    std::string csv {};
};

const GoodLine kGoodLines[] = {
    { "nothing: a window of 1024x768", {}, { 1024, 768 }, false, false, 0, false, "", "" },
    { "the headless demonstration",
        { "--headless", "--demo", "3", "--screenshots", "shots", "--results", "r.jsonl" },
        { 1024, 768 }, false, true, 3, false, "shots", "r.jsonl" },
    { "a size", { "--size", "1280x720" }, { 1280, 720 }, false, false, 0, false, "", "" },
    { "the smallest size", { "--size", "800x600" }, { 800, 600 }, false, false, 0, false, "", "" },
    { "full screen", { "--fullscreen" }, { 1024, 768 }, true, false, 0, false, "", "" },
    { "a demonstration in a window on the script's clock", { "--demo", "1", "--virtual-clock" },
        { 1024, 768 }, false, false, 1, true, "", "" },
    { "headless without a demonstration", { "--headless" }, { 1024, 768 }, false, true, 0, false,
        "", "" },
    { "a script in a window on its clock", { "--script", "s.txt", "--virtual-clock" },
        { 1024, 768 }, false, false, 0, true, "", "", "s.txt" },
    { "the spreadsheet file's place", { "--results-csv", "w.csv" }, { 1024, 768 }, false, false, 0,
        false, "", "", "", "w.csv" },
};

TEST(HostOptionsTest, AcceptsTheCommandLinesItKnows)
{
    for (const auto& c : kGoodLines) {
        SCOPED_TRACE(c.name);
        std::string error;

        const auto options = TryParseHostOptions(c.args, error);

        ASSERT_TRUE(options) << error;
        EXPECT_EQ(options->screen, c.screen);
        EXPECT_EQ(options->fullScreen, c.fullScreen);
        EXPECT_EQ(options->headless, c.headless);
        EXPECT_EQ(options->demoTasks, c.demoTasks);
        EXPECT_EQ(options->virtualClock, c.virtualClock);
        EXPECT_EQ(options->screenshotsDir, c.screenshots);
        EXPECT_EQ(options->resultsPath, c.results);
        EXPECT_EQ(options->scriptPath, c.script);
        EXPECT_EQ(options->csvPath, c.csv);
        EXPECT_FALSE(options->help);
    }
}

// A refused command line with a fragment of the message it must give.
struct BadLine {
    const char* name;
    std::vector<std::string> args;
    const char* error;
};

const BadLine kBadLines[] = {
    { "unknown option", { "--bogus" }, "unknown option '--bogus'" },
    { "size without height", { "--size", "1280" }, "--size wants WIDTHxHEIGHT" },
    { "size too small", { "--size", "640x480" }, "--size wants WIDTHxHEIGHT" },
    { "size with a tail", { "--size", "1280x720x2" }, "--size wants WIDTHxHEIGHT" },
    { "size with a sign", { "--size", "+1280x720" }, "--size wants WIDTHxHEIGHT" },
    { "size missing", { "--size" }, "--size needs a value" },
    { "no tasks", { "--headless", "--demo", "0" }, "--demo wants a number of tasks" },
    { "tasks not a number", { "--headless", "--demo", "two" }, "--demo wants a number of tasks" },
    { "too many tasks", { "--headless", "--demo", "1001" }, "--demo wants a number of tasks" },
    { "tasks missing", { "--headless", "--demo" }, "--demo needs a value" },
    { "empty results path", { "--results", "" }, "--results wants a path" },
    { "empty spreadsheet path", { "--results-csv", "" }, "--results-csv wants a path" },
    { "results a folder", { "--results", "/" }, "--results /: not a regular file" },
    { "results a device", { "--results", "/dev/null" }, "--results /dev/null: not a regular file" },
    { "spreadsheet a folder", { "--results-csv", "/" }, "--results-csv /: not a regular file" },
    { "size and full screen", { "--size", "1280x720", "--fullscreen" }, "exclude each other" },
    { "virtual clock alone", { "--virtual-clock" }, "--virtual-clock is for a demonstration" },
    { "virtual clock headless", { "--headless", "--demo", "1", "--virtual-clock" },
        "--virtual-clock is for a demonstration" },
    { "script headless", { "--headless", "--script", "s.txt" }, "--script drives a window" },
    { "script and demonstration", { "--script", "s.txt", "--demo", "1" },
        "--script drives a window" },
    { "empty script path", { "--script", "" }, "--script wants a path" },
};

TEST(HostOptionsTest, RefusesWrongCommandLinesWithTheReason)
{
    for (const auto& c : kBadLines) {
        SCOPED_TRACE(c.name);
        std::string error;

        const auto options = TryParseHostOptions(c.args, error);

        EXPECT_FALSE(options);
        // Only a part of the message is matched, so "exclude each other" passes whatever option
        // names surround it. A failed row doesn't stop the loop.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// The reason quotes what was given; it stays one line whatever the argument holds.
TEST(HostOptionsTest, TheReasonIsOneLineWhateverTheArguments)
{
    std::string error;

    const auto options = TryParseHostOptions({ "--size", "1x\n2\r\x01" }, error);

    EXPECT_FALSE(options);
    EXPECT_NE(error.find("not '1x?2?"
                         "?'"),
        std::string::npos)
        << error;
}

TEST(HostOptionsTest, HelpIsAskedForAmongOtherOptions)
{
    std::string error;

    // Help is reported as a flag in successfully parsed options, not as an error, even when it
    // isn't the first argument.
    const auto options = TryParseHostOptions({ "--headless", "--help" }, error);

    ASSERT_TRUE(options);
    EXPECT_TRUE(options->help);
}

} // namespace
