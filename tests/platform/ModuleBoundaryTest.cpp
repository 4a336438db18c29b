#include "platform/Exceptions.h"
#include "platform/HeadlessBackend.h"
#include "platform/TApplication.h"
#include "platform/TForm.h"
#include "platform/TPanel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <string>

namespace {

// Loads the stand-in module from the build's output folder, as a host loads the module.
class ModuleBoundaryTest : public ::testing::Test {
protected:
    ModuleBoundaryTest()
    {
        // Beside the test program unless the test runner names the output folder.
        const char* bin = std::getenv("MIRVEL_BIN_DIR");
        const std::string dir
            = bin ? bin : std::filesystem::canonical("/proc/self/exe").parent_path().string();
        const std::string path = dir + "/libplatform_boundary_module.so";
        handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    ~ModuleBoundaryTest() override
    {
        if (handle)
            dlclose(handle);
    }
    template <class F> F* Symbol(const char* name)
    {
        return reinterpret_cast<F*>(dlsym(handle, name));
    }

    HeadlessBackend backend;
    void* handle { nullptr };
};

TEST_F(ModuleBoundaryTest, TheModuleCreatesAFormThroughTheHostsApplication)
{
    ASSERT_NE(handle, nullptr) << dlerror();
    auto* create = Symbol<TForm*(TApplication*)>("BoundaryCreateForm");
    ASSERT_NE(create, nullptr);
    TApplication host(nullptr);

    TForm* form = create(&host);

    ASSERT_EQ(host.ComponentCount(), 1);
    EXPECT_EQ(host.Components(0), form);
    EXPECT_EQ(form->Caption(), AnsiString("Moduł"));
    ASSERT_EQ(form->ControlCount(), 1);
    // The module's own class is known here as a panel, with its own name.
    auto* panel = dynamic_cast<TPanel*>(form->Controls(0));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->ClassName(), AnsiString("ModulePanel"));
    delete form; // Its class lives in the module: gone before the module is unloaded.
    EXPECT_EQ(host.ComponentCount(), 0);
}

TEST_F(ModuleBoundaryTest, APlatformExceptionOfTheModuleIsCaughtByType)
{
    ASSERT_NE(handle, nullptr) << dlerror();
    auto* raise = Symbol<void(const char*)>("BoundaryRaise");
    ASSERT_NE(raise, nullptr);

    try {
        raise("To nie liczba");
        FAIL() << "nothing was thrown";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), AnsiString("To nie liczba"));
    }
}

TEST_F(ModuleBoundaryTest, TheModuleUnloadsCleanly)
{
    ASSERT_NE(handle, nullptr) << dlerror();

    const int closed = dlclose(handle);
    handle = nullptr;

    EXPECT_EQ(closed, 0);
}

} // namespace
