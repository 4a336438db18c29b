#pragma once

#include "tools/mkmaterial/RgbImage.h"

// The loudspeaker icon of the control strip: a speaker with three sound waves on the strip's
// colour, kSpeakerSide pixels square.
constexpr int kSpeakerSide = 64;

RgbImage RenderSpeakerIcon();
