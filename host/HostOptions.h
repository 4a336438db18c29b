#pragma once

#include "platform/Types.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the command line of mirvel-host asks for. Paths are native (UTF-8) file names.
struct HostOptions {
    TSize screen { 1024, 768 }; // The screen the forms stand on: the window or the virtual one.
    bool sizeGiven { false };
    bool fullScreen { false };
    bool headless { false };
    // Window runs of the demonstration or of a script only: time moves when the script says,
    // not by itself.
    bool virtualClock { false };
    int demoTasks { 0 }; // 0: no demonstration is run.
    std::string screenshotsDir; // Empty: no screenshots.
    std::string resultsPath; // Empty: results.jsonl beside the program.
    std::string csvPath; // Empty: beside the results file, named as it with ".csv".
    std::string scriptPath; // Empty: the user drives the window (see HostScript.h).
    bool help { false };
};

// The smallest and largest screen --size accepts: the host's window needs the smallest.
inline constexpr TSize kMinScreen { 800, 600 };
inline constexpr TSize kMaxScreen { 7680, 4320 };
inline constexpr int kMaxDemoTasks = 1000;

// Reads the arguments after the program name. Nothing, and error set to a one-line reason, when
// they make no sense: an unknown option, a missing or malformed value, --size together with
// --fullscreen, --script headless or with --demo, --virtual-clock without a demonstration or a
// script in a window, a --results path where something other than a regular file is.
std::optional<HostOptions> TryParseHostOptions(
    const std::vector<std::string>& args, std::string& error);

// A whole decimal number in min..max, the whole text and nothing else.
std::optional<int> TryNumber(std::string_view text, int min, int max);

// The usage text printed by --help and after a wrong command line.
std::string HostUsage();
