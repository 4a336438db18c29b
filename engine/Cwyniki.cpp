/*
 * Folds a block's answers into one result record in a single pass, then scores it on request. Sums
 * and counts take in each answer, while the fastest, slowest and mean times come only from those
 * with TimeExp 0. The score is worked out last because it reads the finished totals.
 */
#include "engine/Cwyniki.h"

#include "engine/Mytime.h"

namespace {

// Corrections and time-outs lower the score of a block; a time-out weighs four corrections.
float ScoreOf(const TRN_RESULTS& block)
{
    // Total must be above zero; the early return for an empty list ensures it. Ten answers with 8
    // right, 5 corrections and 1 time-out give 0.3 / (1 + 0.1 + 0.08) * 200, about 50.8.
    const double total = block.Total;
    const float right = static_cast<float>(block.Correct / total);
    const float corrections = static_cast<float>(0.2 * block.Corrections / total);
    const float timeOuts = static_cast<float>(0.8 * block.TimeExp / total);
    return static_cast<float>((right - 0.5) / (1.0 + corrections + timeOuts) * 200.0);
}

} // namespace

TRN_RESULTS SummariseAnswers(const std::vector<CWyniki>& answers, BlockScore score)
{
    TRN_RESULTS block;
    block.reset();
    if (answers.empty())
        return block;

    block.LevelStart = answers.front().Level;
    int timedCount = 0;
    int timedSeconds = 0;
    for (const CWyniki& answer : answers) {
        block.CzasPracy = block.CzasPracy + answer.AnswerTime;
        block.PauseTime = block.PauseTime + answer.PauseTime;
        if (answer.IsCorrect)
            ++block.Correct;
        else
            ++block.Incorrect;
        if (answer.TimeExp == 0) {
            const int seconds = SecondsOf(answer.AnswerTime);
            if (seconds < block.MinTime)
                block.MinTime = static_cast<float>(seconds);
            if (seconds > block.MaxTime)
                block.MaxTime = static_cast<float>(seconds);
            ++timedCount;
            timedSeconds += seconds;
        }
        ++block.Total;
        block.Pauses += answer.Pauses;
        block.Corrections += answer.Corrections;
        block.SoundRepeats += answer.SoundRepeats;
        block.TimeExp += answer.TimeExp;
        // Overwritten on each pass, so the last answer's level remains.
        block.LevelStop = answer.Level;
    }
    if (timedCount > 0)
        block.MeanTime = static_cast<float>(static_cast<double>(timedSeconds) / timedCount);
    if (score == BlockScore::Compute)
        block.Score = ScoreOf(block);
    return block;
}
