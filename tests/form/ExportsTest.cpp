// A host of the built module: loads build/bin/libtyv_Mirvel.so with dlopen and reaches it only
// through the names it exports.
#include "api/MirvelApi.h"
#include "engine/ResdatWriter.h"
#include "form/MainForm.h"
#include "platform/FileUtils.h"
#include "platform/HeadlessBackend.h"
#include "platform/TApplication.h"
#include "platform/TPanel.h"
#include "platform/TScreen.h"
#include "tests/form/FormFixture.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <dlfcn.h>
#include <filesystem>
#include <string>

namespace {

void RecordingCallback(TRN_RESULTS&)
{
}

class ModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetExeName(m_folder.Path("host"));
        // CTest names the folder; run by hand, the test lies in it beside the module.
        const char* bin = std::getenv("MIRVEL_BIN_DIR");
        const std::filesystem::path folder = bin
            ? std::filesystem::path(bin)
            : std::filesystem::read_symlink("/proc/self/exe").parent_path();
        Load((folder / "libtyv_Mirvel.so").string());
    }
    void TearDown() override
    {
        Unload();
        SetExeName("");
    }

    void Load(const std::string& path)
    {
        m_module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_module, nullptr) << dlerror();
        Initialize = Find<InitializeScriptFormsFunc>(kInitializeScriptFormsName);
        Show = Find<ShowExerFormFunc>(kShowExerFormName);
        ExerForm = Find<GetExerFormAddressFunc>(kGetExerFormAddressName);
        PropForm = Find<GetPropFormAddressFunc>(kGetPropFormAddressName);
        Panel = Find<GetPanelAddressFunc>(kGetPanelAddressName);
        Finalize = Find<FinalizeScriptFormsFunc>(kFinalizeScriptFormsName);
        Info = Find<GetScriptInfoFunc>(kGetScriptInfoName);
        SetCallback = Find<SetCallbackFunctionFunc>(kSetCallbackFunctionName);
        MainFormSymbol = Find<TMirvelMainForm**>(kMainFormSymbolName);
        PanelFormSymbol = Find<TMirvelPanelForm**>(kPanelFormSymbolName);
    }
    // Unloading the library puts back the application and screen objects it found.
    void Unload()
    {
        if (m_module)
            dlclose(m_module);
        m_module = nullptr;
    }
    template <class T> T Find(const char* name)
    {
        void* symbol = dlsym(m_module, name);
        EXPECT_NE(symbol, nullptr) << name;
        return reinterpret_cast<T>(symbol);
    }
    void WriteDataFile(const std::string& bytes) { m_folder.Write("tyv_Mirvel.dat", bytes); }
    int InitializeWithHostObjects() { return Initialize(&m_hostApplication, &m_hostScreen); }
    // The one dialog since the last clear: the error of texts that did not load; no training.
    void ExpectTextDataMessage() const
    {
        ASSERT_EQ(m_backend.Dialogs().size(), 1u);
        const DialogRecord& dialog = m_backend.Dialogs()[0];
        EXPECT_EQ(dialog.kind, DialogKind::MessageDlg);
        EXPECT_EQ(dialog.type, mtError);
        EXPECT_EQ(dialog.buttons, TMsgDlgButtons() << mbCancel);
        EXPECT_EQ(dialog.text, "Mirvel:\nBłąd ładowania danych tekstowych.");
        EXPECT_FALSE(ExerForm()->Visible());
    }

    HeadlessBackend m_backend;
    TestFolder m_folder;
    TApplication m_hostApplication { nullptr };
    TScreen m_hostScreen { nullptr };
    void* m_module { nullptr };
    InitializeScriptFormsFunc Initialize {};
    ShowExerFormFunc Show {};
    GetExerFormAddressFunc ExerForm {};
    GetPropFormAddressFunc PropForm {};
    GetPanelAddressFunc Panel {};
    FinalizeScriptFormsFunc Finalize {};
    GetScriptInfoFunc Info {};
    SetCallbackFunctionFunc SetCallback {};
    TMirvelMainForm** MainFormSymbol {};
    TMirvelPanelForm** PanelFormSymbol {};
};

} // namespace

// The names a host looks up are the compiler's names of the exported signatures.
TEST(ModuleNamesTest, AreTheNamesOfTheExportedSignatures)
{
    struct Name {
        const char* exported;
        const char* signature;
    };
    const Name names[] = {
        { kInitializeScriptFormsName, "InitializeScriptForms(TApplication*, TScreen*)" },
        { kShowExerFormName, "ShowExerForm(long, long)" },
        { kGetExerFormAddressName, "GetExerFormAddress()" },
        { kGetPropFormAddressName, "GetPropFormAddress()" },
        { kGetPanelAddressName, "GetPanelAddress()" },
        { kFinalizeScriptFormsName, "FinalizeScriptForms()" },
        { kGetScriptInfoName, "GetScriptInfo(SCRIPT_INIT*)" },
        { kSetCallbackFunctionName, "SetCallbackFunction(void (*)(TRN_RESULTS&))" },
    };
    for (const Name& name : names) {
        SCOPED_TRACE(name.signature);
        int status = -1;
        char* readable = abi::__cxa_demangle(name.exported, nullptr, nullptr, &status);

        EXPECT_EQ(status, 0);
        EXPECT_STREQ(readable, name.signature);
        std::free(readable);
    }
}

TEST_F(ModuleTest, ExportsOnlyTheFunctionsAndTheTwoForms)
{
    // A name the module uses inside is not to be found from outside.
    EXPECT_EQ(dlsym(m_module, "_ZN15TMirvelMainForm12showNextTaskEv"), nullptr);
    EXPECT_EQ(dlsym(m_module, "_ZN12ControlPanel11buildLayoutEibbibb"), nullptr);
}

