#include "host/HostOptions.h"

#include <charconv>

namespace {

// A whole decimal number in min..max, the whole text and nothing else.
std::optional<int> TryNumber(std::string_view text, int min, int max)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < min
        || value > max)
        return std::nullopt;
    return value;
}

std::optional<TSize> TrySize(const std::string& text)
{
    const auto x = text.find('x');
    if (x == std::string::npos)
        return std::nullopt;
    const auto w = TryNumber(std::string_view(text).substr(0, x), kMinScreen.cx, kMaxScreen.cx);
    const auto h = TryNumber(std::string_view(text).substr(x + 1), kMinScreen.cy, kMaxScreen.cy);
    if (!w || !h)
        return std::nullopt;
    return TSize { *w, *h };
}

} // namespace

std::optional<HostOptions> TryParseHostOptions(
    const std::vector<std::string>& args, std::string& error)
{
    HostOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The option's value: the next argument, which must be there.
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--fullscreen") {
            options.fullScreen = true;
        } else if (arg == "--virtual-clock") {
            options.virtualClock = true;
        } else if (arg == "--size") {
            const std::string* text = value();
            if (!text)
                return std::nullopt;
            const auto size = TrySize(*text);
            if (!size) {
                error = "--size wants WIDTHxHEIGHT from " + std::to_string(kMinScreen.cx) + "x"
                    + std::to_string(kMinScreen.cy) + " to " + std::to_string(kMaxScreen.cx) + "x"
                    + std::to_string(kMaxScreen.cy) + ", not '" + *text + "'";
                return std::nullopt;
            }
            options.screen = *size;
            options.sizeGiven = true;
        } else if (arg == "--demo") {
            const std::string* text = value();
            if (!text)
                return std::nullopt;
            const auto tasks = TryNumber(*text, 1, kMaxDemoTasks);
            if (!tasks) {
                error = "--demo wants a number of tasks from 1 to " + std::to_string(kMaxDemoTasks)
                    + ", not '" + *text + "'";
                return std::nullopt;
            }
            options.demoTasks = *tasks;
        } else if (arg == "--screenshots" || arg == "--results") {
            const std::string* text = value();
            if (!text)
                return std::nullopt;
            if (text->empty()) {
                error = arg + " wants a path";
                return std::nullopt;
            }
            (arg == "--results" ? options.resultsPath : options.screenshotsDir) = *text;
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    if (options.sizeGiven && options.fullScreen) {
        error = "--size and --fullscreen exclude each other";
        return std::nullopt;
    }
    if (options.virtualClock && (options.headless || options.demoTasks == 0)) {
        error = "--virtual-clock is for a demonstration in a window (--demo N without --headless)";
        return std::nullopt;
    }
    return options;
}

std::string HostUsage()
{
    return "usage: mirvel-host [--size WxH | --fullscreen] [--results PATH]\n"
           "                   [--headless] [--demo N [--virtual-clock]] [--screenshots DIR]\n"
           "\n"
           "Loads the module libtyv_Mirvel.so from the program's folder and shows its settings\n"
           "panel, a start button and the results of the trainings.\n"
           "  --size WxH         the screen size (default 1024x768)\n"
           "  --fullscreen       the window covers the whole display\n"
           "  --results PATH     the results file, one JSON line per training\n"
           "                     (default results.jsonl beside the program)\n"
           "  --headless         no window: a virtual screen and a virtual clock\n"
           "  --demo N           start a training, start its demonstration after the intro,\n"
           "                     let it solve N tasks, then press Esc\n"
           "  --virtual-clock    in a window, let the demonstration's script move the time\n"
           "  --screenshots DIR  PNGs of the settings panel and of each new task\n"
           "Exit status: 0 done; 1 the module failed or could not be loaded; 2 wrong command\n"
           "line; 3 the demonstration's training did not end as it should.\n";
}
