// Whole trainings run by a host through ShowExerForm, driven as a user drives them.
#include "controls/Cclock.h"
#include "controls/InfoPanel.h"
#include "controls/UntControlPanel.h"
#include "engine/Mytime.h"
#include "platform/TCheckBox.h"
#include "platform/TComboBox.h"
#include "platform/TEdit.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TPen.h"
#include "platform/TRadioButton.h"
#include "platform/TShape.h"
#include "platform/TTimer.h"
#include "tests/form/TrainingHost.h"

#include <cmath>

using TrainingTest = TrainingHost;

namespace {

// The results line of the log for these counts.
std::string ResultsLine(
    int levelStart, int levelStop, int correct, int incorrect, int total, int timeExp)
{
    // Callers compare whole lines with this, so the order of the fields and the closing semicolon
    // matter.
    return "Ustawienia: LevelStart=" + std::to_string(levelStart)
        + ";LevelStop=" + std::to_string(levelStop) + ";Correct=" + std::to_string(correct)
        + ";Incorrect=" + std::to_string(incorrect) + ";Total=" + std::to_string(total)
        + ";TimeExp=" + std::to_string(timeExp) + ";";
}

int Seconds(TDateTime span)
{
    return SecondsOf(span);
}

bool StartsWith(const std::string& text, const std::string& start)
{
    // A text shorter than start compares as different, so it gives false and needs no check of its
    // length.
    return text.compare(0, start.size(), start) == 0;
}

// Sets the wall clock alone, as a user or a clock change does; the training's seconds run on.
void SetWallClock(TDateTime at)
{
    PlatformClock::Current().ShiftWallMs(std::llround((at - Now()) * 86400000.0));
}

// The banners and the one record of a training whose first task, come at 6 s, ran out of its
// one-minute reaction time, with Esc at 77 s.
void ExpectTheFirstTaskTimedOut(
    const std::vector<Seen>& banners, const std::vector<TRN_RESULTS>& results)
{
    const std::vector<Seen> expected { { 68, "MINĄŁ CZAS" }, { 70, "PRAWIDŁOWE WYKONANIE" },
        { 76, "" } };
    EXPECT_EQ(banners, expected);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Total, 1);
    EXPECT_EQ(results[0].Correct, 0);
    EXPECT_EQ(results[0].Incorrect, 1);
    EXPECT_EQ(results[0].TimeExp, 1);
}

void ClickOn(HeadlessBackend& backend, const TControl* control)
{
    const TPoint at = control->ClientToScreen({ control->Width() / 2, control->Height() / 2 });
    backend.Click(at.X, at.Y);
}

} // namespace

TEST_F(TrainingTest, RightAnswersRiseALevelUntilNoLevelIsLeftAbove)
{
    SetChecked(Panel().CkInformacjaSluchowa, true);
    SetChecked(Panel().CkInformacjaWzrokowa, true);
    SetChecked(Panel().CkInformacjaZmianyPoziomu, true);
    // Each right answer: checked 2 ticks after Enter, shown 6, the next task 1 tick later.
    At(6, [&] { Answer("idzie"); });
    At(15, [&] { Answer("idzie"); });
    At(24, [&] { Answer("pisze"); });
    At(41, [&] { Answer("pisze"); });

    const int result = Train(5, 6);

    EXPECT_EQ(result, 0);
    const std::vector<Seen> sounds { { 0, "Proszę wpisać brakujące litery.wav" },
        { 8, "_ping_dobrze.wav" }, { 17, "_ping_dobrze.wav" }, { 26, "_ping_dobrze.wav" },
        { 43, "_ping_dobrze.wav" } };
    EXPECT_EQ(Sounds(), sounds);
    const std::vector<Seen> banners { { 8, "DOBRZE" }, { 14, "" }, { 17, "DOBRZE" }, { 23, "" },
        { 26, "DOBRZE" }, { 32, "" }, { 43, "DOBRZE" }, { 49, "" } };
    EXPECT_EQ(m_banners, banners);
    // The level rose when the third task was drawn; it is announced after that task.
    const std::vector<Seen> messages { { 0, "Proszę wpisać brakujące litery." }, { 6, "" },
        { 33, "Następne zadania będą trudniejsze." }, { 41, "" }, { 50, "KONIEC TRENINGU" } };
    EXPECT_EQ(m_messages, messages);

    ASSERT_EQ(m_results.size(), 1u);
    EXPECT_EQ(m_resultSeconds.back(), 58);
    const TRN_RESULTS& r = m_results[0];
    EXPECT_EQ(r.HostValue1, 5);
    EXPECT_EQ(r.HostValue2, 6);
    EXPECT_EQ(r.Total, 4);
    EXPECT_EQ(r.Correct, 4);
    EXPECT_EQ(r.Incorrect, 0);
    EXPECT_EQ(r.TimeExp, 0);
    EXPECT_EQ(r.LevelStart, 1);
    EXPECT_EQ(r.LevelStop, 2);
    EXPECT_EQ(Seconds(r.CzasPracy), 58);
    EXPECT_EQ(Seconds(r.PauseTime), 0); // The level message is not a pause of the training.
    EXPECT_FLOAT_EQ(r.MinTime, 9.0f); // Each answer took 9 s, the level message aside.
    EXPECT_FLOAT_EQ(r.MaxTime, 9.0f);
    EXPECT_FLOAT_EQ(r.Score, 100.0f);
    EXPECT_DOUBLE_EQ(r.Percent, 99.0);
    EXPECT_EQ(r.UsrBreak, 0);
    EXPECT_NE(std::string(r.Props.c_str()).find("MirvelCkInformacjaZmianyPoziomu=1; "),
        std::string::npos);

    // Both lines are written at the close, 58 s after 9:05:07.
    const std::vector<std::string> log = LogLines();
    ASSERT_GE(log.size(), 2u);
    const std::string& closing = log[log.size() - 2];
    EXPECT_TRUE(StartsWith(
        closing, "9:06:05 > Zamknięcie: Ekranow=4;CzasPracy=0:00:58;Percent=99;UsrBreak=0;Props="))
        << closing;
    EXPECT_NE(closing.find(";CkInformacjaZmianyPoziomu=1;"), std::string::npos);
    // The snapshot's last control, its ";", then Script= with nothing between.
    const std::string ending = ";UDPoziomWyzszy=80;Script=;";
    EXPECT_EQ(closing.substr(closing.size() - ending.size()), ending);
    EXPECT_EQ(log.back(), "9:06:05 > " + ResultsLine(1, 2, 4, 0, 4, 0));
    // The next training starts at the level reached.
    EXPECT_EQ(Panel().EPoziomMaterial->Text(), "2");
}

