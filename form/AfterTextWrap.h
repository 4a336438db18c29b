#pragma once

#include "platform/AnsiString.h"

#include <functional>

// The two lines of a text after the verb that is too long for its row (verb-in-a-sentence
// material). The text is taken as one sentence: words between blanks and one closing mark.
struct WrappedAfterText {
    AnsiString BackDescr; // The first line, directly after the letter cells.
    AnsiString BackDescr2; // The second line; every moved word keeps two blanks before it.
    bool Wrapped { false }; // Something was moved to the second line.
};

// Moves words from the end of afterText to the second line, one at a time, while tooWide says
// the row with the first line as it stands does not fit. The first word always stays, also
// when the text begins with blanks. A second line of 1 to 3 characters (a lone mark) is also put
// in front of the first line, so that it shows next to the cells as well.
WrappedAfterText WrapAfterText(
    const AnsiString& afterText, const std::function<bool(const AnsiString& firstLine)>& tooWide);
