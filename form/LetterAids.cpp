/*
 * Chooses which letters of a word are given and turns the letters still needed into the text that
 * sets the keyboard's keys. MissingLetterOffers counts them and LetterSetText writes the counts
 * out; the vowel aid uses the same writer with fixed counts of one. Nothing is kept between calls
 * except the state of the random generator.
 */
#include "form/LetterAids.h"

#include "platform/Random.h"
#include "platform/SysUtils.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<const char*, 9> kVowels { "a", "ą", "e", "ę", "i", "o", "u", "ó", "y" };
constexpr std::array<const char*, 7> kDigraphs { "sz", "cz", "rz", "ch", "dź", "dż", "dz" };

void AddOnce(std::vector<int>& positions, int position)
{
    // Skipping a position already present makes the list's size the number of distinct given
    // letters, which the limits in ChooseGivenPositions rely on.
    if (std::find(positions.begin(), positions.end(), position) == positions.end())
        positions.push_back(position);
}

} // namespace

int startsWithDigraph(const AnsiString& word, AnsiString& pair)
{
    pair = AnsiString();
    const AnsiString firstTwo = word.SubString(1, 2);
    if (firstTwo.Length() < 2)
        return 0;
    const AnsiString lower = AnsiLowerCase(firstTwo);
    for (const char* digraph : kDigraphs) {
        if (lower == digraph) {
            pair = firstTwo;
            return 1;
        }
    }
    return 0;
}

bool IsVowel(const AnsiString& lowerLetter)
{
    return std::any_of(
        kVowels.begin(), kVowels.end(), [&](const char* vowel) { return lowerLetter == vowel; });
}

std::vector<int> ChooseGivenPositions(
    const std::vector<AnsiString>& letters, const AnsiString& rowWord, const GivenLetterAids& aids)
{
    const int n = std::min(static_cast<int>(letters.size()), kCellsPerRow);
    std::vector<int> given;
    if (n == 0)
        return given;
    const auto count = [&] { return static_cast<int>(given.size()); };

    if (aids.PierwszaLit) {
        AddOnce(given, 0);
        AnsiString pair;
        // A group is two cells only when the word has a second cell to give.
        if (n > 1 && startsWithDigraph(rowWord, pair) == 1)
            AddOnce(given, 1);
    }
    if (aids.Samogloski) {
        for (int j = 0; j < n; ++j) {
            if (!IsVowel(AnsiLowerCase(letters[j])))
                AddOnce(given, j);
            // Stops while one letter is still missing, even in a word without vowels: of four
            // consonants the first three are given and the fourth stays open.
            if (count() == n - 1)
                break;
        }
    }
    if (aids.BrakujaceLit) {
        // Letters given by the earlier aids count towards the target. With 30 percent missing, 7
        // letters give 70 * 7 / 100 = 4. A repeated draw adds nothing and is drawn again, and the
        // n - 1 limit holds even at 0 percent missing.
        const int target = ((100 - aids.BrakujaceLiteryProcent) * n) / 100;
        while (count() < target && count() != n - 1)
            AddOnce(given, Rand() % n);
    }
    return given;
}

std::vector<LetterOffer> MissingLetterOffers(
    const std::vector<AnsiString>& letters, const std::vector<AnsiString>& captions)
{
    const int n = std::min(static_cast<int>(letters.size()), kCellsPerRow);
    const int cells = std::min(static_cast<int>(captions.size()), n);
    std::vector<LetterOffer> offers;
    for (int i = 0; i < n; ++i) {
        const AnsiString x = AnsiLowerCase(letters[i]);
        if (std::any_of(
                offers.begin(), offers.end(), [&](const LetterOffer& o) { return o.Letter == x; }))
            continue;
        int count = 0;
        for (int k = i; k < n; ++k)
            count += AnsiLowerCase(letters[k]) == x ? 1 : 0;
        // Captions count wherever they stand, so a misplaced letter uses up an offer too. For m,
        // a, m, a with only the first m filled in, m comes out as 1 and a as 2.
        for (int c = 0; c < cells; ++c)
            count -= AnsiLowerCase(captions[c]) == x ? 1 : 0;
        offers.push_back({ x, count });
    }
    return offers;
}

AnsiString LetterSetText(const std::vector<LetterOffer>& offers)
{
    AnsiString text = " ";
    for (const LetterOffer& offer : offers) {
        if (offer.Count == 1)
            text += offer.Letter + "; ";
        else if (offer.Count > 1)
            text += offer.Letter + "," + IntToStr(offer.Count) + " ";
    }
    return text;
}

AnsiString VowelLetterSetText()
{
    std::vector<LetterOffer> offers;
    for (const char* vowel : kVowels)
        offers.push_back({ vowel, 1 });
    return LetterSetText(offers);
}
