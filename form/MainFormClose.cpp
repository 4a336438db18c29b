// The exercise form's close of a training: the results completed, logged and handed to the
// host.
#include "engine/Log.h"
#include "engine/Mytime.h"
#include "form/MainForm.h"
#include "form/detail/TaskCycle.h"
#include "platform/SysUtils.h"
#include "platform/TTimer.h"

namespace {

// The percent reported for a training with enough answers to count, and for one without.
constexpr double kCountedPercent = 99.0;
constexpr double kUncountedPercent = 0.0;

} // namespace

void TMirvelMainForm::closeTraining()
{
    // No tick may reach the strip, the cells or the keyboard once they are freed: the dial's
    // drain and the demonstration stop with the task cycle.
    TimerSec->SetEnabled(false);
    TimerOpoznienie->SetEnabled(false);
    TimerOpoznienie->SetInterval(kArrowGuardMs);
    TimerTics->SetEnabled(false);

    Scenario.closeBlock();
    Scenario.finishResults();
    const TRN_RESULTS& results = Scenario.Results;
    const double percent
        = results.Total >= Scenario.Properties.MinLiczbaZadan ? kCountedPercent : kUncountedPercent;
    AnsiString total;
    WriteLog(kLogTag,
        "Zamknięcie: Ekranow=" + intToText(results.Total, total)
            + ";CzasPracy=" + TimeToStr(results.CzasPracy) + ";Percent=" + FloatToStr(percent)
            + ";UsrBreak=" + FlagToStr(UserBreak ? 1 : 0) + ";Props=" + results.Props
            + "Script=" + results.Script + ";");
    reportResults(percent, UserBreak);
}

void TMirvelMainForm::reportResults(double percent, bool userBreak)
{
    // The answers and blocks are empty by now: this renews the work time and the snapshot.
    Scenario.closeBlock();
    Scenario.finishResults();
    TRN_RESULTS& results = Scenario.Results;
    results.Percent = percent;
    results.UsrBreak = userBreak ? 1 : 0;
    AnsiString levelStart, levelStop, correct, incorrect, total, timeExp;
    WriteLog(kLogTag,
        "Ustawienia: LevelStart=" + intToText(results.LevelStart, levelStart)
            + ";LevelStop=" + intToText(results.LevelStop, levelStop)
            + ";Correct=" + intToText(results.Correct, correct) + ";Incorrect="
            + intToText(results.Incorrect, incorrect) + ";Total=" + intToText(results.Total, total)
            + ";TimeExp=" + intToText(results.TimeExp, timeExp) + ";");
    if (ResultsCallback)
        ResultsCallback(results);
    results.reset();
}
