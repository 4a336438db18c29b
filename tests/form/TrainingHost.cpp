#include "tests/form/TrainingHost.h"

#include "controls/TLInfo.h"
#include "controls/UntControlPanel.h"
#include "engine/ResdatWriter.h"
#include "platform/FileUtils.h"
#include "platform/Sound.h"
#include "platform/TCheckBox.h"
#include "platform/TComboBox.h"
#include "platform/TEdit.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TRadioButton.h"
#include "platform/TShape.h"
#include "tests/support/GfxFixtures.h"

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <map>
#include <ostream>

namespace {

// A training that runs longer than this is taken for one that never ends.
constexpr int kMaxTrainingSeconds = 600;

TrainingHost* g_host = nullptr; // The test whose training runs: the callback reports to it.

// The position in this list also sets the length of the sound, both when the data file is built
// and when a played sound is recognized, so entries can be reordered freely.
const char* const kSoundNames[] = {
    "Proszę wpisać brakujące litery.wav",
    "_ping_dobrze.wav",
    "_ping_zle.wav",
    "proszę poprawić.wav",
    "prawidłowe wykonanie.wav",
    "minął czas.wav",
};

// Each sound is a WAV of its own length, by which the recorder's copy is known again.
gfxtest::Bytes SoundOf(int index)
{
    constexpr std::size_t kFirstLength = 80;
    constexpr std::size_t kLengthStep = 16;
    // The lengths run from 80 for index 0 to 160 for index 5. No two entries may produce equal
    // bytes, or NameOfSound would report the first of them for both.
    return gfxtest::PcmWav(1, 8000, 8, kFirstLength + kLengthStep * index);
}

std::string NameOfSound(const std::vector<unsigned char>& bytes)
{
    for (int i = 0; i < static_cast<int>(std::size(kSoundNames)); ++i) {
        if (SoundOf(i) == bytes)
            return kSoundNames[i];
    }
    // A sound that is not in the list still gets an entry, so an unexpected one makes the
    // comparison of the sounds fail instead of vanishing.
    return "?";
}

std::string Lines(const std::vector<std::string>& lines)
{
    // The last line gets its line end as well, so each text closes with CR LF.
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

const std::vector<std::string> kPhrases {
    "POZIOM 1",
    "1. idzie do domu [iść]",
    "2. idzie do szkoły [iść]",
    "POZIOM 2",
    "1. pisze list [pisać]",
    "2. pisze wiersz [pisać]",
};

const std::vector<std::string> kSentences {
    "POZIOM 1",
    "1. Ala <> kota. [mieć]",
    "POZIOM 2",
    "1. Kot <Śpi> na kocu. [spać]",
    "2. Pies <Śpi> w budzie. [spać]",
};

// The three sentences of a group share the number 1, and so does the line after them with the
// infinitives, listed in the order of the sentences.
const std::vector<std::string> kGroups {
    "POZIOM 1",
    "1. Kot <pije> mleko.",
    "1. Potem <leży> w koszu.",
    "1. Rano <je> rybę.",
    "1. [pić, leżeć, jeść] kot_w_koszu",
};

} // namespace

std::string TrainingDataFile()
{
    std::vector<ResdatEntry> entries {
        { "tyv_MirvelWyrazenia.txt", Lines(kPhrases) },
        { "tyv_MirvelCzasownikWZdaniu.txt", Lines(kSentences) },
        { "tyv_MirvelGrupyZdan.txt", Lines(kGroups) },
    };
    for (int i = 0; i < static_cast<int>(std::size(kSoundNames)); ++i) {
        const gfxtest::Bytes wav = SoundOf(i);
        entries.push_back({ kSoundNames[i], std::string(wav.begin(), wav.end()) });
    }
    return BuildResdat(entries);
}

void PrintTo(const Seen& seen, std::ostream* out)
{
    *out << seen.second << " s: \"" << seen.what << "\"";
}

TDateTime TrainingHost::StartOfTheDay()
{
    // The whole part of a TDateTime counts days and the fraction is the time of day, so the sum is
    // one moment. The date must agree with kTodayLog, and tests that expect a time of day in the
    // log count from 9:05:07. The function is static because it runs while the object's members
    // are still being initialized.
    return static_cast<double>(EncodeDate(2024, 5, 17))
        + static_cast<double>(EncodeTime(9, 5, 7, 0));
}

void TrainingHost::SetUp()
{
    // The material and the program name are in place before the module is loaded and initialized,
    // and both lie in the test's own folder.
    m_folder.Write("tyv_Mirvel.dat", TrainingDataFile());
    SetExeName(m_folder.Path("host"));
    // CTest names the folder of the module; run by hand, the test lies beside it.
    const char* bin = std::getenv("MIRVEL_BIN_DIR");
    const std::filesystem::path folder = bin
        ? std::filesystem::path(bin)
        : std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // With RTLD_NOW an unresolved symbol fails here, where dlerror explains it, and not at some
    // later call. RTLD_LOCAL keeps the module's symbols from being offered to other libraries.
    m_module = dlopen((folder / "libtyv_Mirvel.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(m_module, nullptr) << dlerror();
    // EXPECT is used because ASSERT returns without a value and cannot stand in a lambda that
    // returns one.
    const auto find = [this](const char* name) {
        void* symbol = dlsym(m_module, name);
        EXPECT_NE(symbol, nullptr) << name;
        return symbol;
    };
    m_initialize = reinterpret_cast<InitializeScriptFormsFunc>(find(kInitializeScriptFormsName));
    m_show = reinterpret_cast<ShowExerFormFunc>(find(kShowExerFormName));
    m_exerForm = reinterpret_cast<GetExerFormAddressFunc>(find(kGetExerFormAddressName));
    m_propForm = reinterpret_cast<GetPropFormAddressFunc>(find(kGetPropFormAddressName));
    m_finalize = reinterpret_cast<FinalizeScriptFormsFunc>(find(kFinalizeScriptFormsName));
    m_setCallback = reinterpret_cast<SetCallbackFunctionFunc>(find(kSetCallbackFunctionName));
    ASSERT_EQ(m_initialize(&m_hostApplication, &m_hostScreen), 0);
    ASSERT_EQ(m_setCallback(&TrainingHost::Callback), 0);
    m_backend.OnIdle = [this] { Idle(); };
    g_host = this;
    // Must come after the initialization, since the settings panel is reached through the module.
    PlainSettings();
}

void TrainingHost::TearDown()
{
    // Cleared first, so that a callback made while the module shuts down is ignored.
    g_host = nullptr;
    if (m_module) {
        // The module has to clean up while its code is still mapped; after dlclose the function
        // pointers lead nowhere.
        m_finalize();
        dlclose(m_module);
    }
    SetExeName("");
}

void TrainingHost::PlainSettings()
{
    // Tests with several cases may call this again to undo the settings of the case before.
    // EPoziomNizszy is not among the values written, so a test that changes it has to set it for
    // each case.
    TMirvelPanelForm& panel = Panel();
    SetChecked(panel.CkPoziomMaterial, true);
    panel.RBWyrazenia->SetChecked(true);
    SetNumber(panel.EPoziomMaterial, 1);
    for (TCheckBox* box : { panel.CkKlawiatura, panel.CkLiczbaPoprawek })
        SetChecked(box, true);
    for (TCheckBox* box : { panel.CkPanel, panel.CkMysz, panel.CkEkran, panel.CkCzasTreningu,
             panel.CkCzasReakcji, panel.CkInformacjaWzrokowa, panel.CkInformacjaSluchowa,
             panel.CkInformacjaZmianyPoziomu, panel.CkBrakujaceLitery, panel.CkBrakujaceSamogloski,
             panel.CkRozsypankaLiterowa, panel.CkPierwszaLitera, panel.CkBezokolicznik,
             panel.CkLiteryNaEkranie, panel.CkUsunBezCofniecia })
        SetChecked(box, false);
    panel.RBDetekcja->SetChecked(true);
    SetNumber(panel.ECzasTreningu, 30);
    SetNumber(panel.ECzasReakcji, 1);
    SetNumber(panel.ELiczbaPoprawek, 2);
    SetPace(1);
}

void TrainingHost::SetChecked(TCheckBox* box, bool checked) const
{
    box->SetChecked(checked);
}

void TrainingHost::SetNumber(TEdit* edit, int value) const
{
    edit->SetText(AnsiString(value));
}

void TrainingHost::SetPace(int pace) const
{
    // Paces count from 1 and the combo's items from 0: pace 1 is item 0.
    Panel().CBSzybkosc->SetItemIndex(pace - 1);
}

void TrainingHost::At(int second, std::function<void()> action)
{
    // Actions of the same second run in the order they were added.
    m_actions.push_back({ second, std::move(action) });
}

bool TrainingHost::AwaitsAnswer() const
{
    // The strip can be absent, so its pointer is tested before the button is looked up. An empty
    // first cell tells a fresh task from one whose answer is typed or on display.
    const TMirvelMainForm& form = Form();
    const ControlButton* gotowe
        = form.ControlStrip ? form.ControlStrip->ButtonSlots[kSlotGotowe] : nullptr;
    return gotowe && gotowe->Visible() && form.PCenter->Visible()
        && form.SCellBoxes[0][0]->Visible() && form.LCells[0][0]->Caption().IsEmpty();
}

void TrainingHost::Answer(const char* word)
{
    m_backend.TypeText(word);
    m_backend.PressKey(VK_RETURN);
}

void TrainingHost::Press(WORD key, TShiftState shift)
{
    m_backend.PressKey(key, shift);
}

int TrainingHost::Train(long value1, long value2)
{
    // Banners, messages and sounds start afresh with each training, but m_results and
    // m_resultSeconds go on growing until ForgetResults is called.
    m_second = 0;
    m_banners.clear();
    m_messages.clear();
    // Sounds measures from this moment, so it is taken just before the form is shown.
    m_startMs = PlatformClock::Current().MonotonicMs();
    if (SoundRecorder* recorder = SoundService::Current().Recorder())
        recorder->Clear();
    const int result = m_show(value1, value2);
    // The script serves one training only: a test that trains twice has to call At and EverySecond
    // again.
    m_actions.clear();
    m_everySecond = nullptr;
    return result;
}

void TrainingHost::Idle()
{
    // What the second's tick showed, then what the user's actions changed.
    Sample();
    // An action must not call At, because adding to m_actions would invalidate this loop.
    for (const Action& action : m_actions) {
        if (action.second == m_second)
            action.run();
    }
    // Skipped once an action of this second has closed the form, so the reacting user does not act
    // on a training that has ended.
    if (m_everySecond && Form().ModalResult() == mrNone)
        m_everySecond();
    Sample();
    // An action that closed the form ends the training now, not a second later.
    if (Form().ModalResult() != mrNone)
        return;
    // Closing the form lets Train return, so a training that hangs becomes a failed test and not
    // an endless run.
    if (m_second >= kMaxTrainingSeconds) {
        ADD_FAILURE() << "The training did not end within " << kMaxTrainingSeconds << " s.";
        Form().Close();
        return;
    }
    m_backend.AdvanceMs(1000);
    ++m_second;
}

void TrainingHost::Sample()
{
    const TMirvelMainForm& form = Form();
    std::string banner;
    if (form.ControlStrip && form.ControlStrip->ResultBanner
        && form.ControlStrip->ResultBanner->Visible())
        banner = form.ControlStrip->ResultBanner->Caption().c_str();
    // Only changes are stored, and an empty banner before the first real one is left out. An entry
    // with "" therefore marks the second at which a banner went away.
    if (m_banners.empty() ? !banner.empty() : m_banners.back().what != banner)
        m_banners.push_back({ m_second, banner });

    // LMessage counts only while the task is hidden; with the task on screen the text is taken as
    // "", whatever the label holds.
    const std::string message
        = form.Visible() && !form.PCenter->Visible() ? form.LMessage->Caption().c_str() : "";
    if (m_messages.empty() ? !message.empty() : m_messages.back().what != message)
        m_messages.push_back({ m_second, message });
}

void TrainingHost::Callback(TRN_RESULTS& results)
{
    if (!g_host)
        return;
    g_host->m_results.push_back(results);
    g_host->m_resultSeconds.push_back(g_host->m_second);
}

std::vector<Seen> TrainingHost::Sounds() const
{
    std::vector<Seen> sounds;
    if (const SoundRecorder* recorder = SoundService::Current().Recorder()) {
        // The division drops the fraction: a sound started 68495 ms after the start belongs to
        // second 68. This keeps the seconds right when an action has moved the clock by part of a
        // second.
        for (const SoundRecorder::Played& played : recorder->Sounds())
            sounds.push_back({ static_cast<int>((played.StartMs - m_startMs) / 1000),
                NameOfSound(played.Bytes) });
    }
    return sounds;
}

std::vector<std::string> TrainingHost::LogLines() const
{
    const std::string text = m_folder.Read(kTodayLog);
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find("\r\n", from);
        // A last line without CR LF is still returned. The next start then lies beyond the text
        // and ends the loop.
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(from, end - from));
        from = end + 2;
    }
    return lines;
}

std::vector<std::string> TrainingHost::LogLinesOf(const std::string& prefix) const
{
    std::vector<std::string> found;
    for (const std::string& line : LogLines()) {
        // In "9:06:05 > Ustawienia: ..." the mark is at 7 and the text begins 3 characters later,
        // at 10. Lines without a mark are passed over.
        const std::size_t mark = line.find(" > ");
        if (mark != std::string::npos && line.compare(mark + 3, prefix.size(), prefix) == 0)
            found.push_back(line.substr(mark + 3));
    }
    return found;
}

void TrainingHost::ForgetResults()
{
    m_results.clear();
    m_resultSeconds.clear();
}
