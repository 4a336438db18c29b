#include "engine/Cbaseaktualnecw.h"

CBaseAktualneCw::CBaseAktualneCw()
{
    reset();
}

void CBaseAktualneCw::reset()
{
    PauseTime = 0.0;
    StartTime = SteadyNow();
    State = 0;
    TimedOut = 0;
    Countdown = 0;
    Pauses = 0;
    SavedState = 0;
    SavedCountdown = 0;
    IsCorrect = false;
    Attempts = 0;
    SavedText = AnsiString();
    FadeSteps = 0;
}
