#pragma once

#include "api/MirvelApi.h"

#include <string>
#include <string_view>

// The host's own copy of one training's results: the module's record may be read only during
// the callback, so everything is copied out of it then: its numbers as a record of the host's,
// whose two texts stay empty, and the two texts as plain byte strings (still Windows-1250).
struct HostResults {
    TRN_RESULTS Record; // Script and Props empty; they are the strings below.
    std::string Script;
    std::string Props; // "name=value; " per control of the settings panel.
};

HostResults CopyResults(const TRN_RESULTS& results);

// One line of JSON (no line end) with every field under its own name, in the record's order:
// StartTime as local "yyyy-mm-ddThh:nn:ss", CzasPracy and PauseTime in seconds (to the
// millisecond), the numbers as numbers (null if not finite), Script and Props as UTF-8 strings.
std::string ResultsJsonLine(const HostResults& results);

// A JSON string literal of Windows-1250 text: quoted, escaped, converted to UTF-8.
std::string JsonString(std::string_view cp1250);
