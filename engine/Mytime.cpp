/*
 * Converts between time values, whole seconds and padded text; SecondsToTime builds on
 * SecondsToText by parsing the text it produces.
 */
#include "engine/Mytime.h"

#include "platform/SysUtils.h"

namespace {

constexpr int kSecondsPerDay = 86400;

AnsiString TwoDigits(int part)
{
    return part < 10 ? "0" + IntToStr(part) : IntToStr(part);
}

} // namespace

int SecondsOf(TDateTime value)
{
    // A value of 1.5 days gives 43200, since only the half day is decoded.
    int hours = 0, minutes = 0, seconds = 0, ms = 0;
    DecodeTime(value, hours, minutes, seconds, ms);
    return hours * 3600 + minutes * 60 + seconds;
}

AnsiString SecondsToText(int seconds)
{
    if (seconds < 0)
        seconds = 0;
    return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds % 3600 / 60) + ":"
        + TwoDigits(seconds % 60);
}

TDateTime SecondsToTime(int seconds)
{
    if (seconds < 0)
        return 0.0;
    // The time-of-day conversion knows no hours past 23, so longer spans keep their days apart.
    const int days = seconds / kSecondsPerDay;
    // The remainder never exceeds 23:59:59, which StrToTime can parse; 90000 becomes one day plus
    // "01:00:00".
    return static_cast<double>(days) + StrToTime(SecondsToText(seconds % kSecondsPerDay));
}

AnsiString intToText(int value, AnsiString& out)
{
    out = IntToStr(value);
    return out;
}
