#pragma once

#include "engine/Cthisscenario.h"

#include <initializer_list>
#include <string>

// Drives a scenario as the exercise form does, with material made in place.

// A level of count items whose words are prefix0, prefix1, ...
inline CPoziom<CCwMirvel> LevelOfItems(const std::string& prefix, int count)
{
    CPoziom<CCwMirvel> level;
    for (int i = 0; i < count; ++i) {
        CCwMirvel item;
        const AnsiString word(prefix + std::to_string(i));
        item.addWord(word);
        item.Picture = word;
        level.add(item);
    }
    return level;
}

// Appends levels[g] levels of itemsPerLevel items to group g; the words are
// "g<group>l<level>i<item>".
inline void LoadLevels(
    CThisScenario& scenario, std::initializer_list<int> levels, int itemsPerLevel)
{
    int group = 0;
    for (int count : levels) {
        for (int l = 0; l < count; ++l) {
            scenario.Groups[group].push_back(LevelOfItems(
                "g" + std::to_string(group) + "l" + std::to_string(l) + "i", itemsPerLevel));
        }
        ++group;
    }
}

// Asks for the next task and records a right or wrong answer of three seconds to it; false when
// the training ends instead.
inline bool DrawAndAnswer(CThisScenario& scenario, bool correct)
{
    if (!scenario.NextExercise())
        return false;
    CWyniki answer;
    answer.IsCorrect = correct;
    answer.AnswerTime = 3 / 86400.0;
    answer.Level = scenario.Properties.Poziom + 1;
    scenario.addResult(answer);
    return true;
}
