#pragma once

#include "platform/AnsiString.h"

#include <string>
#include <utility>
#include <vector>

class RgbImage;

// A sheet of all cards at a glance, for a reviewer: each card reduced to a quarter, in a grid
// in the order they are added, with its picture name under it.
class ContactSheet {
public:
    // name in Windows-1250; card kPictureSide x kPictureSide.
    void Add(const AnsiString& name, const RgbImage& card);
    // Writes the sheet as a PNG file (a native path). Raises Exception when it cannot.
    void Write(const std::string& path) const;

private:
    std::vector<std::pair<AnsiString, std::string>> m_thumbs; // Names and reduced cards as BMP.
};
