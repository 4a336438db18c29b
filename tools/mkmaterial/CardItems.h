#pragma once

#include "platform/AnsiString.h"

#include <set>
#include <string>
#include <vector>

// The picture names of the three exercise texts, in Windows-1250 with blanks already turned
// into "_": those that need a card, each once in the order of the texts, and those that name a
// colour, which the picture box fills in itself.
struct PictureNames {
    std::vector<AnsiString> Cards;
    std::set<AnsiString> Colours;
};

// Loads the texts from "tyv_Mirvel.dat" in dataFolder (a native path) with the module's own
// loader, as the module will. "not_found" is left out. Raises Exception when a text does not
// load; the loader's log goes to "Log" inside dataFolder.
PictureNames LoadPictureNames(const std::string& dataFolder);
