#pragma once

#include "engine/Cbasescenario.h"
#include "engine/Ccwmirvel.h"
#include "engine/Cpoziom.h"
#include "engine/Resdatfile.h"

#include <vector>

// This module's scenario: it owns the reader of the resource data file and the levels of the
// three materials loaded from it.
//
// FIXME: the current task, the settings record and the task selection are still to come.
class CThisScenario : public CBaseScenario {
public:
    // Opens "tyv_Mirvel.dat" in the host program's folder, makes the log folder and purges old
    // logs. The material is not loaded yet: the owner calls LoadResources().
    CThisScenario();

    // Loads the three exercise texts, groups 0, 1 and 2; stops at the first that fails.
    bool LoadResources() override;

    // Parses the exercise text of entry name into Groups[group] (0 to 2), appending levels.
    // False, with an error line in the log, when the entry is absent, a line cannot be parsed
    // or is over-long, a content line comes before the first level marker, the text opens no
    // level, or a level it opened received no item. Levels appended before a failure stay.
    bool loadResourceFile(const AnsiString& name, int group);
    // Logs one line listing every item picture that the data file lacks under both of the names
    // the task looks it up by ("v:\<picture>.jpg" and "fot\<picture>.jpg"), level by level.
    void reportMissingPictures();

    RESDATFILE DataFile;
    // The loaded material by group: 0 phrases, 1 a verb in a sentence, 2 groups of three
    // sentences; the levels stand in the order of the exercise text.
    std::vector<CPoziom<CCwMirvel>> Groups[3];

private:
    void reset();
};
