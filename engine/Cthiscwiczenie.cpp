/*
 * Holds the state of one task on screen and guards the tables that are read by index. A task
 * starts with reset() and then loadItem(), which appends to Words and so relies on the reset
 * having emptied it. Two ranges apply: letters are bounded by the words really loaded, while given
 * letters, letter sets and solved flags sit in fixed arrays bounded by kMaxWords. Indexes outside
 * them are ignored or answered with an empty value.
 */
#include "engine/Cthiscwiczenie.h"

#include <algorithm>

namespace {

bool IsWordSlot(int word)
{
    return word >= 0 && word < CThisCwiczenie::kMaxWords;
}

bool IsRow(int row)
{
    return row >= 0 && row < 3;
}

} // namespace

CThisCwiczenie::CThisCwiczenie()
{
    reset();
}

void CThisCwiczenie::reset()
{
    CBaseAktualneCwPisanie::reset();
    TargetWord = 0;
    TargetLetter = 0;
    CurrentLetter = 0;
    CurrentWord = 0;
    Words.clear();
    clearLetterSets();
    for (int word = 0; word < kMaxWords; ++word) {
        GivenCount[word] = 0;
        // The fill must be -1, not 0: addGivenLetter searches the free entries as well, so a 0
        // there would refuse position 0.
        for (int& position : GivenLetters[word])
            position = -1;
        clearWordDone(word);
    }
}

void CThisCwiczenie::loadItem(const CCwMirvel& item)
{
    Item = item; // Leaves the rows empty: they are copied below.
    for (int i = 0; i < item.getWordCount(); ++i)
        Words.push_back(CLiterowanyWyraz(item.getWord(i)));
    for (int row = 0; row < 3; ++row) {
        Item.setRowWord(item.RowWord[row].Trim(), row);
        Item.addRowBackDescr(item.RowBackDescr[row].Trim(), row);
        // Unlike the two texts above, this one is passed on untrimmed, so a blank before the gap
        // is not lost here.
        Item.addRowInitDescr(item.RowInitDescr[row], row);
    }
}

AnsiString CThisCwiczenie::getWord(int i) const
{
    return Item.getWord(i);
}

AnsiString CThisCwiczenie::getRowWord(int row) const
{
    return IsRow(row) ? Item.RowWord[row] : AnsiString();
}

AnsiString CThisCwiczenie::getRowInitDescr(int row) const
{
    return IsRow(row) ? Item.RowInitDescr[row] : AnsiString();
}

AnsiString CThisCwiczenie::getRowBackDescr(int row) const
{
    return IsRow(row) ? Item.RowBackDescr[row] : AnsiString();
}

int CThisCwiczenie::getLetterCount(int word) const
{
    if (word < 0 || word >= getWordCount())
        return 0;
    return Words[word].getLetterCount();
}

AnsiString CThisCwiczenie::getLetter(int letter, int word) const
{
    if (word < 0 || word >= getWordCount())
        return AnsiString();
    return Words[word].getLetter(letter);
}

void CThisCwiczenie::setCurrentWord(int word)
{
    // The count itself is accepted: with three words, 3 is the place after the last, while 4
    // leaves the cursor where it was.
    if (word >= 0 && word <= getWordCount())
        CurrentWord = word;
}

int CThisCwiczenie::getCurrentWord()
{
    // CurrentWord is public and Words can shrink, so the range is checked again on reading and the
    // correction is stored.
    if (CurrentWord < 0 || CurrentWord > getWordCount())
        CurrentWord = 0;
    return CurrentWord;
}

void CThisCwiczenie::setTargetWord(int word)
{
    // With three words, -1 becomes 3 and 4 becomes 0.
    if (word < 0)
        TargetWord = getWordCount();
    else if (word > getWordCount())
        TargetWord = 0;
    else
        TargetWord = word;
}

int CThisCwiczenie::getTargetWord()
{
    if (TargetWord < 0 || TargetWord > getWordCount())
        TargetWord = 0;
    return TargetWord;
}

void CThisCwiczenie::addGivenLetter(int word, int position)
{
    if (!IsWordSlot(word) || GivenCount[word] >= kMaxEntries)
        return;
    // The free entries count too: they hold -1, which is therefore never added.
    const auto& entries = GivenLetters[word];
    if (std::find(std::begin(entries), std::end(entries), position) != std::end(entries))
        return;
    // Entries fill from index 0 without gaps, so isGivenLetter needs to scan only the first
    // GivenCount of them.
    GivenLetters[word][GivenCount[word]++] = position;
}

bool CThisCwiczenie::isGivenLetter(int word, int position) const
{
    if (!IsWordSlot(word))
        return false;
    for (int entry = 0; entry < GivenCount[word]; ++entry) {
        if (GivenLetters[word][entry] == position)
            return true;
    }
    return false;
}

int CThisCwiczenie::getGivenLetterCount(int word) const
{
    return IsWordSlot(word) ? GivenCount[word] : 0;
}

void CThisCwiczenie::clearLetterSets()
{
    for (int word = 0; word < kMaxWords; ++word) {
        LetterSetCount[word] = 0;
        for (AnsiString& text : LetterSets[word])
            text = AnsiString();
    }
}

void CThisCwiczenie::addToLetterSet(int word, const AnsiString& text)
{
    // No search for duplicates, unlike addGivenLetter: the same text added twice takes two
    // entries.
    if (!IsWordSlot(word) || LetterSetCount[word] >= kMaxEntries)
        return;
    LetterSets[word][LetterSetCount[word]++] = text;
}

int CThisCwiczenie::getLetterSetSize(int word) const
{
    return IsWordSlot(word) ? LetterSetCount[word] : 0;
}

void CThisCwiczenie::markWordSolved(int word)
{
    if (IsWordSlot(word))
        WordDone[word] = true;
}

void CThisCwiczenie::clearWordDone(int word)
{
    if (IsWordSlot(word))
        WordDone[word] = false;
}
