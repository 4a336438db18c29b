/*
 * Splits, wraps, measures and draws text that may hold line breaks and tabs. Measuring and drawing
 * go through the same WalkLine, with a callback that does nothing or one that writes, so a drawn
 * line takes the width it was measured at. Tab stops count from the start of the line, not from
 * the canvas edge.
 */
#include "platform/detail/TextBlock.h"

#include "platform/TCanvas.h"

namespace detail {

namespace {

    constexpr int kTabStopChars = 8;

    int TabWidth(const TCanvas& canvas)
    {
        // At least 1, because WalkLine divides by it and a font may measure as zero.
        return std::max(1, kTabStopChars * canvas.TextWidth("x"));
    }

    // Calls piece(text, x) for each tab-free piece of the line at its x offset; returns the width.
    template <typename Piece>
    int WalkLine(const TCanvas& canvas, const AnsiString& line, Piece piece)
    {
        int x = 0;
        int start = 1;
        const int n = line.Length();
        // Runs one step past the end so that the last piece is flushed too; the index is 1-based.
        for (int i = 1; i <= n + 1; ++i) {
            if (i <= n && line[i] != '\t')
                continue;
            const AnsiString part = line.SubString(start, i - start);
            if (!part.IsEmpty()) {
                piece(part, x);
                x += canvas.TextWidth(part);
            }
            if (i <= n) {
                const int tab = TabWidth(canvas);
                // Moves to the next stop strictly to the right: with stops every 48 pixels, both
                // 48 and 50 go to 96.
                x = (x / tab + 1) * tab;
            }
            start = i + 1;
        }
        return x;
    }

} // namespace

std::vector<AnsiString> SplitLines(const AnsiString& text)
{
    std::vector<AnsiString> lines;
    AnsiString current;
    for (int i = 1; i <= text.Length(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            lines.push_back(current);
            current = AnsiString();
        } else if (c != '\r')
            current += c;
    }
    // Added even when empty, so empty text gives one line and a trailing line feed gives an extra
    // blank one.
    lines.push_back(current);
    return lines;
}

std::vector<AnsiString> WrapLines(const TCanvas& canvas, const AnsiString& text, int widthPx)
{
    std::vector<AnsiString> out;
    for (const AnsiString& line : SplitLines(text)) {
        AnsiString rest = line;
        while (!rest.IsEmpty() && LineWidth(canvas, rest) > widthPx) {
            // The longest head that fits and ends before a blank.
            int cut = 0;
            // Later blanks replace earlier ones. In "ab cd ef", if only "ab cd" fits, cut is 6:
            // the head is five characters and the rest is "ef", the blank itself dropped.
            for (int i = 2; i <= rest.Length(); ++i)
                if (rest[i] == ' ' && LineWidth(canvas, rest.SubString(1, i - 1)) <= widthPx)
                    cut = i;
            if (cut == 0)
                break; // One long word: it overflows.
            out.push_back(rest.SubString(1, cut - 1));
            rest = rest.SubString(cut + 1, rest.Length());
        }
        out.push_back(rest);
    }
    return out;
}

int LineWidth(const TCanvas& canvas, const AnsiString& line)
{
    return WalkLine(canvas, line, [](const AnsiString&, int) {});
}

TSize BlockExtent(const TCanvas& canvas, const std::vector<AnsiString>& lines)
{
    int width = 0;
    for (const AnsiString& line : lines)
        width = std::max(width, LineWidth(canvas, line));
    // Empty lines count towards the height as well.
    return { width, canvas.TextHeight("Ag") * static_cast<int>(lines.size()) };
}

void DrawLine(TCanvas& canvas, int x, int y, const AnsiString& line)
{
    WalkLine(canvas, line,
        [&](const AnsiString& part, int offset) { canvas.TextOut(x + offset, y, part); });
}

TCanvas& MeasureCanvas()
{
    // Shared by every caller, so set its font before measuring.
    static TCanvas canvas;
    return canvas;
}

} // namespace detail
