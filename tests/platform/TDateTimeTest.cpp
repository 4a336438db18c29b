#include "platform/TDateTime.h"

#include "platform/HeadlessBackend.h"
#include "platform/TTimer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

namespace {

double SecondsBetween(TDateTime from, TDateTime to)
{
    return (static_cast<double>(to) - static_cast<double>(from)) * 86400.0;
}

// The wall clock moves by an hour while the steady one runs on, as at a clock change.
TEST(PlatformClockTest, AWallClockChangeMovesNeitherTheSteadyClockNorTheTimers)
{
    HeadlessBackend backend({ 320, 240 }, EncodeDate(2024, 3, 31) + EncodeTime(1, 59, 30, 0));
    auto timer = std::make_unique<TTimer>(nullptr);
    timer->SetInterval(1000);
    int ticks = 0;
    timer->OnTimer = [&ticks](TObject*) { ++ticks; };
    const TDateTime steadyBefore = SteadyNow();

    PlatformClock::Current().ShiftWallMs(3600000);

    EXPECT_EQ(TimeToStr(Now()), "2:59:30");
    EXPECT_DOUBLE_EQ(SteadyNow(), steadyBefore);
    EXPECT_EQ(ticks, 0);
    backend.AdvanceMs(1000);
    EXPECT_EQ(ticks, 1);
    EXPECT_NEAR(SecondsBetween(steadyBefore, SteadyNow()), 1.0, 1e-6);
    EXPECT_EQ(DateToStr(Now()), "2024-03-31");
    EXPECT_EQ(TimeToStr(Now()), "2:59:31");
}

TEST(PlatformClockTest, SettingTheVirtualClockPutsTheWallClockBackOnTheSteadyOne)
{
    PlatformClock& clock = PlatformClock::Current();
    clock.UseVirtual(EncodeDate(2024, 10, 27) + EncodeTime(2, 59, 0, 0));
    clock.ShiftWallMs(-3600000);

    clock.UseVirtual(EncodeDate(2024, 10, 27) + EncodeTime(12, 0, 0, 0));

    EXPECT_EQ(TimeToStr(Now()), "12:00:00");
    EXPECT_DOUBLE_EQ(SteadyNow(), Now());
    clock.UseSystem();
}

// The local time of Warsaw as a rule of its own, so that no zone file is needed.
class LocalDateTimeTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (const char* tz = std::getenv("TZ"))
            m_savedTz = tz;
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    void TearDown() override
    {
        if (m_savedTz)
            setenv("TZ", m_savedTz->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> m_savedTz;
};

struct MomentCase {
    const char* name;
    long long unixSeconds;
    long nanoseconds;
    const char* date;
    const char* time;
    int ms;
};

// A count of nanoseconds since 1970 ends on 2262-04-11 at 23:47:16 UTC.
const MomentCase kMoments[] = {
    { "a summer day", 1715929507, 500000000, "2024-05-17", "9:05:07", 500 },
    { "the day of the last nanosecond", 9223329600, 0, "2262-04-11", "14:00:00", 0 },
    { "the day after it", 9223416000, 0, "2262-04-12", "14:00:00", 0 },
    { "2300, the last nanosecond of a second", 10415044807, 999999999, "2300-01-15", "13:00:07",
        999 },
};

TEST_F(LocalDateTimeTest, ReadsEveryMomentOfTheSystemClockInLocalTime)
{
    for (const MomentCase& c : kMoments) {
        SCOPED_TRACE(c.name);

        const TDateTime local = LocalDateTime(c.unixSeconds, c.nanoseconds);

        int h = 0, m = 0, s = 0, ms = 0;
        DecodeTime(local, h, m, s, ms);
        EXPECT_EQ(DateToStr(local), c.date);
        EXPECT_EQ(TimeToStr(local), c.time);
        EXPECT_EQ(ms, c.ms);
    }
}

} // namespace
