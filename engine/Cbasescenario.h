#pragma once

#include "api/MirvelApi.h"
#include "engine/Cbaseaktualnecw.h"
#include "engine/Cbaseproperties.h"
#include "engine/Cwyniki.h"
#include "platform/TDateTime.h"

#include <vector>

class TWinControl;

// The framework layer of a scenario, shared by every exercise module: the results of a training
// answer by answer and block by block, the training's clock, the level decision after a block,
// and the three operations through which the exercise form drives a module (in this order in
// the virtual table). A block is the run of answers between two level decisions.
class CBaseScenario {
public:
    CBaseScenario();
    CBaseScenario(const CBaseScenario&) = delete;
    CBaseScenario& operator=(const CBaseScenario&) = delete;

    // Reads the settings panel into the settings record. The base does nothing.
    virtual void PropertiesFromForm();
    // Loads the exercise material. The base has none and returns false.
    virtual bool LoadResources();
    // Prepares the next task; false ends the training. The base has no tasks and returns false.
    virtual bool NextExercise();

    // No answers and no blocks; the task reset, the training's clock started now.
    void resetResults();
    // The start of a training: the task reset, the clock started now and Results reset. The
    // answers and blocks stay; the end of the previous training has emptied them.
    void startSession();
    // Closes the block and decides the level by the block's share of right answers: above
    // PoziomWyzszy - 1 it rises (Verdict 'N'), below PoziomNizszy it falls ('P'), else it stays
    // ('C'). An empty block counts as a share of 0. False when the level would have to leave
    // 0 .. levelCount - 1: the training ends there.
    bool evaluateLevel(int levelCount, CBaseProperties& properties);
    void addResult(const CWyniki& result) { Answers.push_back(result); }
    // One span of pause, counted for the training and for the task.
    void addPauseTime(TDateTime span, CBaseAktualneCw& task);
    // Summarises the block's answers into Blocks, with its score, and empties Answers; an empty
    // block adds nothing.
    void closeBlock();
    // Completes Results at the end of a training: the blocks merged (score and mean time
    // averaged over them), the pause and work time of the whole training, and the settings
    // snapshot of SettingsPanel as Props. Blocks are emptied.
    void finishResults();

    TDateTime GetSessionStart() const { return SessionStartTime; }
    TDateTime GetPauseTotal() const { return PauseTotal; }
    // The block so far, summarised as closeBlock would but without a score; Answers stay.
    TRN_RESULTS currentSummary() const;
    // The right and the wrong answers of the current block.
    void countAnswers(int& correct, int& incorrect) const;

    CBaseProperties BaseProperties; // Base defaults only; the module uses its own record.
    CBaseAktualneCw BaseTask;
    TRN_RESULTS Results; // The results of the current training, handed to the host at the end.
    TWinControl* SettingsPanel { nullptr }; // Borrowed: the panel snapshot into Props.
    std::vector<CWyniki> Answers; // The current block.
    // The last level decision: 0 none, 'C' kept, 'N' raised, 'P' lowered. The exercise form
    // announces it and sets it back to 0.
    char Verdict { 0 };
    std::vector<TRN_RESULTS> Blocks; // One summary per closed block of the training.
    // On the steady clock, as the work time and the training-time test are spans; the date-time
    // of the training's start is Results.StartTime.
    TDateTime SessionStartTime {};
    TDateTime PauseTotal {};

protected:
    // Not virtual: scenarios are members, never deleted through a base pointer.
    ~CBaseScenario() = default;
};
