// A stand-in for the module library, for the host's tests: the eight functions under the same
// exported names, a settings form with a panel, and an exercise form whose tasks are plain
// coloured screens. MIRVEL_FAKE_MODULE chooses its behaviour:
//   (unset) intro, then a task; Ctrl+F11 starts a demonstration that shows the next task at
//           once and then every 4 s; Esc closes the form, which hands over a fixed record;
//   no-texts  InitializeScriptForms returns -1 and ShowExerForm reports the text-data error;
//   init-error  InitializeScriptForms reports an error in a dialog and returns -1;
//   no-esc    as the first, but Esc does nothing;
//   runs-out  as the first, but the demonstration ends the training after its second task.
#include "api/MirvelApi.h"
#include "platform/Dialogs.h"
#include "platform/TApplication.h"
#include "platform/TCheckBox.h"
#include "platform/TForm.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TScreen.h"
#include "platform/TTimer.h"

#include <cstdlib>
#include <cstring>
#include <string>

class TMirvelPanelForm : public TForm {
public:
    explicit TMirvelPanelForm(TComponent* AOwner)
        : TForm(AOwner)
    {
        Panel_Mirvel = new TPanel(this);
        Panel_Mirvel->SetParent(this);
        Panel_Mirvel->SetBounds(0, 0, 400, 300);
        Panel_Mirvel->SetColor(clBlue);
        auto* check = new TCheckBox(this);
        check->SetParent(Panel_Mirvel);
        check->SetBounds(20, 20, 160, 17);
        check->SetCaption("mysz");
    }

    TPanel* Panel_Mirvel { nullptr };
};

// The exercise window, driven by its events: showing it starts the intro and the timer, ticks and
// Ctrl+F11 bring the tasks, and closing it hands over the results. m_demo decides what a tick
// means.
class TMirvelMainForm : public TForm {
public:
    // The mode is read once, here. An unset variable becomes an empty string, since std::string
    // must not be built from a null pointer.
    explicit TMirvelMainForm(TComponent* AOwner)
        : TForm(AOwner)
        , m_mode(std::getenv("MIRVEL_FAKE_MODULE") ? std::getenv("MIRVEL_FAKE_MODULE") : "")
    {
        SetBorderStyle(bsNone);
        // Lets the form see keys before the focused control does, so the shortcuts work wherever
        // the focus is.
        SetKeyPreview(true);
        m_task = new TPanel(this);
        m_task->SetParent(this);
        m_text = new TLabel(this);
        m_text->SetParent(m_task);
        m_text->SetBounds(40, 40, 400, 40);
        m_timer = new TTimer(this);
        m_timer->SetEnabled(false);
        m_timer->OnTimer = [this](TObject*) { Tick(); };
        // Runs at each showing and resets the task count and the demonstration flag, so a second
        // ShowExerForm starts again from the intro. m_demoTasks needs no reset here, as StartDemo
        // sets it.
        OnShow = [this](TObject*) {
            SetBounds(0, 0, Screen->Width(), Screen->Height());
            m_task->SetBounds(0, 0, Width(), Height());
            m_shown = 0;
            m_demo = false;
            m_start = Now();
            ShowTask("Wstęp", clWhite);
            m_timer->SetInterval(kIntroMs);
            m_timer->SetEnabled(true);
        };
        OnKeyDown = [this](TObject*, WORD& key, TShiftState shift) {
            if (key == VK_F11 && shift.Contains(ssCtrl))
                StartDemo();
            else if (key == VK_ESCAPE && m_mode != "no-esc")
                Close();
        };
        // Esc and the end of a "runs-out" demonstration both go through Close(), so the record is
        // handed over in this one place.
        OnClose = [this](TObject*, TCloseAction&) { HandOver(); };
    }

    TRN_CALLBACK ResultsCallback { nullptr };
    int32_t HostValue1 { 0 };
    bool TextDataError { false };

private:
    static constexpr unsigned kIntroMs = 3000;
    static constexpr unsigned kDemoTaskMs = 4000;

