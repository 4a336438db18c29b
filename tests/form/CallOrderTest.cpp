// A host that calls the module's functions in another order than the usual one: each order runs
// in a child process, as a host program would, loading the module, and ending with the unload and
// the host's own objects freed in either order, or with the exit alone. The child's exit status
// says which check failed; a crash (or, under the sanitizers, a bad access or a leak) ends it by a
// signal or a failing status.
#include "api/MirvelApi.h"
#include "form/MainForm.h"
#include "platform/FileUtils.h"
#include "platform/HeadlessBackend.h"
#include "platform/TApplication.h"
#include "platform/TCheckBox.h"
#include "platform/TScreen.h"
#include "tests/form/FormFixture.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The module's functions, as the child's host found them.
struct Module {
    void* handle { nullptr };
    InitializeScriptFormsFunc Initialize {};
    ShowExerFormFunc Show {};
    GetExerFormAddressFunc ExerForm {};
    GetPropFormAddressFunc PropForm {};
    FinalizeScriptFormsFunc Finalize {};
    SetCallbackFunctionFunc SetCallback {};
};

Module* g_module = nullptr;
int g_callbacks = 0;

// A check of the child: a failed one ends it with its own status.
void Check(bool condition, int status)
{
    if (!condition)
        std::_Exit(status);
}

void FinalizeFromTheCallback(TRN_RESULTS&)
{
    ++g_callbacks;
    g_module->Finalize();
    // The record handed over is still whole while the callback runs.
    Check(g_module->ExerForm() != nullptr, 20);
}

// How the child's host ends once the calls are made.
enum class Ending {
    UnloadFirst, // The module is unloaded, then the host frees its own objects.
    FreeHostFirst, // The host frees its own objects, then unloads the module.
    FreeHostThenExit, // The host frees its own objects and exits with the module still loaded.
    ExitOnly, // The host exits as it stands, with the module loaded and its own objects alive.
};

struct Order {
    const char* name;
    // Runs between the load and the ending; backend is the host's screen, with its application.
    std::function<void(Module&, HeadlessBackend&)> calls;
    Ending ending;
};

// One training: the intro, then the form is closed by the user; during runs in between.
int Train(Module& module, HeadlessBackend& backend, const std::function<void()>& during)
{
    TMirvelMainForm* form = module.ExerForm();
    backend.Steps.push_back([&backend] { backend.AdvanceMs(6000); });
    backend.Steps.push_back([during, form] {
        during();
        form->Close();
    });
    return module.Show(1, 0);
}

