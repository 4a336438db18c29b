#pragma once

#include "platform/TColor.h"
#include "platform/Types.h"

class AnsiString;
class TCanvas;

// The classic raised and sunken edges that the controls' faces are made of.
namespace detail {

// Draws width pixels of edge inside rect (top and left in topLeft, bottom and right in
// bottomRight) and shrinks rect by them.
void Frame3D(TCanvas& canvas, TRect& rect, TColor topLeft, TColor bottomRight, int width);
// A button face: fill, two raised edges (one sunken pair when pressed).
void ButtonFace(TCanvas& canvas, TRect rect, TColor face, bool pressed);
// A field's sunken two-pixel edge, or one black pixel when flat; shrinks rect.
enum class Edge { Sunken, Flat };
void FieldEdge(TCanvas& canvas, TRect& rect, Edge edge);
// A caption with accelerator marks, grey and embossed when disabled.
void Caption(TCanvas& canvas, int x, int y, const AnsiString& caption, bool enabled);
void FillSolid(TCanvas& canvas, const TRect& rect, TColor color);

} // namespace detail
