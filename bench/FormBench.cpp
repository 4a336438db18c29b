// The exercise form on the sample material: InitializeScriptForms through the built module, the
// repaints of a task of each material at 1920 x 1080, and the cost of the one-second tick and of
// a typed letter.
#include "api/MirvelApi.h"
#include "bench/Benchmarks.h"
#include "bench/GeneratedMaterial.h"
#include "bench/HeapCounter.h"
#include "bench/Repaints.h"
#include "bench/Samples.h"
#include "form/MainForm.h"
#include "platform/HeadlessBackend.h"
#include "platform/TApplication.h"
#include "platform/TLabel.h"
#include "platform/TScreen.h"
#include "platform/TTimer.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr double kMiB = 1024.0 * 1024.0;
// The task state in which the user types.
constexpr int kTyping = 0;
// The opening instruction takes this long before the first task stands on screen.
constexpr long long kIntroMs = 6000;
// Off: neither the training time nor the reaction time ends a task while it is measured.
constexpr int kTimeOff = 1380;

struct Material {
    const char* name;
    int group;
    bool keyboard; // The on-screen keyboard offers the letters.
};
constexpr Material kMaterials[] = { { "phrase", 0, false }, { "sentence", 1, false },
    { "groups", 2, false }, { "phrase-keyboard", 0, true } };

// The built module, loaded as a host loads it.
class Module {
public:
    Module()
    {
        const auto path
            = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "libtyv_Mirvel.so";
        m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!m_handle)
            return;
        Initialize = reinterpret_cast<InitializeScriptFormsFunc>(
            dlsym(m_handle, kInitializeScriptFormsName));
        Finalize
            = reinterpret_cast<FinalizeScriptFormsFunc>(dlsym(m_handle, kFinalizeScriptFormsName));
    }
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;
    ~Module()
    {
        if (m_handle)
            dlclose(m_handle);
    }

    bool Loaded() const { return Initialize && Finalize; }

    InitializeScriptFormsFunc Initialize { nullptr };
    FinalizeScriptFormsFunc Finalize { nullptr };

private:
    void* m_handle { nullptr };
};

void InitializeOnSample(benchmark::State& state)
{
    const std::string sample = SampleDataFile();
    if (sample.empty()) {
        state.SkipWithError("the sample material's data file is not built");
        return;
    }
    HeadlessBackend backend { kBenchScreen };
    const HostFolder host(sample);
    const Module module;
    if (!module.Loaded()) {
        state.SkipWithError("the module library does not load");
        return;
    }
    TApplication application(nullptr);
    TScreen screen(nullptr);
    Samples samples;
    long long peak = 0;
    for (auto _ : state) {
        const HeapWatch heap;
        int result = 0;
        samples.Time(state, [&] { result = module.Initialize(&application, &screen); });
        peak = std::max(peak, heap.PeakBytes());
        module.Finalize();
        if (result != 0) {
            state.SkipWithError("InitializeScriptForms failed on the sample material");
            return;
        }
    }
    samples.Report(state, "ms");
    if (HeapCounter::Counting())
        state.counters["peak_MiB"] = static_cast<double>(peak) / kMiB;
}

// The exercise form on the sample material with the first task of a material on screen, its
// times off so that the task waits for the user however long a benchmark runs.
class ExerciseScene {
public:
    explicit ExerciseScene(int group, bool keyboard = false)
    {
        if (m_sample.empty())
            return;
        m_host = std::make_unique<HostFolder>(m_sample);
        m_form = std::make_unique<TMirvelMainForm>(nullptr);
        CThisProperties& p = m_form->Scenario.Properties;
        p.MaterialCw = group;
        p.Poziom = 0;
        p.Bezokolicznik = true;
        p.Litery = keyboard;
        p.CzasTreningu = kTimeOff;
        p.CzasReakcji = kTimeOff;
        p.InformacjaSluchowa = false;
        p.InfoPanelMode = 2;
        m_form->Show();
        m_backend.AdvanceMs(kIntroMs);
    }
    ~ExerciseScene()
    {
        if (m_form && m_form->Visible())
            m_form->Hide();
    }

