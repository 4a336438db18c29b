/*
 * Cuts text by alternating two searches, one for the next non-delimiter and one for the delimiter
 * that ends its run.
 */
#include "engine/Cstringmanipulator.h"

void CStringManipulator::tokenize(
    const AnsiString& text, const AnsiString& delimiters, std::vector<AnsiString>& out)
{
    const std::string_view chars = text.View();
    const std::string_view set = delimiters.View();
    size_t at = 0;
    while (at < chars.size()) {
        const size_t start = chars.find_first_not_of(set, at);
        if (start == std::string_view::npos)
            break;
        size_t end = chars.find_first_of(set, start);
        if (end == std::string_view::npos)
            end = chars.size();
        out.emplace_back(chars.substr(start, end - start));
        // end lies past start, so every pass advances.
        at = end;
    }
}
