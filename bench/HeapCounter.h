#pragma once

// The bytes the process holds on the heap: every malloc and operator new, the texts of
// AnsiString included, counted at the size the allocator really gives. In the sanitizer build
// nothing is counted (the sanitizers own the allocator there) and Counting() is false.
class HeapCounter {
public:
    static bool Counting();
    static long long LiveBytes();
    static long long PeakBytes(); // The most held at once since the last ResetPeak().
    static void ResetPeak(); // The peak restarts from what is held now.
};

// What one operation adds to the heap: made before it, read after it.
class HeapWatch {
public:
    HeapWatch()
        : m_start(HeapCounter::LiveBytes())
    {
        HeapCounter::ResetPeak();
    }

    // The most the operation held at once above what was held before it.
    long long PeakBytes() const { return HeapCounter::PeakBytes() - m_start; }
    // What it still holds.
    long long RetainedBytes() const { return HeapCounter::LiveBytes() - m_start; }

private:
    long long m_start;
};
