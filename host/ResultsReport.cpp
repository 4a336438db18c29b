#include "host/ResultsReport.h"

#include "host/HostOptions.h"
#include "host/SettingsSnapshot.h"
#include "platform/SysUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

namespace {

constexpr double kSecondsPerDay = 86400.0;
// A span read from a clock in milliseconds may fall just short of its whole second.
constexpr double kSecondTolerance = 0.0005;
constexpr const char* kNoValue = "—";

// The materials in the order in which levels counted over all material run through them.
struct Material {
    const char* radio; // The panel's radio button that chooses it.
    const char* name;
    int levels;
};
constexpr Material kMaterials[] = {
    { "MirvelRBWyrazenia", "wyrażenia", 12 },
    { "MirvelRBCzasownikWZdaniu", "czasownik w zdaniu", 10 },
    { "MirvelRBGrupyZdan", "grupy zdań", 11 },
};

bool IsSet(const std::vector<SnapshotSetting>& settings, const char* name)
{
    const std::string* value = FindSetting(settings, name);
    return value && *value == "1";
}

std::optional<int> LevelSetting(const std::vector<SnapshotSetting>& settings, const char* name)
{
    const std::string* text = FindSetting(settings, name);
    if (!text)
        return std::nullopt;
    return TryNumber(*text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// The materials that the levels low..high, counted over all material from 1, lie in.
AnsiString MaterialsOfLevels(int low, int high)
{
    AnsiString names;
    int first = 1;
    for (const Material& material : kMaterials) {
        const int last = first + material.levels - 1;
        if (low <= last && high >= first)
            names += (names.IsEmpty() ? AnsiString() : AnsiString(" + ")) + material.name;
        first = last + 1;
    }
    return names;
}

AnsiString Decimal(double value, int decimals)
{
    const std::string text = DecimalText(value, decimals);
    return text.empty() ? AnsiString(kNoValue) : AnsiString(std::string_view(text));
}

// "1:05": minutes (as many as there are) and seconds.
AnsiString MinutesText(TDateTime span)
{
    const long long seconds = WholeSeconds(span);
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", seconds / 60, seconds % 60);
    return AnsiString(std::string_view(text));
}

// "14.03.2023 12:00", with ":05" when seconds are asked for.
AnsiString StartText(TDateTime start, bool withSeconds)
{
    if (!IsCalendarTime(start))
        return kNoValue;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
    DecodeDate(start, year, month, day);
    DecodeTime(start, hour, minute, second, ms);
    char text[40];
    if (withSeconds)
        std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d:%02d", day, month, year, hour,
            minute, second);
    else
        std::snprintf(
            text, sizeof text, "%02d.%02d.%04d %02d:%02d", day, month, year, hour, minute);
    return AnsiString(std::string_view(text));
}

AnsiString Headline(const TRN_RESULTS& r, bool withSeconds)
{
    return StartText(r.StartTime, withSeconds) + ", " + CompletionText(r)
        + (r.UsrBreak ? ", przerwany" : "");
}

AnsiString AnswerCounts(const TRN_RESULTS& r)
{
    return "dobrze " + IntToStr(r.Correct) + ", źle " + IntToStr(r.Incorrect) + ", po czasie "
        + IntToStr(r.TimeExp) + ", poprawki " + IntToStr(r.Corrections);
}

AnsiString Seconds(float value)
{
    return Decimal(value, 0) + " s";
}

} // namespace

AnsiString TrainingMaterial(const HostResults& results)
{
    const std::vector<SnapshotSetting> settings = SplitSnapshot(results.Props);
    // The panel's two ways of giving the level: over all material, or within a chosen one.
    if (IsSet(settings, "MirvelCkPoziom")) {
        const TRN_RESULTS& r = results.Record;
        if (r.Total > 0)
            return MaterialsOfLevels(
                std::min(r.LevelStart, r.LevelStop), std::max(r.LevelStart, r.LevelStop));
        const auto level = LevelSetting(settings, "MirvelEPoziom");
        return level ? MaterialsOfLevels(*level, *level) : AnsiString();
    }
    for (const Material& material : kMaterials)
        if (IsSet(settings, material.radio))
            return material.name;
    return AnsiString();
}

AnsiString LevelsText(const TRN_RESULTS& record)
{
    if (record.Total <= 0)
        return "brak odpowiedzi";
    if (record.LevelStart == record.LevelStop)
        return "poziom " + IntToStr(record.LevelStop);
    return "od poziomu " + IntToStr(record.LevelStart) + " do " + IntToStr(record.LevelStop);
}

AnsiString MaterialAndLevels(const HostResults& results)
{
    const AnsiString material = TrainingMaterial(results);
    const AnsiString levels = LevelsText(results.Record);
    return material.IsEmpty() ? levels : material + ", " + levels;
}

AnsiString CompletionText(const TRN_RESULTS& record)
{
    return record.Percent > 0.0 ? "ukończony" : "za mało zadań";
}

bool HasTaskTimes(const TRN_RESULTS& record)
{
    // An answer within its reaction time lasts a second at least; without one the longest
    // stays at its starting 0.
    return record.Total > 0 && record.MaxTime > 0.0f;
}

std::string DecimalText(double value, int decimals)
{
    if (!std::isfinite(value))
        return {};
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // So large a number has no decimals to round.
    double rounded = std::isfinite(scaled) ? std::round(scaled) / scale : value;
    if (rounded == 0.0)
        rounded = 0.0; // No "-0".
    std::string result(
        static_cast<std::size_t>(std::snprintf(nullptr, 0, "%.*f", decimals, rounded)), '\0');
    std::snprintf(result.data(), result.size() + 1, "%.*f", decimals, rounded);
    std::replace(result.begin(), result.end(), '.', ',');
    return result;
}

bool IsCalendarTime(TDateTime value)
{
    constexpr double kFirstDay = -693593.0; // 0001-01-01.
    constexpr double kDayAfterLast = 2958466.0; // 10000-01-01.
    return double(value) >= kFirstDay && double(value) < kDayAfterLast;
}

long long WholeSeconds(TDateTime span)
{
    const double seconds = double(span) * kSecondsPerDay + kSecondTolerance;
    if (!(seconds > 0.0))
        return 0;
    return static_cast<long long>(std::min(std::floor(seconds), 1e15));
}

AnsiString ResultsSummary(const HostResults& results)
{
    const TRN_RESULTS& r = results.Record;
    AnsiString text = Headline(r, false) + "\n" + MaterialAndLevels(results) + "\n";
    if (r.Total <= 0)
        return text + "czas " + MinutesText(r.CzasPracy) + ", przerwy " + MinutesText(r.PauseTime);
    text += AnswerCounts(r) + "\nwynik " + Decimal(r.Score, 1) + "; czas "
        + MinutesText(r.CzasPracy) + ", przerwy " + MinutesText(r.PauseTime) + "\n";
    if (!HasTaskTimes(r))
        return text + "czas zadania " + kNoValue;
    const AnsiString shortest = Decimal(r.MinTime, 0);
    const AnsiString longest = Decimal(r.MaxTime, 0);
    return text + "czas zadania " + (shortest == longest ? AnsiString() : shortest + "–") + longest
        + " s, średnio " + Seconds(r.MeanTime);
}

std::vector<AnsiString> DescribeResults(const HostResults& results, RecordOf kind)
{
    const TRN_RESULTS& r = results.Record;
    const bool times = HasTaskTimes(r);
    const auto taskTime
        = [times](float value) { return times ? Seconds(value) : AnsiString(kNoValue); };
    std::vector<AnsiString> lines {
        "Wyniki treningu: " + Headline(r, true),
        "  " + MaterialAndLevels(results),
        "  zadania " + IntToStr(r.Total) + ": " + AnswerCounts(r),
        AnsiString("  ") + kScoreRange + ": " + (r.Total > 0 ? Decimal(r.Score, 1) : kNoValue),
        "  czas pracy " + MinutesText(r.CzasPracy) + ", przerwy " + IntToStr(r.Pauses)
            + ", czas przerw " + MinutesText(r.PauseTime),
        "  czas zadania: najkrótszy " + taskTime(r.MinTime) + ", najdłuższy " + taskTime(r.MaxTime)
            + ", średni " + taskTime(r.MeanTime),
        "  wartości hosta " + IntToStr(r.HostValue1) + ", " + IntToStr(r.HostValue2),
        "  ustawienia: " + AnsiString(std::string_view(results.Props)),
    };
    if (!results.Script.empty())
        lines.push_back("  skrypt: " + AnsiString(std::string_view(results.Script)));
    if (kind == RecordOf::Demonstration)
        lines.push_back("  Pokaz nie zapisuje odpowiedzi: zadania, które rozwiązał, nie wchodzą do "
                        "wyników.");
    return lines;
}