// One run of the same wrong answers under one kind of feedback. The kind of help and the channel
// are varied together, so two rows cover both values of each.
struct CorrectionCase {
    const char* name;
    bool analysis;
    // True turns the sounds on and the banners off, false the other way round, which is why one of
    // the two lists is empty in each row.
    bool auditory;
    std::vector<Seen> sounds;
    std::vector<Seen> banners;
    const char* lastCellInCorrection; // What the wrong cell shows while the user corrects.
};

// Both rows follow the same course: the first check fails at 8, the request to correct comes at 12
// as a banner or 13 as a sound, the second check fails at 17 and the right answer is shown at 21.
// Detection leaves the wrong "a" in its cell for the correction, while analysis empties the cell.
const CorrectionCase kCorrectionCases[] = {
    { "detection, sounds only", false, true,
        { { 0, "Proszę wpisać brakujące litery.wav" }, { 8, "_ping_zle.wav" },
            { 13, "proszę poprawić.wav" }, { 17, "_ping_zle.wav" },
            { 21, "prawidłowe wykonanie.wav" } },
        {}, "a" },
    { "analysis, banners only", true, false, {},
        { { 8, "ŹLE" }, { 12, "PROSZĘ POPRAWIĆ" }, { 15, "" }, { 17, "ŹLE" },
            { 21, "PRAWIDŁOWE WYKONANIE" }, { 28, "" } },
        "" },
};

TEST_F(TrainingTest, AWrongAnswerIsCorrectedOnceThenTheAnswerIsShown)
{
    for (const CorrectionCase& c : kCorrectionCases) {
        SCOPED_TRACE(c.name);
        ForgetResults();
        // Undoes the choices of the row before; the lines below then set only what this case
        // needs.
        PlainSettings();
        SetNumber(Panel().ELiczbaPoprawek, 1);
        SetChecked(Panel().CkInformacjaSluchowa, c.auditory);
        SetChecked(Panel().CkInformacjaWzrokowa, !c.auditory);
        (c.analysis ? Panel().RBAnaliza : Panel().RBDetekcja)->SetChecked(true);
        // The form is in the state of interest only while Train runs, so the actions copy what
        // they see into these variables and the checks follow afterwards.
        TColor frameAfterCheck = 0;
        bool frameShown = false, boxShown = false;
        AnsiString lastCell;
        AnsiString shownAnswer;
        // Only the fifth letter differs from "idzie". The retyped "o" is wrong too, so the one
        // allowed correction is used up and the answer is shown.
        At(6, [&] { Answer("idzia"); });
        At(9, [&] {
            frameShown = Form().SWordFrames[0]->Visible();
            frameAfterCheck = Form().SWordFrames[0]->Pen()->Color();
            // Testing the cell before it as well proves that the box marks only the wrong letter
            // and not the whole word.
            boxShown = Form().SCellBoxes[0][4]->Visible() && !Form().SCellBoxes[0][3]->Visible();
        });
        // The cursor stands on the last cell again: the user retypes it.
        At(15, [&] {
            lastCell = Form().LCells[0][4]->Caption();
            m_backend.TypeText("o");
            Press(VK_RETURN);
        });
        At(22, [&] { shownAnswer = Form().LCells[0][4]->Caption(); });
        At(29, [&] { Press(VK_ESCAPE); }); // The answer was recorded at this tick.

        Train();

        EXPECT_EQ(Sounds(), c.sounds);
        EXPECT_EQ(m_banners, c.banners);
        // Detection frames the wrong word in red; analysis boxes the wrong cell instead.
        EXPECT_EQ(frameShown, !c.analysis);
        if (!c.analysis) {
            // A TColor keeps red in its lowest byte, so 255 is pure red.
            EXPECT_EQ(frameAfterCheck, TColor(255));
        }
        EXPECT_EQ(boxShown, c.analysis);
        EXPECT_EQ(lastCell, c.lastCellInCorrection);
        EXPECT_EQ(shownAnswer, "e");
        ASSERT_EQ(m_results.size(), 1u);
        const TRN_RESULTS& r = m_results[0];
        EXPECT_EQ(r.Total, 1);
        EXPECT_EQ(r.Incorrect, 1);
        EXPECT_EQ(r.Corrections, 1); // Two wrong checks, one correction allowed.
        EXPECT_EQ(r.UsrBreak, 1);
        EXPECT_DOUBLE_EQ(r.Percent, 0.0); // One answer of the three that count.
        // Esc at 29 plus 8 s of closing message.
        EXPECT_EQ(Seconds(r.CzasPracy), 37);
        EXPECT_EQ(LogLinesOf("Ustawienia: ").back(), ResultsLine(1, 1, 0, 1, 1, 0));
        EXPECT_TRUE(StartsWith(LogLinesOf("Zamknięcie: ").back(),
            "Zamknięcie: Ekranow=1;CzasPracy=0:00:37;Percent=0;UsrBreak=1;"));
    }
}

