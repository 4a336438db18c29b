#pragma once

#include "platform/Types.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <string>

class TForm;

// The paint measurements every painted form gets, at the size of a full-HD screen.
constexpr TSize kBenchScreen { 1920, 1080 };
// A full repaint may take a quarter of a 60 Hz frame.
constexpr double kFullRepaintBudgetMs = 4.0;
// A typed letter changes a cell and moves the cursor box on to the next cell: about 2 % of a
// full-HD screen on the exercise form. A repaint of a whole row of cells would be 10 %.
constexpr double kLetterAreaBudget = 0.03;

// The whole form invalidated and painted, once per iteration: the median and 90th percentile,
// the area painted, the controls on the form, and (with MIRVEL_BENCH_SHOTS naming a folder) a
// screenshot of it under shotName.
void MeasureFullRepaint(benchmark::State& state, TForm& form, const std::string& shotName);
// type(i) changes what iteration i types; then the form is painted: the repaint's median, and
// the largest area any of them drew, in pixels and as a share of the screen.
void MeasureLetterRepaint(
    benchmark::State& state, TForm& form, const std::function<void(int iteration)>& type);
// The two budgets of the full repaint and of the letter repaint of these benchmarks.
void AddRepaintBudgets(const std::string& full, const std::string& letter);
