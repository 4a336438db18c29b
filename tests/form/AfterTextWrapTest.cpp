/*
 * Checks how WrapAfterText spreads the text behind the cells over two lines. The function learns
 * the room only through a predicate that says whether a first line is still too wide, so counting
 * characters stands in for a form and its font. The tests cover the split itself, long texts and
 * the questions put to the predicate.
 */
#include "form/AfterTextWrap.h"

#include <gtest/gtest.h>

namespace {

// A row that fits when its first line has at most roomChars characters.
auto RoomFor(int roomChars)
{
    // True means too wide and keeps the wrapping going; roomChars is copied because the predicate
    // outlives this call.
    return [roomChars](const AnsiString& firstLine) { return firstLine.Length() > roomChars; };
}

struct WrapCase {
    const char* name;
    AnsiString afterText;
    int roomChars;
    AnsiString first;
    AnsiString second;
    bool wrapped;
};

// With "ala ma kota." and room 6, 12 characters are too many, so "kota." moves behind two blanks
// and the 6 of "ala ma" fit.
const WrapCase kWrapCases[] = {
    { "fits at once", " obiad w kuchni.", 40, " obiad w kuchni.", "", false },
    { "one word moves", "ala ma kota.", 6, "ala ma", "  kota.", true },
    { "a lone mark shows on both lines", "ala ma kota .", 11, "   .ala ma kota", "  .", true },
    // The loader's after-texts begin with a blank: the first word still stays.
    { "leading blank keeps the first word", " ala ma kota.", 0, " ala", "  ma  kota.", true },
    { "first word alone too wide", " zdecydowanie.", 3, " zdecydowanie.", "", false },
    { "only the first word stays", "ala kota.", 1, "ala", "  kota.", true },
    { "question mark", " czy ma kota?", 7, " czy ma", "  kota?", true },
    { "no mark moves whole words", "ala ma kota", 6, "ala ma", "  kota", true },
    { "a mark inside the text", " ul. Polna 12a", 10, " ul. Polna", "  12a", true },
};

} // namespace

TEST(AfterTextWrapTest, MovesWordsFromTheEndUntilTheRowFits)
{
    for (const auto& c : kWrapCases) {
        SCOPED_TRACE(c.name);

        const WrappedAfterText lines = WrapAfterText(c.afterText, RoomFor(c.roomChars));

        EXPECT_EQ(lines.BackDescr, c.first);
        EXPECT_EQ(lines.BackDescr2, c.second);
        EXPECT_EQ(lines.Wrapped, c.wrapped);
    }
}

TEST(AfterTextWrapTest, TakesTextsWithMoreThanFourteenBlanks)
{
    // Room 2 leaves just " a": seventeen words move, the last one first, yet must keep their
    // order.
    const AnsiString text = " a b c d e f g h i j k l m n o p q r.";

    const WrappedAfterText lines = WrapAfterText(text, RoomFor(2));

    EXPECT_EQ(lines.BackDescr, " a");
    EXPECT_EQ(lines.BackDescr2, "  b  c  d  e  f  g  h  i  j  k  l  m  n  o  p  q  r.");
    EXPECT_TRUE(lines.Wrapped);
}

TEST(AfterTextWrapTest, AsksAboutTheFirstLineAfterEveryMove)
{
    std::vector<AnsiString> asked;

    WrapAfterText(" idzie do domu.", [&](const AnsiString& firstLine) {
        asked.push_back(firstLine);
        return firstLine.Length() > 9;
    });

    // 15 characters exceed 9, so "domu." moves; the remaining 9 fit and end the questions.
    const std::vector<AnsiString> expected { " idzie do domu.", " idzie do" };
    EXPECT_EQ(asked, expected);
}
