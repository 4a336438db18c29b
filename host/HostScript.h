#pragma once

#include "platform/Keys.h"

#include <optional>
#include <string>
#include <vector>

// One line of a script that drives the host's window as a user would: a demonstration to show,
// or a test's run. The lines, with blanks and "#" comments between them:
//   click X Y    a left click at a point of the screen
//   key NAME     a key press: an SDL key name ("Escape", "F11", "Return", "Left Shift"), with
//                "ctrl+", "shift+" or "alt+" before it for held modifiers ("ctrl+F11")
//   wait MS      lets MS milliseconds pass
//   start        a click on the host's start button
//   shot PATH    writes what the window shows as a PNG
//   resize W H   gives the window a new size, as the user's dragging of its edge does
struct ScriptCommand {
    enum class Kind { Click, Key, Wait, Start, Shot, Resize };

    Kind kind { Kind::Wait };
    int line { 0 }; // In the script file, from 1.
    int x { 0 }; // Of a click; the width of a resize.
    int y { 0 }; // Of a click; the height of a resize.
    std::string key; // An SDL key name.
    TShiftState shift;
    long long ms { 0 };
    std::string path;
};

inline constexpr long long kMaxScriptWaitMs = 24LL * 60 * 60 * 1000;

// The commands of a script's text; blanks inside a key name or a path are kept as one blank.
// Nothing, and error set to a one-line reason with the line's
// number, when a line makes no sense: an unknown command, a missing or malformed argument, a key
// name SDL does not know.
std::optional<std::vector<ScriptCommand>> TryParseHostScript(
    const std::string& text, std::string& error);
// The same, read from a file; a file that cannot be read, or no regular file (a folder, a FIFO),
// is an error too.
std::optional<std::vector<ScriptCommand>> TryReadHostScript(
    const std::string& path, std::string& error);
