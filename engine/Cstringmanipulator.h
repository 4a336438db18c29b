#pragma once

#include "platform/AnsiString.h"

#include <vector>

// Splits lines of the exercise texts into tokens.
class CStringManipulator {
public:
    // Appends to out, left to right, every maximal run of characters of text that are not in
    // delimiters. out is not emptied first; no empty token is appended.
    static void tokenize(
        const AnsiString& text, const AnsiString& delimiters, std::vector<AnsiString>& out);
};
