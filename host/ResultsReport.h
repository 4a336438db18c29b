#pragma once

#include "host/ResultsRecord.h"
#include "platform/AnsiString.h"

#include <string>
#include <vector>

// A results record in a therapist's words, in Windows-1250 like every text on screen: the
// numbers rounded, the record's no-answer values and completion marks said in words.

// Whose record is printed: a demonstration solves tasks but records no answers.
enum class RecordOf { Training, Demonstration };

// The score's range, said once where scores are listed.
inline constexpr const char* kScoreRange = "wynik od -100 do 100";

// The material of the training by the panel's names ("wyrażenia", "czasownik w zdaniu", "grupy
// zdań"), read from the settings snapshot: the checked material, or with levels counted over all
// material the materials the levels lie in, joined by " + ". Empty when the snapshot does not
// say.
AnsiString TrainingMaterial(const HostResults& results);
// "od poziomu 1 do 4", "poziom 3" when the level stayed, "brak odpowiedzi" without answers.
AnsiString LevelsText(const TRN_RESULTS& record);
// The material and the levels: "wyrażenia, od poziomu 1 do 4".
AnsiString MaterialAndLevels(const HostResults& results);
// "ukończony" when the training had the answers it needs to count, else "za mało zadań".
AnsiString CompletionText(const TRN_RESULTS& record);
// The record's times of the tasks (MinTime, MaxTime, MeanTime: each from a task's start to the
// next task's, its check and feedback included, pauses left out) hold tasks: some task was
// answered within its reaction time.
bool HasTaskTimes(const TRN_RESULTS& record);

// A number rounded half away from zero to that many decimals, with a decimal comma ("47,6",
// "-3", never "-0,0"); empty when it is not finite.
std::string DecimalText(double value, int decimals);
// A time the calendar can show: from the year 1 to 9999.
bool IsCalendarTime(TDateTime value);
// The whole seconds of a span (a fraction of a day), as a clock shows them; 0 when negative.
long long WholeSeconds(TDateTime span);

// The training's entry of the results list: a few short lines.
AnsiString ResultsSummary(const HostResults& results);
// The whole record as lines for the console.
std::vector<AnsiString> DescribeResults(
    const HostResults& results, RecordOf kind = RecordOf::Training);
