#include "platform/TDateTime.h"

#include "platform/Exceptions.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

constexpr long long kSecondsPerDay = 86400;
constexpr long long kMsPerDay = kSecondsPerDay * 1000;
constexpr double kUnixEpochDays = 25569.0; // 1970-01-01 in days since 1899-12-30.
// No date is meant hundreds of thousands of years away: the bound keeps the arithmetic on the
// milliseconds defined for any value a record or a clock may carry.
constexpr double kMaxDays = 1e8;

long long DaysFromCivil(int y, int m, int d)
{
    // Years are counted from March, so the leap day falls at the end: 1970-01-01 becomes month
    // index 10 of 1969, and the sum below comes to 719468 - 719468 = 0.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153LL * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468; // Days since 1970-01-01.
}

void CivilFromDays(long long z, int& y, int& m, int& d)
{
    z += 719468;
    // Subtracting 146096 first makes the division round down for negative z, so doe stays within 0
    // to 146096.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

long long LocalMs(long long unixSeconds, long nanoseconds)
{
    constexpr long long kNsPerMs = 1000000;
    constexpr long long kMaxSeconds = static_cast<long long>(kMaxDays) * kSecondsPerDay;
    const auto seconds
        = static_cast<std::time_t>(std::clamp(unixSeconds, -kMaxSeconds, kMaxSeconds));
    std::tm local {};
    if (!localtime_r(&seconds, &local))
        gmtime_r(&seconds, &local); // No time-zone rule for it: the moment as it is in UTC.
    const long long days = DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday)
        + static_cast<long long>(kUnixEpochDays);
    return days * kMsPerDay + (local.tm_hour * 3600LL + local.tm_min * 60LL + local.tm_sec) * 1000LL
        + nanoseconds / kNsPerMs;
}

long long SystemLocalMs()
{
    // Seconds and nanoseconds apart: one count of nanoseconds since 1970 overflows in 2262.
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    return LocalMs(now.tv_sec, now.tv_nsec);
}

TDateTime DaysOf(long long ms)
{
    return static_cast<double>(ms) / static_cast<double>(kMsPerDay);
}

long long RoundedMs(double days)
{
    if (std::isnan(days)) // Read as 0.
        days = 0.0;
    days = std::clamp(days, -kMaxDays, kMaxDays);
    return std::llround(days * static_cast<double>(kMsPerDay));
}

} // namespace

PlatformClock& PlatformClock::Current()
{
    static PlatformClock clock;
    return clock;
}

TDateTime PlatformClock::Now() const
{
    return DaysOf(m_virtual ? m_virtualMs + m_wallShiftMs : SystemLocalMs());
}

TDateTime PlatformClock::SteadyNow() const
{
    return DaysOf(MonotonicMs());
}

void PlatformClock::UseVirtual(TDateTime start)
{
    m_virtual = true;
    m_virtualMs = RoundedMs(start);
    m_wallShiftMs = 0;
}

void PlatformClock::UseSystem()
{
    m_virtual = false;
}

void PlatformClock::AdvanceMs(long long ms)
{
    // Zero and negative steps are dropped, so this call cannot turn the virtual clock back;
    // UseVirtual can.
    if (m_virtual && ms > 0)
        m_virtualMs += ms;
}

void PlatformClock::ShiftWallMs(long long ms)
{
    if (m_virtual)
        m_wallShiftMs += ms;
}

long long PlatformClock::MonotonicMs() const
{
    // The two clocks count from different starts, so readings taken before and after a switch
    // cannot be compared.
    if (m_virtual)
        return m_virtualMs;
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

TDateTime Now()
{
    return PlatformClock::Current().Now();
}

TDateTime SteadyNow()
{
    return PlatformClock::Current().SteadyNow();
}

TDateTime Date()
{
    return std::floor(static_cast<double>(Now()));
}

TDateTime Time()
{
    // Read once: with two readings, midnight passing between them would put the result a day out.
    const double now = Now();
    return now - std::floor(now);
}

TDateTime LocalDateTime(long long unixSeconds, long nanoseconds)
{
    return DaysOf(LocalMs(unixSeconds, nanoseconds));
}

TDateTime EncodeDate(int year, int month, int day)
{
    return static_cast<double>(DaysFromCivil(year, month, day)) + kUnixEpochDays;
}

TDateTime EncodeTime(int hour, int minute, int second, int ms)
{
    return static_cast<double>(((hour * 60LL + minute) * 60LL + second) * 1000LL + ms)
        / static_cast<double>(kMsPerDay);
}

void DecodeDate(TDateTime value, int& year, int& month, int& day)
{
    const long long ms = RoundedMs(value);
    // Rounds down for negative values too: -1 ms gives day -1, which is 1899-12-29, where plain
    // division would give day 0.
    const long long days = ms >= 0 ? ms / kMsPerDay : -((-ms + kMsPerDay - 1) / kMsPerDay);
    CivilFromDays(days - static_cast<long long>(kUnixEpochDays), year, month, day);
}

void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& ms)
{
    long long total = RoundedMs(value) % kMsPerDay;
    // The remainder takes the sign of the dividend: -0.25 gives -21600000 ms, and adding a day
    // makes it 18:00.
    if (total < 0)
        total += kMsPerDay;
    ms = static_cast<int>(total % 1000);
    total /= 1000;
    second = static_cast<int>(total % 60);
    total /= 60;
    minute = static_cast<int>(total % 60);
    hour = static_cast<int>(total / 60);
}

AnsiString TimeToStr(TDateTime value)
{
    int h = 0, m = 0, s = 0, ms = 0;
    DecodeTime(value, h, m, s, ms);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d:%02d:%02d", h, m, s);
    return buffer;
}

AnsiString DateToStr(TDateTime value)
{
    int y = 0, m = 0, d = 0;
    DecodeDate(value, y, m, d);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", y, m, d);
    return buffer;
}

TDateTime StrToTime(const AnsiString& text)
{
    int parts[3] = { 0, 0, 0 };
    int count = 0;
    // Digits since the last colon; zero at a colon or at the end means an empty field.
    int digits = 0;
    const AnsiString t = text.Trim();
    for (int i = 1; i <= t.Length(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            // Checked before the next digit is added, so a field stays at or below 1000009 and the
            // int cannot overflow.
            if (parts[count] > 100000)
                throw EConvertError("'" + text + "' nie jest poprawnym czasem");
            parts[count] = parts[count] * 10 + (c - '0');
            ++digits;
        } else if (c == ':' && digits > 0 && count < 2) {
            ++count;
            digits = 0;
        } else {
            throw EConvertError("'" + text + "' nie jest poprawnym czasem");
        }
    }
    // Rejects a lone number and a trailing colon. "8:15" leaves the parts as 8, 15 and 0, so it
    // reads as 8:15:00.
    if (count < 1 || digits == 0 || parts[1] > 59 || parts[2] > 59 || parts[0] > 23)
        throw EConvertError("'" + text + "' nie jest poprawnym czasem");
    return EncodeTime(parts[0], parts[1], parts[2], 0);
}
