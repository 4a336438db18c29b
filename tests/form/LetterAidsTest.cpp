/*
 * Checks the rules that decide which letters of a word are given to the learner and which are
 * still offered for typing. Tables of words run through startsWithDigraph, ChooseGivenPositions
 * and the pair MissingLetterOffers and LetterSetText, whose results are compared with lists
 * written by hand. Positions count from 0 and stop at the sixteenth letter. Tests with a random
 * share call Srand(7) first, because the draws, and so the result, depend on the generator's
 * state.
 */
#include "form/LetterAids.h"

#include "platform/Random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Letters in an AnsiString count from 1, those in the returned list from 0: word[1] becomes
// letters[0]. The expected positions in the tables use the second numbering.
std::vector<AnsiString> LettersOf(const AnsiString& word)
{
    std::vector<AnsiString> letters;
    for (int i = 1; i <= word.Length(); ++i)
        letters.emplace_back(word[i]);
    return letters;
}

struct DigraphCase {
    const char* name;
    AnsiString word;
    int result;
    AnsiString pair;
};

const DigraphCase kDigraphCases[] = {
    { "sz", "szuka", 1, "sz" },
    { "upper case kept as written", "Szyje", 1, "Sz" },
    { "dź with a Polish letter", "Dźwiga", 1, "Dź" },
    { "dż", "dżdży", 1, "dż" },
    { "ch", "chodzi", 1, "ch" },
    { "s and another letter", "sok", 0, "" },
    { "one letter", "s", 0, "" },
    { "group not at the start", "pisze", 0, "" },
};

struct GivenCase {
    const char* name;
    AnsiString word;
    GivenLetterAids aids;
    // Compared as a list, so the order in which the positions come back matters too.
    std::vector<int> given;
};

// "idzie" with both aids shows how they combine: the first-letter aid gives position 0 although i
// is a vowel, then the vowel aid adds the consonants d and z at 1 and 2. In "pstr" that aid would
// give all four letters, so the last one is held back; a single consonant is the exception.
const GivenCase kGivenCases[] = {
    { "first letter", "sok", { .PierwszaLit = true }, { 0 } },
    { "first letter of a group gives two", "szuka", { .PierwszaLit = true }, { 0, 1 } },
    { "upper-case group", "Dźwiga", { .PierwszaLit = true }, { 0, 1 } },
    { "two-letter group word is given whole", "sz", { .PierwszaLit = true }, { 0, 1 } },
    { "first letter given even when a vowel", "idzie", { .PierwszaLit = true, .Samogloski = true },
        { 0, 1, 2 } },
    { "vowels missing, Polish vowels too", "mówię", { .Samogloski = true }, { 0, 2 } },
    { "no vowels: all but the last", "pstr", { .Samogloski = true }, { 0, 1, 2 } },
    { "one missing letter is enough", "ma", { .Samogloski = true }, { 0 } },
    { "one consonant is given whole", "k", { .Samogloski = true }, { 0 } },
    { "one vowel stays missing", "a", { .Samogloski = true }, {} },
    { "share 100 percent gives nothing", "gotuje",
        { .BrakujaceLit = true, .BrakujaceLiteryProcent = 100 }, {} },
    { "one letter gets no share", "k", { .BrakujaceLit = true }, {} },
    { "no aid", "gotuje", {}, {} },
};

} // namespace

TEST(LetterAidsTest, StartsWithDigraphFindsTheSevenGroups)
{
    for (const auto& c : kDigraphCases) {
        SCOPED_TRACE(c.name);
        // A leftover value, so that the cases without a group also prove that pair is emptied.
        AnsiString pair = "old";

        const int result = startsWithDigraph(c.word, pair);

        EXPECT_EQ(result, c.result);
        EXPECT_EQ(pair, c.pair);
    }
}

TEST(LetterAidsTest, ChooseGivenPositionsAppliesTheAidsInOrder)
{
    for (const auto& c : kGivenCases) {
        SCOPED_TRACE(c.name);

        const std::vector<int> given = ChooseGivenPositions(LettersOf(c.word), c.word, c.aids);

        EXPECT_EQ(given, c.given);
    }
}