    // A letter key pressed and released, delivered as the user's keys are.
    void PressLetter(char letter) { m_backend.PressKey(LetterKey(letter)); }
    static WORD LetterKey(char letter) { return static_cast<WORD>('A' + (letter - 'a')); }

    // Null, with the benchmark failed, when there is no task to measure.
    TMirvelMainForm* Form(benchmark::State& state)
    {
        if (!m_form) {
            state.SkipWithError("the sample material's data file is not built");
            return nullptr;
        }
        if (m_form->LoadFailed || m_form->Scenario.Task.State != kTyping) {
            state.SkipWithError("no task waits for the user");
            return nullptr;
        }
        return m_form.get();
    }

private:
    HeadlessBackend m_backend { kBenchScreen };
    std::string m_sample { SampleDataFile() };
    std::unique_ptr<HostFolder> m_host;
    std::unique_ptr<TMirvelMainForm> m_form;
};

// Letters the user types in turn: each changes the cell it goes into.
char LetterOf(int iteration)
{
    return iteration % 2 ? 'o' : 'a';
}

void FormFullRepaint(benchmark::State& state, const Material& material)
{
    ExerciseScene scene(material.group, material.keyboard);
    if (TMirvelMainForm* form = scene.Form(state))
        MeasureFullRepaint(state, *form, std::string("form-") + material.name);
}

// The letter goes into the cursor cell, the cursor on to the next missing one.
void FormLetterRepaint(benchmark::State& state, const Material& material)
{
    ExerciseScene scene(material.group, material.keyboard);
    TMirvelMainForm* form = scene.Form(state);
    if (!form)
        return;
    MeasureLetterRepaint(
        state, *form, [&scene](int iteration) { scene.PressLetter(LetterOf(iteration)); });
}

void TypingTick(benchmark::State& state)
{
    ExerciseScene scene(0);
    TMirvelMainForm* form = scene.Form(state);
    if (!form)
        return;
    Samples samples;
    for (auto _ : state) {
        samples.Time(state, [form] { form->TimerSecTimer(form->TimerSec); });
        if (form->Scenario.Task.State != kTyping) {
            state.SkipWithError("the tick left the typing state");
            return;
        }
    }
    samples.Report(state, "us");
}

void LetterKey(benchmark::State& state)
{
    ExerciseScene scene(0);
    TMirvelMainForm* form = scene.Form(state);
    if (!form)
        return;
    Samples samples;
    int iteration = 0;
    for (auto _ : state) {
        WORD key = ExerciseScene::LetterKey(LetterOf(iteration++));
        samples.Time(state, [&] { form->FormKeyDown(form, key, {}); });
        // The key-up arms the letter keys again: one letter per press.
        form->FormKeyUp(form, key, {});
    }
    // The first letter typed stands in the first cell, which the task left empty.
    if (form->LCells[0][0]->Caption() != AnsiString(LetterOf(0))) {
        state.SkipWithError("the letters typed did not reach the cells");
        return;
    }
    samples.Report(state, "us");
}

} // namespace

void RegisterFormBenchmarks()
{
    benchmark::RegisterBenchmark("init/sample", InitializeOnSample)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    for (const Material& m : kMaterials) {
        const std::string full = std::string("paint/form/") + m.name + "/full";
        const std::string letter = std::string("paint/form/") + m.name + "/letter";
        benchmark::RegisterBenchmark(full.c_str(), FormFullRepaint, m)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(letter.c_str(), FormLetterRepaint, m)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        AddRepaintBudgets(full, letter);
    }
    benchmark::RegisterBenchmark("tick/typing", TypingTick)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("key/letter", LetterKey)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
}
