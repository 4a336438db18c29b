#pragma once

#include "platform/AnsiString.h"

// A point in time as days since 1899-12-30 00:00 local time, the fraction being the time of day.
// It converts to and from double, so spans and limits are plain arithmetic.
class TDateTime {
public:
    TDateTime() = default;
    TDateTime(double days) // NOLINT: a date-time is a number of days.
        : m_days(days)
    {
    }
    operator double() const { return m_days; }

private:
    double m_days { 0.0 };
};

// Every reading of the time goes through this clock. The system clock is the default; a test or
// the headless backend switches to a virtual one that moves only when told. It has two readings:
// the local wall clock, for what is a date or a time of day, and a steady clock, on which every
// span is measured, as it neither wraps at midnight nor jumps when the wall clock is set.
class PlatformClock {
public:
    static PlatformClock& Current();

    TDateTime Now() const; // The wall clock.
    // Days on the steady clock since an arbitrary start: only the difference of two readings
    // means anything.
    TDateTime SteadyNow() const;
    bool IsVirtual() const { return m_virtual; }

    // From now on both readings stand at start and move only by AdvanceMs() (the wall clock
    // also by ShiftWallMs()).
    void UseVirtual(TDateTime start);
    void UseSystem();
    // Moves the virtual clock on; the timer service hooks in here to fire due timers.
    void AdvanceMs(long long ms);
    // Moves the virtual wall clock alone, as a clock change or a user setting the time does:
    // the steady reading, and so every timer, stays where it is.
    void ShiftWallMs(long long ms);
    // Milliseconds on the steady clock since an arbitrary start, on whichever clock is in use.
    long long MonotonicMs() const;

private:
    bool m_virtual { false };
    long long m_virtualMs { 0 }; // Steady: milliseconds since 1899-12-30 00:00 at the start.
    long long m_wallShiftMs { 0 }; // The wall clock's distance from the steady one.
};

TDateTime Now();
TDateTime SteadyNow();
TDateTime Date(); // Today at midnight.
TDateTime Time(); // The time of day alone.

// The local date-time of a moment given as whole seconds since 1970-01-01 00:00 UTC and the
// nanoseconds past them, as the system clock reports it: kept apart, no moment overflows.
TDateTime LocalDateTime(long long unixSeconds, long nanoseconds);

TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int ms);
void DecodeDate(TDateTime value, int& year, int& month, int& day);
// Hours, minutes, seconds and milliseconds of the time-of-day part, rounded to whole
// milliseconds first so that three seconds never read as 2.999.
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& ms);

// Long time format "h:nn:ss" ("0:08:15"): hours without a leading zero.
AnsiString TimeToStr(TDateTime value);
// Short date format "yyyy-mm-dd": no slash, so it can name a file.
AnsiString DateToStr(TDateTime value);
// Reads "h:nn" or "h:nn:ss"; raises EConvertError on anything else.
TDateTime StrToTime(const AnsiString& text);
