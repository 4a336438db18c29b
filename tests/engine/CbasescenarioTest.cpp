#include "engine/Cbasescenario.h"

#include <gtest/gtest.h>

namespace {

// The framework layer alone, as a module derives it.
class Scenario : public CBaseScenario { };

CWyniki Answer(bool correct, int seconds, int level, int corrections = 0)
{
    CWyniki answer;
    answer.IsCorrect = correct;
    answer.AnswerTime = seconds / 86400.0;
    answer.Level = level;
    answer.Corrections = corrections;
    return answer;
}

class CBaseScenarioTest : public testing::Test {
protected:
    void SetUp() override
    {
        PlatformClock::Current().UseVirtual(EncodeDate(2026, 3, 7) + EncodeTime(8, 0, 0, 0));
        m_scenario.startSession();
    }
    void TearDown() override { PlatformClock::Current().UseSystem(); }

    void AddAnswers(int right, int total, int level = 1)
    {
        for (int i = 0; i < total; ++i)
            m_scenario.addResult(Answer(i < right, 4, level));
    }

    Scenario m_scenario;
};

} // namespace

struct ThresholdCase {
    const char* name;
    int right;
    int total;
    int poziom;
    bool result;
    char verdict;
    int poziomAfter;
};

// With the default thresholds, lower 60 and upper 80, over three levels 0 .. 2.
TEST_F(CBaseScenarioTest, EvaluateLevelMovesByTheBlocksShareOfRightAnswers)
{
    const ThresholdCase cases[] = {
        { "4 of 5 (80) raises", 4, 5, 1, true, 'N', 2 },
        { "7 of 9 (77.8) keeps", 7, 9, 1, true, 'C', 1 },
        { "3 of 5 (60) keeps", 3, 5, 1, true, 'C', 1 },
        { "2 of 4 (50) lowers", 2, 4, 1, true, 'P', 0 },
        { "no answers count as 0 and lower", 0, 0, 1, true, 'P', 0 },
        { "no answers at level 0 end the training", 0, 0, 0, false, 'P', 0 },
        { "all right at the highest level ends the training", 5, 5, 2, false, 'N', 2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CBaseProperties properties;
        properties.Poziom = c.poziom;
        AddAnswers(c.right, c.total);

        EXPECT_EQ(m_scenario.evaluateLevel(3, properties), c.result);

        EXPECT_EQ(m_scenario.Verdict, c.verdict);
        EXPECT_EQ(properties.Poziom, c.poziomAfter);
        EXPECT_TRUE(m_scenario.Answers.empty());
    }
}

TEST_F(CBaseScenarioTest, EvaluateLevelClosesTheBlock)
{
    CBaseProperties properties;
    AddAnswers(3, 4, 2);

    m_scenario.evaluateLevel(3, properties);

    ASSERT_EQ(m_scenario.Blocks.size(), 1u);
    EXPECT_EQ(m_scenario.Blocks[0].Total, 4);
    EXPECT_EQ(m_scenario.Blocks[0].Correct, 3);
    EXPECT_EQ(m_scenario.Blocks[0].LevelStart, 2);
}

TEST_F(CBaseScenarioTest, CloseBlockScoresTheBlockAndEmptyBlockAddsNothing)
{
    m_scenario.closeBlock();
    EXPECT_TRUE(m_scenario.Blocks.empty());

    m_scenario.addResult(Answer(true, 3, 1));
    m_scenario.addResult(Answer(true, 4, 1, 1));
    m_scenario.addResult(Answer(true, 5, 1));
    m_scenario.addResult(Answer(false, 6, 1));
    m_scenario.closeBlock();

    ASSERT_EQ(m_scenario.Blocks.size(), 1u);
    EXPECT_NEAR(m_scenario.Blocks[0].Score, 47.62f, 0.01f);
    EXPECT_TRUE(m_scenario.Answers.empty());
}

TEST_F(CBaseScenarioTest, CurrentSummaryLeavesTheAnswersAndHasNoScore)
{
    EXPECT_EQ(m_scenario.currentSummary().LevelStart, 100);

    AddAnswers(2, 3, 4);
    const TRN_RESULTS summary = m_scenario.currentSummary();

    EXPECT_EQ(summary.Total, 3);
    EXPECT_EQ(summary.Correct, 2);
    EXPECT_EQ(summary.LevelStart, 4);
    EXPECT_EQ(summary.Score, 0.0f);
    EXPECT_EQ(m_scenario.Answers.size(), 3u);
    EXPECT_TRUE(m_scenario.Blocks.empty());
}

TEST_F(CBaseScenarioTest, CountAnswersSplitsTheBlock)
{
    int correct = -1, incorrect = -1;
    m_scenario.countAnswers(correct, incorrect);
    EXPECT_EQ(correct, 0);
    EXPECT_EQ(incorrect, 0);

    AddAnswers(2, 5);
    m_scenario.countAnswers(correct, incorrect);
    EXPECT_EQ(correct, 2);
    EXPECT_EQ(incorrect, 3);
}

TEST_F(CBaseScenarioTest, PauseTimeCountsForTheTrainingAndTheTask)
{
    CBaseAktualneCw task;
    const TDateTime second = EncodeTime(0, 0, 1, 0);

    m_scenario.addPauseTime(second, task);
    m_scenario.addPauseTime(second, task);

    EXPECT_NEAR(m_scenario.GetPauseTotal(), EncodeTime(0, 0, 2, 0), 1e-12);
    EXPECT_NEAR(task.GetPause(), EncodeTime(0, 0, 2, 0), 1e-12);
}

TEST_F(CBaseScenarioTest, TrainingWithoutAnswersGivesAnEmptyRecordWithItsTimes)
{
    CBaseAktualneCw task;
    m_scenario.addPauseTime(EncodeTime(0, 0, 5, 0), task);
    PlatformClock::Current().AdvanceMs(90000);

    m_scenario.closeBlock();
    m_scenario.finishResults();

    const TRN_RESULTS& results = m_scenario.Results;
    EXPECT_EQ(results.Total, 0);
    EXPECT_EQ(results.LevelStart, 100);
    EXPECT_EQ(results.LevelStop, 0);
    EXPECT_EQ(results.MinTime, 60.0f);
    EXPECT_EQ(results.MaxTime, 0.0f);
    EXPECT_EQ(results.Score, 0.0f);
    EXPECT_NEAR(results.CzasPracy, EncodeTime(0, 1, 30, 0), 1e-9);
    EXPECT_NEAR(results.PauseTime, EncodeTime(0, 0, 5, 0), 1e-9);
    EXPECT_DOUBLE_EQ(results.StartTime, EncodeDate(2026, 3, 7) + EncodeTime(8, 0, 0, 0));
}

TEST_F(CBaseScenarioTest, FinishResultsAveragesTheBlocksScores)
{
    AddAnswers(5, 5, 3); // Scores 100.
    m_scenario.closeBlock();
    AddAnswers(3, 3, 2); // With the wrong answer below, 3 of 4 right: scores 50.
    m_scenario.addResult(Answer(false, 4, 5));
    m_scenario.closeBlock();

    m_scenario.finishResults();

    const TRN_RESULTS& results = m_scenario.Results;
    EXPECT_NEAR(results.Score, 75.0f, 0.001f);
    EXPECT_EQ(results.LevelStart, 2);
    EXPECT_EQ(results.LevelStop, 5);
    EXPECT_EQ(results.Total, 9);
    EXPECT_EQ(results.Correct, 8);
    EXPECT_EQ(results.MeanTime, 4.0f);
    EXPECT_TRUE(m_scenario.Blocks.empty());
}

struct ClockChangeCase {
    const char* name;
    long long wallShiftMs;
};

const ClockChangeCase kClockChanges[] = {
    { "clocks put forward", 3600000 },
    { "clocks put back", -3600000 },
};

TEST_F(CBaseScenarioTest, TheWorkTimeIsTheTimeThatPassedWhateverTheWallClockDid)
{
    for (const ClockChangeCase& c : kClockChanges) {
        SCOPED_TRACE(c.name);
        PlatformClock::Current().UseVirtual(EncodeDate(2026, 3, 7) + EncodeTime(8, 0, 0, 0));
        m_scenario.startSession();
        PlatformClock::Current().AdvanceMs(30000);
        PlatformClock::Current().ShiftWallMs(c.wallShiftMs);
        PlatformClock::Current().AdvanceMs(41000);

        m_scenario.finishResults();

        EXPECT_NEAR(m_scenario.Results.CzasPracy * 86400.0, 71.0, 1e-6);
        // The record's start stays the date-time the training began at.
        EXPECT_DOUBLE_EQ(
            m_scenario.Results.StartTime, EncodeDate(2026, 3, 7) + EncodeTime(8, 0, 0, 0));
    }
}

// The close of a training finishes the results twice; the second time only renews the times.
TEST_F(CBaseScenarioTest, FinishingAgainKeepsCountsAndRenewsTheWorkTime)
{
    AddAnswers(4, 5, 3);
    m_scenario.closeBlock();
    m_scenario.finishResults();
    PlatformClock::Current().AdvanceMs(2000);

    m_scenario.closeBlock();
    m_scenario.finishResults();

    EXPECT_EQ(m_scenario.Results.Total, 5);
    EXPECT_EQ(m_scenario.Results.LevelStart, 3);
    EXPECT_NEAR(m_scenario.Results.CzasPracy, EncodeTime(0, 0, 2, 0), 1e-9);
}

TEST_F(CBaseScenarioTest, StartSessionResetsResultsAndClockButKeepsTheAnswers)
{
    m_scenario.Results.Total = 7;
    m_scenario.Results.HostValue1 = 42;
    m_scenario.Verdict = 'N';
    AddAnswers(1, 1);
    PlatformClock::Current().AdvanceMs(60000);

    m_scenario.startSession();

    EXPECT_EQ(m_scenario.Results.Total, 0);
    EXPECT_EQ(m_scenario.Results.HostValue1, 42);
    EXPECT_EQ(m_scenario.Verdict, 0);
    EXPECT_EQ(m_scenario.Answers.size(), 1u);
    EXPECT_DOUBLE_EQ(m_scenario.GetSessionStart(), EncodeDate(2026, 3, 7) + EncodeTime(8, 1, 0, 0));
}
