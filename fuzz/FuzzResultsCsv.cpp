// The spreadsheet file's writer and reader: a results record made from the input must read back
// cell for cell, and a row for a file with any header must give every column a cell. The input:
// the record's numbers bit for bit from its first bytes (any value, NaN and infinities
// included), then the snapshot text, a NUL, the script text, a NUL, and the file's header.
#include "fuzz/FuzzCheck.h"
#include "host/ResultsCsv.h"
#include "host/SettingsSnapshot.h"
#include "platform/Cp1250.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size)
        : m_rest(reinterpret_cast<const char*>(data), size)
    {
    }

    // The next bytes as a value, zeros past the input's end.
    template <class T> T Take()
    {
        unsigned char bytes[sizeof(T)] = {};
        const std::size_t n = std::min(m_rest.size(), sizeof(T));
        std::memcpy(bytes, m_rest.data(), n);
        m_rest.remove_prefix(n);
        T value;
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }
    // The bytes up to the next NUL, which is passed.
    std::string_view Text()
    {
        const std::size_t end = m_rest.find('\0');
        const std::string_view text = m_rest.substr(0, end);
        m_rest.remove_prefix(end == std::string_view::npos ? m_rest.size() : end + 1);
        return text;
    }
    std::string_view Rest() const { return m_rest; }

private:
    std::string_view m_rest;
};

HostResults Results(Input& input)
{
    TRN_RESULTS r;
    r.StartTime = input.Take<double>();
    r.CzasPracy = input.Take<double>();
    r.PauseTime = input.Take<double>();
    for (std::int32_t* field :
        { &r.HostValue1, &r.HostValue2, &r.LevelStart, &r.LevelStop, &r.Correct, &r.Incorrect,
            &r.Total, &r.TimeExp, &r.Pauses, &r.SoundRepeats, &r.Corrections })
        *field = input.Take<std::int32_t>();
    for (float* field : { &r.Score, &r.MinTime, &r.MaxTime, &r.MeanTime })
        *field = input.Take<float>();
    r.Percent = input.Take<double>();
    r.UsrBreak = input.Take<std::uint8_t>();
    HostResults results = CopyResults(r);
    results.Props = input.Text();
    results.Script = input.Text();
    return results;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    const HostResults results = Results(input);

    const std::vector<CsvRow> table = ParseCsv(ResultsCsvBytes(results, std::nullopt));
    Require(table.size() == 2, "a new file is its header and one row");
    const CsvRow& header = table[0];
    const CsvRow& row = table[1];
    Require(row.size() == header.size(), "the row has a cell per column");
    const auto script = std::find(header.begin(), header.end(), Cp1250::ToUtf8("Skrypt"));
    Require(script != header.end(), "the header has the script's column");
    const std::size_t settingsStart = static_cast<std::size_t>(script - header.begin()) + 1;
    Require(row[settingsStart - 1] == Cp1250::ToUtf8(results.Script), "the script reads back");
    const std::vector<SnapshotSetting> settings = SplitSnapshot(results.Props);
    Require(header.size() == settingsStart + settings.size(), "a column per setting");
    for (std::size_t i = 0; i < settings.size(); ++i) {
        Require(header[settingsStart + i] == Cp1250::ToUtf8(SettingLabel(settings[i].Name)),
            "a setting's column is named by its control");
        Require(row[settingsStart + i] == Cp1250::ToUtf8(settings[i].Value),
            "a setting's value reads back");
    }

    const std::vector<CsvRow> fileHeader = ParseCsv(input.Rest());
    const CsvRow columns = fileHeader.empty() ? CsvRow {} : fileHeader.front();
    const std::vector<CsvRow> appended = ParseCsv(ResultsCsvBytes(results, columns));
    Require(appended.size() == 1, "one row is appended");
    Require(appended[0].size() >= std::max(columns.size(), columns.empty() ? header.size() : 0),
        "every column of the file gets a cell");
    return 0;
}