TEST(LetterAidsTest, TheShareIsDrawnWithTheSeededGenerator)
{
    Srand(7); // Draws 2424, 31604, 10557, 7276: positions 2, 6, 1, 3 of seven.

    const std::vector<int> given
        = ChooseGivenPositions(LettersOf("gotował"), "gotował", { .BrakujaceLit = true });

    // Each draw is taken modulo the seven letters: 2424 gives 2, 31604 gives 6. The list keeps the
    // order of drawing and is not sorted.
    EXPECT_EQ(given, (std::vector<int> { 2, 6, 1, 3 }));
}

TEST(LetterAidsTest, TheShareKeepsOneLetterMissing)
{
    Srand(7);

    const std::vector<int> given = ChooseGivenPositions(LettersOf("przyjechał"), "przyjechał",
        { .BrakujaceLit = true, .BrakujaceLiteryProcent = 10 });

    // Ten letters with 10 percent missing leave nine to give.
    EXPECT_EQ(given.size(), 9u);
}

TEST(LetterAidsTest, LettersPastTheSixteenthAreNeverGiven)
{
    const AnsiString word = "bbbbbbbbbbbbbbbbbbbb"; // Twenty consonants.
    Srand(7);

    const std::vector<int> vowels
        = ChooseGivenPositions(LettersOf(word), word, { .Samogloski = true });
    const std::vector<int> share = ChooseGivenPositions(
        LettersOf(word), word, { .BrakujaceLit = true, .BrakujaceLiteryProcent = 10 });

    EXPECT_EQ(vowels.size(), 15u); // All of the sixteen cells but the last.
    EXPECT_EQ(*std::max_element(vowels.begin(), vowels.end()), 14);
    // 90 percent of 16 is 14.4, which is cut to 14.
    EXPECT_EQ(share.size(), 14u); // 90 percent of sixteen.
    EXPECT_LT(*std::max_element(share.begin(), share.end()), 16);
}

struct OfferCase {
    const char* name;
    AnsiString word;
    std::vector<AnsiString> captions;
    // One leading blank, then "m; " for a letter wanted once or "m,2 " for one wanted twice. With
    // nothing wanted, just the blank is left.
    AnsiString text;
};

const OfferCase kOfferCases[] = {
    { "empty cells", "mama", { "", "", "", "" }, " m,2 a,2 " },
    { "given letters are not offered", "mama", { "m", "", "", "a" }, " m; a; " },
    { "case is ignored", "Ala", { "", "L", "" }, " a,2 " },
    { "a typed letter in the wrong place counts", "kot", { "", "", "k" }, " o; t; " },
    { "Polish letters", "żółć", { "", "", "", "" }, " ż; ó; ł; ć; " },
    { "a complete word offers nothing", "je", { "j", "e" }, " " },
};

TEST(LetterAidsTest, LetterSetTextOffersWhatIsStillMissing)
{
    for (const auto& c : kOfferCases) {
        SCOPED_TRACE(c.name);

        const AnsiString text = LetterSetText(MissingLetterOffers(LettersOf(c.word), c.captions));

        EXPECT_EQ(text, c.text);
    }
}

TEST(LetterAidsTest, MissingLetterOffersCountEachLetterOnce)
{
    const std::vector<LetterOffer> offers
        = MissingLetterOffers(LettersOf("Anna"), { "", "n", "", "" });

    // Fatal, since the lines below index both entries. A and a count as one letter, and the n in
    // the second cell is taken off the two of "Anna".
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0].Letter, "a");
    EXPECT_EQ(offers[0].Count, 2);
    EXPECT_EQ(offers[1].Letter, "n");
    EXPECT_EQ(offers[1].Count, 1);
}

TEST(LetterAidsTest, VowelLetterSetTextListsTheNineVowels)
{
    EXPECT_EQ(VowelLetterSetText(), " a; ą; e; ę; i; o; u; ó; y; ");
}
