#pragma once

#include "platform/AnsiString.h"

class TCanvas;
class TControl;

namespace detail {

enum class Glyph { Box, Circle };
enum class GlyphSide { Left, Right };

// The face shared by check boxes and radio buttons: the glyph (checked or not) beside the
// caption, a dotted focus frame around the caption while focused.
void PaintCheckControl(TCanvas& canvas, const TControl& control, Glyph glyph, bool checked,
    GlyphSide side, bool focused);

} // namespace detail
