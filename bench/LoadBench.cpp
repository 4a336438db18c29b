// The exercise text loader and its report of missing pictures on generated material of
// 10,000 and 100,000 items.
#include "bench/Benchmarks.h"
#include "bench/GeneratedMaterial.h"
#include "bench/HeapCounter.h"
#include "bench/Samples.h"
#include "engine/Cthisscenario.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

int ItemsOf(const CThisScenario& scenario)
{
    int items = 0;
    for (const auto& levels : scenario.Groups)
        for (const auto& level : levels)
            items += level.count();
    return items;
}

// One load per iteration, of a fresh scenario (made outside the timing): the time and the heap
// of LoadResources alone.
void LoadResources(benchmark::State& state)
{
    const HostFolder host(GenerateMaterial(static_cast<int>(state.range(0))));
    long long peak = 0;
    long long retained = 0;
    int items = 0;
    Samples samples;
    for (auto _ : state) {
        auto scenario = std::make_unique<CThisScenario>();
        const HeapWatch heap;
        bool loaded = false;
        samples.Time(state, [&] { loaded = scenario->LoadResources(); });
        peak = std::max(peak, heap.PeakBytes());
        retained = heap.RetainedBytes();
        if (!loaded) {
            state.SkipWithError("the generated material did not load");
            return;
        }
        items = ItemsOf(*scenario);
    }
    samples.Report(state, "ms");
    state.counters["items"] = items;
    if (HeapCounter::Counting()) {
        state.counters["peak_MiB"] = static_cast<double>(peak) / kMiB;
        state.counters["kept_MiB"] = static_cast<double>(retained) / kMiB;
    }
}

// The report over the loaded material, once per iteration.
void ReportMissingPictures(benchmark::State& state)
{
    const HostFolder host(GenerateMaterial(static_cast<int>(state.range(0))));
    CThisScenario scenario;
    if (!scenario.LoadResources()) {
        state.SkipWithError("the generated material did not load");
        return;
    }
    Samples samples;
    for (auto _ : state)
        samples.Time(state, [&] { scenario.reportMissingPictures(); });
    samples.Report(state, "ms");
    state.counters["items"] = ItemsOf(scenario);
}

} // namespace

void RegisterLoadBenchmarks()
{
    // Fixed counts: the larger material takes over a second a load, and the ratio of the two
    // needs more than one run of it.
    constexpr struct {
        int items;
        int iterations;
    } kSizes[] = { { 10000, 20 }, { 100000, 4 } };
    for (const auto& size : kSizes) {
        for (auto* b : { benchmark::RegisterBenchmark("load", LoadResources),
                 benchmark::RegisterBenchmark("report", ReportMissingPictures) })
            b->Arg(size.items)
                ->Iterations(size.iterations)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
    }
}
