#pragma once

#include "platform/AnsiString.h"

#include <cstddef>
#include <vector>

// One exercise item: the verb or verbs to be typed, the texts before and after them in one row
// or in three rows (a group of three sentences), the question texts, the picture name and the
// infinitive. The loader fills it through the setters; the fields are read directly.
class CCwMirvel {
public:
    CCwMirvel() = default;
    CCwMirvel(const CCwMirvel&) = default; // Copies every field.
    // Not a full copy: clear(), then the words and the one-row texts of source. The row texts
    // stay empty, PictureFound false, and BaseWord keeps this item's value; the current task
    // copies the rows itself.
    CCwMirvel& operator=(const CCwMirvel& source);

    // Every text empty, PictureFound false, no words; BaseWord keeps its value.
    void clear();
    // The first word added becomes BaseWord and sets the question texts; raises ERangeError
    // (the word stays added, the questions unset) when that word is empty or begins with a blank.
    void addWord(const AnsiString& word);
    void addBackDescr(const AnsiString& text); // TrimRight(BackDescr + " " + text).
    void addInitDescr(const AnsiString& text); // Joined with one blank; nothing trimmed.
    void setRowWord(const AnsiString& text, int i); // Trimmed. Rows are 0, 1 and 2.
    void addRowBackDescr(const AnsiString& text, int i); // Trim(row + " " + text).
    void addRowInitDescr(const AnsiString& text, int i); // Joined with one blank; not trimmed.
    void addBezokolicznik(const AnsiString& text); // Trim(Bezokolicznik + " " + text).
    // Probes the host folder's "Lumba\" (with Picture as it is, then with its blanks turned into
    // "_"), then the built-in folder, for Picture + ".jpg". A file found replaces Picture by its
    // full path and sets PictureFound; otherwise Picture keeps the underscored name. Only
    // existence is tested, and a name that could leave the folder is never probed.
    void findPictures();

    int getWordCount() const { return static_cast<int>(Words.size()); }
    AnsiString getWord(int i) const; // Empty when i is not a word's index.

    // Words of this item beyond other's count are not compared, so x == y may hold while y == x
    // does not. Rows, PictureFound and BaseWord are not compared either.
    bool operator==(const CCwMirvel& other) const;
    // A hash of what equality compares apart from the words, so the same for x and y whenever
    // x == y holds (whichever way).
    std::size_t equalityHash() const;

    AnsiString RowWord[3];
    AnsiString RowBackDescr[3];
    AnsiString RowInitDescr[3];
    bool PictureFound { false };
    AnsiString Question;
    AnsiString SecQuestion;
    AnsiString BaseWord;
    AnsiString Picture;
    AnsiString Picture2;
    AnsiString BackDescr;
    AnsiString InitDescr;
    AnsiString Bezokolicznik;
    std::vector<AnsiString> Words;

private:
    void setQuestions();
};
