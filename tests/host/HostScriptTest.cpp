#include "host/HostScript.h"

#include <gtest/gtest.h>

namespace {

using Kind = ScriptCommand::Kind;

TEST(HostScriptTest, ReadsEachCommandWithItsLineSkippingBlanksAndComments)
{
    std::string error;

    const auto commands = TryParseHostScript("# a demonstration\n"
                                             "click 467 245\n"
                                             "\n"
                                             "  start  # the button\r\n"
                                             "wait 8000\n"
                                             "key ctrl+shift+F11\n"
                                             "key Escape\n"
                                             "shot my shots/task.png\n"
                                             "resize 1366 768\n",
        error);

    ASSERT_TRUE(commands) << error;
    ASSERT_EQ(commands->size(), 7u);
    const ScriptCommand& click = (*commands)[0];
    EXPECT_EQ(click.kind, Kind::Click);
    EXPECT_EQ(click.line, 2);
    EXPECT_EQ(click.x, 467);
    EXPECT_EQ(click.y, 245);
    EXPECT_EQ((*commands)[1].kind, Kind::Start);
    EXPECT_EQ((*commands)[1].line, 4);
    EXPECT_EQ((*commands)[2].kind, Kind::Wait);
    EXPECT_EQ((*commands)[2].ms, 8000);
    const ScriptCommand& demo = (*commands)[3];
    EXPECT_EQ(demo.kind, Kind::Key);
    EXPECT_EQ(demo.key, "F11");
    EXPECT_EQ(demo.shift, (TShiftState { ssCtrl, ssShift }));
    EXPECT_EQ((*commands)[4].key, "Escape");
    EXPECT_EQ((*commands)[4].shift, TShiftState {});
    EXPECT_EQ((*commands)[5].kind, Kind::Shot);
    EXPECT_EQ((*commands)[5].path, "my shots/task.png");
    const ScriptCommand& resize = (*commands)[6];
    EXPECT_EQ(resize.kind, Kind::Resize);
    EXPECT_EQ(resize.x, 1366);
    EXPECT_EQ(resize.y, 768);
}

// One key line with the key name and the held modifiers expected from it.
struct KeyCase {
    const char* name;
    const char* line;
    std::string key;
    TShiftState shift;
};

// A plus sign separates modifiers from the key, yet "key +" must yield the plus key itself. In the
// last row the two blanks inside "Left  Shift" shrink to one, while "ctrl" alone becomes a
// modifier.
const KeyCase kKeyCases[] = {
    { "a letter", "key A", "A", {} },
    { "modifiers in any case", "key Ctrl+ALT+Return", "Return", { ssCtrl, ssAlt } },
    { "the plus key alone", "key +", "+", {} },
    { "a name of two words", "key ctrl+Left  Shift", "Left Shift", { ssCtrl } },
};

TEST(HostScriptTest, SplitsTheHeldModifiersFromTheKey)
{
    for (const auto& c : kKeyCases) {
        SCOPED_TRACE(c.name);
        std::string error;

        const auto commands = TryParseHostScript(c.line, error);

        ASSERT_TRUE(commands) << error;
        ASSERT_EQ(commands->size(), 1u);
        EXPECT_EQ((*commands)[0].key, c.key);
        EXPECT_EQ((*commands)[0].shift, c.shift);
    }
}

struct BadScript {
    const char* name;
    const char* text;
    const char* error;
};

const BadScript kBadScripts[] = {
    { "unknown command", "wait 10\npress A\n", "line 2: unknown command 'press'" },
    { "click without y", "click 10", "line 1: click wants 2 arguments" },
    { "click off the screen", "click 10 -5", "line 1: click wants a point X Y" },
    { "click not a number", "click 10 y", "line 1: click wants a point X Y" },
    { "unknown key", "key Ctrl+Nope", "line 1: no key is called 'Nope'" },
    { "key missing", "key", "line 1: key wants 1 argument" },
    { "wait with a unit", "wait 5s", "line 1: wait wants milliseconds" },
    { "wait past a day", "wait 86400001", "line 1: wait wants milliseconds" },
    { "start with an argument", "start now", "line 1: start wants 0 arguments" },
    { "shot without a path", "\n\nshot", "line 3: shot wants 1 argument" },
    { "resize below the smallest window", "resize 640 480",
        "line 1: resize wants a size W H from 800 600" },
    { "resize without a height", "resize 1024", "line 1: resize wants 2 arguments" },
};

TEST(HostScriptTest, RefusesAWrongLineWithItsNumberAndTheReason)
{
    for (const auto& c : kBadScripts) {
        SCOPED_TRACE(c.name);
        std::string error;

        const auto commands = TryParseHostScript(c.text, error);

        EXPECT_FALSE(commands);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(HostScriptTest, AFileThatCannotBeReadIsAnError)
{
    std::string error;

    const auto commands = TryReadHostScript("/nonexistent/script.txt", error);

    EXPECT_FALSE(commands);
    // The message is compared whole; it starts with the path, as there is no script line to name.
    EXPECT_EQ(error, "/nonexistent/script.txt: cannot be read");
}

// A folder would read as an empty script and run nothing; a device or a FIFO may never end.
TEST(HostScriptTest, WhatIsNoRegularFileIsAnError)
{
    for (const char* path : { "/", "/dev/zero" }) {
        SCOPED_TRACE(path);
        std::string error;

        const auto commands = TryReadHostScript(path, error);

        EXPECT_FALSE(commands);
        EXPECT_EQ(error, std::string(path) + ": not a regular file");
    }
}

} // namespace