struct TimeOutCase {
    const char* name;
    TDateTime wallAtStart; // When the form is shown.
    const char* logFile; // Where the close, 85 s later, is logged.
    const char* closedAt; // The log's time of the close.
};

const TimeOutCase kTimeOutCases[] = {
    { "in the morning", EncodeDate(2024, 5, 17) + EncodeTime(9, 5, 7, 0),
        "Log/tyv_Mirvel/2024-05-17.log", "9:06:32" },
    // The task comes at 23:59:14.
    { "a minute before midnight", EncodeDate(2024, 5, 17) + EncodeTime(23, 59, 8, 0),
        "Log/tyv_Mirvel/2024-05-18.log", "0:00:33" },
};

TEST_F(TrainingTest, AReactionTimeOutDrainsTheDialShowsTheAnswerAndIsRecorded)
{
    for (const TimeOutCase& c : kTimeOutCases) {
        SCOPED_TRACE(c.name);
        ForgetResults();
        SetChecked(Panel().CkCzasReakcji, true); // One minute.
        SetChecked(Panel().CkInformacjaSluchowa, true);
        SetChecked(Panel().CkInformacjaWzrokowa, true);
        SetWallClock(c.wallAtStart);
        float halfTime = -1.0f, draining = -1.0f, drained = -1.0f;
        bool guardStopped = false;
        At(36, [&] { halfTime = Form().ControlStrip->Dial->Proportion; });
        // The deadline, 60 s after the task came at 6, is passed at the tick of 67.
        At(67, [&] {
            m_backend.AdvanceMs(495);
            draining = Form().ControlStrip->Dial->Proportion;
        });
        At(68, [&] {
            drained = Form().ControlStrip->Dial->Proportion;
            guardStopped = !Form().TimerOpoznienie->Enabled();
        });
        At(77, [&] { Press(VK_ESCAPE); });

        Train();

        EXPECT_FLOAT_EQ(halfTime, 0.5f);
        EXPECT_NEAR(draining, 0.34f, 1e-4); // Full again, then 33 steps of 15 ms.
        EXPECT_FLOAT_EQ(drained, 0.0f);
        EXPECT_TRUE(guardStopped);
        const std::vector<Seen> sounds { { 0, "Proszę wpisać brakujące litery.wav" },
            { 68, "minął czas.wav" }, { 70, "prawidłowe wykonanie.wav" } };
        EXPECT_EQ(Sounds(), sounds);
        ExpectTheFirstTaskTimedOut(m_banners, m_results);
        ASSERT_EQ(m_results.size(), 1u);
        EXPECT_NEAR(m_results[0].Score, -55.56f, 0.01f);
        const std::string log = m_folder.Read(c.logFile);
        const std::string closedAt = c.closedAt;
        EXPECT_NE(
            log.find(closedAt + " > Zamknięcie: Ekranow=1;CzasPracy=0:01:25;"), std::string::npos);
        EXPECT_NE(
            log.find(closedAt + " > " + ResultsLine(1, 1, 0, 1, 1, 1) + "\r\n"), std::string::npos);
    }
}

