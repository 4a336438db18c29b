#include "bench/Benchmarks.h"

void RegisterPaintBenchmarks()
{
}
