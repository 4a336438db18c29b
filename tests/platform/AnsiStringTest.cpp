#include "platform/AnsiString.h"

#include "platform/Exceptions.h"
#include "platform/SysUtils.h"

#include <gtest/gtest.h>

TEST(AnsiStringTest, EmptyTextIsOnePointerWideAndNull)
{
    AnsiString empty;

    EXPECT_EQ(sizeof(AnsiString), sizeof(void*));
    // The object is just its pointer, so its own bytes can be read as a void*. Empty text has to
    // be held as null, yet c_str() must still give a readable string.
    EXPECT_EQ(*reinterpret_cast<void**>(&empty), nullptr);
    EXPECT_STREQ(empty.c_str(), "");
    EXPECT_TRUE(AnsiString("").IsEmpty());
}

TEST(AnsiStringTest, CopiesShareUntilOneIsWritten)
{
    AnsiString a = "kot";
    AnsiString b = a;

    // Writing through the index must first give b its own text, or the change would show in a as
    // well.
    b[1] = 'K';

    EXPECT_EQ(a, "kot");
    EXPECT_EQ(b, "Kot");
}

TEST(AnsiStringTest, IndexOutsideTheTextRaisesRangeError)
{
    const AnsiString text = "ab";

    EXPECT_EQ(text[1], 'a');
    EXPECT_THROW(text[0], ERangeError);
    EXPECT_THROW(text[3], ERangeError);
    EXPECT_THROW(AnsiString()[1], ERangeError);
}

struct SubCase {
    const char* name;
    int from;
    int count;
    const char* out;
};
// A start below one is raised to one and the count is kept: -3 with 2 gives "ab", not an empty
// text. The count is then cut to what is left, so 5 with 10 gives the two bytes at 5 and 6.
const SubCase kSubCases[] = {
    { "middle", 2, 3, "bcd" },
    { "from below one counts as one", -3, 2, "ab" },
    { "count past the end is cut", 5, 10, "ef" },
    { "zero count", 2, 0, "" },
    { "negative count", 2, -1, "" },
    { "from past the end", 7, 1, "" },
};
TEST(AnsiStringTest, SubStringClampsItsRange)
{
    const AnsiString text = "abcdef";
    for (const auto& c : kSubCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text.SubString(c.from, c.count), c.out);
    }
}

TEST(AnsiStringTest, PosAndDeleteCountFromOne)
{
    AnsiString text = "ala ma kota";

    EXPECT_EQ(text.Pos("ma"), 5);
    EXPECT_EQ(text.Pos("pies"), 0);
    EXPECT_EQ(text.Pos(""), 0);
    // Delete changes the text itself, so these calls build on each other. Three bytes from
    // position 4 are " ma"; the last call keeps "ala " and cuts its count of 100 to the four bytes
    // left.
    EXPECT_EQ(text.Delete(4, 3), "ala kota");
    EXPECT_EQ(text.Delete(3, 0), "ala kota");
    EXPECT_EQ(text.Delete(5, 100), "ala ");
}

TEST(AnsiStringTest, TrimsRemoveOnlyBytesUpToBlank)
{
    // The Polish bytes lie above 0x7F. Compared as signed char they would be negative, count as
    // below the blank, and be trimmed away.
    const AnsiString text = "\t \x01\xA5la\xB9 \r\n"; // "Ąlą" inside control bytes and blanks

    EXPECT_EQ(text.Trim(), "\xA5la\xB9");
    EXPECT_EQ(text.TrimLeft(), "\xA5la\xB9 \r\n");
    EXPECT_EQ(text.TrimRight(), "\t \x01\xA5la\xB9");
    EXPECT_EQ(
        AnsiString("\xA0x\xA0").Trim(), "\xA0x\xA0"); // A non-breaking blank is no blank here.
}

TEST(AnsiStringTest, ComparesBytesAsUnsignedWithPrefixFirst)
{
    EXPECT_LT(AnsiString("ab"), AnsiString("abc"));
    EXPECT_LT(AnsiString("z"), AnsiString("\xB9")); // ą sorts after every ASCII letter
    EXPECT_GT(AnsiString("b"), AnsiString("a"));
    EXPECT_EQ(AnsiString("a") + "b" + 'c', "abc");
}

struct CaseCase {
    const char* name;
    AnsiString upper;
    AnsiString lower;
};
const CaseCase kPolishLetters[] = {
    { "ascii", "ABCXYZ", "abcxyz" },
    { "a ogonek", "\xA5", "\xB9" },
    { "c kreska", "\xC6", "\xE6" },
    { "e ogonek", "\xCA", "\xEA" },
    { "l stroke", "\xA3", "\xB3" },
    { "n kreska", "\xD1", "\xF1" },
    { "o kreska", "\xD3", "\xF3" },
    { "s kreska", "\x8C", "\x9C" },
    { "z kreska", "\x8F", "\x9F" },
    { "z kropka", "\xAF", "\xBF" },
    { "digits and signs stay", "12\\_.", "12\\_." },
};
TEST(AnsiStringTest, CaseMappingCoversThePolishLetters)
{
    for (const auto& c : kPolishLetters) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AnsiLowerCase(c.upper), c.lower);
        EXPECT_EQ(AnsiUpperCase(c.lower), c.upper);
    }
}

TEST(AnsiStringTest, LiteralsAreWindows1250)
{
    const AnsiString text = "minął";

    // Each Polish letter of the plain literal must be a single byte, so the tests depend on an
    // execution character set of Windows-1250.
    EXPECT_EQ(text, "min\xB9\xB3");
    EXPECT_EQ(text.ToUtf8(), "min\xC4\x85\xC5\x82");
    EXPECT_EQ(AnsiString::FromUtf8("\xC5\xBC\xC3\xB3\xC5\x82ty"), "żółty");
}

struct IntCase {
    const char* text;
    bool valid;
    int value;
};
const IntCase kIntCases[] = {
    { "42", true, 42 },
    { "-7", true, -7 },
    { "+3", true, 3 },
    { "12a", false, 0 },
    { "", false, 0 },
    { " 1", false, 0 },
    { "99999999999", false, 0 },
    { "-", false, 0 },
    { "+-5", false, 0 },
    { "++5", false, 0 },
    { "+", false, 0 },
};
TEST(AnsiStringTest, StrToIntAcceptsOnlyWholeNumbers)
{
    for (const auto& c : kIntCases) {
        SCOPED_TRACE(c.text);
        if (c.valid) {
            EXPECT_EQ(StrToInt(c.text), c.value);
        } else {
            EXPECT_THROW(StrToInt(c.text), EConvertError);
            EXPECT_FALSE(TryStrToInt(c.text).has_value());
        }
    }
}
