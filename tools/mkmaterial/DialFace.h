#pragma once

#include "platform/AnsiString.h"
#include "tools/mkmaterial/RgbImage.h"

#include <utility>
#include <vector>

// The faces the count-down dial is cut from: a white clock face in the middle of a square of the
// control strip's colour. The red sector is the time left; the part gone empties clockwise from
// twelve. Only the full face has a green marker above twelve.
constexpr int kDialFaceSide = 192;

// The face of step 0 (no time left) to 60 (all of it), kDialFaceSide pixels square.
RgbImage RenderDialFace(int step);

using DialTile = std::pair<AnsiString, RgbImage>; // Entry name, Windows-1250; its picture.

// Every tile the dial asks for over its 61 steps, cut from the face of the first step that shows
// it with the dial's own tile rectangles. Raises Exception when another step showing a tile of
// the same name would show other pixels there: the dial would then not join cleanly.
std::vector<DialTile> CutDialTiles();