TEST_F(ModuleTest, BeforeInitializeEverythingIsNull)
{
    EXPECT_EQ(ExerForm(), nullptr);
    EXPECT_EQ(PropForm(), nullptr);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(*MainFormSymbol, nullptr);
    EXPECT_EQ(*PanelFormSymbol, nullptr);
    EXPECT_EQ(Show(1, 2), -1);
    EXPECT_EQ(SetCallback(&RecordingCallback), -1); // No form to keep it.
    EXPECT_TRUE(m_backend.Dialogs().empty());
}

TEST_F(ModuleTest, GetScriptInfoFillsExactly160Bytes)
{
    unsigned char buffer[200];
    std::memset(buffer, 0xAA, sizeof buffer);

    Info(nullptr);
    Info(reinterpret_cast<SCRIPT_INIT*>(buffer));

    const std::string expected = std::string("Pisanie") + std::string(43, '\0') + "Mirvel"
        + std::string(74, '\0') + "Mirvel" + std::string(24, '\0');
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 160), expected);
    for (int i = 160; i < 200; ++i)
        EXPECT_EQ(buffer[i], 0xAA) << i;
}

TEST_F(ModuleTest, AMissingDataFileFailsButLeavesTheForms)
{
    const int result = InitializeWithHostObjects();

    EXPECT_EQ(result, -1);
    ASSERT_NE(ExerForm(), nullptr);
    EXPECT_EQ(*MainFormSymbol, ExerForm());
    EXPECT_EQ(*PanelFormSymbol, PropForm());
    EXPECT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel(), Panel());
    EXPECT_EQ(SetCallback(&RecordingCallback), 0);
    EXPECT_EQ(ExerForm()->ResultsCallback, &RecordingCallback);
    Finalize();
}

TEST_F(ModuleTest, WithoutADataFileShowExerFormShowsTheTextDataMessage)
{
    ASSERT_EQ(InitializeWithHostObjects(), -1);
    m_backend.ClearDialogs();

    const int result = Show(1, 2);

    EXPECT_EQ(result, -1);
    ExpectTextDataMessage();
    Finalize();
}

TEST_F(ModuleTest, WithTextsThatFailShowExerFormShowsTheTextDataMessage)
{
    WriteDataFile(BrokenTextsDataFile());
    ASSERT_EQ(InitializeWithHostObjects(), -1);
    ASSERT_NE(ExerForm(), nullptr);
    m_backend.ClearDialogs();

    const int result = Show(1, 2);

    EXPECT_EQ(result, -1);
    ExpectTextDataMessage();
    Finalize();
}

TEST_F(ModuleTest, ATrainingRunsInsideShowExerForm)
{
    WriteDataFile(FixtureDataFile());
    ASSERT_EQ(InitializeWithHostObjects(), 0);
    TMirvelMainForm* form = ExerForm();
    bool taskShown = false;
    m_backend.Steps.push_back([&] { m_backend.AdvanceMs(6000); });
    m_backend.Steps.push_back([&] {
        taskShown = form->PCenter->Visible() && form->Scenario.Task.State == 0;
        form->Close();
    });

    const int result = Show(0x100000007L, -1L);

    EXPECT_EQ(result, 0);
    EXPECT_TRUE(taskShown);
    EXPECT_FALSE(form->Visible());
    // The host's long values are taken as 32 bits.
    EXPECT_EQ(form->Scenario.Results.HostValue1, 7);
    EXPECT_EQ(form->Scenario.Results.HostValue2, -1);
    Finalize();
}

TEST_F(ModuleTest, ASecondFinalizeDoesNothing)
{
    InitializeWithHostObjects();

    Finalize();
    Finalize();

    EXPECT_EQ(ExerForm(), nullptr);
    EXPECT_EQ(PropForm(), nullptr);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(*MainFormSymbol, nullptr);
}

TEST_F(ModuleTest, TheHostsObjectsStayUntilTheUnloadPutsTheOwnOnesBack)
{
    TApplication* own = Application;
    TScreen* ownScreen = Screen;
    ASSERT_NE(own, nullptr);

    InitializeWithHostObjects();
    EXPECT_EQ(Application, &m_hostApplication);
    EXPECT_EQ(Screen, &m_hostScreen);
    EXPECT_EQ(ExerForm()->Owner(), own); // Made with the module's own application object.
    Finalize();
    EXPECT_EQ(Application, &m_hostApplication);
    Unload();

    EXPECT_EQ(Application, own);
    EXPECT_EQ(Screen, ownScreen);
}

TEST_F(ModuleTest, WithoutAnApplicationObjectTheModuleMakesItsOwn)
{
    TApplication* backendApplication = Application;
    Application = nullptr;

    InitializeWithHostObjects();
    TComponent* owner = ExerForm()->Owner();
    EXPECT_NE(owner, nullptr);
    EXPECT_NE(owner, &m_hostApplication);
    EXPECT_EQ(Application, &m_hostApplication);
    Finalize();
    Unload();

    EXPECT_EQ(Application, nullptr); // What stood there before: nothing the module made.
    Application = backendApplication;
}

TEST_F(ModuleTest, TheUnloadNeverPutsBackAnObjectThatWasFreed)
{
    TApplication* backendApplication = Application;
    auto* earlier = new TApplication(nullptr);
    Application = earlier;
    InitializeWithHostObjects();
    Finalize();

    delete earlier;
    Unload();

    EXPECT_EQ(Application, nullptr);
    Application = backendApplication;
}
