/*
 * Resets the writing task; as reset is not virtual, a call through the base type leaves KbdMode
 * unchanged.
 */
#include "engine/Cbaseaktualnecwpisanie.h"

void CBaseAktualneCwPisanie::reset()
{
    CBaseAktualneCw::reset();
    KbdMode = false;
}
