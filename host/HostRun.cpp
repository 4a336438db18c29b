#include "host/HostRun.h"

#include "host/DemoDriver.h"
#include "host/HostForm.h"
#include "host/ModuleLibrary.h"
#include "host/ResultsCsv.h"
#include "host/ResultsRecord.h"
#include "host/ResultsReport.h"
#include "host/ScriptDriver.h"
#include "platform/Exceptions.h"
#include "platform/FileUtils.h"
#include "platform/HeadlessBackend.h"
#include "platform/SdlBackend.h"
#include "platform/SysUtils.h"
#include "platform/TApplication.h"
#include "platform/TButton.h"
#include "platform/TDateTime.h"
#include "platform/TPanel.h"
#include "platform/TScreen.h"
#include "platform/TTimer.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double kSecondsPerDay = 86400.0;
constexpr const char* kDataFileName = "tyv_Mirvel.dat";
constexpr const char* kLogFolderName = "Log/tyv_Mirvel";

// The callback has no context argument, so the records it receives go to the one session's
// list through this pointer; null outside a session.
std::vector<HostResults>* g_inbox = nullptr;

// Only queues the record: printing and writing wait for TakeResults, which runs after ShowExerForm
// has returned.
void ReceiveResults(TRN_RESULTS& results)
{
    // The record is the module's and lives only during this call: copy it whole.
    if (g_inbox)
        g_inbox->push_back(CopyResults(results));
}

// The link leads to the running binary, so the folder does not depend on where the program was
// started from. The current folder stands in only when the link cannot be read.
fs::path ProgramFolder()
{
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path() : exe.parent_path();
}

// A NUL-padded text field of the module description, which may lack its NUL.
template <std::size_t size> AnsiString FieldText(const char (&field)[size])
{
    // strnlen stops at the field's size, so a field filled to its last character is taken whole
    // and nothing past it is read.
    return AnsiString(field, static_cast<int>(strnlen(field, size)));
}

// Why no display answered, for the user.
std::string DisplayProblem()
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland))
        return "DISPLAY is not set";
    return std::string("no server answers at ") + (x11 && *x11 ? x11 : wayland);
}

AnsiString PathText(const fs::path& path)
{
    return AnsiString::FromUtf8(path.string());
}

// The user's rights let this program write the file at path, or make it when it is missing.
bool MayWrite(const fs::path& path)
{
    if (::faccessat(AT_FDCWD, path.c_str(), F_OK, AT_EACCESS) == 0)
        return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0;
}

// The host's folder among the user's data, made (for this user alone) when missing:
// $XDG_DATA_HOME/mirvel, or ~/.local/share/mirvel when that is not set. Nothing when the user
// has no such place or it cannot be made.
std::optional<fs::path> TryUserDataFolder()
{
    fs::path base;
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A relative path in the variable is no place: it would follow the working folder.
    if (data && fs::path(data).is_absolute())
        base = data;
    else if (home && fs::path(home).is_absolute())
        base = fs::path(home) / ".local" / "share";
    else
        return std::nullopt;
    const fs::path folder = base / "mirvel";
    fs::path made;
    for (const fs::path& part : folder) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST)
            return std::nullopt;
    }
    std::error_code error;
    return fs::is_directory(folder, error) ? std::optional<fs::path>(folder) : std::nullopt;
}

// Why the module could not start, told from its data file in the program's folder: missing, or
// there and so unreadable or damaged, which the module's log of today tells more about.
AnsiString DataFileProblem(const fs::path& folder)
{
    const fs::path dataFile = folder / kDataFileName;
    std::error_code error;
    if (!fs::exists(dataFile, error))
        return "Brak pliku danych: " + PathText(dataFile);
    const fs::path log = folder / kLogFolderName / (DateToStr(Date()).ToStdString() + ".log");
    return "Plik danych " + PathText(dataFile)
        + " jest uszkodzony lub nieczytelny (szczegóły w dzienniku: " + PathText(log) + ")";
}

AnsiString DialogTypeName(TMsgDlgType type)
{
    switch (type) {
    case mtWarning:
        return "ostrzeżenie";
    case mtError:
        return "błąd";
    case mtInformation:
        return "informacja";
    case mtConfirmation:
        return "pytanie";
    default:
        return "komunikat";
    }
}

