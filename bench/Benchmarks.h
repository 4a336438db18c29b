#pragma once

#include <string>

// Each file of benchmarks registers its own with Google Benchmark; the program's main calls
// these, then runs what the command line selects.
void RegisterLoadBenchmarks();
void RegisterPaintBenchmarks();
void RegisterFormBenchmarks();

// A figure that must stay within a limit: the counter of one benchmark's result. The program
// fails when one is missed.
struct Budget {
    std::string benchmark;
    std::string counter;
    double limit;
    std::string unit;
};
void AddBudget(const Budget& budget);
