// The demonstration on a fuzzed exercise text: the input's first two bytes choose the material
// and the level, the rest is the text of all three groups. With every aid on, the form shows the
// first task on the headless screen and the demonstration solves tasks for a few hundred ticks:
// the task's drawing, its cells and aids, the keyboard and the line breaks all meet the text.
#include "engine/ResdatWriter.h"
#include "form/MainForm.h"
#include "platform/FileUtils.h"
#include "platform/HeadlessBackend.h"
#include "platform/Keys.h"
#include "platform/TTimer.h"
#include "tests/support/TestFolder.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int kTicks = 300;
constexpr long long kTickMs = 100;
constexpr long long kIntroMs = 6000;

struct Host {
    TestFolder folder;
    HeadlessBackend backend { { 1024, 768 },
        static_cast<double>(EncodeDate(2024, 5, 17))
            + static_cast<double>(EncodeTime(9, 5, 7, 0)) };
};

Host& TheHost()
{
    static Host* host = [] {
        auto* made = new Host;
        SetExeName(made->folder.Path("host"));
        return made;
    }();
    return *host;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    Host& host = TheHost();
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    host.folder.Write("tyv_Mirvel.dat",
        BuildResdat({ { "tyv_MirvelWyrazenia.txt", text },
            { "tyv_MirvelCzasownikWZdaniu.txt", text }, { "tyv_MirvelGrupyZdan.txt", text } }));

    {
        auto form = std::make_unique<TMirvelMainForm>(nullptr);
        if (!form->LoadFailed) {
            CThisProperties& p = form->Scenario.Properties;
            p.MaterialCw = data[0] % 3;
            p.Poziom = data[1] % 8;
            p.Poziomy = false;
            p.PierwszaLit = true;
            p.Samogloski = true;
            p.BrakujaceLit = true;
            p.Rozsypanka = true;
            p.Litery = true;
            p.Bezokolicznik = true;
            p.Mysz = 1;
            p.Ekran = 1;
            p.InformacjaSluchowa = true;
            form->Show();
            host.backend.AdvanceMs(kIntroMs);
            host.backend.PressKey(VK_F11, TShiftState { ssCtrl });
            for (int tick = 0; tick < kTicks && form->Visible(); ++tick)
                host.backend.AdvanceMs(kTickMs);
            form->Close();
        }
    }
    // Each run logs a few lines; the log would grow without end.
    std::error_code ignored;
    std::filesystem::remove_all(host.folder.Native("Log"), ignored);
    return 0;
}
