#pragma once

// The framework layer of a scenario, shared by every exercise module: the exercise form drives a
// module through these three operations, which stand in this order in the virtual table.
//
// FIXME: the results bookkeeping, the training clock and the level decision are still to come.
class CBaseScenario {
public:
    CBaseScenario() = default;
    CBaseScenario(const CBaseScenario&) = delete;
    CBaseScenario& operator=(const CBaseScenario&) = delete;

    // Reads the settings panel into the settings record. The base does nothing.
    virtual void PropertiesFromForm();
    // Loads the exercise material. The base has none and returns false.
    virtual bool LoadResources();
    // Prepares the next task; false ends the training. The base has no tasks and returns false.
    virtual bool NextExercise();

protected:
    // Not virtual: scenarios are members, never deleted through a base pointer.
    ~CBaseScenario() = default;
};
