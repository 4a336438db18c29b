/*
 * Times repaints of a form and turns them into benchmark counters. Both measurements first paint
 * whatever is pending, then change the form outside the timed part and time only Update. The
 * durations gather in a Samples object, and the painted area comes from the rectangles the form
 * reports after a repaint. The counter names written here are the ones AddRepaintBudgets refers
 * to.
 */
#include "bench/Repaints.h"

#include "bench/Benchmarks.h"
#include "bench/Samples.h"
#include "platform/Backend.h"
#include "platform/TForm.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Counts controls at every depth by calling itself for each windowed child; the parent itself is
// not counted.
int CountControls(const TWinControl* parent)
{
    int count = 0;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        ++count;
        if (auto* w = dynamic_cast<const TWinControl*>(parent->Controls(i)))
            count += CountControls(w);
    }
    return count;
}

long long Area(const std::vector<TRect>& rects)
{
    long long area = 0;
    for (const TRect& r : rects)
        area += static_cast<long long>(r.Width()) * r.Height();
    return area;
}

} // namespace

void MeasureFullRepaint(benchmark::State& state, TForm& form, const std::string& shotName)
{
    // Clears pending painting, so the first iteration does not pay for it.
    form.Update();
    Samples samples;
    for (auto _ : state) {
        form.Invalidate();
        samples.Time(state, [&] { form.Update(); });
    }
    samples.Report(state, "ms");
    state.counters["area_px"] = static_cast<double>(Area(form.LastPaintedRects()));
    state.counters["controls"] = CountControls(&form);
    if (const char* folder = std::getenv("MIRVEL_BENCH_SHOTS"))
        Backend::Current().Screenshot(&form, std::string(folder) + "/" + shotName + ".png");
}

void MeasureLetterRepaint(
    benchmark::State& state, TForm& form, const std::function<void(int iteration)>& type)
{
    form.Update();
    Samples samples;
    long long largest = 0;
    int iteration = 0;
    for (auto _ : state) {
        type(iteration++);
        samples.Time(state, [&] { form.Update(); });
        // The largest area is kept rather than the mean, so a single oversized repaint shows.
        largest = std::max(largest, Area(form.LastPaintedRects()));
    }
    samples.Report(state, "ms");
    state.counters["area_px"] = static_cast<double>(largest);
    state.counters["area_share"]
        = static_cast<double>(largest) / (static_cast<double>(kBenchScreen.cx) * kBenchScreen.cy);
}

void AddRepaintBudgets(const std::string& full, const std::string& letter)
{
    // The names must match the counters reported above: Report with "ms" writes "median_ms".
    AddBudget({ full, "median_ms", kFullRepaintBudgetMs, "ms" });
    AddBudget({ letter, "area_share", kLetterAreaBudget, "of the screen" });
}
