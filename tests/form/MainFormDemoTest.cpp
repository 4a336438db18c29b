// The demonstration (Ctrl+F11): it solves task after task through the on-screen keyboard; and the
// information box (Ctrl+F12) about the task on screen.
#include "controls/Kbdpanel.h"
#include "controls/TLInfo.h"
#include "controls/UntControlPanel.h"
#include "platform/Backend.h"
#include "platform/Dialogs.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TPen.h"
#include "platform/TShape.h"
#include "platform/TTimer.h"
#include "tests/form/FormFixture.h"
#include "tests/form/TrainingHost.h"

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace {

// Phrases: level 1 four items, all with the verb "śpi" (its first letter in the second row of
// the keyboard), so that whichever item is drawn the demonstration types the same; level 2 a
// verb with a letter the keyboard has no key for. Sentences: level 1 a verb without letters.
std::string DemoDataFile()
{
    return BuildResdat({
        { "tyv_MirvelWyrazenia.txt",
            "POZIOM 1\r\n1. śpi w domu [spać]\r\n2. śpi na kocu [spać]\r\n"
            "3. śpi w łóżku [spać]\r\n4. śpi pod drzewem [spać]\r\n"
            "POZIOM 2\r\n1. vetuje ustawę [wetować]\r\n2. vetuje prawo [wetować]\r\n" },
        { "tyv_MirvelCzasownikWZdaniu.txt",
            "POZIOM 1\r\n1. Ala <> kota. [mieć]\r\n2. Ala <> psa. [mieć]\r\n" },
        { "tyv_MirvelGrupyZdan.txt",
            "POZIOM 1\r\n1. Pies <je> kość.\r\n1. Potem <pije> wodę.\r\n"
            "1. Teraz <leży> na kocu.\r\n1. [jeść, pić, leżeć] pies_na_kocu\r\n" },
    });
}

std::vector<TRN_RESULTS> g_results; // What the form handed to its callback.

void KeepResults(TRN_RESULTS& results)
{
    g_results.push_back(results);
}

constexpr unsigned kSolvedPauseMs = 2000;
constexpr long long kStepMs = 10; // Finer than every interval of the demonstration.

class DemoTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        m_folder.Write("tyv_Mirvel.dat", DemoDataFile());
        g_results.clear();
    }

    // The first task is on screen; Ctrl+F11 starts the demonstration.
    void StartDemo(const Training& training)
    {
        StartTask(training);
        m_form->ResultsCallback = &KeepResults;
        m_backend.PressKey(VK_F11, TShiftState { ssCtrl });
    }

    // Advances the clock in small steps until done holds; false when it never did in limitMs.
    bool RunUntil(const std::function<bool()>& done, long long limitMs = 60000)
    {
        for (long long ms = 0; ms < limitMs; ms += kStepMs) {
            if (done())
                return true;
            m_backend.AdvanceMs(kStepMs);
        }
        return done();
    }

    bool Solved() const { return m_form->TimerTics->Interval() == kSolvedPauseMs; }

    std::string Word(int row, int letters) const
    {
        std::string word;
        for (const AnsiString& caption : Captions(row, letters))
            word += caption.c_str();
        return word;
    }

    void Screenshot(const char* name)
    {
        const char* dir = std::getenv("MIRVEL_SCREENSHOT_DIR");
        const std::filesystem::path folder = dir ? std::filesystem::path(dir) : m_folder.Root();
        std::filesystem::create_directories(folder);
        const std::string path = (folder / name).string();
        ASSERT_TRUE(Backend::Current().Screenshot(m_form.get(), path));
        EXPECT_GT(std::filesystem::file_size(path), 0u);
    }
};

using DemoTrainingTest = TrainingHost;

} // namespace

