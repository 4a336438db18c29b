#pragma once

#include "platform/AnsiString.h"
#include "platform/TDateTime.h"

#include <cstdint>
#include <string>
#include <vector>

struct TRN_RESULTS;

// The host's own copy of one training's results: the module's record may be read only during
// the callback, so everything is copied out of it then, its two texts as plain byte strings
// (still Windows-1250).
struct HostResults {
    TDateTime StartTime {};
    TDateTime CzasPracy {}; // A span, fraction of a day.
    TDateTime PauseTime {};
    int32_t HostValue1 { 0 };
    int32_t HostValue2 { 0 };
    int32_t LevelStart { 0 };
    int32_t LevelStop { 0 };
    int32_t Correct { 0 };
    int32_t Incorrect { 0 };
    int32_t Total { 0 };
    int32_t TimeExp { 0 };
    int32_t Pauses { 0 };
    int32_t SoundRepeats { 0 };
    int32_t Corrections { 0 };
    float Score { 0.0f };
    float MinTime { 0.0f };
    float MaxTime { 0.0f };
    float MeanTime { 0.0f };
    std::string Script; // Windows-1250.
    std::string Props; // Windows-1250: "name=value; " per control of the settings panel.
    double Percent { 0.0 };
    uint8_t UsrBreak { 0 };
};

HostResults CopyResults(const TRN_RESULTS& results);

// One line of JSON (no line end) with every field under its own name, in the record's order:
// StartTime as local "yyyy-mm-ddThh:nn:ss", CzasPracy and PauseTime in seconds (to the
// millisecond), the numbers as numbers (null if not finite), Script and Props as UTF-8 strings.
std::string ResultsJsonLine(const HostResults& results);

// A JSON string literal of Windows-1250 text: quoted, escaped, converted to UTF-8.
std::string JsonString(std::string_view cp1250);

// The record for a person, in Windows-1250 like every text on screen: the one line of the
// results list, and the whole record as lines for the console.
AnsiString ResultsSummary(const HostResults& results);
std::vector<AnsiString> DescribeResults(const HostResults& results);
