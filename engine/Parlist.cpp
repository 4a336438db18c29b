#include "engine/Parlist.h"

#include <algorithm>

bool ParamLess(const PARAM& a, const PARAM& b)
{
    return a.first < b.first;
}

void LparToText(LPAR& list, AnsiString& text)
{
    // Stable, so a name that occurs twice keeps its values in the order the panel listed them.
    std::stable_sort(list.begin(), list.end(), ParamLess);
    text = AnsiString();
    for (const PARAM& param : list)
        text += param.first + "=" + param.second + "; ";
}
