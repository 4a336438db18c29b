// A module library that exports only the first of the eight functions: the host must refuse it.
#include "api/MirvelApi.h"

int InitializeScriptForms(TApplication*, TScreen*) noexcept
{
    return 0;
}