    void ShowTask(const AnsiString& text, TColor colour)
    {
        m_text->SetCaption(text);
        m_task->SetColor(colour);
    }
    void NextTask()
    {
        static constexpr TColor kColours[] = { clRed, clGreen, clBlue, clYellow };
        ++m_shown;
        // Caption and colour come from the same counter: task 1 is green, task 3 yellow, task 4
        // red. Two tasks in a row never share a colour, so each new one changes the screen.
        ShowTask("Zadanie " + AnsiString(m_shown), kColours[m_shown % 4]);
    }
    void Tick()
    {
        // Outside a demonstration the timer fires once: it ends the intro, shows one task and
        // stops.
        if (!m_demo) {
            m_timer->SetEnabled(false);
            NextTask();
            return;
        }
        // StartDemo counts its own task as the first. The tick after 4 s shows the second, and the
        // tick after 8 s closes the form.
        if (m_mode == "runs-out" && m_demoTasks >= 2) {
            m_timer->SetEnabled(false);
            Close();
            return;
        }
        ++m_demoTasks;
        NextTask();
    }
    void StartDemo()
    {
        // Set first because the intro's timer may still be running; the next tick then counts as a
        // demonstration tick. Pressing Ctrl+F11 again restarts the count at 1.
        m_demo = true;
        m_demoTasks = 1;
        NextTask();
        m_timer->SetInterval(kDemoTaskMs);
        m_timer->SetEnabled(true);
    }
    void HandOver()
    {
        // Stopped first so that no later tick changes a closed form.
        m_timer->SetEnabled(false);
        TRN_RESULTS results;
        results.StartTime = m_start;
        results.CzasPracy = 65.5 / 86400.0;
        // Returns the first value given to ShowExerForm, so a test can see it make the round trip.
        // The second value is ignored there and reported as 0.
        results.HostValue1 = HostValue1;
        results.HostValue2 = 0;
        results.LevelStart = 1;
        results.LevelStop = 2;
        results.Score = 0.5f;
        results.Props = "CheckBox_Mysz=1; Edit_Imię=\"Zażółć\"; ";
        // A backslash, a tab and a line break: characters that JSON has to escape.
        results.Script = "a\\b\tc\n";
        results.Percent = 99.0;
        results.UsrBreak = 1;
        if (ResultsCallback)
            ResultsCallback(results);
    }

    std::string m_mode;
    TPanel* m_task { nullptr };
    TLabel* m_text { nullptr };
    TTimer* m_timer { nullptr };
    TDateTime m_start {};
    int m_shown { 0 };
    // Counts within the current demonstration, while m_shown counts since the form was shown.
    int m_demoTasks { 0 };
    bool m_demo { false };
};

namespace {

// Both pointers are null before InitializeScriptForms and after FinalizeScriptForms; the functions
// below test for that or pass the null on.
TMirvelMainForm* g_mainForm = nullptr;
TMirvelPanelForm* g_panelForm = nullptr;

bool Mode(const char* mode)
{
    const char* set = std::getenv("MIRVEL_FAKE_MODULE");
    return set && std::strcmp(set, mode) == 0;
}

} // namespace

int InitializeScriptForms(TApplication* application, TScreen* screen) noexcept
{
    Application = application;
    Screen = screen;
    g_panelForm = new TMirvelPanelForm(nullptr);
    g_mainForm = new TMirvelMainForm(nullptr);
    g_mainForm->TextDataError = Mode("no-texts");
    if (Mode("init-error")) {
        MessageDlg("Mirvel:\nNie można otworzyć danych.", mtError, TMsgDlgButtons() << mbCancel, 0);
        return -1;
    }
    return g_mainForm->TextDataError ? -1 : 0;
}

int ShowExerForm(long value1, long) noexcept
{
    if (!g_mainForm)
        return -1;
    if (g_mainForm->TextDataError) {
        MessageDlg(
            "Mirvel:\nBłąd ładowania danych tekstowych.", mtError, TMsgDlgButtons() << mbCancel, 0);
        return -1;
    }
    // Must be set before ShowModal, which returns only after the form has closed and HandOver has
    // read the value.
    g_mainForm->HostValue1 = static_cast<int32_t>(value1);
    g_mainForm->ShowModal();
    return 0;
}

TMirvelMainForm* GetExerFormAddress() noexcept
{
    return g_mainForm;
}

TMirvelPanelForm* GetPropFormAddress() noexcept
{
    return g_panelForm;
}

TPanel* GetPanelAddress() noexcept
{
    return g_panelForm ? g_panelForm->Panel_Mirvel : nullptr;
}

// Clearing the pointers makes a second call harmless, since deleting null does nothing, and lets
// ShowExerForm and SetCallbackFunction return -1 afterwards.
void FinalizeScriptForms() noexcept
{
    delete g_panelForm;
    g_panelForm = nullptr;
    delete g_mainForm;
    g_mainForm = nullptr;
}

void GetScriptInfo(SCRIPT_INIT* info) noexcept
{
    if (!info)
        return;
    // Fields not filled below read as zero.
    std::memset(info, 0, sizeof *info);
    std::strcpy(info->TypeName, "Próba");
    std::strcpy(info->Title, "Zastępczy moduł");
    std::strcpy(info->ModuleName, "Fake");
}

// The callback is stored in the form, so this works only after InitializeScriptForms and must be
// repeated once the forms are made anew. A null callback means that no record is handed over.
int SetCallbackFunction(TRN_CALLBACK callback) noexcept
{
    if (!g_mainForm)
        return -1;
    g_mainForm->ResultsCallback = callback;
    return 0;
}