const Order kOrders[] = {
    { "initialise twice",
        [](Module& m, HeadlessBackend&) {
            Check(m.Initialize(Application, Screen) == 0, 10);
            TMirvelMainForm* form = m.ExerForm();
            TMirvelPanelForm* panelForm = m.PropForm();
            Check(m.Initialize(Application, Screen) == -1, 11);
            Check(m.ExerForm() == form && m.PropForm() == panelForm, 12);
            m.Finalize();
        },
        Ending::UnloadFirst },
    { "initialise during a training",
        [](Module& m, HeadlessBackend& backend) {
            Check(m.Initialize(Application, Screen) == 0, 10);
            Check(Train(m, backend, [&m] { Check(m.Initialize(Application, Screen) == -1, 13); })
                    == 0,
                14);
            m.Finalize();
        },
        Ending::UnloadFirst },
    { "finalise from the results callback",
        [](Module& m, HeadlessBackend& backend) {
            Check(m.Initialize(Application, Screen) == 0, 10);
            m.SetCallback(&FinalizeFromTheCallback);
            Check(Train(m, backend, [] {}) == 0, 14);
            Check(g_callbacks == 1, 15);
            Check(m.ExerForm() == nullptr && m.PropForm() == nullptr, 16);
            Check(m.Show(2, 0) == -1, 17);
        },
        Ending::UnloadFirst },
    { "finalise during a training",
        [](Module& m, HeadlessBackend& backend) {
            Check(m.Initialize(Application, Screen) == 0, 10);
            Check(Train(m, backend,
                      [&m] {
                          m.Finalize();
                          Check(m.ExerForm() != nullptr, 18);
                          Check(m.Show(2, 0) == -1, 19);
                      })
                    == 0,
                14);
            Check(m.ExerForm() == nullptr && m.PropForm() == nullptr, 16);
        },
        Ending::UnloadFirst },
    { "initialise without a screen object, then train",
        [](Module& m, HeadlessBackend& backend) {
            Check(m.Initialize(Application, nullptr) == 0, 10);
            m.PropForm()->CkEkran->SetChecked(true); // A touch screen hides the cursor.
            Check(Train(m, backend, [] {}) == 0, 14);
            m.Finalize();
        },
        Ending::UnloadFirst },
    { "unload without finalising",
        [](Module& m, HeadlessBackend&) { Check(m.Initialize(Application, Screen) == 0, 10); },
        Ending::UnloadFirst },
    { "free the application, then unload without finalising",
        [](Module& m, HeadlessBackend&) { Check(m.Initialize(Application, Screen) == 0, 10); },
        Ending::FreeHostFirst },
    { "initialise, then exit without finalising or unloading",
        [](Module& m, HeadlessBackend&) { Check(m.Initialize(Application, Screen) == 0, 10); },
        Ending::ExitOnly },
    { "initialise and train with sound, then exit without finalising or unloading",
        [](Module& m, HeadlessBackend& backend) {
            Check(m.Initialize(Application, Screen) == 0, 10);
            // The reader that played the intro stops its sound when it goes.
            m.PropForm()->CkInformacjaSluchowa->SetChecked(true);
            Check(Train(m, backend, [] {}) == 0, 14);
        },
        Ending::ExitOnly },
    { "initialise and train, free the application, then exit without unloading",
        [](Module& m, HeadlessBackend& backend) {
            Check(m.Initialize(Application, Screen) == 0, 10);
            Check(Train(m, backend, [] {}) == 0, 14);
        },
        Ending::FreeHostThenExit },
};

template <class T> T Find(void* handle, const char* name)
{
    void* symbol = dlsym(handle, name);
    Check(symbol != nullptr, 3);
    return reinterpret_cast<T>(symbol);
}

[[noreturn]] void RunChild(const Order& order, const TestFolder& folder, const std::string& path)
{
    SetExeName(folder.Path("host"));
    auto backend = std::make_unique<HeadlessBackend>();
    Module module;
    module.handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    Check(module.handle != nullptr, 2);
    module.Initialize = Find<InitializeScriptFormsFunc>(module.handle, kInitializeScriptFormsName);
    module.Show = Find<ShowExerFormFunc>(module.handle, kShowExerFormName);
    module.ExerForm = Find<GetExerFormAddressFunc>(module.handle, kGetExerFormAddressName);
    module.PropForm = Find<GetPropFormAddressFunc>(module.handle, kGetPropFormAddressName);
    module.Finalize = Find<FinalizeScriptFormsFunc>(module.handle, kFinalizeScriptFormsName);
    module.SetCallback = Find<SetCallbackFunctionFunc>(module.handle, kSetCallbackFunctionName);
    g_module = &module;

    order.calls(module, *backend);

    switch (order.ending) {
    case Ending::UnloadFirst:
        dlclose(module.handle);
        backend.reset(); // The host's application and screen go with it.
        break;
    case Ending::FreeHostFirst:
        backend.reset();
        dlclose(module.handle);
        break;
    case Ending::FreeHostThenExit:
        backend.reset();
        break;
    case Ending::ExitOnly:
        break;
    }
    std::exit(0);
}

} // namespace

TEST(CallOrderTest, EveryOrderOfCallsEndsCleanly)
{
    const char* bin = std::getenv("MIRVEL_BIN_DIR");
    const std::filesystem::path folder = bin
        ? std::filesystem::path(bin)
        : std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::string path = (folder / "libtyv_Mirvel.so").string();
    for (const Order& order : kOrders) {
        SCOPED_TRACE(order.name);
        TestFolder host;
        host.Write("tyv_Mirvel.dat", FixtureDataFile());

        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            RunChild(order, host, path);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
    }
}
