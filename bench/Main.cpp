// The bench program: Google Benchmark's console output, then the figures it is run for: each
// result in one line, the cost of the larger material against the smaller, and the budgets.
#include "bench/Benchmarks.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// The list is a local static, built on the first call, so AddBudget can be called at any moment
// before CheckBudgets reads the same list.
std::vector<Budget>& BudgetList()
{
    static std::vector<Budget> budgets;
    return budgets;
}

struct Figure {
    double time { 0 }; // The mean of an iteration, in unit.
    std::string unit;
    std::map<std::string, double> counters;
};

// "load/10000/iterations:20/manual_time" is "load/10000" in the figures.
std::string ShortName(const std::string& name)
{
    // The name is cut at each "/" and the pieces that describe how it ran are dropped:
    // "paint/synthetic/full/manual_time" becomes "paint/synthetic/full", the name its budget is
    // registered under.
    std::string shortName;
    size_t from = 0;
    while (from <= name.size()) {
        size_t end = name.find('/', from);
        if (end == std::string::npos)
            end = name.size();
        const std::string part = name.substr(from, end - from);
        if (part != "manual_time" && !part.starts_with("iterations:"))
            shortName += (shortName.empty() ? "" : "/") + part;
        // After the last piece this is size + 1, which ends the loop; stopping at size itself
        // would drop an empty piece after a trailing "/".
        from = end + 1;
    }
    return shortName;
}

// Keeps every result (the median ones where repetitions were asked for) besides printing it.
class FigureReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Overriding replaces the console output, so the base class is called to keep it.
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // A run that ended in an error gets no figure, and so no line and no ratio below.
            if (run.error_occurred)
                continue;
            Figure figure;
            figure.time = run.GetAdjustedRealTime();
            figure.unit = benchmark::GetTimeUnitString(run.time_unit);
            for (const auto& [name, counter] : run.counters)
                figure.counters[name] = counter.value;
            // A later run with the same short name replaces the earlier one.
            m_figures[ShortName(run.benchmark_name())] = figure;
        }
    }

    const std::map<std::string, Figure>& Figures() const { return m_figures; }

private:
    std::map<std::string, Figure> m_figures;
};

void PrintFigures(const std::map<std::string, Figure>& figures)
{
    std::printf("\nFigures\n");
    for (const auto& [name, figure] : figures) {
        std::printf("  %-38s %10.3f %s", name.c_str(), figure.time, figure.unit.c_str());
        for (const auto& [counter, value] : figure.counters)
            std::printf("  %s %.3f", counter.c_str(), value);
        std::printf("\n");
    }
    // "load/100000" against "load/10000" (their medians): linear growth gives about 10.
    const auto median = [](const Figure& f) {
        // A missing median counts as 0, which the check on the smaller result below turns into a
        // skip instead of a division by zero.
        const auto it = f.counters.find("median_ms");
        return it == f.counters.end() ? 0.0 : it->second;
    };
    for (const auto& [name, large] : figures) {
        // The suffix has 7 characters and must end the name: "load/100000" passes with cut 4 (4 +
        // 7 = 11), while "load/1000000" has 12 characters and is passed over.
        const auto cut = name.rfind("/100000");
        if (cut == std::string::npos || cut + 7 != name.size())
            continue;
        const auto small = figures.find(name.substr(0, cut) + "/10000");
        if (small == figures.end() || median(small->second) <= 0)
            continue;
        std::printf("  %-38s time x%.1f", (name.substr(0, cut) + " 100,000 / 10,000").c_str(),
            median(large) / median(small->second));
        const auto peak = large.counters.find("peak_MiB");
        const auto smallPeak = small->second.counters.find("peak_MiB");
        if (peak != large.counters.end() && smallPeak != small->second.counters.end()
            && smallPeak->second > 0)
            std::printf("  peak memory x%.1f", peak->second / smallPeak->second);
        std::printf("\n");
    }
}

// False when a budget whose benchmark ran was missed.
bool CheckBudgets(const std::map<std::string, Figure>& figures)
{
    bool met = true;
    for (const Budget& budget : BudgetList()) {
        const auto figure = figures.find(budget.benchmark);
        if (figure == figures.end())
            continue;
        const auto value = figure->second.counters.find(budget.counter);
        if (value == figure->second.counters.end())
            continue;
        // The limit itself is already a miss: an area share of exactly 0.03 fails a budget of
        // 0.03.
        const bool ok = value->second < budget.limit;
        // One miss keeps the result false, yet the loop goes on so that the remaining budgets are
        // printed too.
        met = met && ok;
        std::printf("  budget %-38s %s %.3f %s (under %.3f): %s\n", budget.benchmark.c_str(),
            budget.counter.c_str(), value->second, budget.unit.c_str(), budget.limit,
            ok ? "met" : "MISSED");
    }
    return met;
}

} // namespace

// The benchmark name must be in the form ShortName gives, or CheckBudgets finds no figure and
// skips the budget.
void AddBudget(const Budget& budget)
{
    BudgetList().push_back(budget);
}

int main(int argc, char** argv)
{
    // Benchmarks have to be registered before RunSpecifiedBenchmarks, which runs only what is
    // registered by then.
    RegisterLoadBenchmarks();
    RegisterPaintBenchmarks();
    RegisterFormBenchmarks();
    benchmark::Initialize(&argc, argv);
    // Initialize has taken out the flags it knows, so whatever is left is a mistake: exit code 2,
    // against 1 for a missed budget.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintFigures(reporter.Figures());
    return CheckBudgets(reporter.Figures()) ? 0 : 1;
}
