/*
 * Checks how CLiterowanyWyraz spells a text into single letters and keeps one closing mark apart
 * from them. The constructor does the splitting and fills Letters, Joined and Punctuation
 * together; later calls such as addLetter and clear are tested for which of the three they change.
 * firstWord is static and needs no spelled word.
 */
#include "engine/Cliterowanywyraz.h"

#include <gtest/gtest.h>

#include <vector>

// A full stop is the default mark, so "_" gets one although its text has none. Of several marks
// the last stays: "a?b!" gives "!".
struct SpellCase {
    const char* name;
    AnsiString text;
    std::vector<AnsiString> letters;
    AnsiString punctuation;
};
const SpellCase kSpellCases[] = {
    { "closing full stop", "idzie.", { "i", "d", "z", "i", "e" }, "." },
    { "dropped marks around one letter", ",(a)/|", { "a" }, "." },
    { "question mark alone", "?", {}, "?" },
    { "underscore is a blank letter", "_", { " " }, "." },
    { "last mark wins", "a?b!", { "a", "b" }, "!" },
    { "leading underscore", "_by", { " ", "b", "y" }, "." },
    { "blank, digit, hyphen, quote and Polish letters stay", "ż-1 'ś'",
        { "ż", "-", "1", " ", "'", "ś", "'" }, "." },
};
TEST(CLiterowanyWyrazTest, SpellsATextIntoLettersAndPunctuation)
{
    for (const auto& c : kSpellCases) {
        SCOPED_TRACE(c.name);
        AnsiString joined;
        for (const AnsiString& letter : c.letters)
            joined += letter;

        const CLiterowanyWyraz word(c.text);

        EXPECT_EQ(word.Letters, c.letters);
        EXPECT_EQ(word.getWord(), joined);
        EXPECT_EQ(word.Punctuation, c.punctuation);
    }
}

TEST(CLiterowanyWyrazTest, AddLetterLeavesJoinedAsItWas)
{
    CLiterowanyWyraz word("ab");

    // Only Letters grows: the count becomes 3 while Joined still says "ab".
    word.addLetter("c");

    EXPECT_EQ(word.getLetterCount(), 3);
    EXPECT_EQ(word.getLetter(2), "c");
    EXPECT_EQ(word.Joined, "ab");
}

TEST(CLiterowanyWyrazTest, GetLetterOutsideTheWordIsEmpty)
{
    const CLiterowanyWyraz word("ab");

    EXPECT_EQ(word.getLetter(-1), "");
    EXPECT_EQ(word.getLetter(2), "");
    EXPECT_EQ(CLiterowanyWyraz().getLetter(0), "");
}

TEST(CLiterowanyWyrazTest, ClearForgetsLettersAndPunctuation)
{
    CLiterowanyWyraz word("kot?");

    word.clear();

    EXPECT_EQ(word.getLetterCount(), 0);
    EXPECT_EQ(word.Joined, "");
    // Cleared means the default full stop, not an empty mark.
    EXPECT_EQ(word.Punctuation, ".");
}

TEST(CLiterowanyWyrazTest, FirstWordEndsAtTheFirstBlank)
{
    EXPECT_EQ(CLiterowanyWyraz::firstWord("ala ma kota"), "ala");
    EXPECT_EQ(CLiterowanyWyraz::firstWord("kot"), "kot");
    // A leading blank ends the word before it starts.
    EXPECT_EQ(CLiterowanyWyraz::firstWord(" kot"), "");
    EXPECT_EQ(CLiterowanyWyraz::firstWord("a\tb c"), "a\tb");
}
