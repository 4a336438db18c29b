#include "engine/Cwyniki.h"

#include <gtest/gtest.h>

namespace {

struct AnswerSpec {
    int seconds;
    bool correct;
    int corrections { 0 };
    int timeExp { 0 };
    int level { 1 };
};

std::vector<CWyniki> Answers(std::initializer_list<AnswerSpec> specs)
{
    std::vector<CWyniki> answers;
    for (const AnswerSpec& spec : specs) {
        CWyniki answer;
        answer.AnswerTime = EncodeTime(0, 0, 0, 0) + spec.seconds / 86400.0;
        answer.IsCorrect = spec.correct;
        answer.Corrections = spec.corrections;
        answer.TimeExp = spec.timeExp;
        answer.Level = spec.level;
        answers.push_back(answer);
    }
    return answers;
}

class CWynikiTest : public testing::Test {
protected:
    void SetUp() override
    {
        PlatformClock::Current().UseVirtual(EncodeDate(2026, 3, 7) + EncodeTime(9, 30, 0, 0));
    }
};

} // namespace

struct ScoreCase {
    const char* name;
    std::vector<CWyniki> answers;
    float score;
};

TEST_F(CWynikiTest, ScoreWeighsRightAnswersAgainstCorrectionsAndTimeOuts)
{
    const ScoreCase cases[] = {
        { "all right", Answers({ { 3, true }, { 4, true } }), 100.0f },
        { "all wrong", Answers({ { 3, false }, { 4, false } }), -100.0f },
        { "3 of 4 right, one correction",
            Answers({ { 3, true }, { 4, true, 1 }, { 5, true }, { 6, false } }), 47.619f },
        { "one time-out of 2, both right", Answers({ { 3, true }, { 9, true, 0, 1 } }), 71.429f },
        { "half right", Answers({ { 3, true }, { 4, false } }), 0.0f },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(SummariseAnswers(c.answers, BlockScore::Compute).Score, c.score, 0.001f);
    }
}

TEST_F(CWynikiTest, SummaryWithoutScoreKeepsScoreZero)
{
    const TRN_RESULTS block
        = SummariseAnswers(Answers({ { 3, true }, { 4, true } }), BlockScore::Skip);

    EXPECT_EQ(block.Score, 0.0f);
    EXPECT_EQ(block.Correct, 2);
}

struct TimeCase {
    const char* name;
    std::vector<CWyniki> answers;
    float minTime;
    float maxTime;
    float meanTime;
};

TEST_F(CWynikiTest, MinMaxAndMeanTimeCountOnlyAnswersWithinTheirReactionTime)
{
    const TimeCase cases[] = {
        { "12, 70 and 5 s", Answers({ { 12, true }, { 70, false }, { 5, true } }), 5.0f, 70.0f,
            29.0f },
        { "70 and 80 s: MinTime stays at 60", Answers({ { 70, true }, { 80, true } }), 60.0f, 80.0f,
            75.0f },
        { "every reaction time ran out", Answers({ { 3, false, 0, 1 }, { 4, false, 0, 1 } }), 60.0f,
            0.0f, 0.0f },
        { "a time-out is left out", Answers({ { 8, true }, { 2, false, 0, 1 } }), 8.0f, 8.0f,
            8.0f },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TRN_RESULTS block = SummariseAnswers(c.answers, BlockScore::Compute);
        EXPECT_EQ(block.MinTime, c.minTime);
        EXPECT_EQ(block.MaxTime, c.maxTime);
        EXPECT_EQ(block.MeanTime, c.meanTime);
    }
}

TEST_F(CWynikiTest, SummarySumsCountsAndTakesLevelsFromTheFirstAndLastAnswer)
{
    std::vector<CWyniki> answers
        = Answers({ { 3, true, 0, 0, 4 }, { 4, false, 2, 1, 5 }, { 5, true, 1, 0, 3 } });
    answers[1].Pauses = 2;
    answers[1].PauseTime = EncodeTime(0, 0, 20, 0);
    answers[2].SoundRepeats = 1;

    const TRN_RESULTS block = SummariseAnswers(answers, BlockScore::Compute);

    EXPECT_EQ(block.Total, 3);
    EXPECT_EQ(block.Correct, 2);
    EXPECT_EQ(block.Incorrect, 1);
    EXPECT_EQ(block.Corrections, 3);
    EXPECT_EQ(block.TimeExp, 1);
    EXPECT_EQ(block.Pauses, 2);
    EXPECT_EQ(block.SoundRepeats, 1);
    EXPECT_EQ(block.LevelStart, 4);
    EXPECT_EQ(block.LevelStop, 3);
    EXPECT_NEAR(block.CzasPracy, EncodeTime(0, 0, 12, 0), 1e-9);
    EXPECT_NEAR(block.PauseTime, EncodeTime(0, 0, 20, 0), 1e-9);
    EXPECT_DOUBLE_EQ(block.StartTime, EncodeDate(2026, 3, 7) + EncodeTime(9, 30, 0, 0));
}

TEST_F(CWynikiTest, NoAnswersGiveAFreshlyResetRecord)
{
    const TRN_RESULTS block = SummariseAnswers({}, BlockScore::Compute);

    EXPECT_EQ(block.Total, 0);
    EXPECT_EQ(block.LevelStart, 100);
    EXPECT_EQ(block.LevelStop, 0);
    EXPECT_EQ(block.MinTime, 60.0f);
    EXPECT_EQ(block.Score, 0.0f);
}

TEST_F(CWynikiTest, ClearEmptiesEveryField)
{
    CWyniki answer = Answers({ { 7, true, 2, 1, 9 } }).front();
    answer.Pauses = 3;

    answer.clear();

    EXPECT_EQ(answer.Pauses, 0);
    EXPECT_EQ(answer.Corrections, 0);
    EXPECT_EQ(answer.AnswerTime, 0.0);
    EXPECT_FALSE(answer.IsCorrect);
    EXPECT_EQ(answer.TimeExp, 0);
    EXPECT_EQ(answer.Level, 0);
}