class HostSession {
public:
    HostSession(const HostOptions& options, std::ostream& out, std::ostream& err)
        : m_options(options)
        , m_out(out)
        , m_err(err)
    {
    }
    // Needed when an exception leaves Run before Finish: g_inbox would otherwise point into a dead
    // session. This body runs before the members go, so a callback made while the module unloads
    // already finds null.
    ~HostSession() { g_inbox = nullptr; }
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    int Run();

private:
    bool ReadScript();
    bool MakeBackend();
    bool LoadModule();
    void InitializeModule();
    void MakeWindow();
    void RunWindow();
    // The demonstration's or the script's run: driven by turn on every turn of a modal loop.
    void RunDriven(const std::function<void()>& turn);
    void Finish();
    // The start button: one training, then its results.
    void RunTraining();
    void TakeResults(int showResult);
    // A results file, and whether it is the default one beside the program: that one moves to
    // the user's data folder when the program's folder does not let the user write it.
    struct ResultsFile {
        fs::path path;
        bool movable { false };
    };
    // Appends a training's record to a results file by append (which takes the native path) and
    // says where; a file that moves is written in its new place from then on, and the move is
    // said once. A failure goes to Failure().
    void AppendResults(ResultsFile& file, const std::function<bool(const std::string&)>& append);
    // Prints the dialogs the headless screen answered since the last call: the module's own
    // reports of what went wrong.
    void ReportDialogs();
    // What failed, to the user: on err, and in the window's status line.
    void Failure(const AnsiString& text);
    // Where the results went instead, to the user: on err, and in the window's results list.
    void ResultsNote(const AnsiString& text);

    const HostOptions& m_options;
    std::ostream& m_out;
    std::ostream& m_err;
    ResultsFile m_results;
    ResultsFile m_csv;
    // Unloaded last: objects made by the module's code may live until the backend goes.
    std::unique_ptr<ModuleLibrary> m_module;
    std::unique_ptr<Backend> m_backend;
    HeadlessBackend* m_headless { nullptr };
    SdlBackend* m_sdl { nullptr };
    std::unique_ptr<HostForm> m_form;
    std::unique_ptr<DemoDriver> m_driver;
    std::optional<std::vector<ScriptCommand>> m_script; // Read before the window opens.
    std::unique_ptr<ScriptDriver> m_scriptDriver;
    std::vector<HostResults> m_inbox;
    std::vector<AnsiString> m_pendingStatus; // Failures before the window exists.
    std::size_t m_dialogsReported { 0 };
    int m_trainings { 0 };
    bool m_failed { false };
    bool m_startDisabled { false }; // The module could not start: no training until a restart.
};

int HostSession::Run()
{
    const bool defaultResults = m_options.resultsPath.empty();
    m_results
        = { defaultResults ? ProgramFolder() / "results.jsonl" : fs::path(m_options.resultsPath),
              defaultResults };
    // The spreadsheet file beside a results file of the user's choice stays there, as that one.
    m_csv = m_options.csvPath.empty()
        ? ResultsFile { fs::path(m_results.path).replace_extension(".csv"), defaultResults }
        : ResultsFile { fs::path(m_options.csvPath), false };
    std::error_code sameError;
    if (m_csv.path == m_results.path || fs::equivalent(m_csv.path, m_results.path, sameError)) {
        m_err << "mirvel-host: the results and the spreadsheet results need two files, not "
              << m_csv.path.string() << " for both (--results-csv PATH)\n";
        return kExitUsage;
    }
    if (!m_options.screenshotsDir.empty()) {
        std::error_code error;
        fs::create_directories(m_options.screenshotsDir, error);
        if (error) {
            m_err << "mirvel-host: " << m_options.screenshotsDir << ": " << error.message() << "\n";
            return kExitFailed;
        }
    }
    if (!ReadScript())
        return kExitUsage;
    if (!MakeBackend() || !LoadModule())
        return kExitFailed;
    InitializeModule();
    MakeWindow();
    RunWindow();
    Finish();
    if (m_failed || (m_scriptDriver && m_scriptDriver->Failed()))
        return kExitFailed;
    return m_driver && m_driver->Failed() ? kExitDemoFailed : kExitOk;
}

// True without a script as well; m_script then stays empty and RunWindow passes over it.
bool HostSession::ReadScript()
{
    if (m_options.scriptPath.empty())
        return true;
    std::string error;
    m_script = TryReadHostScript(m_options.scriptPath, error);
    if (!m_script)
        m_err << "mirvel-host: " << error << "\n";
    return m_script.has_value();
}

