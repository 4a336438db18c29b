/*
 * Checks how a parameter list is turned into "name=value; " text and the name order behind it.
 */
#include "engine/Parlist.h"

#include <gtest/gtest.h>

TEST(ParlistTest, TextListsThePairsSortedByteByByteWithATrailingSeparator)
{
    // Byte order gives 9 < A < Z < a < \xB9, and a name comes before its own extensions, so
    // MirvelA precedes MirvelAB.
    LPAR list = {
        { "Mirvela", "x" },
        { "MirvelZ", "1" },
        { "Mirvel9", "" },
        { "Mirvel\xB9", "2" }, // ą sorts after every ASCII letter.
        { "MirvelAB", "3" },
        { "MirvelA", "4" },
    };
    AnsiString text = "old";

    LparToText(list, text);

    EXPECT_EQ(text,
        "Mirvel9=; MirvelA=4; MirvelAB=3; MirvelZ=1; Mirvela=x; Mirvel\xB9"
        "=2; ");
    // LparToText sorts the caller's list in place, so its original order is lost.
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list.front().first, "Mirvel9");
    EXPECT_EQ(list.back().first, "Mirvel\xB9");
}

TEST(ParlistTest, EmptyListGivesAnEmptyText)
{
    LPAR list;
    AnsiString text = "old";

    LparToText(list, text);

    EXPECT_EQ(text, "");
}

TEST(ParlistTest, ParamLessComparesNamesOnly)
{
    EXPECT_TRUE(ParamLess({ "MirvelCk", "9" }, { "MirvelCkA", "0" }));
    EXPECT_FALSE(ParamLess({ "MirvelE", "0" }, { "MirvelE", "9" }));
    EXPECT_TRUE(ParamLess({ "MirvelZ", "" }, { "Mirvela", "" }));
}
