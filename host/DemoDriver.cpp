#include "host/DemoDriver.h"

#include "host/HostForm.h"
#include "platform/Backend.h"
#include "platform/Exceptions.h"
#include "platform/SdlBackend.h"
#include "platform/Surface.h"
#include "platform/TButton.h"
#include "platform/TDateTime.h"
#include "platform/TScreen.h"

#include <cstdio>
#include <filesystem>

namespace {

// The script's messages are Windows-1250 like every text of ours; the console takes UTF-8.
std::string U(const AnsiString& text)
{
    return text.ToUtf8();
}

std::string Seconds(long long ms)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(ms) / 1000.0);
    return text;
}

// Counts a turn as running while it acts, also when what it does throws.
class DepthGuard {
public:
    explicit DepthGuard(int& depth)
        : m_depth(depth)
    {
        ++m_depth;
    }
    ~DepthGuard() { --m_depth; }
    // A copy would lower the count a second time.
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& m_depth;
};

} // namespace

DemoDriver::DemoDriver(Backend& backend, HostForm& host, int tasks, std::string screenshotsDir,
    std::function<void(long long)> advanceMs, std::ostream& log)
    : m_backend(backend)
    , m_host(host)
    , m_tasks(tasks)
    , m_screenshotsDir(std::move(screenshotsDir))
    , m_advanceMs(std::move(advanceMs))
    , m_log(log)
{
}

void DemoDriver::Turn()
{
    // A turn from a loop that a timer's handler opened lets that loop run untouched.
    if (m_advancing)
        return;
    if (m_advanceMs) {
        // The handlers fired by advanceMs may open a modal loop that calls Turn again; without the
        // flag that turn would move the clock from inside its own advance.
        m_advancing = true;
        m_advanceMs(kStepMs);
        m_advancing = false;
    }
    // The loop of a dialog that a key press of the script opened: only time runs there.
    if (m_depth > 0)
        return;
    const long long now = PlatformClock::Current().MonotonicMs();
    // -1 stands for no look yet, so the first turn acts at once. After that, turns that come
    // sooner than 100 ms after the last look are dropped.
    if (m_lastSampleMs >= 0 && now - m_lastSampleMs < kStepMs)
        return;
    m_lastSampleMs = now;
    bool pressStart = false;
    {
        DepthGuard guard(m_depth);
        pressStart = Act(now);
    }
    // Outside the guard: the training then runs in this call, and its loop turns here too.
    if (pressStart) {
        // Clicks the middle of the button in screen coordinates, since the backend takes mouse
        // positions for the whole screen.
        TButton* start = m_host.StartButton();
        const TPoint centre = start->ClientToScreen({ start->Width() / 2, start->Height() / 2 });
        m_backend.MouseMove(centre.X, centre.Y);
        m_backend.MouseDown(mbLeft, centre.X, centre.Y);
        m_backend.MouseUp(mbLeft, centre.X, centre.Y);
    }
}

// Runs while the click in Turn is still on the stack. The depth is back at 0 by then, so the turns
// of the training's own loop can act.
void DemoDriver::TrainingStarted()
{
    // A fresh watcher carries nothing over from earlier frames, and the -1 lets the first turn of
    // the training sample without waiting.
    m_watcher = TaskWatcher();
    m_lastSampleMs = -1;
    m_trainingMs = PlatformClock::Current().MonotonicMs();
    EnterPhase(Phase::Intro, m_trainingMs);
}

void DemoDriver::TrainingEnded(bool shown)
{
    // Logged only when the training ended before the script pressed Esc; in Closing and Forced the
    // end is what the script waits for.
    if (shown
        && (m_phase == Phase::Intro || m_phase == Phase::DemoStarting || m_phase == Phase::Tasks))
        m_log << U("Trening skończył się sam; zadań na ekranie: ") << m_tasksSeen << ".\n";
    EnterPhase(Phase::AfterTraining, PlatformClock::Current().MonotonicMs());
}

