// The module's interface to its host: the exported functions, under their C++ names, and the
// unload. Nothing thrown inside gets out of them.
#include "api/MirvelApi.h"
#include "engine/Log.h"
#include "form/MainForm.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Sound.h"
#include "platform/TApplication.h"
#include "platform/TDateTime.h"
#include "platform/TFont.h"
#include "platform/TPanel.h"
#include "platform/TScreen.h"
#include "platform/TTimer.h"
#include "settings/PanelCont.h"

#include <cstdlib>
#include <cstring>

namespace {

// Copies text into a field of size bytes, cut to leave room for its NUL; the rest stays NUL.
template <std::size_t size> constexpr void PutField(char (&field)[size], const char* text)
{
    for (std::size_t i = 0; i + 1 < size && text[i] != '\0'; ++i)
        field[i] = text[i];
}

constexpr SCRIPT_INIT MakeScriptInit()
{
    SCRIPT_INIT info {};
    PutField(info.TypeName, "Pisanie");
    PutField(info.Title, "Mirvel");
    PutField(info.ModuleName, "Mirvel");
    return info;
}

constexpr SCRIPT_INIT kScriptInit = MakeScriptInit();

// The application and screen objects in the globals before InitializeScriptForms: the module's
// own, put back at unload. They are forgotten when they are destroyed meanwhile, so the unload
// never puts a freed object back.
class SavedGlobals final : public TComponent {
public:
    SavedGlobals()
        : TComponent(nullptr)
    {
    }

    void Save(TApplication* application, TScreen* screen)
    {
        Forget();
        m_application = application;
        m_screen = screen;
        for (TComponent* saved :
            { static_cast<TComponent*>(application), static_cast<TComponent*>(screen) }) {
            if (saved)
                FreeNotification(saved);
        }
    }
    TApplication* SavedApplication() const { return m_application; }
    TScreen* SavedScreen() const { return m_screen; }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override
    {
        if (Operation != opRemove)
            return;
        if (AComponent == m_application)
            m_application = nullptr;
        if (AComponent == m_screen)
            m_screen = nullptr;
    }

private:
    void Forget()
    {
        for (TComponent* saved :
            { static_cast<TComponent*>(m_application), static_cast<TComponent*>(m_screen) }) {
            if (saved)
                RemoveFreeNotification(saved);
        }
    }

    TApplication* m_application { nullptr };
    TScreen* m_screen { nullptr };
};

// The two forms the exported pointers hold: forgotten when something else destroys them (the
// host deleting its application, which owns the exercise form), so nothing frees them twice.
class FormWatch final : public TComponent {
public:
    FormWatch()
        : TComponent(nullptr)
    {
    }

    void Watch()
    {
        if (MirvelMainForm)
            FreeNotification(MirvelMainForm);
        if (MirvelPanelForm)
            FreeNotification(MirvelPanelForm);
    }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override
    {
        if (Operation != opRemove)
            return;
        if (AComponent == MirvelMainForm)
            MirvelMainForm = nullptr;
        if (AComponent == MirvelPanelForm)
            MirvelPanelForm = nullptr;
    }
};

// Made by the first InitializeScriptForms, deleted at unload.
SavedGlobals* g_saved = nullptr;
FormWatch* g_formWatch = nullptr;
// The host may call in any order. During a training (inside ShowExerForm, the results callback
// included) the forms must stay: a FinalizeScriptForms then waits until the training is over.
bool g_training = false;
bool g_finalizeWaiting = false;
// When no application object stood in the global, the module makes its own to create the
// exercise form with (and a screen object alongside); FinalizeScriptForms deletes them.
TApplication* g_madeApplication = nullptr;
TScreen* g_madeScreen = nullptr;
// Set once a handler frees the forms at exit; an unload drops that handler with the library.
bool g_exitFreesForms = false;

// The host's application reports an exception it is handed; the log keeps it too.
void ShowThroughHost(TApplication* application, const Exception& e)
{
    WriteLog(kLogTag, "InitializeScriptForms: " + e.Message());
    if (application)
        application->ShowException(&e);
}

// A plain message box reports an exception of a training, and the exercise form closes.
void ReportTrainingError(const Exception& e)
{
    WriteLog(kLogTag, "ShowExerForm: " + e.Message());
    try {
        ShowMessage(e.Message());
        MirvelMainForm->Close();
    } catch (...) {
        WriteLog(kLogTag, "ShowExerForm: the error could not be reported");
    }
}

void FreeForms()
{
    // The settings form goes first: the exercise form's scenario borrows its panel.
    delete MirvelPanelForm;
    MirvelPanelForm = nullptr;
    delete MirvelMainForm;
    MirvelMainForm = nullptr;
    delete g_madeApplication;
    g_madeApplication = nullptr;
    delete g_madeScreen;
    g_madeScreen = nullptr;
}

// What the library's entry routine does on process detach (reason 0): the module's own
// application and screen objects back into the globals.
int DllEntryPoint(void*, unsigned long reason, void*)
{
    constexpr unsigned long kProcessDetach = 0;
    if (reason == kProcessDetach && g_saved) {
        ::Screen = g_saved->SavedScreen();
        ::Application = g_saved->SavedApplication();
        delete g_saved;
        g_saved = nullptr;
    }
    return 1;
}

[[gnu::destructor]] void UnloadModule()
{
    // A host that unloads without finalising would keep forms whose code is gone: freed here.
    // At the exit of the process this runs after the platform's services are destroyed, too late
    // for the forms: FreeFormsAtExit() has freed them by then.
    FreeForms();
    delete g_formWatch;
    g_formWatch = nullptr;
    DllEntryPoint(nullptr, 0, nullptr);
}

// A host that exits without finalising or unloading: the forms go while the platform's services
// that their destructors use still exist.
void FreeFormsAtExit()
{
    FreeForms();
}

void RegisterFreeFormsAtExit()
{
    if (g_exitFreesForms)
        return;
    // The exit destroys the platform's services in the reverse order of their making and runs
    // this handler in that same order: what the forms' destructors use must exist before it is
    // registered. The settings form has made the desktop; the rest is made here.
    PlatformClock::Current();
    TimerService::Current();
    SoundService::Current(); // Otherwise the first sound of a training makes it.
    // Registered with this library (glibc's atexit passes the library's handle): an unload runs
    // the handler then, after UnloadModule(), and leaves none pointing into unmapped code.
    g_exitFreesForms = std::atexit(&FreeFormsAtExit) == 0;
}

} // namespace

