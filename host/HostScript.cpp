#include "host/HostScript.h"

#include "host/HostOptions.h"
#include "platform/SdlBackend.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {

// The line's words, split at blanks and tabs; a "#" begins a comment.
std::vector<std::string> Words(const std::string& line)
{
    // Without a "#" find gives npos and substr takes the whole line. The mark cuts inside a word
    // too: "shot a#b.png" leaves the path "a". Reading by words also drops the carriage return of
    // a Windows line end.
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Only text is lowered, so prefix must already be in lower case.
bool StartsWithIgnoringCase(const std::string& text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    // The cast matters: tolower is undefined for a negative char, which a non-ASCII byte can be.
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

struct Modifier {
    std::string_view prefix;
    TShiftStateValue shift;
};

// Each prefix is in lower case, as StartsWithIgnoringCase needs, and includes its "+".
constexpr Modifier kModifiers[] = {
    { "ctrl+", ssCtrl },
    { "shift+", ssShift },
    { "alt+", ssAlt },
};

// "ctrl+shift+F11" into its key and the modifiers held; a lone "+" stays a key.
void SplitModifiers(ScriptCommand& command, std::string name)
{
    // Passes repeat until one removes nothing, so the modifiers may come in any order:
    // "Shift+Ctrl+F11" loses "Shift+" in the first pass and "Ctrl+" in the second.
    for (bool found = true; found;) {
        found = false;
        for (const Modifier& m : kModifiers) {
            // The name must be longer than the prefix so that a key remains: "ctrl++" is the key
            // "+" with ctrl held, while "ctrl+" stays whole.
            if (name.size() > m.prefix.size() && StartsWithIgnoringCase(name, m.prefix)) {
                command.shift << m.shift;
                name.erase(0, m.prefix.size());
                found = true;
            }
        }
    }
    command.key = name;
}

// One command line (words not empty); false with the reason when it makes no sense.
bool TryParseLine(const std::vector<std::string>& words, ScriptCommand& command, std::string& why)
{
    const std::string& name = words[0];
    auto arguments = [&](std::size_t count) {
        if (words.size() == count + 1)
            return true;
        why = name + " wants " + std::to_string(count) + " argument" + (count == 1 ? "" : "s");
        return false;
    };
    // The rest of the line, for names with blanks ("Left Shift", a folder's name).
    auto rest = [&]() {
        std::string text;
        for (std::size_t i = 1; i < words.size(); ++i)
            text += (i > 1 ? " " : "") + words[i];
        if (text.empty())
            why = name + " wants 1 argument";
        return text;
    };
    if (name == "click") {
        command.kind = ScriptCommand::Kind::Click;
        if (!arguments(2))
            return false;
        const auto x = TryNumber(words[1], 0, kMaxScreen.cx - 1);
        const auto y = TryNumber(words[2], 0, kMaxScreen.cy - 1);
        if (!x || !y) {
            why = "click wants a point X Y of the screen, not '" + words[1] + " " + words[2] + "'";
            return false;
        }
        command.x = *x;
        command.y = *y;
    } else if (name == "key") {
        command.kind = ScriptCommand::Kind::Key;
        const std::string key = rest();
        if (key.empty())
            return false;
        SplitModifiers(command, key);
        if (!SdlBackend::IsKeyName(command.key)) {
            why = "no key is called '" + command.key + "'";
            return false;
        }
    } else if (name == "wait") {
        command.kind = ScriptCommand::Kind::Wait;
        if (!arguments(1))
            return false;
        const auto ms = TryNumber(words[1], 0, static_cast<int>(kMaxScriptWaitMs));
        if (!ms) {
            why = "wait wants milliseconds from 0 to " + std::to_string(kMaxScriptWaitMs)
                + ", not '" + words[1] + "'";
            return false;
        }
        command.ms = *ms;
    } else if (name == "start") {
        command.kind = ScriptCommand::Kind::Start;
        if (!arguments(0))
            return false;
    } else if (name == "resize") {
        command.kind = ScriptCommand::Kind::Resize;
        if (!arguments(2))
            return false;
        const auto w = TryNumber(words[1], kMinScreen.cx, kMaxScreen.cx);
        const auto h = TryNumber(words[2], kMinScreen.cy, kMaxScreen.cy);
        if (!w || !h) {
            why = "resize wants a size W H from " + std::to_string(kMinScreen.cx) + " "
                + std::to_string(kMinScreen.cy) + " to " + std::to_string(kMaxScreen.cx) + " "
                + std::to_string(kMaxScreen.cy) + ", not '" + words[1] + " " + words[2] + "'";
            return false;
        }
        command.x = *w;
        command.y = *h;
    } else if (name == "shot") {
        command.kind = ScriptCommand::Kind::Shot;
        command.path = rest();
        if (command.path.empty())
            return false;
    } else {
        why = "unknown command '" + name + "'";
        return false;
    }
    return true;
}

} // namespace

std::optional<std::vector<ScriptCommand>> TryParseHostScript(
    const std::string& text, std::string& error)
{
    std::vector<ScriptCommand> commands;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank lines are skipped, so the number matches what an editor shows.
        ++number;
        const std::vector<std::string> words = Words(line);
        if (words.empty())
            continue;
        ScriptCommand command;
        command.line = number;
        std::string why;
        if (!TryParseLine(words, command, why)) {
            error = "line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        }
        commands.push_back(command);
    }
    // A text with only blanks and comments gives an empty list, which is not an error.
    return commands;
}

std::optional<std::vector<ScriptCommand>> TryReadHostScript(
    const std::string& path, std::string& error)
{
    // A folder would read as an empty script, a FIFO could block for ever.
    struct stat st { };
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        error = path + ": not a regular file";
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    auto commands = TryParseHostScript(text.str(), error);
    if (!commands)
        error = path + ", " + error;
    return commands;
}
