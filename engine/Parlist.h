#pragma once

#include "platform/AnsiString.h"

#include <utility>
#include <vector>

// The settings snapshot: (control name, value) pairs, written out as one sorted text.

using PARAM = std::pair<AnsiString, AnsiString>; // first: the control name, second: its value.
using LPAR = std::vector<PARAM>; // In insertion order until sorted; names may repeat.

// The snapshot's order: names byte by byte as unsigned codes, a prefix first.
bool ParamLess(const PARAM& a, const PARAM& b);

// Sorts list in place by name and sets text to "name=value; " for each pair in that order (the
// last one too); an empty list gives an empty text.
void LparToText(LPAR& list, AnsiString& text);