TEST_F(DemoTest, OnlyCtrlAloneWithF11StartsTheDemonstration)
{
    struct Case {
        const char* name;
        TShiftState shift;
        bool starts;
    };
    const Case cases[] = {
        { "Ctrl", { ssCtrl }, true },
        { "Ctrl+Shift", TShiftState { ssCtrl } << ssShift, false },
        { "F11 alone", {}, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_form.reset();
        StartTask({ .material = 0 });

        m_backend.PressKey(VK_F11, c.shift);

        EXPECT_EQ(m_form->TimerTics->Enabled(), c.starts);
        EXPECT_EQ(m_form->TimerSec->Enabled(), !c.starts);
    }
}

TEST_F(DemoTest, SeeksALetterOfTheSecondRowAfterTheWholeFirstRow)
{
    StartDemo({ .material = 0, .infoPanelMode = 2 });
    m_backend.AdvanceMs(20); // The first step shows the demonstration's first task.
    ASSERT_NE(m_form->Keyboard, nullptr);
    ASSERT_EQ(Word(0, 3), ""); // "śpi": nothing given.

    std::string walked;
    AnsiString last;
    const bool typed = RunUntil([&] {
        const AnsiString key = m_form->Keyboard->getCurrentKeyText();
        if (m_form->Keyboard->isActive() && key != last) {
            walked += std::string(key.c_str()) + " ";
            last = key;
        }
        if (key == "ó")
            Screenshot("demo-seek.png");
        return !m_form->LCells[0][0]->Caption().IsEmpty();
    });

    ASSERT_TRUE(typed);
    EXPECT_EQ(m_form->LCells[0][0]->Caption(), "ś");
    // The whole first row, then down once from its first key, then along the second row.
    EXPECT_EQ(walked, "a b c d e f g h i j k l ł m n o p r s t u w y z ą ć ę ń ó ś ");
    EXPECT_EQ(m_form->ControlStrip->LabelTimeExpired->Caption(), "ś"); // The letter sought.
}

TEST_F(DemoTest, StepsComeAtTheIntervalOfTheLetterAid)
{
    struct Case {
        const char* name;
        Training training;
        unsigned stepMs;
    };
    const Case cases[] = {
        { "no aid: letters on screen are forced", {}, 40 },
        { "letters on screen", { .litery = true }, 40 },
        { "scrambled letters", { .rozsypanka = true }, 100 },
        { "vowels", { .samogloski = true }, 150 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_form.reset();
        StartDemo(c.training);
        EXPECT_EQ(m_form->TimerTics->Interval(), 20u);
        EXPECT_FALSE(m_form->TimerSec->Enabled());

        m_backend.AdvanceMs(20);

        EXPECT_EQ(m_form->TimerTics->Interval(), c.stepMs);
        EXPECT_FALSE(m_form->TimerSec->Enabled()); // The demonstration alone drives the task.
        ASSERT_TRUE(RunUntil([&] { return Solved(); }));
        EXPECT_EQ(Word(0, 3), "śpi");
        m_backend.AdvanceMs(kSolvedPauseMs);
        EXPECT_EQ(m_form->TimerTics->Interval(), c.stepMs); // The next task, at the same pace.
        EXPECT_EQ(Word(0, 3), c.training.samogloski ? "śp" : "");
    }
}

TEST_F(DemoTest, AKeyStopsTheDemonstrationAtTheNextStepAndTheUserGoesOn)
{
    StartDemo({ .material = 0 });
    m_backend.AdvanceMs(20 + 40 * 8); // Seeking along the first row.
    ASSERT_TRUE(m_form->TimerTics->Enabled());

    m_backend.PressKey('K');
    EXPECT_EQ(Word(0, 3), ""); // The key only stops the demonstration.
    m_backend.AdvanceMs(40);

    EXPECT_FALSE(m_form->TimerTics->Enabled());
    EXPECT_TRUE(m_form->TimerSec->Enabled());
    EXPECT_EQ(m_form->Scenario.Task.State, 0);
    // The user takes over the keyboard where the demonstration left it.
    const AnsiString selected = m_form->Keyboard->getCurrentKeyText();
    EXPECT_NE(selected, "ś");
    m_backend.PressKey(VK_INSERT);
    EXPECT_EQ(m_form->LCells[0][0]->Caption(), selected);
    m_backend.AdvanceMs(40);
    EXPECT_EQ(m_form->LCells[0][1]->Caption(), "");
}

TEST_F(DemoTest, AClickOnACellStopsTheDemonstrationAtOnce)
{
    StartDemo({ .material = 0 });
    m_backend.AdvanceMs(20 + 40 * 4);
    const TLabel* cell = m_form->LCells[0][1];
    const TPoint centre = cell->ClientToScreen({ cell->Width() / 2, cell->Height() / 2 });

    m_backend.Click(centre.X, centre.Y);

    EXPECT_FALSE(m_form->TimerTics->Enabled());
    EXPECT_TRUE(m_form->TimerSec->Enabled());
}

TEST_F(DemoTest, SolvesTaskAfterTaskAndRecordsNothing)
{
    StartDemo({ .material = 0, .infoPanelMode = 2 });
    m_form->Scenario.Properties.InformacjaWzrokowa = true;
    struct SolvedTask {
        std::string word;
        TColor frame;
        bool banner;
    };
    std::vector<SolvedTask> solved;
    bool wasSolved = false;

    RunUntil([&] {
        if (Solved() && !wasSolved) {
            const TLabel* banner = m_form->ControlStrip->ResultBanner;
            solved.push_back({ Word(0, 3), m_form->SWordFrames[0]->Pen()->Color(),
                banner->Visible() && banner->Caption() == "PRAWIDŁOWE WYKONANIE" });
            if (solved.size() == 1)
                Screenshot("demo-solved.png");
        }
        wasSolved = Solved();
        return !m_form->TimerTics->Enabled();
    });

    // The intro showed one of the four tasks; the demonstration solved the other three.
    ASSERT_EQ(solved.size(), 3u);
    for (const SolvedTask& task : solved) {
        EXPECT_EQ(task.word, "śpi");
        EXPECT_EQ(task.frame, 0x13C617); // The word framed green as right.
        EXPECT_TRUE(task.banner);
    }
    const ControlPanel& strip = *m_form->ControlStrip;
    EXPECT_EQ(strip.LabelTimeLeft->Caption(), "9"); // Keys pressed.
    EXPECT_EQ(strip.LabelLevel->Caption(), "1");
    EXPECT_EQ(strip.LabelCorrect->Caption(), "3"); // Tasks shown.
    EXPECT_EQ(strip.LabelFailed->Caption(), "3"); // Tasks shown at this level.
    EXPECT_EQ(m_form->DemoTasks, 3);
    // The closing message, then the close: nothing was recorded.
    ASSERT_TRUE(RunUntil([&] { return !m_form->Visible(); }, 10000));
    ASSERT_EQ(g_results.size(), 1u);
    EXPECT_EQ(g_results[0].Total, 0);
    EXPECT_EQ(g_results[0].Correct, 0);
    EXPECT_EQ(g_results[0].Incorrect, 0);
}

TEST_F(DemoTest, StopsCleanlyWhenTheMaterialRunsOut)
{
    StartDemo({ .material = 0 });

    ASSERT_TRUE(RunUntil([&] { return !m_form->TimerTics->Enabled(); }));

    EXPECT_EQ(m_form->Scenario.Task.State, 8);
    EXPECT_EQ(m_form->LMessage->Caption(), "KONIEC TRENINGU");
    EXPECT_FALSE(m_form->PCenter->Visible());
    EXPECT_TRUE(m_form->TimerSec->Enabled()); // The closing message counts down.
    AdvanceSeconds(7);
    EXPECT_TRUE(m_form->Visible());
    EXPECT_TRUE(g_results.empty());
    AdvanceSeconds(1);
    EXPECT_FALSE(m_form->Visible());
    ASSERT_EQ(g_results.size(), 1u);
    EXPECT_EQ(g_results[0].Total, 0);
    EXPECT_EQ(g_results[0].UsrBreak, 0);
    // A tick left after the close finds nothing to drive.
    m_form->DemoStep = 11; // Show the next task.
    m_form->TimerTicsTimer(m_form->TimerTics);
    EXPECT_EQ(m_form->Scenario.usedItemsMask(), "xxxx");
}

TEST_F(DemoTest, AStopWhileTheFormIsClosingLeavesTheTaskCycleOff)
{
    StartDemo({ .material = 0 });
    m_backend.AdvanceMs(20 + 40 * 3);
    m_backend.PressKey(VK_RIGHT);
    // What Close() leaves on a modal form until its loop takes the form down.
    m_form->SetModalResult(mrCancel);

    m_backend.AdvanceMs(40);

    EXPECT_FALSE(m_form->TimerTics->Enabled());
    EXPECT_FALSE(m_form->TimerSec->Enabled());
}

TEST_F(DemoTest, AKeyBeforeTheFirstStepGivesTheTaskBackToTheUser)
{
    StartDemo({ .material = 0, .litery = true });
    m_backend.PressKey(VK_RIGHT);

    m_backend.AdvanceMs(20);

    EXPECT_FALSE(m_form->TimerTics->Enabled());
    EXPECT_EQ(m_form->Scenario.Task.State, 0);
    m_backend.TypeText("s");
    EXPECT_EQ(m_form->LCells[0][0]->Caption(), "s");
}

TEST_F(DemoTest, ATaskWithNothingToTypeIsShownSolved)
{
    StartDemo({ .material = 1 }); // "Ala <> kota.": the verb has no letters.

    m_backend.AdvanceMs(20 + 40);

    EXPECT_TRUE(Solved());
    EXPECT_TRUE(m_form->TimerTics->Enabled());
}

TEST_F(DemoTest, ALetterWithoutAKeyIsTypedStraightIntoItsCell)
{
    StartDemo({ .material = 0, .level = 1 }); // "vetuje": no key for "v".

    ASSERT_TRUE(RunUntil([&] { return Solved(); }, 20000));

    EXPECT_EQ(Word(0, 6), "vetuje");
}

TEST_F(DemoTrainingTest, AHostsTrainingWithTheDemonstrationRecordsNothing)
{
    // The intro shows one of the two items of level 1; from Ctrl+F11 at 6 s the demonstration
    // solves the other in 112 steps of 40 ms, shows it solved for 2 s, and finds the used-up
    // level, without answers, unable to go lower: the closing message at 12.5 s, the close at
    // its eighth tick.
    std::string typedWord;
    At(6, [&] { Press(VK_F11, { ssCtrl }); });
    At(12, [&] {
        for (int j = 0; j < 5; ++j)
            typedWord += Form().LCells[0][j]->Caption().c_str();
    });

    const int result = Train();

    EXPECT_EQ(result, 0);
    EXPECT_EQ(typedWord, "idzie");
    const std::vector<Seen> messages { { 0, "Proszę wpisać brakujące litery." }, { 6, "" },
        { 13, "KONIEC TRENINGU" } };
    EXPECT_EQ(m_messages, messages);
    ASSERT_EQ(m_results.size(), 1u);
    EXPECT_EQ(m_resultSeconds[0], 21);
    const TRN_RESULTS& r = m_results[0];
    EXPECT_EQ(r.Total, 0);
    EXPECT_EQ(r.Correct, 0);
    EXPECT_EQ(r.UsrBreak, 0);
    // No block of answers: the levels of a training without answers.
    EXPECT_EQ(r.LevelStart, 100);
    EXPECT_EQ(r.LevelStop, 0);
    EXPECT_EQ(LogLinesOf("Zamknięcie: Ekranow=0;CzasPracy=0:00:21;").size(), 1u);
}

// The information box (Ctrl+F12) about the task on screen.
using InfoBoxTest = FormTest;

TEST_F(InfoBoxTest, ListsTheLevelTheDrawAndTheTextsOfTheTask)
{
    struct Case {
        const char* name;
        Training training;
        const char* text;
    };
    const Case cases[] = {
        { "phrase: the after-text without its leading blank", { .material = 0 },
            "\nPoziom = \t1\nLosowane = \tx\nObrazek = \tidzie_do_domu\nPrzed = \t"
            "\nWord =  \tidzie\nZa   =    \tdo domu\nBezok. =\tiść" },
        { "sentence", { .material = 1 },
            "\nPoziom = \t1\nLosowane = \tx\nObrazek = \tmama_gotuje\nPrzed = \tMama "
            "\nWord =  \tgotuje\nZa   =    \tobiad w kuchni.\nBezok. =\tgotować" },
        { "sentence group: the three rows", { .material = 2 },
            "\nPoziom = \t1\nLosowane = \tx\nObrazek = \tpies_na_kocu"
            "\n\nPrzed = \tPies \nWord =  \tje\nZa   =    \tkość."
            "\n\nPrzed = \tPotem \nWord =  \tpije\nZa   =    \twodę."
            "\n\nPrzed = \tTeraz \nWord =  \tleży\nZa   =    \tna kocu."
            "\n\nBezok. =\tjeść, pić, leżeć" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_form.reset();
        StartTask(c.training);
        m_backend.ClearDialogs();

        m_backend.PressKey(VK_F12, TShiftState { ssCtrl });

        ASSERT_EQ(m_backend.Dialogs().size(), 1u);
        const DialogRecord& box = m_backend.Dialogs()[0];
        EXPECT_EQ(box.kind, DialogKind::MessageDlg);
        EXPECT_EQ(box.type, mtInformation);
        EXPECT_EQ(box.buttons, TMsgDlgButtons() << mbCancel);
        EXPECT_EQ(box.text, c.text);
    }
}

// A resize is neither a key nor a click: the demonstration drops the task it was typing, shows
// the intro, then goes on with a new task laid out for the new size.
TEST_F(DemoTest, AResizeDuringTheDemonstrationGoesOnWithANewTask)
{
    StartDemo({ .material = 0 });
    m_backend.AdvanceMs(20 + 40 * 8); // Seeking the "ś" along the first row.
    ASSERT_EQ(m_form->DemoTasks, 1);

    m_form->SetBounds(0, 0, 1366, 900); // What a new screen size does to the maximised form.

    EXPECT_FALSE(m_form->PCenter->Visible());
    ASSERT_TRUE(RunUntil([&] { return !m_form->LCells[0][0]->Caption().IsEmpty(); }, 20000));
    EXPECT_EQ(m_form->LCells[0][0]->Caption(), "ś");
    EXPECT_EQ(m_form->DemoTasks, 2);
    EXPECT_TRUE(m_form->PCenter->Visible());
    const ControlPanel& strip = *m_form->ControlStrip;
    EXPECT_EQ(strip.BoundsRect(), Bounds(0, 788, 1366, 112));
    EXPECT_TRUE(strip.ButtonSlots[kSlotGotowe]->Visible());
    EXPECT_EQ(m_form->Keyboard->Keys[1]->Width(), 51); // 0.91 of a 24th of 1366.
    ASSERT_TRUE(RunUntil([&] { return Solved(); }));
    EXPECT_EQ(Word(0, 3), "śpi");
}
