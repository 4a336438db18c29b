#pragma once

#include "tools/mkmaterial/SceneFile.h"

#include <string>
#include <vector>

// An element of a scene with the place it is drawn at.
struct PlacedElement {
    std::string Emoji;
    Placement Place;
};

// The elements of the scene in the order they are drawn, each at its own placement or, without
// one, at the place the tool gives it: the first element (the one who acts) large at the left,
// or in the middle when it stands alone; the others (what it acts on, where it is) smaller in
// a column at the right. Scenery (water, buildings, trees, mountains, ...) is drawn first,
// large and behind, and then the rest in the order of the line.
std::vector<PlacedElement> LayOutScene(const Scene& scene);
