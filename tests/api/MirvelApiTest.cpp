#include "api/MirvelApi.h"

#include <gtest/gtest.h>

namespace {

// A block summary as the scenario closes it; only the fields a merge reads are given.
TRN_RESULTS Block(int levelStart, int levelStop, float score, float minTime, float maxTime)
{
    TRN_RESULTS block;
    block.reset();
    block.LevelStart = levelStart;
    block.LevelStop = levelStop;
    block.Score = score;
    block.MinTime = minTime;
    block.MaxTime = maxTime;
    return block;
}

class TrnResultsTest : public testing::Test {
protected:
    void SetUp() override
    {
        PlatformClock::Current().UseVirtual(EncodeDate(2026, 3, 7) + EncodeTime(10, 0, 0, 0));
        m_results.reset();
    }

    TRN_RESULTS m_results;
};

} // namespace

TEST_F(TrnResultsTest, ResetKeepsTheHostsFieldsAndClearsTheRest)
{
    m_results.HostValue1 = 7;
    m_results.HostValue2 = -3;
    m_results.Percent = 99.0;
    m_results.UsrBreak = 1;
    m_results.Total = 12;
    m_results.Props = "MirvelCkPoziom=1; ";
    PlatformClock::Current().AdvanceMs(60000);

    m_results.reset();

    EXPECT_EQ(m_results.HostValue1, 7);
    EXPECT_EQ(m_results.HostValue2, -3);
    EXPECT_EQ(m_results.Percent, 99.0);
    EXPECT_EQ(m_results.UsrBreak, 1);
    EXPECT_EQ(m_results.Total, 0);
    EXPECT_EQ(m_results.LevelStart, 100);
    EXPECT_EQ(m_results.MinTime, 60.0f);
    EXPECT_EQ(m_results.Props, "");
    EXPECT_DOUBLE_EQ(m_results.StartTime, EncodeDate(2026, 3, 7) + EncodeTime(10, 1, 0, 0));
}

TEST_F(TrnResultsTest, AccumulateKeepsTheLowestStartTheLastStopAndSumsScores)
{
    TRN_RESULTS first = Block(3, 3, 100.0f, 4.0f, 9.0f);
    first.Correct = 5;
    first.Total = 5;
    first.CzasPracy = EncodeTime(0, 0, 30, 0);
    TRN_RESULTS second = Block(2, 4, 50.0f, 6.0f, 12.0f);
    second.Correct = 3;
    second.Incorrect = 1;
    second.Total = 4;
    second.Corrections = 2;
    second.CzasPracy = EncodeTime(0, 0, 45, 0);

    m_results.accumulate(first);
    m_results.accumulate(second);

    EXPECT_EQ(m_results.LevelStart, 2);
    EXPECT_EQ(m_results.LevelStop, 4);
    EXPECT_EQ(m_results.Score, 150.0f);
    EXPECT_EQ(m_results.Correct, 8);
    EXPECT_EQ(m_results.Incorrect, 1);
    EXPECT_EQ(m_results.Total, 9);
    EXPECT_EQ(m_results.Corrections, 2);
    EXPECT_EQ(m_results.MinTime, 4.0f);
    EXPECT_EQ(m_results.MaxTime, 12.0f);
    EXPECT_NEAR(m_results.CzasPracy, EncodeTime(0, 1, 15, 0), 1e-9);
}

// A block in which every reaction time ran out keeps MinTime 60 and MaxTime 0.
TEST_F(TrnResultsTest, BlockWithoutTimedAnswersMergedFirstSetsMinTimeToOne)
{
    m_results.accumulate(Block(1, 1, -100.0f, 60.0f, 0.0f));
    EXPECT_EQ(m_results.MinTime, 1.0f);
    EXPECT_EQ(m_results.MaxTime, 0.0f);

    m_results.accumulate(Block(1, 1, 100.0f, 3.0f, 8.0f));
    EXPECT_EQ(m_results.MinTime, 1.0f);
    EXPECT_EQ(m_results.MaxTime, 8.0f);
}

TEST_F(TrnResultsTest, BlockWithoutTimedAnswersMergedLaterChangesNeitherTime)
{
    m_results.accumulate(Block(1, 1, 100.0f, 3.0f, 8.0f));

    m_results.accumulate(Block(1, 1, -100.0f, 60.0f, 0.0f));

    EXPECT_EQ(m_results.MinTime, 3.0f);
    EXPECT_EQ(m_results.MaxTime, 8.0f);
}

TEST_F(TrnResultsTest, AccumulateLeavesStartTimeTextsAndHostFieldsAlone)
{
    m_results.HostValue1 = 5;
    m_results.Props = "kept";
    const TDateTime start = m_results.StartTime;
    TRN_RESULTS block = Block(1, 2, 10.0f, 5.0f, 5.0f);
    block.HostValue1 = 9;
    block.Props = "block";
    block.StartTime = start + 1.0;
    block.Percent = 99.0;

    m_results.accumulate(block);

    EXPECT_EQ(m_results.HostValue1, 5);
    EXPECT_EQ(m_results.Props, "kept");
    EXPECT_DOUBLE_EQ(m_results.StartTime, start);
    EXPECT_EQ(m_results.Percent, 0.0);
}
