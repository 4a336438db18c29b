#pragma once

#include "engine/Cbaseproperties.h"

// This module's settings on top of the shared ones: level numbering, letter aids and material.
class CThisProperties : public CBaseProperties {
public:
    CThisProperties() = default;

    // The module's own defaults for the material and the letter aids. Poziomy, Litery and
    // PlynneKasowanie keep their values.
    void setModuleDefaults();

    // The task needs the on-screen letter keyboard: a screen input device or a letter aid that
    // offers letters on screen.
    bool needsKbdPanel() const { return usesScreenInput() || Samogloski || Rozsypanka || Litery; }

    bool Poziomy { false }; // Poziom counts over the three materials.
    bool BrakujaceLit { false }; // A share of the letters is given.
    bool Samogloski { false }; // The vowels are missing.
    bool Rozsypanka { false }; // The word's letters are offered scrambled.
    bool Litery { false }; // Letters are shown on screen.
    bool PierwszaLit { false }; // The first letter is given.
    bool Bezokolicznik { false }; // The infinitive is shown.
    bool PlynneKasowanie { false }; // Clearing a cell also steps back to the previous missing one.
    int BrakujaceLiteryProcent { 30 }; // Share of the letters given by the missing-letters aid.
    int MaterialCw { 0 }; // 0 phrases, 1 verb in a sentence, 2 groups of three sentences.
};
