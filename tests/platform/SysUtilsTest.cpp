#include "platform/SysUtils.h"

#include "platform/Exceptions.h"
#include "platform/Random.h"
#include "platform/TDateTime.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(SysUtilsTest, NumbersUseTheDecimalComma)
{
    EXPECT_EQ(FloatToStr(99), "99");
    EXPECT_EQ(FloatToStr(0), "0");
    EXPECT_EQ(FloatToStr(0.5), "0,5");
    EXPECT_EQ(FormatFloat("#,##0.00", 66), "66,00");
    // The thousands separator is the single byte 0xA0. The literal is split because a hex escape
    // would otherwise swallow the digits 234 after it.
    EXPECT_EQ(FormatFloat("#,##0.00", 1234.567),
        "1\xA0"
        "234,57");
    // A half rounds up, not to the even neighbour 2.
    EXPECT_EQ(FormatFloat("0", 2.5), "3");
}

TEST(SysUtilsTest, StringReplaceFirstAllAndIgnoringCase)
{
    EXPECT_EQ(StringReplace("a; b; c", "; ", ";", Replace::All), "a;b;c");
    EXPECT_EQ(StringReplace("v:\\x v:\\y", "v:\\", "fot\\", Replace::First), "fot\\x v:\\y");
    EXPECT_EQ(StringReplace("MirvelCk mirvelE", "mirvel", "", Replace::All, Case::Ignore), "Ck E");
    EXPECT_EQ(StringReplace("aaa", "aa", "a", Replace::All), "aa"); // no rescan
}

TEST(SysUtilsTest, FileNamePartsAcceptBothSeparators)
{
    EXPECT_EQ(ExtractFileDir("/opt/host/program"), "/opt/host");
    EXPECT_EQ(ExtractFilePath("c:\\morvik\\a.jpg"), "c:\\morvik\\");
    EXPECT_EQ(ExtractFileName("std\\clock_0_00.bmp"), "clock_0_00.bmp");
    // A dot in a folder name starts no extension, and the letter case is kept.
    EXPECT_EQ(ExtractFileExt("a.b\\pic.JPEG"), ".JPEG");
    EXPECT_EQ(ExtractFileExt("noext"), "");
}

TEST(SysUtilsTest, TimeTextsFollowTheFixedRegionalSettings)
{
    EXPECT_EQ(TimeToStr(EncodeTime(0, 8, 15, 0)), "0:08:15");
    EXPECT_EQ(TimeToStr(EncodeTime(13, 5, 0, 0)), "13:05:00");
    EXPECT_EQ(DateToStr(EncodeDate(2026, 3, 7)), "2026-03-07");
    // The fraction is the time of day, 18:00 here, and does not change the date.
    EXPECT_EQ(DateToStr(EncodeDate(1899, 12, 30) + 0.75), "1899-12-30");
    EXPECT_DOUBLE_EQ(StrToTime("01:02:05"), EncodeTime(1, 2, 5, 0));
    EXPECT_THROW(StrToTime("1:2:x"), Exception);
}

TEST(SysUtilsTest, DecodeTimeRoundsToWholeMillisecondsFirst)
{
    // 1e-12 of a day is about 86 nanoseconds. Cutting off instead of rounding would give 2 seconds
    // and 999 ms.
    const TDateTime threeSeconds = EncodeTime(0, 0, 3, 0) - EncodeTime(0, 0, 0, 0) - 1e-12;
    int h = 0, m = 0, s = 0, ms = 0;

    DecodeTime(threeSeconds, h, m, s, ms);

    EXPECT_EQ(s, 3);
    EXPECT_EQ(ms, 0);
}

TEST(SysUtilsTest, VirtualClockDrivesNowDateAndTime)
{
    PlatformClock& clock = PlatformClock::Current();
    clock.UseVirtual(EncodeDate(2026, 12, 27) + EncodeTime(23, 59, 59, 500));

    // Passes midnight by 100 ms, so the date has to move on together with the time.
    clock.AdvanceMs(600);

    EXPECT_EQ(DateToStr(Date()), "2026-12-28");
    EXPECT_EQ(TimeToStr(Time()), "0:00:00");
    // The clock is shared by the process; left virtual, it would stand still for later tests.
    clock.UseSystem();
}

TEST(SysUtilsTest, RandomGivesFifteenBitsAndRepeatsForASeed)
{
    Srand(7);
    int first[5];
    for (int& v : first)
        v = Rand();
    Srand(7);
    for (int v : first) {
        const int again = Rand();
        EXPECT_EQ(again, v);
        EXPECT_GE(again, 0);
        EXPECT_LE(again, 32767);
    }
}

// A record from outside may carry any number as a date: decoding it stays defined.
TEST(SysUtilsTest, DatesOutOfAnyCalendarDecodeWithinBounds)
{
    struct Case {
        const char* name;
        double value;
        int year;
    };
    const Case cases[] = {
        { "not a number", std::nan(""), 1899 },
        { "far future", 1e300, 275690 },
        { "infinity", HUGE_VAL, 275690 },
        { "far past", -1e300, -271891 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;

        DecodeDate(c.value, year, month, day);
        DecodeTime(c.value, hour, minute, second, ms);

        EXPECT_EQ(year, c.year);
        EXPECT_TRUE(month >= 1 && month <= 12 && day >= 1 && day <= 31);
        EXPECT_TRUE(hour >= 0 && hour < 24 && minute >= 0 && minute < 60);
    }
}
