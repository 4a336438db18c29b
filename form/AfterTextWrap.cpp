#include "form/AfterTextWrap.h"

#include <vector>

namespace {

// Where the last piece ends: the sentence's closing mark (its first full stop, else its first
// "!", else its first "?") when it stands after the last blank; otherwise the end of the text, so
// that a text without a mark, or with a mark inside it, still moves whole words.
int SentenceEnd(const AnsiString& text, int lastBlank)
{
    for (const char* mark : { ".", "!", "?" }) {
        if (const int at = text.Pos(mark); at > 0)
            return at > lastBlank ? at : text.Length();
    }
    return text.Length();
}

} // namespace

WrappedAfterText WrapAfterText(
    const AnsiString& afterText, const std::function<bool(const AnsiString& firstLine)>& tooWide)
{
    // The blanks between words; blanks in front of the first word are no place to break, or the
    // first word would move too. The list grows with the text.
    std::vector<int> breaks;
    bool pastLeadingBlanks = false;
    for (int i = 1; i <= afterText.Length(); ++i) {
        if (afterText[i] != ' ')
            pastLeadingBlanks = true;
        else if (pastLeadingBlanks)
            breaks.push_back(i);
    }
    breaks.push_back(SentenceEnd(afterText, breaks.empty() ? 0 : breaks.back()));

    WrappedAfterText lines { afterText, AnsiString(), false };
    // Each step moves the piece from a recorded blank up to the next recorded position.
    for (int k = static_cast<int>(breaks.size()) - 1; k >= 1 && tooWide(lines.BackDescr); --k) {
        const int from = breaks[k - 1];
        const int count = breaks[k] - from + 1;
        lines.BackDescr2 = " " + lines.BackDescr.SubString(from, count) + lines.BackDescr2;
        lines.BackDescr.Delete(from, count);
        lines.Wrapped = true;
    }
    const int tail = lines.BackDescr2.Length();
    if (tail >= 1 && tail <= 3)
        lines.BackDescr = " " + lines.BackDescr2 + lines.BackDescr;
    return lines;
}