int InitializeScriptForms(TApplication* application, TScreen* screen) noexcept
{
    // A second call while the forms exist would leave the first pair behind in the host's
    // application.
    if (MirvelMainForm || MirvelPanelForm)
        return -1;
    try {
        if (!g_saved)
            g_saved = new SavedGlobals();
        if (!g_formWatch)
            g_formWatch = new FormWatch();
        g_saved->Save(::Application, ::Screen);
        TApplication* own = ::Application;
        ::Screen = screen;
        ::Application = application;
        MirvelPanelForm = nullptr;
        MirvelMainForm = nullptr;
        if (!own) {
            g_madeApplication = new TApplication(nullptr);
            if (!g_saved->SavedScreen())
                g_madeScreen = new TScreen(nullptr);
            own = g_madeApplication;
            // Making them must not leave them in the globals, which hold the host's objects.
            ::Screen = screen;
            ::Application = application;
        }
        if (!application)
            return -1;
        application->CreateForm(MirvelPanelForm);
        g_formWatch->Watch();
        RegisterFreeFormsAtExit();
        own->CreateForm(MirvelMainForm);
        g_formWatch->Watch();
        if (const AnsiString notice = TakeFontNotice(); !notice.IsEmpty())
            WriteLog(kLogTag, notice);
        if (MirvelMainForm->Scenario.DataFile.Status != 0)
            return -1;
        return MirvelMainForm->LoadFailed ? -1 : 0;
    } catch (const Exception& e) {
        ShowThroughHost(application, e);
    } catch (...) {
        ShowThroughHost(application, Exception(""));
    }
    return -1;
}

namespace {

// Marks the training in progress; the FinalizeScriptForms that waited runs when it ends.
class TrainingScope {
public:
    TrainingScope() { g_training = true; }
    ~TrainingScope()
    {
        g_training = false;
        if (g_finalizeWaiting) {
            g_finalizeWaiting = false;
            FinalizeScriptForms();
        }
    }
    TrainingScope(const TrainingScope&) = delete;
    TrainingScope& operator=(const TrainingScope&) = delete;
};

} // namespace

int ShowExerForm(long value1, long value2) noexcept
{
    // One training at a time: a finalise asked for during it frees the forms when it ends.
    if (!MirvelMainForm || !MirvelPanelForm || g_training)
        return -1;
    const TrainingScope training;
    try {
        // The host's values are 32 bits wide, as a long is on its platform.
        MirvelMainForm->Scenario.Results.HostValue1 = static_cast<int32_t>(value1);
        MirvelMainForm->Scenario.Results.HostValue2 = static_cast<int32_t>(value2);
        MirvelMainForm->Scenario.SettingsPanel = MirvelPanelForm->Panel_Mirvel;
        if (MirvelMainForm->TextDataError) {
            MessageDlg("Mirvel:\nBłąd ładowania danych tekstowych.", mtError,
                TMsgDlgButtons() << mbCancel, 0);
            return -1;
        }
        MirvelMainForm->ShowModal();
        return 0;
    } catch (const Exception& e) {
        ReportTrainingError(e);
    } catch (...) {
        ReportTrainingError(Exception(""));
    }
    return -1;
}

TMirvelMainForm* GetExerFormAddress() noexcept
{
    return MirvelMainForm;
}

TMirvelPanelForm* GetPropFormAddress() noexcept
{
    return MirvelPanelForm;
}

TPanel* GetPanelAddress() noexcept
{
    return MirvelPanelForm ? MirvelPanelForm->Panel_Mirvel : nullptr;
}

void FinalizeScriptForms() noexcept
{
    if (g_training) {
        g_finalizeWaiting = true; // The forms are in use until ShowExerForm returns.
        return;
    }
    FreeForms(); // Destructors raise nothing.
}

void GetScriptInfo(SCRIPT_INIT* info) noexcept
{
    if (info)
        std::memcpy(info, &kScriptInit, sizeof(SCRIPT_INIT));
}

int SetCallbackFunction(TRN_CALLBACK callback) noexcept
{
    // Without an exercise form there is nowhere to keep the callback.
    if (!MirvelMainForm)
        return -1;
    MirvelMainForm->ResultsCallback = callback;
    return 0;
}
