// The exercise text loader of all three groups: the input is the text of each group's entry
// in one data file.
#include "engine/Cthisscenario.h"
#include "engine/ResdatWriter.h"
#include "platform/FileUtils.h"
#include "platform/TDateTime.h"
#include "tests/support/TestFolder.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace {

const char* const kEntry[3] = {
    "tyv_MirvelWyrazenia.txt",
    "tyv_MirvelCzasownikWZdaniu.txt",
    "tyv_MirvelGrupyZdan.txt",
};

// The host program's folder, with the clock fixed so that the log is one known file.
const TestFolder& Host()
{
    static const TestFolder folder;
    static const bool ready = [] {
        SetExeName(folder.Path("host"));
        PlatformClock::Current().UseVirtual(static_cast<double>(EncodeDate(2024, 5, 17))
            + static_cast<double>(EncodeTime(9, 5, 7, 0)));
        return true;
    }();
    (void)ready;
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TestFolder& host = Host();
    const std::string text(reinterpret_cast<const char*>(data), size);
    host.Write("tyv_Mirvel.dat",
        BuildResdat({ { kEntry[0], text }, { kEntry[1], text }, { kEntry[2], text } }));

    {
        CThisScenario scenario;
        // The loading stops at the first text that fails: the later groups are tried alone.
        if (!scenario.LoadResources()) {
            for (int group = 1; group < 3; ++group)
                scenario.loadResourceFile(kEntry[group], group);
        }
        scenario.reportMissingPictures();
    }
    // Each run logs a few lines; the log would grow without end.
    std::error_code ignored;
    std::filesystem::remove(host.Native("Log/tyv_Mirvel/2024-05-17.log"), ignored);
    return 0;
}
