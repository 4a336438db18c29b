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
// the headless backend switches to a virtual one that moves only when told.
class PlatformClock {
public:
    static PlatformClock& Current();

    TDateTime Now() const;
    bool IsVirtual() const { return m_virtual; }

    // From now on the clock stands at start and moves only by Advance().
    void UseVirtual(TDateTime start);
    void UseSystem();
    // Moves the virtual clock on; the timer service hooks in here to fire due timers.
    void AdvanceMs(long long ms);
    // Milliseconds since an arbitrary start, on whichever clock is in use.
    long long MonotonicMs() const;

private:
    bool m_virtual { false };
    long long m_virtualMs { 0 }; // Milliseconds since 1899-12-30 00:00.
};

TDateTime Now();
TDateTime Date(); // Today at midnight.
TDateTime Time(); // The time of day alone.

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
