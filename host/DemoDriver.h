#pragma once

#include "host/TaskWatcher.h"
#include "platform/Keys.h"

#include <functional>
#include <ostream>
#include <string>

class Backend;
class HostForm;
class Surface;

// The script of a demonstration run, called on every turn of whichever modal loop runs (the
// backend's idle hook): it photographs the settings, presses the start button, waits for the
// first task after the intro, presses Ctrl+F11 (the module's demonstration key), photographs each
// new task, presses Esc once the demonstration has solved the tasks asked for (or nothing new
// came for a long time), and closes the host window when the training is over. A training that
// does not end after Esc is closed by the script, which then counts as a failed run.
class DemoDriver {
public:
    // advanceMs moves a virtual clock on, firing the timers; null when real time runs.
    DemoDriver(Backend& backend, HostForm& host, int tasks, std::string screenshotsDir,
        std::function<void(long long)> advanceMs, std::ostream& log);

    // One turn of a modal loop.
    void Turn();

    // The host reports the start button's training: ShowExerForm is called, or it returned
    // (shown: the exercise form was shown, its result was 0).
    void TrainingStarted();
    void TrainingEnded(bool shown);

    int TasksSeen() const { return m_tasksSeen; }
    // The training had to be closed by the script, or the start button did not start one.
    bool Failed() const { return m_failed; }

    static constexpr long long kStepMs = 100; // Between two looks at the screen.
    static constexpr long long kIntroLimitMs = 15'000; // Ctrl+F11 at the latest then.
    static constexpr long long kFirstTaskDelayMs = 500; // From Ctrl+F11 to the first shot.
    static constexpr long long kTaskLimitMs = 60'000; // Without a new task, Esc.
    static constexpr long long kCloseLimitMs = 30'000; // From Esc to the end of the training.
    static constexpr int kStartTurns = 20; // Host window turns for the start button to act.

private:
    enum class Phase {
        Settings,
        Starting,
        Intro,
        DemoStarting,
        Tasks,
        Closing,
        Forced,
        AfterTraining,
        Done
    };

    // Acts on the phase; true when the start button is to be pressed once the turn is over.
    bool Act(long long nowMs);
    void EnterPhase(Phase phase, long long nowMs);
    void PressKey(unsigned short key, TShiftState shift);
    // Counts a new task and writes the frame that shows it.
    void TaskShown(const Surface& frame, long long nowMs);
    std::string PathOf(const std::string& name) const;

    Backend& m_backend;
    HostForm& m_host;
    int m_tasks;
    std::string m_screenshotsDir;
    std::function<void(long long)> m_advanceMs;
    std::ostream& m_log;
    TaskWatcher m_watcher;
    Phase m_phase { Phase::Settings };
    int m_depth { 0 }; // Turns inside a turn: a modal loop opened by what the script did.
    bool m_advancing { false }; // Inside advanceMs: the timers' handlers run.
    long long m_lastSampleMs { -1 };
    long long m_phaseMs { 0 }; // When the phase began.
    long long m_lastTaskMs { 0 };
    long long m_trainingMs { 0 }; // When the training began.
    int m_startTurns { 0 };
    int m_tasksSeen { 0 };
    bool m_failed { false };
};
