#pragma once

#include "platform/AnsiString.h"

#include <optional>
#include <string>
#include <vector>

// Writes resource data files in the format RESDATFILE reads: for the data-file tool, and for
// tests that need a data file of known content (broken ones included).

// The index must lie within this many bytes at the start of the file.
constexpr int kResdatIndexLimit = 0x40000;

// One entry to write. Offset and Size, when set, are written in place of the real values, so a
// test can describe an entry that points outside the file.
struct ResdatEntry {
    AnsiString Name; // Windows-1250, stored with one NUL after it.
    std::string Data;
    int Type { 255 }; // The whole 32-bit field; the reader uses its low byte.
    std::optional<int> Offset {};
    std::optional<int> Size {};
};

// The bytes of the index: the count, then each entry (4 zero bytes, name, NUL, offset, size,
// type), in the given order.
int ResdatIndexLength(const std::vector<ResdatEntry>& entries);

// The whole file: the index, then the entries' data one after another in the same order. count,
// when set, is written in place of the number of entries.
std::string BuildResdat(
    const std::vector<ResdatEntry>& entries, std::optional<int> count = std::nullopt);
