#pragma once

#include "platform/AnsiString.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where an element of a scene stands: its centre in percent of the card's width and height
// (0 to 100) and its width in percent of the card's width.
struct Placement {
    double X { 50 };
    double Y { 50 };
    double Size { 50 };
};

// The largest width an element may take: the font's 136-pixel bitmaps are enlarged at most
// twice on the 512-pixel card.
constexpr double kLargestElementPercent = 53;

// One emoji of a scene, as UTF-8 (a single code point or a sequence that the font joins).
struct SceneElement {
    std::string Emoji;
    std::optional<Placement> Place;
};

// The card of one picture name: its elements in the order of the line.
struct Scene {
    AnsiString Picture; // Windows-1250, as the module's loader derives it.
    std::vector<SceneElement> Elements;
    int Line { 0 }; // In the scene file, for messages.
};

// Reads a scene file: UTF-8 with LF line ends; blank lines and lines starting with "#" are left
// out; every other line is "<picture name>: <element> <element> ...", an element being one
// emoji optionally followed by "@x,y,s". Raises Exception, naming the file and line, on a line
// that breaks the form: a missing ":" or name, no element, a placement out of range, a name
// given twice, or anything that is not an emoji (letters, digits, symbols that show letters).
std::vector<Scene> ReadSceneFile(const std::string& path);

// The same for text already read; fileName is only for the messages.
std::vector<Scene> ParseScenes(const std::string& text, const std::string& fileName);

// The code points of an emoji for messages, "U+1F9D1 U+200D U+1F373": messages go out in
// Windows-1250, which has no emoji.
std::string CodePointNames(std::string_view utf8);
