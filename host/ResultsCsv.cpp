#include "host/ResultsCsv.h"

#include "host/ResultsReport.h"
#include "host/SettingsSnapshot.h"
#include "platform/Cp1250.h"
#include "platform/FileUtils.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kSeparator = ';';
constexpr std::string_view kLineEnd = "\r\n";
// A header is one line; what runs longer than this before a line end is no header of ours.
constexpr std::size_t kMaxHeaderBytes = 64 * 1024;

struct Cell {
    std::string name; // UTF-8, as the header shows it.
    std::string value; // UTF-8.
    std::string formerName {}; // The column's name in older files; empty when it had no other.
};

std::string Utf8(const AnsiString& cp1250)
{
    return cp1250.ToUtf8();
}

std::string IfAnswers(const TRN_RESULTS& r, std::string text)
{
    return r.Total > 0 ? std::move(text) : std::string();
}

// "2023-03-14" and "12:00:05".
std::pair<std::string, std::string> DateAndTime(TDateTime start)
{
    if (!IsCalendarTime(start))
        return {};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
    DecodeDate(start, year, month, day);
    DecodeTime(start, hour, minute, second, ms);
    char date[24];
    char time[24];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", year, month, day);
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", hour, minute, second);
    return { date, time };
}

// "0:01:05", which spreadsheets read as a duration.
std::string ClockText(TDateTime span)
{
    const long long seconds = WholeSeconds(span);
    char text[40];
    std::snprintf(
        text, sizeof text, "%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

std::vector<Cell> Cells(const HostResults& results)
{
    const TRN_RESULTS& r = results.Record;
    const bool times = HasTaskTimes(r);
    const auto [date, time] = DateAndTime(r.StartTime);
    std::vector<Cell> cells {
        { Utf8("Data"), date },
        { Utf8("Godzina"), time },
        { Utf8("Materiał"), Utf8(TrainingMaterial(results)) },
        { Utf8("Poziom początkowy"), IfAnswers(r, std::to_string(r.LevelStart)) },
        { Utf8("Poziom końcowy"), IfAnswers(r, std::to_string(r.LevelStop)) },
        { Utf8("Zadania"), std::to_string(r.Total) },
        { Utf8("Dobrze"), std::to_string(r.Correct) },
        { Utf8("Źle"), std::to_string(r.Incorrect) },
        { Utf8("Po czasie"), std::to_string(r.TimeExp) },
        { Utf8("Poprawki"), std::to_string(r.Corrections) },
        { Utf8("Powtórzenia dźwięku"), std::to_string(r.SoundRepeats) },
        { Utf8("Wynik (od -100 do 100)"), IfAnswers(r, DecimalText(r.Score, 1)) },
        { Utf8("Czas pracy"), ClockText(r.CzasPracy) },
        { Utf8("Przerwy"), std::to_string(r.Pauses) },
        { Utf8("Czas przerw"), ClockText(r.PauseTime) },
        // Each from a task's start to the next one's: the check and its feedback are in it.
        { Utf8("Najkrótszy czas zadania [s]"), times ? DecimalText(r.MinTime, 0) : "",
            Utf8("Najkrótsza odpowiedź [s]") },
        { Utf8("Najdłuższy czas zadania [s]"), times ? DecimalText(r.MaxTime, 0) : "",
            Utf8("Najdłuższa odpowiedź [s]") },
        { Utf8("Średni czas zadania [s]"), times ? DecimalText(r.MeanTime, 1) : "",
            Utf8("Średnia odpowiedź [s]") },
        { Utf8("Stan"), Utf8(CompletionText(r)) },
        { Utf8("Przerwany"), Utf8(r.UsrBreak ? "tak" : "nie") },
        { Utf8("Wartość hosta 1"), std::to_string(r.HostValue1) },
        { Utf8("Wartość hosta 2"), std::to_string(r.HostValue2) },
        { Utf8("Skrypt"), Cp1250::ToUtf8(results.Script) },
    };
    for (const SnapshotSetting& setting : SplitSnapshot(results.Props))
        cells.push_back(
            { Cp1250::ToUtf8(SettingLabel(setting.Name)), Cp1250::ToUtf8(setting.Value) });
    return cells;
}

void AppendCell(std::string& line, std::string_view cell)
{
    if (cell.find_first_of(";\"\r\n") == std::string_view::npos) {
        line += cell;
        return;
    }
    line += '"';
    for (const char c : cell) {
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

std::string Line(const CsvRow& cells)
{
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            line += kSeparator;
        AppendCell(line, cells[i]);
    }
    line += kLineEnd;
    return line;
}

// The header that a file's start holds: nullopt for an empty start (a new file), no columns when
// no header of ours can be read from it.
std::optional<CsvRow> CsvHeaderOf(std::string_view head)
{
    if (head.empty())
        return std::nullopt;
    const std::size_t end = head.find('\n');
    if (end == std::string::npos && head.size() >= kMaxHeaderBytes)
        return CsvRow {};
    const std::vector<CsvRow> rows
        = ParseCsv(head.substr(0, end == std::string::npos ? end : end + 1));
    return rows.empty() ? CsvRow {} : rows.front();
}

} // namespace

std::string ResultsCsvBytes(const HostResults& results, const std::optional<CsvRow>& fileColumns)
{
    const std::vector<Cell> cells = Cells(results);
    CsvRow names;
    CsvRow values;
    for (const Cell& cell : cells) {
        names.push_back(cell.name);
        values.push_back(cell.value);
    }
    if (!fileColumns)
        return std::string(kByteOrderMark) + Line(names) + Line(values);
    if (fileColumns->empty())
        return Line(values);

    // Each column takes the first value of its name (or its former name) not taken yet:
    // duplicates keep their order.
    std::vector<bool> taken(cells.size(), false);
    CsvRow row;
    for (const std::string& column : *fileColumns) {
        std::string value;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const bool named = cells[i].name == column
                || (!cells[i].formerName.empty() && cells[i].formerName == column);
            if (!taken[i] && named) {
                taken[i] = true;
                value = cells[i].value;
                break;
            }
        }
        row.push_back(value);
    }
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (!taken[i])
            row.push_back(cells[i].name + "=" + cells[i].value);
    return Line(row);
}

std::optional<CsvRow> TryReadCsvHeader(const std::string& nativePath)
{
    std::error_code error;
    const auto status = std::filesystem::symlink_status(nativePath, error);
    if (!std::filesystem::exists(status))
        return std::nullopt;
    // Opening a FIFO to read would wait for a writer; the append then refuses what is no file.
    if (!std::filesystem::is_regular_file(status))
        return CsvRow {};
    std::ifstream file(nativePath, std::ios::binary);
    if (!file)
        return CsvRow {};
    std::string head(kMaxHeaderBytes, '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(file.gcount()));
    return CsvHeaderOf(head);
}

bool TryAppendResultsCsv(const std::string& nativePath, const HostResults& results)
{
    return TryAppendWhole(nativePath, kMaxHeaderBytes,
        [&results](std::string_view head) { return ResultsCsvBytes(results, CsvHeaderOf(head)); });
}

std::vector<CsvRow> ParseCsv(std::string_view text)
{
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    std::vector<CsvRow> rows;
    CsvRow row;
    std::string cell;
    bool inRow = false; // Something of the row was read since the last line end.
    bool atCellStart = true;
    bool quoted = false;
    const auto endCell = [&] {
        row.push_back(std::move(cell));
        cell.clear();
        atCellStart = true;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        inRow = true;
        if (quoted) {
            if (c != '"')
                cell += c;
            else if (i + 1 < text.size() && text[i + 1] == '"')
                cell += text[++i];
            else
                quoted = false;
            continue;
        }
        if (c == '"' && atCellStart) {
            quoted = true;
            atCellStart = false;
        } else if (c == kSeparator) {
            endCell();
        } else if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            if (c == '\r')
                ++i;
            endCell();
            rows.push_back(std::move(row));
            row.clear();
            inRow = false;
        } else {
            cell += c;
            atCellStart = false;
        }
    }
    if (inRow) {
        endCell();
        rows.push_back(std::move(row));
    }
    return rows;
}
