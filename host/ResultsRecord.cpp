/*
 * Keeps a copy of the module's results record and puts it into words: one JSON line for the
 * results file, and Polish text for the window and the output. CopyResults comes first, and the
 * other functions read only its HostResults. Times are fractions of a day in the record; the JSON
 * gives spans in seconds, the Polish text uses TimeToStr. Script and Props keep the module's bytes
 * until JsonString turns them into UTF-8.
 */
#include "host/ResultsRecord.h"

#include "platform/Cp1250.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kSecondsPerDay = 86400.0;

// The shortest text that reads back as the same number; null for what JSON cannot hold.
template <class Number> std::string NumberText(Number value)
{
    if (!std::isfinite(value))
        return "null";
    char text[64];
    // to_chars ignores the locale, so the decimal mark is a point even where the system uses a
    // comma. It writes no NUL, hence the string is built up to end.
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : "null";
}

// Rounds to whole milliseconds to remove the noise of day fractions: 90.5 s is stored as about
// 0.0010474537 day, and a product such as 90.49999999 comes back as 90.5.
double SpanSeconds(TDateTime span)
{
    return std::round(double(span) * kSecondsPerDay * 1000.0) / 1000.0;
}

// Milliseconds are decoded but left out of the text. The separator is "T" in the JSON and a blank
// in text for people.
std::string DateTimeText(TDateTime value, char separator)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, minute, second, ms);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d%c%02d:%02d:%02d", year, month, day, separator,
        hour, minute, second);
    return text;
}

// For text of ASCII characters only: their bytes are the same in UTF-8 and in CP1250, so nothing
// needs converting.
AnsiString Text(const std::string& ascii)
{
    return AnsiString(std::string_view(ascii));
}

AnsiString Int(int32_t value)
{
    return AnsiString(static_cast<int>(value));
}

} // namespace

// Readers must take the two texts from the copy's own Script and Props, because the ones inside
// Record are emptied here.
HostResults CopyResults(const TRN_RESULTS& results)
{
    HostResults copy;
    copy.Record = results;
    copy.Record.Script = AnsiString();
    copy.Record.Props = AnsiString();
    copy.Script = results.Script.ToStdString();
    copy.Props = results.Props.ToStdString();
    return copy;
}

std::string JsonString(std::string_view cp1250)
{
    std::string json = "\"";
    // Only ASCII bytes need escapes, and UTF-8 never has one inside a longer character.
    for (const char c : Cp1250::ToUtf8(cp1250)) {
        switch (c) {
        case '"':
            json += "\\\"";
            break;
        case '\\':
            json += "\\\\";
            break;
        case '\n':
            json += "\\n";
            break;
        case '\r':
            json += "\\r";
            break;
        case '\t':
            json += "\\t";
            break;
        case '\b':
            json += "\\b";
            break;
        case '\f':
            json += "\\f";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
                json += escape;
            } else {
                json += c;
            }
        }
    }
    return json + "\"";
}

std::string ResultsJsonLine(const HostResults& results)
{
    const TRN_RESULTS& r = results.Record;
    std::string line = "{";
    // A line of one character holds only the opening brace, so the first field gets no comma. The
    // value must already be JSON, quotes included; the name is written as it is.
    auto field = [&line](const char* name, const std::string& value) {
        if (line.size() > 1)
            line += ",";
        line += "\"";
        line += name;
        line += "\":";
        line += value;
    };
    field("StartTime", "\"" + DateTimeText(r.StartTime, 'T') + "\"");
    field("CzasPracy", NumberText(SpanSeconds(r.CzasPracy)));
    field("PauseTime", NumberText(SpanSeconds(r.PauseTime)));
    field("HostValue1", std::to_string(r.HostValue1));
    field("HostValue2", std::to_string(r.HostValue2));
    field("LevelStart", std::to_string(r.LevelStart));
    field("LevelStop", std::to_string(r.LevelStop));
    field("Correct", std::to_string(r.Correct));
    field("Incorrect", std::to_string(r.Incorrect));
    field("Total", std::to_string(r.Total));
    field("TimeExp", std::to_string(r.TimeExp));
    field("Pauses", std::to_string(r.Pauses));
    field("SoundRepeats", std::to_string(r.SoundRepeats));
    field("Corrections", std::to_string(r.Corrections));
    field("Score", NumberText(r.Score));
    field("MinTime", NumberText(r.MinTime));
    field("MaxTime", NumberText(r.MaxTime));
    field("MeanTime", NumberText(r.MeanTime));
    // Taken from results and not from r, whose two texts CopyResults emptied.
    field("Script", JsonString(results.Script));
    field("Props", JsonString(results.Props));
    field("Percent", NumberText(r.Percent));
    // Written as a number, not as true or false.
    field("UsrBreak", std::to_string(r.UsrBreak));
    return line + "}";
}

AnsiString ResultsSummary(const HostResults& results)
{
    const TRN_RESULTS& r = results.Record;
    AnsiString line = Text(DateTimeText(r.StartTime, ' ')) + "  zadania " + Int(r.Total)
        + " (dobrze " + Int(r.Correct) + ", źle " + Int(r.Incorrect) + ")";
    // Without answers the levels hold only their starting marks.
    if (r.Total > 0)
        line += ", poziom " + Int(r.LevelStart) + "–" + Int(r.LevelStop);
    // A score or percentage that is not finite shows as "null" here too, since NumberText serves
    // both forms.
    line += ", czas " + TimeToStr(r.CzasPracy) + ", wynik " + Text(NumberText(r.Score)) + ", "
        + Text(NumberText(r.Percent)) + "%";
    if (r.UsrBreak)
        line += ", przerwany";
    return line;
}

// The first line is the whole summary, and the indented ones give the details. Unlike the summary,
// they show the levels even when no task was answered.
std::vector<AnsiString> DescribeResults(const HostResults& results)
{
    const TRN_RESULTS& r = results.Record;
    std::vector<AnsiString> lines {
        "Wyniki treningu: " + ResultsSummary(results),
        "  czas pracy " + TimeToStr(r.CzasPracy) + ", przerwy " + Int(r.Pauses) + " ("
            + TimeToStr(r.PauseTime) + ")",
        "  zadania " + Int(r.Total) + ": dobrze " + Int(r.Correct) + ", źle " + Int(r.Incorrect)
            + ", po czasie " + Int(r.TimeExp) + ", poprawki " + Int(r.Corrections)
            + ", powtórzenia dźwięku " + Int(r.SoundRepeats),
        "  poziom od " + Int(r.LevelStart) + " do " + Int(r.LevelStop) + ", wynik "
            + Text(NumberText(r.Score)) + ", procent " + Text(NumberText(r.Percent))
            + ", przerwany przez użytkownika: " + (r.UsrBreak ? "tak" : "nie"),
        "  czasy odpowiedzi [s]: najkrótszy " + Text(NumberText(r.MinTime)) + ", najdłuższy "
            + Text(NumberText(r.MaxTime)) + ", średni " + Text(NumberText(r.MeanTime)),
        "  wartości hosta " + Int(r.HostValue1) + ", " + Int(r.HostValue2),
        "  ustawienia: " + AnsiString(std::string_view(results.Props)),
    };
    // An eighth line, added only when the record names a script.
    if (!results.Script.empty())
        lines.push_back("  skrypt: " + AnsiString(std::string_view(results.Script)));
    return lines;
}
