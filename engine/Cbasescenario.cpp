#include "engine/Cbasescenario.h"

#include "engine/Parlist.h"

#include <algorithm>

CBaseScenario::CBaseScenario()
{
    resetResults();
}

void CBaseScenario::PropertiesFromForm()
{
}

bool CBaseScenario::LoadResources()
{
    return false;
}

bool CBaseScenario::NextExercise()
{
    return false;
}

void CBaseScenario::resetResults()
{
    Answers.clear();
    Blocks.clear();
    BaseTask.reset();
    SessionStartTime = SteadyNow();
    PauseTotal = 0.0;
    Verdict = 0;
}

void CBaseScenario::startSession()
{
    BaseTask.reset();
    SessionStartTime = SteadyNow();
    PauseTotal = 0.0;
    Verdict = 0;
    Results.reset();
}

bool CBaseScenario::evaluateLevel(int levelCount, CBaseProperties& properties)
{
    int correct = 0, incorrect = 0;
    countAnswers(correct, incorrect);
    const int answers = correct + incorrect;
    const double share = correct * 100.0 / (answers < 1 ? 100 : answers);
    // Closing empties Answers, so the counts have to be taken before this call.
    closeBlock();

    Verdict = 'C';
    // With the default limits 80 and 60, 4 right of 5 (80 > 79) raises the level, 3 of 5 (60)
    // keeps it and 2 of 5 (40) lowers it. Verdict is set even when the level cannot move and false
    // is returned.
    if (share > properties.PoziomWyzszy - 1) {
        Verdict = 'N';
        return properties.levelUp(levelCount);
    }
    if (share < properties.PoziomNizszy) {
        Verdict = 'P';
        return properties.levelDown();
    }
    return true;
}

void CBaseScenario::addPauseTime(TDateTime span, CBaseAktualneCw& task)
{
    PauseTotal = PauseTotal + span;
    task.addPauseTime(span);
}

void CBaseScenario::closeBlock()
{
    if (Answers.empty())
        return;
    Blocks.push_back(SummariseAnswers(Answers, BlockScore::Compute));
    Answers.clear();
}

void CBaseScenario::finishResults()
{
    for (const TRN_RESULTS& block : Blocks)
        Results.accumulate(block);
    if (!Blocks.empty()) {
        const auto blocks = static_cast<float>(Blocks.size());
        Results.MeanTime /= blocks;
        Results.Score /= blocks;
    }
    Results.PauseTime = PauseTotal;
    Results.CzasPracy = SteadyNow() - SessionStartTime;
    LPAR snapshot;
    CollectControls(SettingsPanel, snapshot);
    LparToText(snapshot, Results.Props);
    Blocks.clear();
}

TRN_RESULTS CBaseScenario::currentSummary() const
{
    return SummariseAnswers(Answers, BlockScore::Skip);
}

void CBaseScenario::countAnswers(int& correct, int& incorrect) const
{
    correct = static_cast<int>(std::count_if(
        Answers.begin(), Answers.end(), [](const CWyniki& answer) { return answer.IsCorrect; }));
    incorrect = static_cast<int>(Answers.size()) - correct;
}
