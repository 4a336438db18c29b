#pragma once

#include "api/MirvelApi.h"

// A record as the module hands it over after four answers at levels 1 and 2, one of them wrong,
// ended by Esc after enough answers to count.
inline TRN_RESULTS FourAnswers()
{
    TRN_RESULTS r;
    r.StartTime = EncodeDate(2023, 3, 14) + EncodeTime(12, 0, 5, 0);
    r.CzasPracy = 65.5 / 86400.0;
    r.PauseTime = 0.0;
    r.HostValue1 = 3;
    r.HostValue2 = -1;
    r.LevelStart = 1;
    r.LevelStop = 2;
    r.Correct = 3;
    r.Incorrect = 1;
    r.Total = 4;
    r.TimeExp = 1;
    r.Pauses = 2;
    r.SoundRepeats = 0;
    r.Corrections = 1;
    r.Score = 0.75f;
    r.MinTime = 1.5f;
    r.MaxTime = 12.0f;
    r.MeanTime = 4.25f;
    r.Props = "CheckBox_Mysz=1; Edit_Imię=\"Zażółć\"; "; // Windows-1250, as every literal.
    r.Percent = 99.0;
    r.UsrBreak = 1;
    return r;
}
