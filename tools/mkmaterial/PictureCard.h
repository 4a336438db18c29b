#pragma once

#include "platform/AnsiString.h"
#include "tools/mkmaterial/RgbImage.h"

// The picture of an exercise item: a square card in a soft colour with a simple shape and the
// item's infinitives written large below it, one a line. Colour and shape follow from the
// picture name, so every item keeps its own card from build to build.
constexpr int kPictureSide = 512;

// name and infinitives in Windows-1250; infinitives as written between the brackets of the
// item ("mieć, jeść, pić").
RgbImage RenderPictureCard(const AnsiString& name, const AnsiString& infinitives);
