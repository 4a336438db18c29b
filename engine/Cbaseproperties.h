#pragma once

#include "engine/Parlist.h"
#include "platform/AnsiString.h"

#include <cstdint>

class TWinControl;

constexpr int kPaceCount = 3; // Szybkosc runs 1..kPaceCount.

// The settings every exercise module shares, as plain fields: filled from the settings panel when
// a training starts and read directly by the engine and the exercise form.
class CBaseProperties {
public:
    CBaseProperties() = default;

    void setDefaults() { *this = CBaseProperties(); }
    // Raises Poziom by one while it stays below levelCount - 1; false when it cannot move.
    bool levelUp(int levelCount);
    // Lowers Poziom by one while it stays at 0 or above; false when it cannot move.
    bool levelDown();

    // An input device other than the keyboard alone is chosen.
    bool usesScreenInput() const { return Panel + Mysz + Ekran != 0; }

    int Poziom { 0 }; // From 0: global over the materials, or within the material.
    int CzasTreningu { 30 }; // Minutes; 1380 when the training time is off.
    int CzasReakcji { 3 }; // Seconds per task; 1380 when the reaction time is off.
    int LiczbaPoprawek { 2 }; // Corrections allowed per task; 0 when off.
    int MinLiczbaZadan { 3 }; // Answers a training needs to count.
    bool Analiza { false };
    bool Detekcja { true }; // Always the negation of Analiza after a read.
    bool InformacjaWzrokowa { false };
    bool InformacjaSluchowa { true };
    int PoziomNizszy { 60 }; // Percent: a block share below it lowers the level.
    int PoziomWyzszy { 80 }; // Percent: a block share above it minus 1 raises the level.
    uint8_t Klawiatura { 1 }; // Keyboard plus panel input: 0, 1 or 2.
    uint8_t Panel { 0 };
    uint8_t Mysz { 0 }; // Pointer plus touch-screen input: 0, 1 or 2.
    uint8_t Ekran { 0 };
    bool InformacjaZmianyPoziomu { false };
    int InfoPanelMode { 1 }; // The control strip shows 0 nothing, 1 the level, 2 everything.
    int Szybkosc { 1 }; // Pace: 1 slow, 2 normal, 3 fast.
};

// A flag or a small count in decimal, as the log lines write it: "0", "1".
AnsiString FlagToStr(uint8_t flag);

// The settings snapshot of a panel: list emptied, then one (component name, value) pair per
// setting control below parent, depth first in the order the parents list their children. Only
// these classes count, by their own class name (so not their descendants): TEdit (its text),
// TUpDown (its position), TComboBox (its text), TCheckBox and TRadioButton ("1" when checked,
// else "0"), TRadioGroup (its item index); TGroupBox and TPanel add the pairs of their children.
// A null parent gives an empty list.
void CollectControls(TWinControl* parent, LPAR& list);
