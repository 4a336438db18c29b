#pragma once

#include "platform/AnsiString.h"

#include <string>
#include <vector>

// A picture the material needs: the name the task looks it up by ("v:\" + Picture + ".jpg") and
// the infinitives its card shows.
struct CardItem {
    AnsiString Picture; // Windows-1250, blanks already turned into "_".
    AnsiString Infinitives;
};

// Loads the three exercise texts from "tyv_Mirvel.dat" in dataFolder (a native path) with the
// module's own loader, as the module will, and lists each picture name once, in the order of
// the texts. Colour names, "not_found" and the names in skipped are left out. Raises Exception
// when a text does not load; the loader's log goes to "Log" inside dataFolder.
std::vector<CardItem> LoadCardItems(
    const std::string& dataFolder, const std::vector<AnsiString>& skipped);

// The names of a list file (UTF-8, one a line; blank lines and lines starting with "#" left out),
// in Windows-1250. Raises Exception when the file cannot be read.
std::vector<AnsiString> ReadNameList(const std::string& path);
