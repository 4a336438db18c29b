#pragma once

#include "tools/mkmaterial/RgbImage.h"

#include <string>
#include <vector>

class EmojiFont;
struct Scene;

constexpr int kPictureSide = 512;

// The picture of an exercise item: a square card in a soft colour that follows from the picture
// name, with the scene's emoji drawn from the font's bitmaps, enlarged at most twice with a
// smooth filter. It holds no text. Raises Exception when an element is not in the font.
RgbImage RenderSceneCard(const Scene& scene, const EmojiFont& font);

// The emoji of the scene that the font cannot show as one glyph, as written in the file.
std::vector<std::string> MissingEmoji(const Scene& scene, const EmojiFont& font);
