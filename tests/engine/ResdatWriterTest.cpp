/*
 * Pins the byte layout that BuildResdat produces, with integers stored low byte first.
 */
#include "engine/ResdatWriter.h"

#include <gtest/gtest.h>

#include <string>

TEST(ResdatWriterTest, LaysOutCountEntriesThenData)
{
    const std::string bytes = BuildResdat({ { "a.txt", "hi", 1 }, { "b", "", 0x1FF } });

    // The entries take 22 and 18 bytes after the 4-byte count, so the data starts at 44 (0x2C) and
    // the empty second entry points at 46 (0x2E).
    const std::string expected("\x02\0\0\0"
                               "\0\0\0\0a.txt\0\x2C\0\0\0\x02\0\0\0\x01\0\0\0"
                               "\0\0\0\0b\0\x2E\0\0\0\0\0\0\0\xFF\x01\0\0"
                               "hi",
        46);
    EXPECT_EQ(bytes, expected);
}

TEST(ResdatWriterTest, WritesGivenCountOffsetAndSizeInPlaceOfTheRealOnes)
{
    const std::string bytes = BuildResdat({ { "x", "d", 2, -1, 0x7FFFFFFF } }, -3);

    // The overrides change just the stored numbers; the data byte is still written.
    const std::string expected("\xFD\xFF\xFF\xFF"
                               "\0\0\0\0x\0\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x7F\x02\0\0\0"
                               "d",
        23);
    EXPECT_EQ(bytes, expected);
}
