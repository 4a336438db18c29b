#pragma once

#include "api/MirvelApi.h"
#include "form/MainForm.h"
#include "platform/HeadlessBackend.h"
#include "platform/TApplication.h"
#include "platform/TScreen.h"
#include "settings/PanelCont.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// The material of the trainings, two items a level, the items of a level with the same verb:
//   phrases:   level 1 "idzie" (do domu, do szkoły), level 2 "pisze" (list, wiersz);
//   sentences: level 1 "Ala <> kota." (a verb without letters), level 2 "Kot <Śpi> na kocu."
//              and "Pies <Śpi> w budzie." (an upper-case first letter);
//   groups:    level 1 "Kot <pije> mleko. / Potem <leży> w koszu. / Rano <je> rybę.".
// Every sound the training plays is an entry of its own.
std::string TrainingDataFile();

// One thing seen or heard, at a second of the training (0 when the form was shown).
struct Seen {
    int second { 0 };
    std::string what;

    friend bool operator==(const Seen&, const Seen&) = default;
};
void PrintTo(const Seen& seen, std::ostream* out);

// A host program of the built module (loaded with dlopen, reached only through its exported
// functions) on the headless screen at 2024-05-17 9:05:07, in a fresh folder with the training
// material beside it. The settings are set on the module's settings panel; the user's actions
// are scripted by the second of the training; each second the control strip's banner, the
// message band and the sounds played are sampled; every record handed to the callback is kept.
class TrainingHost : public ::testing::Test {
protected:
    static constexpr const char* kTodayLog = "Log/tyv_Mirvel/2024-05-17.log";

    void SetUp() override;
    void TearDown() override;

    TMirvelMainForm& Form() const { return *m_exerForm(); }
    TMirvelPanelForm& Panel() const { return *m_propForm(); }

    // The panel's settings of a plain training: phrases from level 1, keyboard only, detection,
    // no feedback, no reaction or training time, no level messages, no aids, pace 1, 2
    // corrections. The panel has no minimum of answers: 3 count.
    void PlainSettings();
    void SetChecked(TCheckBox* box, bool checked) const;
    void SetNumber(TEdit* edit, int value) const;
    void SetPace(int pace) const;

    // The action runs at that second of the training, after that second's tick.
    void At(int second, std::function<void()> action);
    // The action runs every second, after the actions of that second: a user who reacts to
    // what the screen shows.
    void EverySecond(std::function<void()> action) { m_everySecond = std::move(action); }
    // A new task waits for its answer: the cursor stands on the first cell, still empty.
    bool AwaitsAnswer() const;
    // Types the word and presses Enter.
    void Answer(const char* word);
    void Press(WORD key, TShiftState shift = {});
    // Runs one training through ShowExerForm; its result.
    int Train(long value1 = 0, long value2 = 0);

    // Sounds started during the last training, by their entry names.
    std::vector<Seen> Sounds() const;
    // The lines of today's log.
    std::vector<std::string> LogLines() const;
    // The texts (after the time of day) of the log lines that begin with prefix.
    std::vector<std::string> LogLinesOf(const std::string& prefix) const;
    // Forgets the records of the trainings so far.
    void ForgetResults();

    HeadlessBackend m_backend { { 1024, 768 }, StartOfTheDay() };
    TestFolder m_folder;
    // The strip's banner ("" when none) and the band's text while the task is hidden, each
    // time it changed.
    std::vector<Seen> m_banners;
    std::vector<Seen> m_messages;
    // The records the callback received, copied during the call, and the seconds of the calls.
    std::vector<TRN_RESULTS> m_results;
    std::vector<int> m_resultSeconds;
    int m_second { 0 }; // Of the training running.

private:
    static TDateTime StartOfTheDay();
    static void Callback(TRN_RESULTS& results);
    void Idle();
    void Sample();

    struct Action {
        int second;
        std::function<void()> run;
    };
    std::vector<Action> m_actions;
    std::function<void()> m_everySecond;
    long long m_startMs { 0 };
    void* m_module { nullptr };
    TApplication m_hostApplication { nullptr };
    TScreen m_hostScreen { nullptr };
    InitializeScriptFormsFunc m_initialize {};
    ShowExerFormFunc m_show {};
    GetExerFormAddressFunc m_exerForm {};
    GetPropFormAddressFunc m_propForm {};
    FinalizeScriptFormsFunc m_finalize {};
    SetCallbackFunctionFunc m_setCallback {};
};
