/*
 * Compares each frame with the one before and reports a large change that follows a long enough
 * pause. Sample keeps the pixels and the time of the last notable change; Restart moves only that
 * time, so the kept picture still serves the next comparison.
 */
#include "host/TaskWatcher.h"

#include "platform/Surface.h"

#include <cstring>

bool TaskWatcher::Sample(const Surface& frame, long long timeMs)
{
    const int width = frame.Width();
    const int height = frame.Height();
    const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(std::uint32_t);
    const auto* rows = reinterpret_cast<const unsigned char*>(frame.Pixels());
    const bool first = width != m_width || height != m_height;
    long long changed = 0;
    if (first) {
        m_previous.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
        m_width = width;
        m_height = height;
    }
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(rows + y * frame.Stride());
        std::uint32_t* kept = m_previous.data() + static_cast<std::size_t>(y) * width;
        if (std::memcmp(row, kept, rowBytes) == 0)
            continue;
        for (int x = 0; x < width; ++x) {
            if (row[x] != kept[x]) {
                ++changed;
                kept[x] = row[x];
            }
        }
    }
    if (first) {
        m_lastChangeMs = timeMs;
        return false;
    }
    // Of 700,000 pixels, 500 changed (0.0007) leave the pause running, 5,000 (0.007) restart it,
    // and 10,000 (0.014) after 1,600 ms of pause are a task.
    const double fraction = static_cast<double>(changed) / (static_cast<double>(width) * height);
    if (fraction < kStillFraction)
        return false;
    const bool task = fraction >= kTaskFraction && timeMs - m_lastChangeMs >= kStillBeforeTaskMs;
    m_lastChangeMs = timeMs;
    return task;
}

void TaskWatcher::Restart(long long timeMs)
{
    m_lastChangeMs = timeMs;
}
