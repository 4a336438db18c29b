#pragma once

#include <string>
#include <string_view>

// The Windows-1250 code page: the module's one text encoding. Conversions to Unicode happen only
// at the screen, the console and file names.
namespace Cp1250 {

char32_t ToUnicode(unsigned char c); // U+FFFD for the five unassigned bytes.
// The byte for a code point, or '?' when the code page has none.
unsigned char FromUnicode(char32_t codePoint);
std::string ToUtf8(std::string_view text);
// Invalid UTF-8 sequences and characters outside the code page become '?'.
std::string FromUtf8(std::string_view utf8);

unsigned char Lower(unsigned char c); // Maps the Polish capitals too (Ą -> ą, Ż -> ż, ...).
unsigned char Upper(unsigned char c);

} // namespace Cp1250
