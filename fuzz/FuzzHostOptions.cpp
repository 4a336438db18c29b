// The host's command line: the input is its arguments, separated by NUL bytes.
#include "fuzz/FuzzCheck.h"
#include "host/HostOptions.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\0')
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    std::string error;
    const auto options = TryParseHostOptions(args, error);
    if (!options) {
        Require(!error.empty() && error.find('\n') == std::string::npos,
            "a refused command line has a one-line reason");
        return 0;
    }
    const TSize screen = options->screen;
    Require(screen.cx >= kMinScreen.cx && screen.cx <= kMaxScreen.cx && screen.cy >= kMinScreen.cy
            && screen.cy <= kMaxScreen.cy,
        "the screen is within the sizes accepted");
    Require(options->demoTasks >= 0 && options->demoTasks <= kMaxDemoTasks,
        "the demonstration's tasks are bounded");
    Require(!(options->sizeGiven && options->fullScreen), "a size excludes the full screen");
    Require(options->scriptPath.empty() || (!options->headless && options->demoTasks == 0),
        "a script drives a window of its own");
    return 0;
}
