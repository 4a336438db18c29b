#pragma once

#include "platform/TComponent.h"

#include <functional>
#include <vector>

// Fires OnTimer every Interval milliseconds of the platform clock while Enabled (and a handler is
// set). Switching it on or changing Interval starts the period anew. A tick never starts while the
// timer's own handler still runs (the handler may open a modal dialog, whose loop goes on firing
// the other timers). Ticks are delivered by modal loops and by the backend's clock.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override; // Unregisters, so no tick reaches a dead timer.

    AnsiString ClassName() const override { return "TTimer"; }

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool value);
    unsigned Interval() const { return m_interval; }
    void SetInterval(unsigned value);

    std::function<void(TObject* Sender)> OnTimer;

private:
    friend class TimerService;

    void Restart();
    void Fire(); // Called by the service when due.

    bool m_enabled { true };
    unsigned m_interval { 1000 };
    long long m_dueMs { 0 }; // On PlatformClock::MonotonicMs().
    bool m_running { false }; // Inside OnTimer.
    bool* m_deletedFlag { nullptr }; // Set while OnTimer runs: tells Fire() the timer died.
};

// The timers alive, and the delivery of the ones that fall due.
class TimerService {
public:
    static TimerService& Current();

    // Fires, in due order, every timer whose time has come on the platform clock.
    void FireDue();
    // Milliseconds until the next tick falls due (-1 when none is pending).
    long long NextDueInMs() const;
    // Moves a virtual clock on by ms, firing each timer at its own due time on the way.
    void AdvanceMs(long long ms);

private:
    friend class TTimer;

    void Register(TTimer* timer);
    void Unregister(TTimer* timer);
    TTimer* NextDue(long long limitMs) const;

    std::vector<TTimer*> m_timers;
};
