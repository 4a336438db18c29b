/*
 * Starts a training's result record and folds block summaries into it one at a time. reset() comes
 * first, since its values are the neutral start for the sums, minima and maxima. Blocks must be
 * merged in playing order, because the last one sets LevelStop.
 */
#include "api/MirvelApi.h"

void TRN_RESULTS::reset()
{
    StartTime = Now();
    CzasPracy = 0.0;
    PauseTime = 0.0;
    LevelStart = 100;
    LevelStop = 0;
    Correct = 0;
    Incorrect = 0;
    Total = 0;
    TimeExp = 0;
    Pauses = 0;
    SoundRepeats = 0;
    Corrections = 0;
    Score = 0.0f;
    MinTime = 60.0f;
    MaxTime = 0.0f;
    MeanTime = 0.0f;
    Script = AnsiString();
    Props = AnsiString();
}

void TRN_RESULTS::accumulate(const TRN_RESULTS& block)
{
    CzasPracy = CzasPracy + block.CzasPracy;
    PauseTime = PauseTime + block.PauseTime;
    if (block.LevelStart < LevelStart)
        LevelStart = block.LevelStart;
    LevelStop = block.LevelStop;
    Correct += block.Correct;
    Incorrect += block.Incorrect;
    Total += block.Total;
    TimeExp += block.TimeExp;
    Pauses += block.Pauses;
    SoundRepeats += block.SoundRepeats;
    Corrections += block.Corrections;
    Score += block.Score;
    MeanTime += block.MeanTime;
    if (MinTime > block.MinTime)
        MinTime = block.MinTime;
    if (MaxTime < block.MaxTime)
        MaxTime = block.MaxTime;
    // A block still at its reset values, merged alone, leaves MinTime 60 above MaxTime 0.
    if (MinTime > MaxTime)
        MinTime = 1.0f;
}