bool DemoDriver::Act(long long nowMs)
{
    const long long inPhaseMs = nowMs - m_phaseMs;
    switch (m_phase) {
    case Phase::Settings:
        if (!m_screenshotsDir.empty() && m_backend.Screenshot(&m_host, PathOf("settings.png")))
            m_log << U("Panel ustawień: ") << PathOf("settings.png") << "\n";
        EnterPhase(Phase::Starting, nowMs);
        return true;
    case Phase::Starting:
        if (++m_startTurns > kStartTurns) {
            m_log << U("Przycisk startu nie rozpoczął treningu.\n");
            m_failed = true;
            EnterPhase(Phase::Done, nowMs);
            m_host.Close();
        }
        return false;
    case Phase::Intro: {
        const auto frame = m_backend.CaptureScreen();
        if (m_watcher.Sample(*frame, nowMs) || inPhaseMs >= kIntroLimitMs) {
            m_log << U("Koniec wstępu po ") << Seconds(inPhaseMs) << ": Ctrl+F11.\n";
            PressKey(VK_F11, TShiftState { ssCtrl });
            EnterPhase(Phase::DemoStarting, nowMs);
        }
        return false;
    }
    case Phase::DemoStarting:
        if (inPhaseMs >= kFirstTaskDelayMs) {
            const auto frame = m_backend.CaptureScreen();
            m_watcher.Sample(*frame, nowMs);
            m_watcher.Restart(nowMs);
            TaskShown(*frame, nowMs);
            EnterPhase(Phase::Tasks, nowMs);
        }
        return false;
    case Phase::Tasks: {
        const auto frame = m_backend.CaptureScreen();
        if (m_watcher.Sample(*frame, nowMs)) {
            if (m_tasksSeen >= m_tasks) {
                m_log << U("Rozwiązane zadania: ") << m_tasksSeen << ", Esc.\n";
                PressKey(VK_ESCAPE, TShiftState {});
                EnterPhase(Phase::Closing, nowMs);
            } else {
                TaskShown(*frame, nowMs);
            }
        } else if (nowMs - m_lastTaskMs >= kTaskLimitMs) {
            m_log << U("Brak nowego zadania od ") << Seconds(nowMs - m_lastTaskMs) << ", Esc.\n";
            PressKey(VK_ESCAPE, TShiftState {});
            EnterPhase(Phase::Closing, nowMs);
        }
        return false;
    }
    case Phase::Closing:
        if (inPhaseMs >= kCloseLimitMs) {
            m_log << U("Trening nie skończył się w ") << Seconds(inPhaseMs)
                  << U(" po Esc: host zamyka formę ćwiczenia.\n");
            m_failed = true;
            TCustomForm* top = Screen ? Screen->ActiveForm() : nullptr;
            if (top && top != &m_host)
                top->Close();
            EnterPhase(Phase::Forced, nowMs);
        }
        return false;
    case Phase::Forced:
        if (inPhaseMs >= kCloseLimitMs)
            throw Exception("Forma ćwiczenia się nie zamyka.");
        return false;
    case Phase::AfterTraining:
        if (!m_screenshotsDir.empty() && m_backend.Screenshot(&m_host, PathOf("results.png")))
            m_log << U("Wyniki: ") << PathOf("results.png") << "\n";
        // In a window, also what the window itself shows.
        if (auto* sdl = dynamic_cast<SdlBackend*>(&m_backend);
            sdl && !m_screenshotsDir.empty() && sdl->ScreenshotWindow(PathOf("window.png")))
            m_log << U("Okno: ") << PathOf("window.png") << "\n";
        EnterPhase(Phase::Done, nowMs);
        m_host.Close();
        return false;
    case Phase::Done:
        return false;
    }
    return false;
}

void DemoDriver::EnterPhase(Phase phase, long long nowMs)
{
    m_phase = phase;
    m_phaseMs = nowMs;
}

void DemoDriver::PressKey(unsigned short key, TShiftState shift)
{
    m_backend.KeyDown(key, shift);
    m_backend.KeyUp(key, shift);
}

void DemoDriver::TaskShown(const Surface& frame, long long nowMs)
{
    // Counted before the name is built, so the first picture is task-01.png.
    ++m_tasksSeen;
    m_lastTaskMs = nowMs;
    char name[32];
    std::snprintf(name, sizeof name, "task-%02d.png", m_tasksSeen);
    m_log << U("Zadanie ") << m_tasksSeen << U(" na ekranie po ") << Seconds(nowMs - m_trainingMs);
    // With no folder, or when the save fails, the line is logged without a path and the run goes
    // on.
    if (!m_screenshotsDir.empty() && frame.SavePng(PathOf(name)))
        m_log << ": " << PathOf(name);
    m_log << "\n";
}

std::string DemoDriver::PathOf(const std::string& name) const
{
    return (std::filesystem::path(m_screenshotsDir) / name).string();
}
