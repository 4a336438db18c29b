#pragma once

#include "platform/AnsiString.h"
#include "platform/Types.h"

#include <vector>

class TCanvas;

// Text of several lines for labels and dialogs: "\n" breaks a line ("\r" before it is dropped),
// "\t" moves to the next tab stop (every eight widths of "x"), and word wrapping breaks at blanks.
namespace detail {

std::vector<AnsiString> SplitLines(const AnsiString& text);
// Lines no wider than widthPx where a blank allows it.
std::vector<AnsiString> WrapLines(const TCanvas& canvas, const AnsiString& text, int widthPx);
int LineWidth(const TCanvas& canvas, const AnsiString& line);
// The widest line and the height of all lines.
TSize BlockExtent(const TCanvas& canvas, const std::vector<AnsiString>& lines);
// Draws one line with its tabs expanded, top-left at (x, y).
void DrawLine(TCanvas& canvas, int x, int y, const AnsiString& line);
// A canvas without a target, for measuring text outside painting.
TCanvas& MeasureCanvas();

} // namespace detail
