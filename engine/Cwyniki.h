#pragma once

#include "api/MirvelApi.h"
#include "platform/TDateTime.h"

#include <cstdint>
#include <vector>

// One recorded answer of the current block; the exercise form fills it when a task is over and
// the scenario sums the block's answers when the block closes.
class CWyniki {
public:
    CWyniki() = default;

    void clear() { *this = CWyniki(); }

    int32_t Pauses { 0 };
    int32_t Corrections { 0 }; // Checks of the task, at most the corrections allowed.
    TDateTime PauseTime {};
    TDateTime AnswerTime {}; // Without the pauses; at least one second.
    bool IsCorrect { false };
    int32_t TimeExp { 0 }; // 1 when the reaction time ran out.
    int32_t Level { 0 }; // Counted from 1.
    int32_t SoundRepeats { 0 };
};

enum class BlockScore { Skip, Compute };

// The summary of a run of answers: StartTime is now, times, counts and levels summed over the
// answers; MinTime and MaxTime (whole seconds, MinTime at most 60) and MeanTime cover only the
// answers given within their reaction time. The score, when asked for, weighs the share of right
// answers against the corrections and time-outs: 100 for all right, -100 for all wrong. No
// answers give a freshly reset record.
TRN_RESULTS SummariseAnswers(const std::vector<CWyniki>& answers, BlockScore score);
