/*
 * Assigns fixed starting values to seven settings; inherited fields are not assigned here.
 */
#include "engine/Cthisproperties.h"

void CThisProperties::setModuleDefaults()
{
    MaterialCw = 0;
    BrakujaceLiteryProcent = 30;
    BrakujaceLit = false;
    Samogloski = false;
    Rozsypanka = false;
    PierwszaLit = false;
    Bezokolicznik = false;
}
