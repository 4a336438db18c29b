#pragma once

#include "tools/mkmaterial/RgbImage.h"

#include <string>
#include <utility>
#include <vector>

// A sheet of all cards at a glance, for a reviewer: each card reduced to a quarter, in a grid
// in the order they are added, with its picture name under it.
class ContactSheet {
public:
    // name in UTF-8; card 512 x 512.
    void Add(const std::string& name, const RgbImage& card);
    // Writes the sheet as a PNG file (a native path). Raises Exception when it cannot.
    void Write(const std::string& path) const;

private:
    std::vector<std::pair<std::string, RgbImage>> m_thumbs;
};
