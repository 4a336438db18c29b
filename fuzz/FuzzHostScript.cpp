// The host's script reader: the input is the script's text.
#include "fuzz/FuzzCheck.h"
#include "host/HostOptions.h"
#include "host/HostScript.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto commands = TryParseHostScript(text, error);
    if (!commands) {
        Require(error.starts_with("line "), "a refused script says which line");
        return 0;
    }
    int lastLine = 0;
    for (const ScriptCommand& c : *commands) {
        Require(c.line > lastLine, "the commands keep the order of their lines");
        lastLine = c.line;
        switch (c.kind) {
        case ScriptCommand::Kind::Click:
            Require(c.x >= 0 && c.x < kMaxScreen.cx && c.y >= 0 && c.y < kMaxScreen.cy,
                "a click lies on a screen");
            break;
        case ScriptCommand::Kind::Wait:
            Require(c.ms >= 0 && c.ms <= kMaxScriptWaitMs, "a wait is bounded");
            break;
        case ScriptCommand::Kind::Key:
            Require(!c.key.empty(), "a key has a name");
            break;
        case ScriptCommand::Kind::Shot:
            Require(!c.path.empty(), "a shot has a path");
            break;
        case ScriptCommand::Kind::Resize:
            Require(c.x >= kMinScreen.cx && c.x <= kMaxScreen.cx && c.y >= kMinScreen.cy
                    && c.y <= kMaxScreen.cy,
                "a resize keeps the window's size within its bounds");
            break;
        case ScriptCommand::Kind::Start:
            break;
        }
    }
    return 0;
}