TEST_F(TrainingTest, GotoweJustAfterTheReactionDeadlineLeavesTheTimeOutAsItIs)
{
    SetChecked(Panel().CkCzasReakcji, true); // One minute.
    SetChecked(Panel().CkMysz, true);
    SetChecked(Panel().CkInformacjaWzrokowa, true);
    At(60, [&] { m_backend.TypeText("idzie"); });
    // The tick of 67 found the deadline passed; the strip still shows its buttons.
    At(67, [&] {
        const ControlButton* gotowe = Form().ControlStrip->ButtonSlots[kSlotGotowe];
        ASSERT_TRUE(gotowe->Visible());
        ClickOn(m_backend, gotowe);
    });
    At(77, [&] { Press(VK_ESCAPE); });

    Train();

    ExpectTheFirstTaskTimedOut(m_banners, m_results);
}

struct WallClockCase {
    const char* name;
    TDateTime wallAtStart;
    long long shiftAt30Ms; // The clock change, 30 s into the training.
};

// Each training crosses midnight or a clock change 30 s after its start.
const WallClockCase kWallClockCases[] = {
    { "across midnight", EncodeDate(2024, 5, 17) + EncodeTime(23, 59, 30, 0), 0 },
    { "clocks put forward", EncodeDate(2024, 3, 31) + EncodeTime(1, 59, 30, 0), 3600000 },
    { "clocks put back", EncodeDate(2024, 10, 27) + EncodeTime(2, 59, 30, 0), -3600000 },
};

TEST_F(TrainingTest, ATrainingAcrossMidnightOrAClockChangeKeepsItsRealTimes)
{
    for (const WallClockCase& c : kWallClockCases) {
        SCOPED_TRACE(c.name);
        ForgetResults();
        PlainSettings();
        SetChecked(Panel().CkCzasTreningu, true); // 30 minutes.
        Panel().CBInfoPanel->SetItemIndex(2); // The strip shows the times.
        SetWallClock(c.wallAtStart);
        AnsiString worked, left;
        At(30, [&] { PlatformClock::Current().ShiftWallMs(c.shiftAt30Ms); });
        At(36, [&] { Answer("idzie"); }); // The task came at 6; it is recorded at 45.
        At(50, [&] {
            worked = Form().ControlStrip->LabelTimeExpired->Caption();
            left = Form().ControlStrip->LabelTimeLeft->Caption();
        });
        At(63, [&] { Press(VK_ESCAPE); });

        Train();

        EXPECT_EQ(worked, "0:00:50");
        EXPECT_EQ(left, "0:29:10");
        ASSERT_EQ(m_results.size(), 1u);
        const TRN_RESULTS& r = m_results[0];
        EXPECT_FLOAT_EQ(r.MinTime, 39.0f);
        EXPECT_FLOAT_EQ(r.MaxTime, 39.0f);
        EXPECT_EQ(Seconds(r.CzasPracy), 71);
        // Ended by the Esc at 63, not earlier by the 30 minutes, and the answer recorded.
        EXPECT_EQ(m_resultSeconds.back(), 71);
        EXPECT_EQ(r.UsrBreak, 1);
        EXPECT_EQ(r.Correct, 1);
    }
}

TEST_F(TrainingTest, APauseOfTenSecondsMovesTheDeadlineAndIsCounted)
{
    SetChecked(Panel().CkCzasReakcji, true);
    SetChecked(Panel().CkInformacjaWzrokowa, true);
    // Each flag starts as the opposite of what is expected, so an action that never runs fails the
    // test.
    bool summaryShown = false, summaryAfter = true;
    At(10, [&] { Press(VK_PAUSE); });
    At(15, [&] {
        summaryShown = Form().PSummary->Visible();
        m_backend.TypeText("i"); // Ignored while paused.
    });
    At(20, [&] { Press(VK_PAUSE); });
    At(21, [&] { summaryAfter = Form().PSummary->Visible(); });
    At(87, [&] { Press(VK_ESCAPE); });

    Train();

    EXPECT_TRUE(summaryShown);
    EXPECT_FALSE(summaryAfter);
    const std::vector<Seen> messages { { 0, "Proszę wpisać brakujące litery." }, { 6, "" },
        { 10, "PAUZA" }, { 20, "" }, { 87, "KONIEC TRENINGU" } };
    EXPECT_EQ(m_messages, messages);
    // The time-out comes 10 s later than without the pause.
    const std::vector<Seen> banners { { 78, "MINĄŁ CZAS" }, { 80, "PRAWIDŁOWE WYKONANIE" },
        { 86, "" } };
    EXPECT_EQ(m_banners, banners);
    ASSERT_EQ(m_results.size(), 1u);
    const TRN_RESULTS& r = m_results[0];
    EXPECT_EQ(r.Pauses, 1);
    EXPECT_EQ(Seconds(r.PauseTime), 10);
    EXPECT_EQ(r.TimeExp, 1);
    // The working time includes the pause: Esc at 87 plus 8 s of closing message.
    EXPECT_EQ(Seconds(r.CzasPracy), 95);
}

struct MinimumCase {
    const char* name;
    int answers; // Right ones; Esc at the next task.
    double percent;
    const char* closingPercent;
};

// The panel asks for 3 answers.
const MinimumCase kMinimumCases[] = {
    { "one short of the minimum", 2, 0.0, "Percent=0;" },
    { "the minimum", 3, 99.0, "Percent=99;" },
};

