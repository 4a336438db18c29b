// The sanitizer build's heap counter: the sanitizers own the allocator, so nothing is counted.
#include "bench/HeapCounter.h"

bool HeapCounter::Counting()
{
    return false;
}

long long HeapCounter::LiveBytes()
{
    return 0;
}

long long HeapCounter::PeakBytes()
{
    return 0;
}

void HeapCounter::ResetPeak()
{
}
