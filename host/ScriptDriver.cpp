#include "host/ScriptDriver.h"

#include "host/HostForm.h"
#include "platform/Exceptions.h"
#include "platform/SdlBackend.h"
#include "platform/TButton.h"
#include "platform/TDateTime.h"
#include "platform/TScreen.h"

#include <algorithm>

ScriptDriver::ScriptDriver(SdlBackend& backend, HostForm& host, std::vector<ScriptCommand> commands,
    std::function<void(long long)> advanceMs, std::ostream& out, std::ostream& err)
    : m_backend(backend)
    , m_host(host)
    , m_commands(std::move(commands))
    , m_advanceMs(std::move(advanceMs))
    , m_out(out)
    , m_err(err)
{
}

void ScriptDriver::Turn()
{
    if (m_next >= m_commands.size()) {
        Finish();
        return;
    }
    const ScriptCommand& command = m_commands[m_next];
    if (command.kind == ScriptCommand::Kind::Wait) {
        Wait(command.ms);
        return;
    }
    ++m_next;
    Execute(command);
}

void ScriptDriver::Execute(const ScriptCommand& command)
{
    switch (command.kind) {
    case ScriptCommand::Kind::Click:
        m_backend.PushClick(command.x, command.y);
        break;
    case ScriptCommand::Kind::Key:
        m_backend.PushKey(command.key, command.shift);
        break;
    case ScriptCommand::Kind::Start: {
        TButton* start = m_host.StartButton();
        const TPoint centre = start->ClientToScreen({ start->Width() / 2, start->Height() / 2 });
        m_backend.PushClick(centre.X, centre.Y);
        break;
    }
    case ScriptCommand::Kind::Shot:
        if (m_backend.ScreenshotWindow(command.path)) {
            m_out << AnsiString("Okno: ").ToUtf8() << command.path << "\n";
        } else {
            m_err << "mirvel-host: " << AnsiString("nie można zapisać zrzutu okna ").ToUtf8()
                  << command.path << " (wiersz " << command.line << ")\n";
            m_failed = true;
        }
        break;
    case ScriptCommand::Kind::Resize:
        m_backend.PushResize(command.x, command.y);
        break;
    case ScriptCommand::Kind::Wait:
        break;
    }
}

void ScriptDriver::Wait(long long ms)
{
    if (m_advanceMs) {
        // The count is settled before the clock moves: the timers' handlers may open a loop
        // whose turns go on with the script.
        m_waitedMs = std::max(m_waitedMs, 0LL);
        // The last step is cut to what is left: a wait of 250 ms takes three turns, of 100, 100
        // and 50.
        const long long stepMs = std::min(kStepMs, ms - m_waitedMs);
        m_waitedMs += stepMs;
        if (m_waitedMs >= ms) {
            m_waitedMs = -1;
            ++m_next;
        }
        m_advanceMs(stepMs);
        return;
    }
    const long long now = PlatformClock::Current().MonotonicMs();
    if (m_waitUntilMs < 0)
        m_waitUntilMs = now + ms;
    if (now >= m_waitUntilMs) {
        m_waitUntilMs = -1;
        ++m_next;
    }
}

void ScriptDriver::Finish()
{
    TCustomForm* top = Screen ? Screen->ActiveForm() : nullptr;
    if (!top || top == &m_host) {
        m_host.Close();
        return;
    }
    const long long now = PlatformClock::Current().MonotonicMs();
    if (m_closingSinceMs < 0) {
        m_out << AnsiString("Koniec skryptu: host zamyka formę ćwiczenia.\n").ToUtf8();
        // Stored before Close, so that a turn run from inside it measures the time and does not
        // ask again.
        m_closingSinceMs = now;
        top->Close();
    } else if (now - m_closingSinceMs >= kCloseLimitMs) {
        throw Exception("Forma ćwiczenia się nie zamyka.");
    }
    // No Wait moves the virtual clock any more, so the closing form's timers depend on this step.
    if (m_advanceMs)
        m_advanceMs(kStepMs);
}
