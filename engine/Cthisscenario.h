#pragma once

#include "engine/Cbasescenario.h"
#include "engine/Ccwmirvel.h"
#include "engine/Cpoziom.h"
#include "engine/Cthiscwiczenie.h"
#include "engine/Cthisproperties.h"
#include "engine/Resdatfile.h"

#include <vector>

class TMirvelPanelForm;

// This module's scenario: it owns the reader of the resource data file, the task on screen, the
// settings record and the levels of the three materials, and it draws the tasks level by level.
//
// Levels are addressed within a material (group and level, both from 0) or globally over the
// three materials: 0 to 11 are the 12 levels of phrases, 12 to 21 the 10 of verbs in a sentence
// and 22 to 32 the 11 of groups of three sentences. Properties.Poziom is global when
// Properties.Poziomy is set, else a level of material Properties.MaterialCw.
class CThisScenario : public CBaseScenario {
public:
    // At most this many items of a level take part in the draw: its first ones.
    static constexpr int kMaxDrawnItems = 200;

    // Opens "tyv_Mirvel.dat" in the host program's folder, makes the log folder and purges old
    // logs. The material is not loaded yet: the owner calls LoadResources().
    CThisScenario();

    // Reads the settings panel into Properties and logs the main settings. A number edit whose
    // text is not a whole number shows one message box and leaves its field and those read after
    // it unchanged; the rest is read all the same. Nothing happens without a panel form.
    void PropertiesFromForm() override;
    // Loads the three exercise texts, groups 0, 1 and 2; stops at the first that fails.
    bool LoadResources() override;
    // Draws the next task of the current level, each of its items once. When the level is used
    // up, the block is scored first and the level may move (see evaluateLevel). False ends the
    // training: the level cannot move on, or the current level is not loaded or has no items
    // (logged). After a draw the level (counted from 1) and the pace stand in the panel form,
    // so that the next training starts there.
    bool NextExercise() override;

    // The start of a training: the session clock and results restarted, the task reset and no
    // item drawn yet. The material and the settings record stay.
    void resetSession();

    // The settings form whose controls the training reads and writes; borrowed, may be null.
    void SetPanelForm(TMirvelPanelForm* panelForm);
    TMirvelPanelForm* PanelForm() const { return m_panelForm; }

    // Parses the exercise text of entry name into Groups[group] (0 to 2), appending levels.
    // False, with an error line in the log, when the entry is absent, a line cannot be parsed
    // or is over-long, a content line comes before the first level marker, the text opens no
    // level, or a level it opened received no item. Levels appended before a failure stay.
    bool loadResourceFile(const AnsiString& name, int group);
    // Logs one line listing every item picture that the data file lacks under both of the names
    // the task looks it up by ("v:\<picture>.jpg" and "fot\<picture>.jpg"), level by level.
    void reportMissingPictures();

    // The material of a global level; 0 for a value outside 0 .. 32.
    int materialOfLevel(int level) const;
    // The level within its material of a global level, and Properties.MaterialCw set to that
    // material. A value outside 0 .. 32 is returned as it is, MaterialCw unchanged.
    int splitGlobalLevel(int level);
    // The level within its material of a global level, without side effect.
    int localLevel(int level) const;

    // The drawn flags of the current level, "x" drawn and "." not, without trailing ".": "x.x"
    // when of five items the first and third are drawn, "" when none is.
    AnsiString usedItemsMask() const;

    RESDATFILE DataFile;
    CThisCwiczenie Task;
    CThisProperties Properties;
    // The loaded material by group: 0 phrases, 1 a verb in a sentence, 2 groups of three
    // sentences; the levels stand in the order of the exercise text.
    std::vector<CPoziom<CCwMirvel>> Groups[3];
    int ItemIndex { 0 }; // The item drawn last, within its level.
    bool Used[kMaxDrawnItems] {}; // Drawn flags of the current level's first items.

private:
    struct LevelAddress {
        int group { 0 };
        int level { 0 };
    };

    void reset();
    void clearUsed();
    // Where Properties.Poziom points: a level within a material.
    LevelAddress CurrentAddress() const;
    // The loaded level at address, or null when there is none or it has no items.
    const CPoziom<CCwMirvel>* DrawableLevel(LevelAddress address) const;
    CPoziom<CCwMirvel>* DrawableLevel(LevelAddress address);
    // The current level for a draw; null, with a log line, when it cannot be drawn from.
    CPoziom<CCwMirvel>* LevelToDrawFrom();
    // How far the level may rise: all loaded levels, or those of the current material.
    int LevelCount() const;
    // The number edits of the panel into Properties; false at the first that is not a number.
    bool ReadNumberFields();
    // "Poziom=..;CzasTreningu=..;" and the rest of the settings the log line shows.
    AnsiString PropertyText() const;
    void WriteLevelBack();

    TMirvelPanelForm* m_panelForm { nullptr };
};
