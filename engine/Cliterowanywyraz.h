#pragma once

#include "platform/AnsiString.h"

#include <vector>

// A word held letter by letter, as the exercise form fills it cell by cell: its letters, their
// concatenation and the closing punctuation met in its text.
class CLiterowanyWyraz {
public:
    CLiterowanyWyraz() { clear(); }
    // Every character of text goes through addChar(); Joined is built once at the end.
    explicit CLiterowanyWyraz(const AnsiString& text);

    void clear(); // No letters, Joined empty, Punctuation ".".
    void addChar(char c);
    // Classifies one one-character text: "." "!" "?" set Punctuation (the last one wins);
    // "," "(" ")" "/" "|" are dropped; "_" adds a blank letter; anything else is a letter.
    // Joined is not rebuilt.
    void addLetter(const AnsiString& t);

    // The characters of text before its first blank; the whole text when it has none.
    static AnsiString firstWord(const AnsiString& text);

    int getLetterCount() const { return static_cast<int>(Letters.size()); }
    AnsiString getLetter(int i) const; // Empty outside 0 .. count - 1.
    AnsiString getWord() const { return Joined; }

    AnsiString Punctuation { "." };
    std::vector<AnsiString> Letters;
    AnsiString Joined;
};
