#pragma once

#include "engine/Cbaseaktualnecw.h"

// The task state of a writing exercise: adds the mode of the on-screen letter keyboard.
class CBaseAktualneCwPisanie : public CBaseAktualneCw {
public:
    CBaseAktualneCwPisanie() = default;

    // The base reset, and the keyboard back in its first mode.
    void reset();

    bool KbdMode { false }; // Set, toggled and tested by the exercise form.
};
