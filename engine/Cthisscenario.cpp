#include "engine/Cthisscenario.h"

#include "engine/Log.h"
#include "platform/FileUtils.h"
#include "platform/SysUtils.h"

CThisScenario::CThisScenario()
    : DataFile(ExtractFileDir(ParamStr0()) + "\\tyv_Mirvel.dat")
{
    reset();
    MakeLogDir(kLogTag);
    PurgeOldLogs(kLogTag);
}

void CThisScenario::reset()
{
    for (auto& levels : Groups)
        levels.clear();
}
