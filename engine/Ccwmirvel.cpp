/*
 * Builds one exercise item from pieces of text, resolves its picture name to a file, and copies
 * and compares items. The add functions append to what is already there, so an item that is to be
 * filled again needs clear() first. The first word also sets BaseWord and the question texts.
 * findPictures works on Picture in place, so it belongs after the name has been set, and it
 * changes what a later comparison or hash sees.
 */
#include "engine/Ccwmirvel.h"

#include "engine/Cliterowanywyraz.h"
#include "platform/Exceptions.h"
#include "platform/FileUtils.h"
#include "platform/SysUtils.h"

#include <functional>
#include <string_view>

namespace {

constexpr const char* kQuestion = "co robi?";
// Probed with the underscored name only, and only where a drive map makes it a real folder.
constexpr const char* kBuiltInFolder = "c:\\morvik\\";
constexpr const char* kPictureFolder = "Lumba\\";
constexpr int kRows = 3;

// Checks the index before it reaches one of the three-element row arrays.
int Row(int i)
{
    Verify(i >= 0 && i < kRows, "row index 0, 1 or 2");
    return i;
}

} // namespace

CCwMirvel& CCwMirvel::operator=(const CCwMirvel& source)
{
    // Without this test, assigning an item to itself would clear the very texts it is about to
    // copy.
    if (this == &source)
        return *this;
    clear();
    Words = source.Words; // Not through addWord: BaseWord stays.
    Picture = source.Picture;
    Picture2 = source.Picture2;
    BackDescr = source.BackDescr;
    InitDescr = source.InitDescr;
    Question = source.Question;
    SecQuestion = source.SecQuestion;
    Bezokolicznik = source.Bezokolicznik;
    return *this;
}

void CCwMirvel::clear()
{
    for (int i = 0; i < kRows; ++i) {
        RowWord[i] = AnsiString();
        RowBackDescr[i] = AnsiString();
        RowInitDescr[i] = AnsiString();
    }
    PictureFound = false;
    Question = AnsiString();
    SecQuestion = AnsiString();
    Picture = AnsiString();
    Picture2 = AnsiString();
    BackDescr = AnsiString();
    InitDescr = AnsiString();
    Bezokolicznik = AnsiString();
    Words.clear();
}

void CCwMirvel::addWord(const AnsiString& word)
{
    Words.push_back(word);
    // The count decides, not BaseWord: after clear() the next word is a first word again and
    // replaces the BaseWord that was kept.
    if (Words.size() == 1) {
        BaseWord = word;
        setQuestions();
    }
}

void CCwMirvel::setQuestions()
{
    // The last letter of the first word once chose between question texts; both are the same
    // now, but a first word without letters before its first blank is still an error.
    const AnsiString first = CLiterowanyWyraz::firstWord(Words[0]);
    // Needed for its range check, not its value: strings count from 1, so an empty first word asks
    // for index 0, which raises the error. Dropping the line would let such words pass.
    [[maybe_unused]] const char last = first[first.Length()];
    Question = kQuestion;
    SecQuestion = kQuestion;
}

void CCwMirvel::addBackDescr(const AnsiString& text)
{
    // Only the right end is trimmed, so the first piece keeps the joining blank in front: "kota"
    // gives " kota", and "dzisiaj" after it gives " kota dzisiaj".
    BackDescr = TrimRight(BackDescr + " " + text);
}

void CCwMirvel::addInitDescr(const AnsiString& text)
{
    // The first piece goes in unchanged; an empty text added later still leaves its joining blank
    // at the end.
    InitDescr = InitDescr.IsEmpty() ? text : InitDescr + " " + text;
}

void CCwMirvel::setRowWord(const AnsiString& text, int i)
{
    RowWord[Row(i)] = Trim(text);
}

void CCwMirvel::addRowBackDescr(const AnsiString& text, int i)
{
    const int row = Row(i);
    // Trimmed at both ends, so unlike BackDescr a row does not start with the joining blank:
    // "kota" stays "kota".
    RowBackDescr[row] = Trim(RowBackDescr[row] + " " + text);
}

void CCwMirvel::addRowInitDescr(const AnsiString& text, int i)
{
    const int row = Row(i);
    RowInitDescr[row] = RowInitDescr[row].IsEmpty() ? text : RowInitDescr[row] + " " + text;
}

void CCwMirvel::addBezokolicznik(const AnsiString& text)
{
    Bezokolicznik = Trim(Bezokolicznik + " " + text);
}

void CCwMirvel::findPictures()
{
    PictureFound = false;
    const AnsiString dir = ExtractFileDir(ParamStr0()) + "\\";
    // Picture names come from the data file: one that could name a file outside the picture
    // folder ("..", a drive, an absolute path) is never probed.
    const auto probe = [this](const AnsiString& folder) {
        if (!IsSafeRelativeName(Picture))
            return false;
        const AnsiString path = folder + kPictureFolder + Picture + ".jpg";
        if (!FileExists(path))
            return false;
        Picture = path;
        PictureFound = true;
        return true;
    };
    // A hit has to end the search: Picture then holds the full path, and the replacement below
    // would also turn blanks in its folder names into "_".
    if (probe(dir))
        return;
    // "pies i kot" becomes "pies_i_kot", probed as "Lumba\pies_i_kot.jpg" below the host folder.
    Picture = StringReplace(Picture, " ", "_", Replace::All);
    if (probe(dir))
        return;
    probe(kBuiltInFolder);
}

AnsiString CCwMirvel::getWord(int i) const
{
    if (i < 0 || i >= getWordCount())
        return {};
    return Words[static_cast<size_t>(i)];
}

bool CCwMirvel::operator==(const CCwMirvel& other) const
{
    for (int i = 0; i < other.getWordCount(); ++i) {
        // The count is tested first, so an item with fewer words than other returns false before
        // its list is read past the end.
        if (i >= getWordCount()
            || Words[static_cast<size_t>(i)] != other.Words[static_cast<size_t>(i)])
            return false;
    }
    return Picture == other.Picture && Picture2 == other.Picture2 && BackDescr == other.BackDescr
        && InitDescr == other.InitDescr && Question == other.Question
        && SecQuestion == other.SecQuestion && Bezokolicznik == other.Bezokolicznik;
}

std::size_t CCwMirvel::equalityHash() const
{
    // Multiplying by 31 at each step makes the position of a text count, so swapping Picture and
    // Picture2 normally changes the hash. A field that operator== stops comparing must leave this
    // list too, or equal items could hash differently.
    std::size_t hash = 0;
    for (const AnsiString* text :
        { &Picture, &Picture2, &BackDescr, &InitDescr, &Question, &SecQuestion, &Bezokolicznik })
        hash = hash * 31 + std::hash<std::string_view>()(text->View());
    return hash;
}
