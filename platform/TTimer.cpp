/*
 * Runs timers off the platform clock. Each TTimer registers with the one TimerService for its
 * lifetime and keeps its own due time; the service finds the earliest timer due and calls its
 * Fire(). FireDue() delivers at the present time, while AdvanceMs() moves the clock from one due
 * time to the next.
 */
#include "platform/TTimer.h"

#include "platform/TApplication.h"
#include "platform/TDateTime.h"

#include <algorithm>
#include <limits>

TTimer::TTimer(TComponent* AOwner)
    : TComponent(AOwner)
{
    TimerService::Current().Register(this);
    Restart();
}

TTimer::~TTimer()
{
    if (m_deletedFlag)
        *m_deletedFlag = true;
    TimerService::Current().Unregister(this);
}

void TTimer::SetEnabled(bool value)
{
    if (value == m_enabled)
        return;
    m_enabled = value;
    Restart();
}

void TTimer::SetInterval(unsigned value)
{
    if (value == m_interval)
        return;
    m_interval = value;
    Restart();
}

void TTimer::Restart()
{
    m_dueMs = PlatformClock::Current().MonotonicMs() + m_interval;
}

void TTimer::Fire()
{
    // Keep this test in step with NextDue(): a timer picked there but refused here would keep its
    // old due time, and AdvanceMs() would pick it forever.
    if (m_running || !m_enabled || m_interval == 0 || !OnTimer)
        return;
    const long long now = PlatformClock::Current().MonotonicMs();
    // Periodic on the exact grid, unless delivery fell behind: then one tick, not a burst.
    m_dueMs += m_interval;
    // With interval 100 and a tick due at 1000, firing at 1050 sets 1100, but firing at 1350 sets
    // 1450.
    if (m_dueMs <= now)
        m_dueMs = now + m_interval;

    // The handler may free this timer. The destructor then sets this local through m_deletedFlag,
    // and Fire() returns without touching any member.
    bool deleted = false;
    m_deletedFlag = &deleted;
    m_running = true;
    try {
        auto handler = OnTimer; // The handler may replace itself.
        handler(this);
    } catch (...) {
        if (!deleted && Application)
            Application->HandleException(this);
    }
    if (deleted)
        return;
    m_running = false;
    m_deletedFlag = nullptr;
}

TimerService& TimerService::Current()
{
    static TimerService service;
    return service;
}

void TimerService::Register(TTimer* timer)
{
    m_timers.push_back(timer);
}

void TimerService::Unregister(TTimer* timer)
{
    auto it = std::find(m_timers.begin(), m_timers.end(), timer);
    if (it != m_timers.end())
        m_timers.erase(it);
}

TTimer* TimerService::NextDue(long long limitMs) const
{
    TTimer* best = nullptr;
    for (TTimer* t : m_timers) {
        if (t->m_running || !t->m_enabled || t->m_interval == 0 || !t->OnTimer)
            continue;
        // On equal due times the timer registered first wins.
        if (t->m_dueMs <= limitMs && (!best || t->m_dueMs < best->m_dueMs))
            best = t;
    }
    return best;
}

void TimerService::FireDue()
{
    const long long now = PlatformClock::Current().MonotonicMs();
    // Each timer at most once per call, so a handler slower than its interval cannot starve
    // the loop that called us.
    std::vector<TTimer*> fired;
    while (TTimer* t = NextDue(now)) {
        if (std::find(fired.begin(), fired.end(), t) != fired.end())
            break;
        fired.push_back(t);
        t->Fire();
    }
}

long long TimerService::NextDueInMs() const
{
    TTimer* next = NextDue(std::numeric_limits<long long>::max());
    if (!next)
        return -1;
    return std::max(0LL, next->m_dueMs - PlatformClock::Current().MonotonicMs());
}

void TimerService::AdvanceMs(long long ms)
{
    PlatformClock& clock = PlatformClock::Current();
    const long long target = clock.MonotonicMs() + std::max(0LL, ms);
    while (TTimer* next = NextDue(target)) {
        const long long now = clock.MonotonicMs();
        // Stops at each due time: timers of 100 and 250 started together fire at 100, 200 and 250.
        if (next->m_dueMs > now)
            clock.AdvanceMs(next->m_dueMs - now);
        FireDue();
    }
    const long long now = clock.MonotonicMs();
    if (target > now)
        clock.AdvanceMs(target - now);
}
