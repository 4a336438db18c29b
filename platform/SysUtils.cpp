/*
 * Converts between numbers and text with fixed regional signs, and cuts up strings and paths.
 * Numbers are printed by snprintf with a point and then given the comma, while the path functions
 * all build on one search for the last separator. AnsiString positions count from 1, which leaves
 * 0 free to mean "not found"; the string_view code counts from 0.
 */
#include "platform/SysUtils.h"

#include "platform/Exceptions.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

AnsiString IntToStr(int value)
{
    return AnsiString(value);
}

int StrToInt(const AnsiString& text)
{
    return text.ToInt();
}

std::optional<int> TryStrToInt(const AnsiString& text)
{
    try {
        return text.ToInt();
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

AnsiString FloatToStr(double value)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    char buffer[64];
    // Fifteen digits hide binary noise, so 0.1 + 0.2 gives "0,3". From 1E15 on, %G changes to
    // exponent form: "1E+15".
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    std::string text = buffer;
    for (char& c : text) {
        if (c == '.')
            c = ',';
    }
    return AnsiString(std::string_view(text));
}

AnsiString FormatFloat(const AnsiString& format, double value)
{
    const std::string_view f = format.View();
    const auto dot = f.find('.');
    int decimals = 0;
    if (dot != std::string_view::npos) {
        for (size_t i = dot + 1; i < f.size() && (f[i] == '0' || f[i] == '#'); ++i)
            ++decimals;
    }
    // Only a comma before the point asks for groups; without a point, substr takes the whole
    // format.
    const bool groups = f.substr(0, dot).find(',') != std::string_view::npos;

    const double scale = std::pow(10.0, decimals);
    // Rounding happens before printing because snprintf would round an exact half to even: 2.5
    // with "0" gives 3 here, not 2. Working on the absolute value leaves the sign to be added at
    // the end.
    const double rounded = std::round(std::fabs(value) * scale) / scale;
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded);
    std::string digits = buffer;
    std::string whole = digits.substr(0, digits.find('.'));
    const std::string fraction = decimals > 0 ? digits.substr(digits.find('.') + 1) : "";

    std::string out;
    for (size_t i = 0; i < whole.size(); ++i) {
        // A blank goes in wherever a multiple of three digits remains: in "1234567" that is before
        // i = 1 (six left) and i = 4 (three left). The test i > 0 keeps "123" from starting with
        // one.
        if (groups && i > 0 && (whole.size() - i) % 3 == 0)
            out += '\xA0';
        out += whole[i];
    }
    if (decimals > 0)
        out += "," + fraction;
    // A value that rounds to zero loses its sign: -0.004 with "0.00" gives "0,00".
    if (value < 0 && rounded != 0.0)
        out = "-" + out;
    return AnsiString(std::string_view(out));
}

AnsiString AnsiLowerCase(const AnsiString& text)
{
    return text.LowerCase();
}

AnsiString AnsiUpperCase(const AnsiString& text)
{
    return text.UpperCase();
}

AnsiString Trim(const AnsiString& text)
{
    return text.Trim();
}

AnsiString TrimLeft(const AnsiString& text)
{
    return text.TrimLeft();
}

AnsiString TrimRight(const AnsiString& text)
{
    return text.TrimRight();
}

AnsiString StringReplace(const AnsiString& text, const AnsiString& pattern,
    const AnsiString& replacement, Replace which, Case match)
{
    // An empty pattern would be found at the same place again and again, and the loop below would
    // never end.
    if (pattern.IsEmpty())
        return text;
    // Matches are looked up in the lower-cased copy but the text is cut from the original, so
    // unreplaced parts keep their case. This relies on lower-casing leaving every byte position
    // unchanged.
    const AnsiString haystack = match == Case::Ignore ? AnsiLowerCase(text) : text;
    const AnsiString needle = match == Case::Ignore ? AnsiLowerCase(pattern) : pattern;
    const std::string_view h = haystack.View();
    const std::string_view source = text.View();
    std::string out;
    size_t from = 0;
    while (true) {
        const size_t at = h.find(needle.View(), from);
        if (at == std::string_view::npos)
            break;
        out.append(source.substr(from, at - from));
        out.append(replacement.View());
        // The search goes on behind the match, so matches never overlap: "aaa" with "aa" replaced
        // by "b" becomes "ba".
        from = at + needle.View().size();
        if (which == Replace::First)
            break;
    }
    out.append(source.substr(from));
    return AnsiString(std::string_view(out));
}

namespace {

// Returns the 1-based position of the last separator, or 0 when there is none. A colon counts only
// in second place, as after a drive letter: "c:x.txt" gives 2.
int LastSeparator(const AnsiString& path)
{
    for (int i = path.Length(); i >= 1; --i) {
        if (path[i] == '\\' || path[i] == '/' || (i == 2 && path[i] == ':'))
            return i;
    }
    return 0;
}

} // namespace

AnsiString ExtractFileDir(const AnsiString& path)
{
    const int at = LastSeparator(path);
    if (at == 0)
        return {};
    // The root keeps its separator: "/" and "c:\" are folders of their own.
    if (at == 1 || (at == 3 && path[2] == ':'))
        return path.SubString(1, at);
    return path.SubString(1, at - 1);
}

AnsiString ExtractFilePath(const AnsiString& path)
{
    // Without a separator the count is 0 and the result is empty.
    return path.SubString(1, LastSeparator(path));
}

AnsiString ExtractFileName(const AnsiString& path)
{
    return path.SubString(LastSeparator(path) + 1, path.Length());
}

AnsiString ExtractFileExt(const AnsiString& path)
{
    // Searching the bare name keeps a dot in a folder from counting: "c:\v1.2\readme" has no
    // extension. A name such as ".profile" is returned whole.
    const AnsiString name = ExtractFileName(path);
    for (int i = name.Length(); i >= 1; --i) {
        if (name[i] == '.')
            return name.SubString(i, name.Length());
    }
    return {};
}