TEST_F(TrainingTest, ATrainingCountsFromTheMinimumNumberOfAnswers)
{
    for (const MinimumCase& c : kMinimumCases) {
        SCOPED_TRACE(c.name);
        ForgetResults();
        PlainSettings(); // From level 1 again: the first case rose a level.
        int answered = 0;
        EverySecond([&] {
            if (!AwaitsAnswer())
                return;
            if (answered++ == c.answers) {
                Press(VK_ESCAPE);
                return;
            }
            const AnsiString phrase = Form().LBackDescr->Caption();
            Answer(phrase == " do domu" || phrase == " do szkoły" ? "idzie" : "pisze");
        });

        Train();

        ASSERT_EQ(m_results.size(), 1u);
        EXPECT_EQ(m_results[0].Total, c.answers);
        EXPECT_DOUBLE_EQ(m_results[0].Percent, c.percent);
        const std::string closing = LogLinesOf("Zamknięcie: ").back();
        EXPECT_NE(closing.find(c.closingPercent), std::string::npos) << closing;
    }
}

TEST_F(TrainingTest, EscEndsTheTrainingAsTheUsersBreak)
{
    At(6, [&] { Answer("idzie"); });
    At(18, [&] { Press(VK_ESCAPE); }); // During the second task, which is not recorded.

    Train();

    const std::vector<Seen> messages { { 0, "Proszę wpisać brakujące litery." }, { 6, "" },
        { 18, "KONIEC TRENINGU" } };
    EXPECT_EQ(m_messages, messages);
    ASSERT_EQ(m_results.size(), 1u);
    // Esc at 18 starts the closing message, and the form closes 8 s later.
    EXPECT_EQ(m_resultSeconds.back(), 26);
    EXPECT_EQ(m_results[0].Total, 1);
    EXPECT_EQ(m_results[0].Correct, 1);
    EXPECT_EQ(m_results[0].UsrBreak, 1);
    EXPECT_TRUE(StartsWith(LogLinesOf("Zamknięcie: ").back(),
        "Zamknięcie: Ekranow=1;CzasPracy=0:00:26;Percent=0;UsrBreak=1;"));
    EXPECT_EQ(LogLinesOf("Ustawienia: ").back(), ResultsLine(1, 1, 1, 0, 1, 0));
}

TEST_F(TrainingTest, ATouchScreensTrainingHidesThePointerAndGivesItBackAtTheClose)
{
    SetChecked(Panel().CkEkran, true);
    Screen->SetCursor(crHourGlass);
    TCursor during = crDefault;
    At(3, [&] { during = Screen->Cursor(); });
    At(4, [&] { Press(VK_ESCAPE); });

    Train();

    EXPECT_EQ(during, crNone);
    EXPECT_EQ(Screen->Cursor(), crHourGlass);
    Screen->SetCursor(crDefault);
}

TEST_F(TrainingTest, EscDuringTheClosingMessageClosesAtOnce)
{
    // This Esc starts the closing message, which would stand until 16; the second Esc cuts it
    // short at 10.
    At(8, [&] { Press(VK_ESCAPE); });
    At(10, [&] { Press(VK_ESCAPE); });

    Train();

    ASSERT_EQ(m_results.size(), 1u);
    EXPECT_EQ(m_resultSeconds.back(), 10);
    EXPECT_EQ(m_results[0].Total, 0);
    EXPECT_EQ(m_results[0].UsrBreak, 1);
    EXPECT_DOUBLE_EQ(m_results[0].Percent, 0.0);
}

TEST_F(TrainingTest, NumPlusSkipsATaskWithoutRecordingIt)
{
    AnsiString before, after;
    // The new task is there as soon as the key has been handled, so its phrase can be read and
    // answered in the same action. Both phrases of level 1 take "idzie", so the answer fits
    // whichever is drawn.
    At(6, [&] {
        before = Form().LBackDescr->Caption();
        Press(VK_ADD);
        after = Form().LBackDescr->Caption();
        Answer("idzie");
    });
    At(15, [&] { Press(VK_ESCAPE); });

    Train();

    EXPECT_NE(before, after);
    ASSERT_EQ(m_results.size(), 1u);
    EXPECT_EQ(m_results[0].Total, 1);
    EXPECT_EQ(m_results[0].Correct, 1);
}

// One answer around the end of a training time of one minute, with what is heard, shown and
// counted.
struct TrainingTimeCase {
    const char* name;
    int answerAt;
    const char* answer;
    int correct;
    int total;
    // The closing message begins 8 s before this, and the test also derives the second of its late
    // Esc from it.
    int closedAt;
    std::vector<Seen> banners;
    std::vector<Seen> sounds;
};

