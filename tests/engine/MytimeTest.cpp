/*
 * Checks the conversions between whole seconds, day fractions and text. Times are fractions of a
 * day, so a span of more than 24 hours has a whole part, which SecondsToTime keeps and SecondsOf
 * drops.
 */
#include "engine/Mytime.h"

#include <gtest/gtest.h>

struct SecondsText {
    const char* name;
    int seconds;
    const char* text;
};
// 3725 is 1 * 3600 + 2 * 60 + 5. Hours are not wrapped at 24 and may grow to three digits.
const SecondsText kSecondsTexts[] = {
    { "zero", 0, "00:00:00" },
    { "seconds only", 59, "00:00:59" },
    { "ten minutes", 600, "00:10:00" },
    { "one of each digit", 3725, "01:02:05" },
    { "two digits each", 45296, "12:34:56" },
    { "a hundred hours", 360000, "100:00:00" },
    { "negative reads as zero", -5, "00:00:00" },
};

TEST(MytimeTest, SecondsToTextWritesAtLeastTwoDigitsPerPart)
{
    for (const auto& c : kSecondsTexts) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SecondsToText(c.seconds), c.text);
    }
}

TEST(MytimeTest, SecondsOfDropsMillisecondsAndWholeDays)
{
    EXPECT_EQ(SecondsOf(EncodeTime(1, 2, 5, 999)), 3725);
    EXPECT_EQ(SecondsOf(3.0 + EncodeTime(0, 0, 7, 0)), 7);
    EXPECT_EQ(SecondsOf(EncodeTime(23, 59, 59, 0)), 86399);
}

TEST(MytimeTest, SecondsToTimeGivesTheSpanAlsoPastADay)
{
    EXPECT_DOUBLE_EQ(SecondsToTime(3725), EncodeTime(1, 2, 5, 0));
    EXPECT_DOUBLE_EQ(SecondsToTime(1380 * 60), EncodeTime(23, 0, 0, 0));
    // 90000 is 86400 + 3600: one day and one hour.
    EXPECT_DOUBLE_EQ(SecondsToTime(90000), 1.0 + EncodeTime(1, 0, 0, 0));
    // A negative span is clamped to zero, as in SecondsToText.
    EXPECT_DOUBLE_EQ(SecondsToTime(-1), 0.0);
}

TEST(MytimeTest, IntToTextFillsTheOutputAndReturnsIt)
{
    AnsiString out = "old";

    const AnsiString returned = intToText(-42, out);

    EXPECT_EQ(out, "-42");
    EXPECT_EQ(returned, "-42");
}
