#pragma once

#include "host/HostScript.h"

#include <functional>
#include <ostream>
#include <vector>

class HostForm;
class SdlBackend;

// Runs a script in the host's window, called on every turn of whichever modal loop runs (the
// window backend's idle hook), so it goes on inside a training the script started. One command
// per turn: the input it pushes is handled by the next turn before the next command. When the
// script is over, a training still open is closed and then the host window: the run ends with
// the script.
class ScriptDriver {
public:
    // advanceMs moves a virtual clock on, firing the timers; null when real time runs.
    // What the script did goes to out, what failed to err.
    ScriptDriver(SdlBackend& backend, HostForm& host, std::vector<ScriptCommand> commands,
        std::function<void(long long)> advanceMs, std::ostream& out, std::ostream& err);

    // One turn of a modal loop.
    void Turn();

    // A shot could not be written, or the training did not close after the script.
    bool Failed() const { return m_failed; }

    static constexpr long long kStepMs = 100; // Of a virtual clock per turn while time passes.
    static constexpr long long kCloseLimitMs = 30'000; // For a training to close after the end.

private:
    void Execute(const ScriptCommand& command);
    // One turn of the wait of the next command.
    void Wait(long long ms);
    // After the last command: closes what is open, one form per turn.
    void Finish();

    SdlBackend& m_backend;
    HostForm& m_host;
    std::vector<ScriptCommand> m_commands;
    std::function<void(long long)> m_advanceMs;
    std::ostream& m_out;
    std::ostream& m_err;
    std::size_t m_next { 0 }; // The command to run.
    long long m_waitedMs { -1 }; // Of the running wait on the virtual clock; -1: none runs.
    long long m_waitUntilMs { -1 }; // The end of the running wait on the real clock.
    long long m_closingSinceMs { -1 }; // When the open training was asked to close.
    bool m_failed { false };
};