// The two late answers are treated differently: the right one is counted, while the wrong one
// leaves both counts at 0 and only has the right answer shown. In the third row even a right
// answer is lost, because it was still on display when the time ran out.
const TrainingTimeCase kTrainingTimeCases[] = {
    // Typing goes on past the minute; the check at 72 shows and records the right answer.
    { "right answer after the time", 70, "idzie", 1, 1, 88, {},
        { { 0, "Proszę wpisać brakujące litery.wav" } } },
    { "wrong answer after the time", 70, "idzia", 0, 0, 88,
        { { 72, "PRAWIDŁOWE WYKONANIE" }, { 80, "" } },
        { { 0, "Proszę wpisać brakujące litery.wav" }, { 72, "prawidłowe wykonanie.wav" } } },
    // The answer is shown until 63; the transition at 64 finds the time over and drops it.
    { "right answer before, transition after", 55, "idzie", 0, 0, 72,
        { { 57, "DOBRZE" }, { 63, "" } },
        { { 0, "Proszę wpisać brakujące litery.wav" }, { 57, "_ping_dobrze.wav" } } },
};

TEST_F(TrainingTest, TheTrainingTimeRunningOutEndsTheTrainingAtTheCheck)
{
    for (const TrainingTimeCase& c : kTrainingTimeCases) {
        SCOPED_TRACE(c.name);
        ForgetResults();
        SetChecked(Panel().CkCzasTreningu, true);
        SetNumber(Panel().ECzasTreningu, 1);
        SetChecked(Panel().CkInformacjaSluchowa, true);
        SetChecked(Panel().CkInformacjaWzrokowa, true);
        bool typing = false;
        // In the first two rows the task is still open at 65, though the minute is over. In the
        // third the closing message has replaced it at 64.
        At(65, [&] { typing = Form().PCenter->Visible(); });
        At(c.answerAt, [&] { Answer(c.answer); });
        // Were this Esc obeyed, the form would close 3 s early and UsrBreak would be 1.
        At(c.closedAt - 3, [&] { Press(VK_ESCAPE); }); // The keys are blocked by now.

        Train();

        EXPECT_EQ(typing, c.answerAt > 60);
        EXPECT_EQ(m_banners, c.banners);
        EXPECT_EQ(Sounds(), c.sounds);
        ASSERT_EQ(m_results.size(), 1u);
        EXPECT_EQ(m_resultSeconds.back(), c.closedAt);
        EXPECT_EQ(m_results[0].Correct, c.correct);
        EXPECT_EQ(m_results[0].Total, c.total);
        EXPECT_EQ(m_results[0].UsrBreak, 0);
        EXPECT_EQ(m_messages.back(), (Seen { c.closedAt - 8, "MINĄŁ CZAS TRENINGU" }));
    }
}

// The window's close, a signal to the host and the host's end of its script all close the form
// from outside the training: the training was broken off, and what was answered counts.
TEST_F(TrainingTest, ATrainingClosedFromOutsideWasBrokenOff)
{
    At(6, [&] { Answer("idzie"); });
    At(15, [&] { Answer("idzie"); });
    At(25, [&] { Form().Close(); }); // The second answer was recorded at 24.

    const int result = Train();

    EXPECT_EQ(result, 0);
    ASSERT_EQ(m_results.size(), 1u);
    EXPECT_EQ(m_results[0].UsrBreak, 1);
    EXPECT_EQ(m_resultSeconds[0], 25);
    EXPECT_EQ(LogLinesOf("Ustawienia: ").back(), ResultsLine(1, 1, 2, 0, 2, 0));
    EXPECT_TRUE(StartsWith(LogLinesOf("Zamknięcie: ").back(),
        "Zamknięcie: Ekranow=2;CzasPracy=0:00:25;Percent=0;UsrBreak=1;"));
}

TEST_F(TrainingTest, AResizeDuringTheTrainingOverMessageGivesTheKeysBack)
{
    SetChecked(Panel().CkCzasTreningu, true);
    SetNumber(Panel().ECzasTreningu, 1);
    AnsiString typed;
    At(55, [&] { Answer("idzie"); });
    // The transition at 64 found the time over; the user resizes the window at 65.
    At(65, [&] { Form().FormResize(&Form()); });
    // The intro's countdown left by the message shows the next task at 72.
    At(73, [&] {
        m_backend.TypeText("i");
        typed = Form().LCells[0][0]->Caption();
        Press(VK_ESCAPE);
    });

    Train();

    EXPECT_EQ(typed, "i");
    EXPECT_EQ(m_messages.back(), (Seen { 73, "KONIEC TRENINGU" }));
    ASSERT_EQ(m_results.size(), 1u);
    EXPECT_EQ(m_resultSeconds.back(), 81);
    EXPECT_EQ(m_results[0].UsrBreak, 1);
}

// The seconds at which one right answer passes through its stages at a given pace.
struct PaceCase {
    const char* name;
    int comboIndex; // -1: the combo has no choice and the last training's pace stays.
    int rightShownAt; // The check of an Enter at 6.
    int answerGoneAt;
    int nextTaskAt;
    int closedAt; // After Esc at the next task.
};

