/*
 * Checks that tokenize appends to its output list, splits at each character of the delimiter text
 * and makes no empty tokens from runs of delimiters or a blank text.
 */
#include "engine/Cstringmanipulator.h"

#include <gtest/gtest.h>

#include <vector>

TEST(CStringManipulatorTest, TabIsPartOfATokenWhenOnlyTheBlankDelimits)
{
    std::vector<AnsiString> out;

    CStringManipulator::tokenize("  a  b\tc ", " ", out);

    EXPECT_EQ(out, (std::vector<AnsiString> { "a", "b\tc" }));
}

TEST(CStringManipulatorTest, AppendsToWhatTheListHolds)
{
    std::vector<AnsiString> out { "x" };

    CStringManipulator::tokenize("a,b c", " ,", out);
    CStringManipulator::tokenize("   ", " ", out);

    EXPECT_EQ(out, (std::vector<AnsiString> { "x", "a", "b", "c" }));
}
