#pragma once

#include "engine/Cbaseaktualnecwpisanie.h"
#include "engine/Ccwmirvel.h"
#include "engine/Cliterowanywyraz.h"

#include <vector>

// This module's task on screen: a copy of the drawn item, its words letter by letter, the cursor
// and its target, and per word the given (pre-filled) letters, the letter sets offered on the
// on-screen keyboard and the solved flag. A task has at most three words.
class CThisCwiczenie : public CBaseAktualneCwPisanie {
public:
    static constexpr int kMaxWords = 3;
    static constexpr int kMaxEntries = 32; // Given letters and letter-set texts per word.

    CThisCwiczenie();

    // The base reset; cursor and target to 0, no words, no given letters, no letter sets and no
    // word solved. Item and the laid-out texts keep their values until the next loadItem.
    void reset();
    // Copies item in and spells its accepted words; the rows' words and after-texts are trimmed.
    void loadItem(const CCwMirvel& item);

    // Texts of the item; "" for a word index past the words.
    AnsiString getWord(int i) const;
    AnsiString getBackDescr() const { return Item.BackDescr; }
    AnsiString getInitDescr() const { return Item.InitDescr; }
    AnsiString getQuestion() const { return Item.Question; }
    AnsiString getSecQuestion() const { return Item.SecQuestion; }
    AnsiString getInfinitive() const { return Item.Bezokolicznik; }
    AnsiString getPictureName() const { return Item.Picture; } // A full path when found on disk.
    AnsiString getRowWord(int row) const;
    AnsiString getRowInitDescr(int row) const;
    AnsiString getRowBackDescr(int row) const;

    int getWordCount() const { return static_cast<int>(Words.size()); }
    int getLetterCount(int word) const; // 0 for a word that does not exist.
    AnsiString getLetter(int letter, int word) const; // "" outside the word.

    // The cursor's word lies in 0..getWordCount(): the words and one position after the last.
    // Out of range, setCurrentWord does nothing and the getters fall back to 0.
    void setCurrentWord(int word);
    int getCurrentWord();
    // Stepping below the first position wraps to the last, above the last to the first.
    void setTargetWord(int word);
    int getTargetWord();

    // A position is given once; a word takes at most kMaxEntries, later ones are ignored, and
    // -1 (the mark of a free entry) is never taken.
    void addGivenLetter(int word, int position);
    bool isGivenLetter(int word, int position) const;
    int getGivenLetterCount(int word) const;

    void clearLetterSets();
    // A word takes at most kMaxEntries letter-set texts; later ones are ignored.
    void addToLetterSet(int word, const AnsiString& text);
    int getLetterSetSize(int word) const;

    void markWordSolved(int word); // Words 0..2 only.
    void clearWordDone(int word);

    AnsiString BackDescr; // The first line of the text after the word, as laid out.
    AnsiString BackDescr2; // Its second line.
    int CurrentWord { 0 };
    int TargetWord { 0 };
    int CurrentLetter { 0 };
    int TargetLetter { 0 };
    std::vector<CLiterowanyWyraz> Words;
    CCwMirvel Item;
    int GivenCount[kMaxWords] {};
    int GivenLetters[kMaxWords][kMaxEntries] {}; // Free entries -1.
    int LetterSetCount[kMaxWords] {};
    AnsiString LetterSets[kMaxWords][kMaxEntries];
    bool WordDone[kMaxWords] {};
};
