#include "host/TaskWatcher.h"

#include "platform/Surface.h"
#include "platform/TBrush.h"
#include "platform/TCanvas.h"

#include <gtest/gtest.h>

namespace {

// A 100 x 100 screen: 1 % of it is 100 pixels, a still-standing change below 10.
class TaskWatcherTest : public ::testing::Test {
protected:
    void Paint(const TRect& rect, TColor colour)
    {
        m_frame.Canvas()->Brush()->SetColor(colour);
        m_frame.Canvas()->FillRect(rect);
    }
    // Looks at the frame every 100 ms from fromMs up to toMs; true when a task was seen.
    bool SeenBetween(long long fromMs, long long toMs)
    {
        bool seen = false;
        for (long long t = fromMs; t <= toMs; t += 100)
            seen = m_watcher.Sample(m_frame, t) || seen;
        return seen;
    }

    Surface m_frame { 100, 100 };
    TaskWatcher m_watcher;
};

TEST_F(TaskWatcherTest, ABigChangeAfterAStillScreenIsANewTask)
{
    EXPECT_FALSE(SeenBetween(0, 1500));

    Paint({ 0, 0, 50, 100 }, clRed);

    EXPECT_TRUE(m_watcher.Sample(m_frame, 1600));
}

TEST_F(TaskWatcherTest, ChangesWhileLettersAreTypedAreNoTask)
{
    m_watcher.Sample(m_frame, 0);
    bool seen = false;
    for (int step = 1; step <= 30; ++step) {
        // A letter of 20 x 20 pixels every 100 ms: 4 % of the screen each time.
        Paint({ (step % 5) * 20, 0, (step % 5) * 20 + 20, 20 }, step % 2 ? clBlue : clWhite);
        seen = m_watcher.Sample(m_frame, step * 100) || seen;
    }

    EXPECT_FALSE(seen);
}

TEST_F(TaskWatcherTest, ASmallChangeCountsAsStandingStill)
{
    m_watcher.Sample(m_frame, 0);
    bool seen = false;
    for (int step = 1; step <= 20; ++step) {
        // A clock text of 3 x 3 pixels ticking: below the still fraction.
        Paint({ 0, 0, 3, 3 }, step % 2 ? clBlack : clWhite);
        seen = m_watcher.Sample(m_frame, step * 100) || seen;
    }
    Paint({ 0, 50, 100, 100 }, clGreen);

    EXPECT_FALSE(seen);
    EXPECT_TRUE(m_watcher.Sample(m_frame, 2100));
}

TEST_F(TaskWatcherTest, AChangeSoonAfterAnotherIsNoTask)
{
    m_watcher.Sample(m_frame, 0);
    Paint({ 0, 0, 100, 50 }, clRed);
    ASSERT_TRUE(m_watcher.Sample(m_frame, 2000));

    Paint({ 0, 0, 100, 50 }, clBlue);

    EXPECT_FALSE(m_watcher.Sample(m_frame, 3000));
}

TEST_F(TaskWatcherTest, AMediumChangeAfterStillnessIsNoTask)
{
    m_watcher.Sample(m_frame, 0);

    Paint({ 0, 0, 5, 5 }, clRed); // 25 pixels: more than still, less than a task.

    EXPECT_FALSE(m_watcher.Sample(m_frame, 2000));
}

TEST_F(TaskWatcherTest, RestartWaitsForStillnessAgain)
{
    EXPECT_FALSE(SeenBetween(0, 3000));

    m_watcher.Restart(3000);
    Paint({ 0, 0, 50, 100 }, clRed);

    EXPECT_FALSE(m_watcher.Sample(m_frame, 3100));
}

} // namespace
