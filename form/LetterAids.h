#pragma once

#include "platform/AnsiString.h"

#include <vector>

// The letter aids of a task apart from its controls: which letters of a word are given (shown
// pre-filled) and which letters the on-screen keyboard offers. A word is its letters in their own
// case, one character each, as the form's cells hold them.

// The form shows 3 rows of 16 letter cells: letters past the 16th of a word, and words past the
// third, are neither shown, given nor checked.
constexpr int kCellRows = 3;
constexpr int kCellsPerRow = 16;

struct GivenLetterAids {
    bool PierwszaLit { false }; // The first letter (or two-letter group) is given.
    bool Samogloski { false }; // Everything but the vowels is given.
    bool BrakujaceLit { false }; // A share of the letters is given at random.
    int BrakujaceLiteryProcent { 30 }; // The share left missing, in percent.
};

// 1 when the first two characters of word, lower-cased, are one of the groups sz cz rz ch dź dż
// dz, with pair set to those two characters as written; else 0 and pair empty.
int startsWithDigraph(const AnsiString& word, AnsiString& pair);

// A lower-cased one-letter text is one of the nine vowels a ą e ę i o u ó y.
bool IsVowel(const AnsiString& lowerLetter);

// The positions to give in the order the aids add them, each once: the first-letter aid, then the
// vowel aid, then the random share drawn with Rand(). rowWord is the word as one text (the
// two-letter groups are looked up in it). At least one letter stays missing in a word of two or
// more letters, unless the first-letter aid gives a whole two-letter word.
std::vector<int> ChooseGivenPositions(
    const std::vector<AnsiString>& letters, const AnsiString& rowWord, const GivenLetterAids& aids);

// One entry of a letter set: a lower-case letter and how often the keyboard offers it.
struct LetterOffer {
    AnsiString Letter;
    int Count { 0 };
};

// Per distinct lower-case letter of the word, in the order of its first position: how often it is
// still needed, that is its count in the word less the cells whose caption (lower-cased) is that
// letter, given letters and the user's entries alike. A count can come out 0 or below.
std::vector<LetterOffer> MissingLetterOffers(
    const std::vector<AnsiString>& letters, const std::vector<AnsiString>& captions);

// The text by which the keyboard is told its keys: a blank, then "x; " for a letter offered once
// and "x,n " for one offered n times; entries of count 0 or below are left out.
AnsiString LetterSetText(const std::vector<LetterOffer>& offers);

// The keys of the vowel aid: " a; ą; e; ę; i; o; u; ó; y; ".
AnsiString VowelLetterSetText();