bool HostSession::MakeBackend()
{
    // A virtual clock starts at the real time of day, in whole seconds, so that the records of a
    // scripted or headless run carry today's date.
    const TDateTime startedAt
        = std::floor(static_cast<double>(Now()) * kSecondsPerDay) / kSecondsPerDay;
    if (m_options.headless) {
        auto headless = std::make_unique<HeadlessBackend>(m_options.screen, startedAt);
        m_headless = headless.get();
        m_backend = std::move(headless);
    } else {
        try {
            const TSize screen = m_options.fullScreen ? TSize {} : m_options.screen;
            auto sdl = std::make_unique<SdlBackend>(screen,
                m_options.virtualClock ? SdlBackend::Clock::Virtual : SdlBackend::Clock::Real,
                m_options.fullScreen ? SdlBackend::Window::FullScreen : SdlBackend::Window::Normal);
            m_sdl = sdl.get();
            m_backend = std::move(sdl);
            if (m_options.virtualClock)
                PlatformClock::Current().UseVirtual(startedAt);
            m_sdl->SetMinimumSize(kMinScreen);
            if (!m_sdl->SoundError().IsEmpty())
                m_err << "mirvel-host: sounds are off (" << m_sdl->SoundError().ToUtf8() << ")\n";
        } catch (const ENoDisplay&) {
            m_err << "mirvel-host: no display (" << DisplayProblem()
                  << "); use --headless for the demonstration without a window\n";
            return false;
        } catch (const Exception& e) {
            m_err << "mirvel-host: " << e.Message().ToUtf8()
                  << "; use --headless for the demonstration without a window\n";
            return false;
        }
    }
    Application->SetTitle("Mirvel");
    return true;
}

bool HostSession::LoadModule()
{
    // The path holds a folder, so dlopen opens this very file and does not look through the
    // system's library folders.
    const fs::path path = ProgramFolder() / kModuleFileName;
    std::string error;
    m_module = ModuleLibrary::TryLoad(path.string(), error);
    if (!m_module) {
        m_err << "mirvel-host: " << error << "\n";
        return false;
    }
    return true;
}

void HostSession::InitializeModule()
{
    const int result = m_module->InitializeScriptForms(Application, Screen);
    ReportDialogs();
    if (result != 0) {
        Failure(DataFileProblem(ProgramFolder()));
        Failure("Trening można rozpocząć dopiero po ponownym uruchomieniu programu.");
        m_startDisabled = true;
    }
    if (!m_module->GetExerFormAddress()) {
        Failure("Moduł nie ma formy ćwiczenia.");
        return;
    }
    g_inbox = &m_inbox;
    if (m_module->SetCallbackFunction(&ReceiveResults) != 0)
        Failure("Moduł nie przyjął funkcji wyników (SetCallbackFunction).");
}

void HostSession::MakeWindow()
{
    SCRIPT_INIT info {};
    m_module->GetScriptInfo(&info);
    const AnsiString title = FieldText(info.Title);
    const AnsiString typeName = FieldText(info.TypeName);
    m_out << AnsiString(
        "Moduł: " + title + " (" + typeName + ", " + FieldText(info.ModuleName) + ")")
                 .ToUtf8()
          << "\n";

    m_form = std::make_unique<HostForm>(nullptr);
    m_form->SetModuleTitle(title, typeName);
    TPanel* panel = m_module->GetPanelAddress();
    m_form->EmbedPanel(panel);
    if (!panel)
        Failure("Moduł nie dał panelu ustawień.");
    for (const AnsiString& text : m_pendingStatus)
        m_form->ShowStatus(text);
    m_pendingStatus.clear();
    m_form->OnStart = [this] { RunTraining(); };
    if (m_startDisabled)
        m_form->StartButton()->SetEnabled(false);
}

// Picks one of four runs: the demonstration, the script, the headless picture of the settings, or
// the user's own. The first that applies returns, so the user's modal loop is reached only when no
// other does.
void HostSession::RunWindow()
{
    // Stays empty when the window runs on the real clock. A headless run moves time through its
    // backend, a window with a virtual clock through the timer service.
    std::function<void(long long)> advance;
    if (m_headless)
        advance = [backend = m_headless](long long ms) { backend->AdvanceMs(ms); };
    else if (m_options.virtualClock)
        advance = [](long long ms) { TimerService::Current().AdvanceMs(ms); };
    if (m_options.demoTasks > 0) {
        m_driver = std::make_unique<DemoDriver>(
            *m_backend, *m_form, m_options.demoTasks, m_options.screenshotsDir, advance, m_out);
        RunDriven([driver = m_driver.get()] { driver->Turn(); });
        return;
    }
    if (m_script) {
        // m_sdl is set here because the options refuse a script in a headless run. The commands
        // are moved out, so m_script must not be read after this.
        m_scriptDriver = std::make_unique<ScriptDriver>(
            *m_sdl, *m_form, std::move(*m_script), advance, m_out, m_err);
        RunDriven([driver = m_scriptDriver.get()] { driver->Turn(); });
        return;
    }
    if (m_headless) {
        // Nothing to drive a training: the window is shown and photographed only.
        m_form->Show();
        const fs::path shot = fs::path(m_options.screenshotsDir) / "settings.png";
        if (!m_options.screenshotsDir.empty() && m_backend->Screenshot(m_form.get(), shot))
            m_out << AnsiString("Panel ustawień: ").ToUtf8() << shot.string() << "\n";
        return;
    }
    m_form->ShowModal();
}

