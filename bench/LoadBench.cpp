// The exercise text loader and its report of missing pictures on generated material of
// 10,000 and 100,000 items.
#include "bench/Benchmarks.h"
#include "bench/GeneratedMaterial.h"
#include "bench/HeapCounter.h"
#include "engine/Cthisscenario.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kMiB = 1024.0 * 1024.0;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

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
    for (auto _ : state) {
        auto scenario = std::make_unique<CThisScenario>();
        const HeapWatch heap;
        const auto start = Clock::now();
        const bool loaded = scenario->LoadResources();
        state.SetIterationTime(SecondsSince(start));
        peak = std::max(peak, heap.PeakBytes());
        retained = heap.RetainedBytes();
        if (!loaded) {
            state.SkipWithError("the generated material did not load");
            return;
        }
        items = ItemsOf(*scenario);
    }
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
    for (auto _ : state) {
        const auto start = Clock::now();
        scenario.reportMissingPictures();
        state.SetIterationTime(SecondsSince(start));
    }
    state.counters["items"] = ItemsOf(scenario);
}

} // namespace

void RegisterLoadBenchmarks()
{
    for (auto* b : { benchmark::RegisterBenchmark("load", LoadResources),
             benchmark::RegisterBenchmark("report", ReportMissingPictures) })
        b->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
}