// Ticks of a state entered with n: n + 1. The check waits 1 / pace, the answer shown 5 / pace,
// the closing message 7 / pace.
const PaceCase kPaceCases[] = {
    { "slow", 0, 8, 14, 15, 23 },
    { "no choice keeps the slow pace", -1, 8, 14, 15, 23 },
    { "normal", 1, 7, 10, 11, 15 },
    { "fast", 2, 7, 9, 10, 13 },
};

TEST_F(TrainingTest, ThePaceDividesTheCountdowns)
{
    // The order of the rows matters: the one without a choice relies on the slow training run just
    // before it.
    for (const PaceCase& c : kPaceCases) {
        SCOPED_TRACE(c.name);
        ForgetResults();
        SetChecked(Panel().CkInformacjaWzrokowa, true);
        // The index is set directly, since -1 stands for no choice and not for a pace.
        Panel().CBSzybkosc->SetItemIndex(c.comboIndex);
        bool nextTaskShown = false;
        At(6, [&] { Answer("idzie"); });
        At(c.nextTaskAt, [&] {
            // The empty first cell shows that this is the next task and not the answered one still
            // on screen.
            nextTaskShown = Form().PCenter->Visible() && Form().LCells[0][0]->Caption() == "";
            Press(VK_ESCAPE);
        });

        Train();

        const std::vector<Seen> banners { { c.rightShownAt, "DOBRZE" }, { c.answerGoneAt, "" } };
        EXPECT_EQ(m_banners, banners);
        EXPECT_TRUE(nextTaskShown);
        ASSERT_EQ(m_results.size(), 1u);
        EXPECT_EQ(m_resultSeconds.back(), c.closedAt);
    }
}

TEST_F(TrainingTest, TwoTrainingsInARowHandOverTheirOwnRecords)
{
    // The second training has to script its own actions, because Train drops them when it returns.
    At(6, [&] { Answer("idzie"); });
    At(15, [&] { Press(VK_ESCAPE); });
    Train(1, 2);
    SetChecked(Panel().CkLiczbaPoprawek, false); // The first wrong check shows the answer.
    At(6, [&] { Answer("idzia"); });
    At(21, [&] { Press(VK_ESCAPE); });

    Train(3, 4);

    // Both records are still there, since a new training does not clear them. The second one must
    // start from zero: its Total is 1 and its Correct 0, although the first training had a right
    // answer.
    ASSERT_EQ(m_results.size(), 2u);
    EXPECT_EQ(m_results[0].HostValue1, 1);
    EXPECT_EQ(m_results[0].Correct, 1);
    EXPECT_EQ(m_results[0].Incorrect, 0);
    EXPECT_EQ(m_results[1].HostValue1, 3);
    EXPECT_EQ(m_results[1].HostValue2, 4);
    EXPECT_EQ(m_results[1].Correct, 0);
    EXPECT_EQ(m_results[1].Incorrect, 1);
    EXPECT_EQ(m_results[1].Total, 1);
    EXPECT_EQ(m_results[1].Corrections, 0);
    // Esc at 21 plus 8 s; the time of the first training is not carried over.
    EXPECT_EQ(Seconds(m_results[1].CzasPracy), 29);
    EXPECT_EQ(LogLinesOf("Ustawienia: ").size(), 2u);
}

TEST_F(TrainingTest, ATrainingWithoutCellsHandsOverARecordOfItsOwn)
{
    At(10, [&] { Press(VK_PAUSE); });
    At(20, [&] { Press(VK_PAUSE); });
    At(21, [&] { Press(VK_ESCAPE); });
    Train();
    m_backend.ClearDialogs();
    Form().SetCellCreationFails(true);

    const int result = Train(3, 4);

    Form().SetCellCreationFails(false);
    ASSERT_EQ(m_backend.Dialogs().size(), 1u);
    EXPECT_EQ(m_backend.Dialogs()[0].text, "Błąd alokacji pamięci!");
    EXPECT_EQ(result, 0);
    ASSERT_EQ(m_results.size(), 2u);
    EXPECT_EQ(m_results[0].UsrBreak, 1);
    EXPECT_EQ(Seconds(m_results[0].PauseTime), 10);
    const TRN_RESULTS& r = m_results[1];
    EXPECT_EQ(r.HostValue1, 3);
    EXPECT_EQ(r.Total, 0);
    EXPECT_EQ(r.UsrBreak, 0);
    EXPECT_EQ(Seconds(r.CzasPracy), 0);
    EXPECT_EQ(Seconds(r.PauseTime), 0);
    EXPECT_EQ(SecondsOf(r.StartTime - m_results[0].StartTime), 29); // Closed at 29.
    // The next training builds its cells anew.
    At(6, [&] { Answer("idzie"); });
    At(15, [&] { Press(VK_ESCAPE); });
    Train();
    ASSERT_EQ(m_results.size(), 3u);
    EXPECT_EQ(m_results[2].Correct, 1);
}

