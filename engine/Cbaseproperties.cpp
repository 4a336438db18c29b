#include "engine/Cbaseproperties.h"

#include "platform/SysUtils.h"

bool CBaseProperties::levelUp(int levelCount)
{
    if (Poziom >= levelCount - 1)
        return false;
    ++Poziom;
    return true;
}

bool CBaseProperties::levelDown()
{
    if (Poziom <= 0)
        return false;
    --Poziom;
    return true;
}

AnsiString FlagToStr(uint8_t flag)
{
    return IntToStr(flag);
}
