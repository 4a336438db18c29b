#pragma once

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <vector>

// The duration of each iteration of a manually timed benchmark, for its median: Google
// Benchmark itself reports means, and a paint budget is a median.
class Samples {
public:
    using Clock = std::chrono::steady_clock;

    // Times one call of work as the iteration's time.
    template <class Work> void Time(benchmark::State& state, const Work& work)
    {
        const auto start = Clock::now();
        work();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        m_seconds.push_back(seconds);
    }

    // The counters "<prefix>median_<unit>" and "<prefix>p90_<unit>", in ms or us.
    void Report(benchmark::State& state, const std::string& unit) const
    {
        if (m_seconds.empty())
            return;
        const double scale = unit == "us" ? 1e6 : 1e3;
        std::vector<double> sorted = m_seconds;
        std::sort(sorted.begin(), sorted.end());
        state.counters["median_" + unit] = sorted[sorted.size() / 2] * scale;
        state.counters["p90_" + unit] = sorted[sorted.size() * 9 / 10] * scale;
    }

private:
    std::vector<double> m_seconds;
};
