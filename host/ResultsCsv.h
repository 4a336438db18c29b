#pragma once

#include "host/ResultsRecord.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The results file for spreadsheets: one row per training, UTF-8 with a byte-order mark, cells
// separated by ";" with a decimal comma (as spreadsheets in a Polish locale read them), under a
// header row of Polish column names; after the record's fields one column per setting of the
// snapshot, named as its control without the module's prefix.

using CsvRow = std::vector<std::string>;

// The bytes to append for one training. fileColumns is the header of the file already there, or
// nullopt for a new file, which gets the byte-order mark and the header before the row. In an
// existing file the row follows its header: each column gets the value of that name, empty when
// the training has none, and a value without a column follows at the end as "name=value". No
// columns: the row is in the order of a new file's header.
std::string ResultsCsvBytes(const HostResults& results, const std::optional<CsvRow>& fileColumns);

// Appends the training's row to the CSV file at a native path, all or nothing and locked against
// other programs' appends (TryAppendWhole): the header is decided under the lock, so only the
// append that finds the file empty or new writes the mark and the header.
bool TryAppendResultsCsv(const std::string& nativePath, const HostResults& results);

// The header of the CSV file at a native path: nullopt when there is no file or it is empty (a
// new file); no columns when it cannot be read or is no regular file (never waiting on a FIFO).
std::optional<CsvRow> TryReadCsvHeader(const std::string& nativePath);

// The rows of CSV text as ResultsCsvBytes writes it: a leading byte-order mark skipped, cells
// split at ";", a row ended by LF or CR LF; a cell that begins with a quote runs to the next lone
// quote and may hold ";" and line ends, "" standing for one quote.
std::vector<CsvRow> ParseCsv(std::string_view text);
