#include "engine/Cbasescenario.h"

void CBaseScenario::PropertiesFromForm()
{
}

bool CBaseScenario::LoadResources()
{
    return false;
}

bool CBaseScenario::NextExercise()
{
    return false;
}