TEST_F(TrainingTest, AVerbWithoutLettersIsRightAndGetsNoFrame)
{
    Panel().RBCzasownikWZdaniu->SetChecked(true);
    // Level 1 of the sentences holds only "Ala <> kota.", whose verb has no letters to type.
    SetNumber(Panel().EPoziomMaterial, 1);
    SetChecked(Panel().CkInformacjaWzrokowa, true);
    bool cellShown = true, frameShown = true;
    At(6, [&] {
        cellShown = Form().LCells[0][0]->Visible();
        // Enter alone is the whole answer here, and the check at 8 accepts it.
        Press(VK_RETURN);
    });
    At(9, [&] { frameShown = Form().SWordFrames[0]->Visible(); });
    At(15, [&] { Press(VK_ESCAPE); });

    Train();

    EXPECT_FALSE(cellShown);
    EXPECT_FALSE(frameShown);
    EXPECT_EQ(m_banners.front(), (Seen { 8, "DOBRZE" }));
    ASSERT_EQ(m_results.size(), 1u);
    EXPECT_EQ(m_results[0].Correct, 1);
}

// A series of right and wrong answers, the level decision it should lead to and what the record
// then says.
struct LevelCase {
    const char* name;
    int level;
    std::vector<bool> rightAnswers; // In the order of the tasks; Esc at the task after them.
    // Written to EPoziomNizszy. The "kept" row answers one of two tasks right and uses 40 where
    // the others use 60, so a change to its answers has to be weighed against this number.
    int lowerThreshold;
    const char* message; // "" when no level is announced.
    int levelStart; // The lowest level answered at.
    int levelStop;
    // 0 only in the row where the training ends by itself, before the simulated user can press
    // Esc.
    int usrBreak;
};

// Two tasks a level: the decision comes when the third is drawn and is announced after it.
const LevelCase kLevelCases[] = {
    { "raised", 1, { true, true, true }, 60, "Następne zadania będą trudniejsze.", 1, 2, 1 },
    { "kept", 1, { true, false, true }, 40, "Proszę poćwiczyć podobne zadania.", 1, 1, 1 },
    { "lowered", 2, { false, false, true }, 60, "Następne zadania będą łatwiejsze.", 1, 1, 1 },
    // No level below the first: the training ends when the third task is to be drawn.
    { "lowered below the first level", 1, { false, false }, 60, "", 1, 1, 0 },
};

TEST_F(TrainingTest, EachLevelDecisionIsAnnouncedAfterTheNextTask)
{
    const std::vector<const char*> levelMessages { "Następne zadania będą trudniejsze.",
        "Proszę poćwiczyć podobne zadania.", "Następne zadania będą łatwiejsze." };
    for (const LevelCase& c : kLevelCases) {
        SCOPED_TRACE(c.name);
        ForgetResults();
        SetChecked(Panel().CkInformacjaZmianyPoziomu, true);
        // Without corrections a wrong answer is over after one check, so each task takes exactly
        // one entry of rightAnswers.
        SetChecked(Panel().CkLiczbaPoprawek, false);
        SetNumber(Panel().EPoziomMaterial, c.level);
        SetNumber(Panel().EPoziomNizszy, c.lowerThreshold);
        // Counts the answers given in this case. It lives outside the action because the action is
        // called anew every second.
        std::size_t tasks = 0;
        // The user reads the phrase to know the verb; a wrong answer misses every letter.
        EverySecond([&] {
            // Most seconds have no open task: a check, a banner or a message is on. Acting only on
            // an empty first cell also keeps the user from answering the same task twice.
            if (!AwaitsAnswer())
                return;
            // All answers are given, so the user breaks off at the following task. By then the
            // announcement has been shown.
            if (tasks == c.rightAnswers.size()) {
                Press(VK_ESCAPE);
                return;
            }
            // The label holds the phrase without its verb, so it begins with a space. Reading it
            // spares the test from knowing which level the task was drawn from.
            const AnsiString phrase = Form().LBackDescr->Caption();
            const bool idzie = phrase == " do domu" || phrase == " do szkoły";
            // The index moves on only when an answer is given. Both verbs have five letters, so
            // "xxxxx" fills every cell.
            Answer(c.rightAnswers[tasks++] ? (idzie ? "idzie" : "pisze") : "xxxxx");
        });

        Train();

        // Picks the level messages out of all those seen, leaving out the opening and closing
        // ones. Duplicates are kept, so a message announced twice would fail the comparison.
        std::vector<std::string> announced;
        for (const Seen& seen : m_messages) {
            for (const char* message : levelMessages) {
                if (seen.what == message)
                    announced.push_back(message);
            }
        }
        EXPECT_EQ(announced,
            *c.message ? std::vector<std::string> { c.message } : std::vector<std::string> {});
        EXPECT_EQ(m_messages.back().what, "KONIEC TRENINGU");
        ASSERT_EQ(m_results.size(), 1u);
        EXPECT_EQ(m_results[0].LevelStart, c.levelStart);
        EXPECT_EQ(m_results[0].LevelStop, c.levelStop);
        EXPECT_EQ(m_results[0].UsrBreak, c.usrBreak);
        // The task on screen at Esc is not counted.
        EXPECT_EQ(m_results[0].Total, static_cast<int>(c.rightAnswers.size()));
    }
}
