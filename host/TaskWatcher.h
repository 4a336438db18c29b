#pragma once

#include <cstdint>
#include <vector>

class Surface;

// Tells from pictures of the screen when a new task appears, without looking inside the module:
// a task stands still on screen once it is solved (the demonstration waits two seconds before
// the next one), and the next task then changes a good part of the screen at once. While letters
// are typed the screen changes every moment, so no task is seen there; tiny changes (a ticking
// clock text) count as standing still.
class TaskWatcher {
public:
    // True when the frame, taken at timeMs, shows a new task.
    bool Sample(const Surface& frame, long long timeMs);
    // The next task is expected only after the screen stands still again from timeMs on.
    void Restart(long long timeMs);

    static constexpr double kStillFraction = 0.001; // Of the pixels: changes below stand still.
    static constexpr double kTaskFraction = 0.01; // A new task changes at least this much.
    static constexpr long long kStillBeforeTaskMs = 1500;

private:
    std::vector<std::uint32_t> m_previous; // The last frame's pixels, row after row.
    int m_width { 0 };
    int m_height { 0 };
    long long m_lastChangeMs { 0 };
};
