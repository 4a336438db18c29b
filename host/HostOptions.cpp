#include "host/HostOptions.h"

#include <charconv>
#include <string>
#include <sys/stat.h>
#include <utility>

// Accepts a whole decimal number within min and max, both included. "12" passes; "12a", " 12",
// "+12" and an empty text do not.
std::optional<int> TryNumber(std::string_view text, int min, int max)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end pointer must have reached
    // the end of the text. A number too large for int shows up as an error code, not as a wrapped
    // value.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < min
        || value > max)
        return std::nullopt;
    return value;
}

namespace {

std::optional<TSize> TrySize(const std::string& text)
{
    // Splits at the first small x: "1024x768" gives "1024" and "768". In "1024x768x2" the second
    // part is "768x2", which TryNumber refuses, and a capital X is not found at all.
    const auto x = text.find('x');
    if (x == std::string::npos)
        return std::nullopt;
    const auto w = TryNumber(std::string_view(text).substr(0, x), kMinScreen.cx, kMaxScreen.cx);
    // x + 1 is at most the length of the text, so substr does not throw; "1024x" leaves an empty
    // height, which is refused.
    const auto h = TryNumber(std::string_view(text).substr(x + 1), kMinScreen.cy, kMaxScreen.cy);
    if (!w || !h)
        return std::nullopt;
    return TSize { *w, *h };
}

// What is there at path is something else than a regular file: a folder, a FIFO, a device, a
// link. Nothing there yet is fine.
bool IsThereButNoFile(const std::string& path)
{
    struct stat st { };
    return ::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

std::optional<HostOptions> TryParse(const std::vector<std::string>& args, std::string& error)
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
        } else if (arg == "--screenshots" || arg == "--results" || arg == "--results-csv"
            || arg == "--script") {
            const std::string* text = value();
            if (!text)
                return std::nullopt;
            if (text->empty()) {
                error = arg + " wants a path";
                return std::nullopt;
            }
            std::string& path = arg == "--results" ? options.resultsPath
                : arg == "--results-csv"           ? options.csvPath
                : arg == "--script"                ? options.scriptPath
                                                   : options.screenshotsDir;
            path = *text;
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    if (options.sizeGiven && options.fullScreen) {
        error = "--size and --fullscreen exclude each other";
        return std::nullopt;
    }
    // A FIFO would block the program after the training; a folder or a link is no results file.
    for (const auto& [name, path] : { std::pair { "--results", &options.resultsPath },
             { "--results-csv", &options.csvPath } }) {
        if (!path->empty() && IsThereButNoFile(*path)) {
            error = std::string(name) + " " + *path + ": not a regular file";
            return std::nullopt;
        }
    }
    const bool script = !options.scriptPath.empty();
    if (script && (options.headless || options.demoTasks > 0)) {
        error = "--script drives a window of its own (without --headless and --demo)";
        return std::nullopt;
    }
    if (options.virtualClock && (options.headless || (options.demoTasks == 0 && !script))) {
        error = "--virtual-clock is for a demonstration or a script in a window (--demo N or "
                "--script FILE, without --headless)";
        return std::nullopt;
    }
    return options;
}

} // namespace

std::optional<HostOptions> TryParseHostOptions(
    const std::vector<std::string>& args, std::string& error)
{
    auto options = TryParse(args, error);
    // The reason quotes the arguments: a line feed or another control character in one would
    // break the one line.
    for (char& c : error) {
        if (static_cast<unsigned char>(c) < ' ')
            c = '?';
    }
    return options;
}

std::string HostUsage()
{
    return "usage: mirvel-host [--size WxH | --fullscreen] [--results PATH] [--results-csv PATH]\n"
           "                   [--headless] [--demo N [--virtual-clock]] [--screenshots DIR]\n"
           "                   [--script FILE [--virtual-clock]]\n"
           "\n"
           "Loads the module libtyv_Mirvel.so from the program's folder and shows its settings\n"
           "panel, a start button and the results of the trainings.\n"
           "  --size WxH         the window's size (default 1024x768); the window can be\n"
           "                     resized and maximised, its form follows\n"
           "  --fullscreen       the window covers the whole display\n"
           "  --results PATH     the results file, one JSON line per training\n"
           "                     (default results.jsonl beside the program; where the\n"
           "                     program's folder cannot be written, in the user's\n"
           "                     $XDG_DATA_HOME/mirvel or ~/.local/share/mirvel)\n"
           "  --results-csv PATH the results for a spreadsheet, one row per training\n"
           "                     (default beside the results file, named as it with .csv)\n"
           "  --headless         no window: a virtual screen and a virtual clock\n"
           "  --demo N           start a training, start its demonstration after the intro,\n"
           "                     let it solve N tasks, then press Esc\n"
           "  --script FILE      drive the window by the file's lines, one command each:\n"
           "                       click X Y   a left click at a point of the screen\n"
           "                       key NAME    a key (SDL's names: Escape, F11, Return, A),\n"
           "                                   ctrl+, shift+ or alt+ before it when held\n"
           "                       wait MS     let MS milliseconds pass\n"
           "                       start       click the start button\n"
           "                       shot PATH   a PNG of what the window shows\n"
           "                       resize W H  give the window a new size (as dragging its\n"
           "                                   edge does), from 800 600\n"
           "                     '#' begins a comment; the program ends with the script\n"
           "  --virtual-clock    in a window, let the demonstration's or the script's waits\n"
           "                     move the time, which stands still otherwise\n"
           "  --screenshots DIR  PNGs of the settings panel and of each new task\n"
           "Without --headless the window needs a display (X11 or Wayland); the program\n"
           "ends at once when none answers.\n"
           "Exit status: 0 done; 1 the module failed or could not be loaded, no display\n"
           "answered, or a file could not be written; 2 wrong command line or script; 3 the\n"
           "demonstration's training did not end as it should.\n";
}