void HostSession::RunDriven(const std::function<void()>& turn)
{
    if (m_headless)
        m_headless->OnIdle = turn;
    else
        m_sdl->OnIdle = turn;
    m_form->ShowModal();
    // Cleared so that no modal loop after this one calls the turn.
    if (m_headless)
        m_headless->OnIdle = nullptr;
    else
        m_sdl->OnIdle = nullptr;
}

void HostSession::Finish()
{
    // The panel goes home before the module frees the form it belongs to.
    m_form->ReturnPanel();
    m_module->FinalizeScriptForms();
    // Finalising may open dialogs too; this is the last chance to print them.
    ReportDialogs();
    g_inbox = nullptr;
    m_form.reset();
}

void HostSession::RunTraining()
{
    ++m_trainings;
    // Records left over from before would be counted as this training's and would hide that it
    // brought none.
    m_inbox.clear();
    if (m_driver)
        m_driver->TrainingStarted();
    // The first value numbers the trainings of this run; the module hands both back.
    const int result = m_module->ShowExerForm(m_trainings, 0);
    if (m_driver)
        m_driver->TrainingEnded(result == 0);
    ReportDialogs();
    TakeResults(result);
    // A request to quit made during the training closes the host's window too, but only after the
    // results are written.
    if (m_sdl && m_sdl->QuitRequested())
        m_form->Close();
}

void HostSession::TakeResults(int showResult)
{
    if (showResult != 0)
        Failure("Trening się nie odbył (ShowExerForm: " + IntToStr(showResult) + ").");
    else if (m_inbox.empty())
        Failure("Moduł nie przekazał wyników treningu.");
    for (const HostResults& results : m_inbox) {
        for (const AnsiString& line :
            DescribeResults(results, m_driver ? RecordOf::Demonstration : RecordOf::Training))
            m_out << line.ToUtf8() << "\n";
        m_form->AddResults(ResultsSummary(results));
        const std::string line = ResultsJsonLine(results) + "\n";
        AppendResults(
            m_results, [&line](const std::string& path) { return TryAppendWhole(path, line); });
        AppendResults(m_csv,
            [&results](const std::string& path) { return TryAppendResultsCsv(path, results); });
    }
    m_out.flush();
    m_inbox.clear();
}

void HostSession::AppendResults(
    ResultsFile& file, const std::function<bool(const std::string&)>& append)
{
    // All or nothing: a record cut short by a full disk would glue onto the next one.
    if (!append(file.path.string())) {
        const AnsiString failed = "Nie można zapisać wyników w " + PathText(file.path);
        // Only a place the user may not write sends the file elsewhere: a full disk or a FIFO
        // in the file's place is a failure wherever the file is.
        if (!file.movable || MayWrite(file.path)) {
            Failure(failed + ".");
            return;
        }
        const std::optional<fs::path> folder = TryUserDataFolder();
        const fs::path moved = folder ? *folder / file.path.filename() : fs::path();
        if (!folder || !append(moved.string())) {
            Failure(failed + (folder ? " ani w " + PathText(moved) : AnsiString()) + ".");
            return;
        }
        ResultsNote(failed + ": zapisano je w " + PathText(moved) + ".");
        file = { moved, false };
    }
    m_out << AnsiString("Zapisano w ").ToUtf8() << file.path.string() << "\n";
}

// Does nothing in a window run, where the dialogs are not recorded by a headless screen.
void HostSession::ReportDialogs()
{
    if (!m_headless)
        return;
    const auto& dialogs = m_headless->Dialogs();
    for (; m_dialogsReported < dialogs.size(); ++m_dialogsReported) {
        const DialogRecord& dialog = dialogs[m_dialogsReported];
        // Later lines of a dialog are indented by four blanks, so "A\nB" reads as one report and
        // not as two.
        m_err << AnsiString("Okno modułu (" + DialogTypeName(dialog.type) + "): ").ToUtf8()
              << StringReplace(dialog.text, "\n", "\n    ", Replace::All, Case::Sensitive).ToUtf8()
              << "\n";
    }
}

void HostSession::ResultsNote(const AnsiString& text)
{
    m_err << "mirvel-host: " << text.ToUtf8() << "\n";
    if (m_form)
        m_form->ShowResultsNote(text);
}

// Notes the failure without stopping anything; the caller decides whether to go on.
void HostSession::Failure(const AnsiString& text)
{
    m_failed = true;
    m_err << "mirvel-host: " << text.ToUtf8() << "\n";
    if (m_form)
        m_form->ShowStatus(text);
    else
        m_pendingStatus.push_back(text);
}

} // namespace

// The session lives inside the try block, so it is already torn down when the handler prints the
// message.
int RunHost(const HostOptions& options, std::ostream& out, std::ostream& err)
{
    try {
        HostSession session(options, out, err);
        return session.Run();
    } catch (const Exception& e) {
        err << "mirvel-host: " << e.Message().ToUtf8() << "\n";
    }
    return kExitFailed;
}
