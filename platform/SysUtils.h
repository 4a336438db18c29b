#pragma once

#include "platform/AnsiString.h"

#include <optional>

// The runtime's text and number conversions. Regional settings are fixed: decimal separator ",",
// thousands separator a non-breaking blank.

AnsiString IntToStr(int value);
int StrToInt(const AnsiString& text); // Raises EConvertError on a text that is not a whole number.
std::optional<int> TryStrToInt(const AnsiString& text);
// Shortest text that reads back (up to 15 significant digits): 99 -> "99", 0.5 -> "0,5".
AnsiString FloatToStr(double value);
// The formats the module uses: "0", "0.00", "#,##0.00" and the like (digits after "." are the
// decimals, a "," asks for thousands groups). Rounds half away from zero.
AnsiString FormatFloat(const AnsiString& format, double value);

AnsiString AnsiLowerCase(const AnsiString& text);
AnsiString AnsiUpperCase(const AnsiString& text);
AnsiString Trim(const AnsiString& text);
AnsiString TrimLeft(const AnsiString& text);
AnsiString TrimRight(const AnsiString& text);

enum class Replace { First, All };
enum class Case { Sensitive, Ignore };
// Replaces pattern by replacement, left to right, never rescanning replaced text.
AnsiString StringReplace(const AnsiString& text, const AnsiString& pattern,
    const AnsiString& replacement, Replace which, Case match = Case::Sensitive);

// File name parts; both separators count, so Windows-style and native paths both work.
AnsiString ExtractFileDir(const AnsiString& path); // Without the trailing separator.
AnsiString ExtractFilePath(const AnsiString& path); // With the trailing separator.
AnsiString ExtractFileName(const AnsiString& path);
AnsiString ExtractFileExt(const AnsiString& path); // From the last dot on, dot included.
