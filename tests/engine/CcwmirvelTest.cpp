#include "engine/Ccwmirvel.h"

#include "platform/Exceptions.h"
#include "platform/FileUtils.h"
#include "tests/support/HostTest.h"

#include <gtest/gtest.h>

#include <functional>

TEST(CCwMirvelTest, FirstWordAddedBecomesTheBaseWordAndSetsTheQuestions)
{
    CCwMirvel item;

    // The first word goes into BaseWord as well and sets both questions; the second one just joins
    // Words.
    item.addWord("idzie");
    item.addWord("pisze");

    EXPECT_EQ(item.Words, (std::vector<AnsiString> { "idzie", "pisze" }));
    EXPECT_EQ(item.BaseWord, "idzie");
    EXPECT_EQ(item.Question, "co robi?");
    EXPECT_EQ(item.SecQuestion, "co robi?");
}

TEST(CCwMirvelTest, FirstWordWithoutLettersBeforeABlankRaisesRangeError)
{
    // These words have nothing before the first blank. The error comes before the questions are
    // touched, so the texts preset below survive it.
    for (const char* word : { "", " idzie", " " }) {
        SCOPED_TRACE(word);
        CCwMirvel item;
        item.Question = "q";
        item.SecQuestion = "s";

        EXPECT_THROW(item.addWord(word), ERangeError);

        EXPECT_EQ(item.Question, "q");
        EXPECT_EQ(item.SecQuestion, "s");
    }
    // A blank further in is accepted, because "ala" stands before it.
    CCwMirvel inner;
    EXPECT_NO_THROW(inner.addWord("ala ma"));
}

// The setters that add to a text put a blank between old and new, but trim differently.
// addBackDescr puts that blank even before a first text and trims just the end, so "a" and "b "
// give " a b". addInitDescr trims nothing and needs a text to be there before it adds the blank:
// "Mama ", the blank and " i" give three blanks in a row.
struct SetterCase {
    const char* name;
    std::function<void(CCwMirvel&)> act;
    std::function<AnsiString(const CCwMirvel&)> field;
    AnsiString expected;
};
TEST(CCwMirvelTest, SettersTrimAndJoinTheirOwnWay)
{
    const SetterCase cases[] = {
        { "back text on an empty item keeps the leading blank",
            [](CCwMirvel& m) { m.addBackDescr("do szkoły  "); },
            [](const CCwMirvel& m) { return m.BackDescr; }, " do szkoły" },
        { "blank back text on an empty item", [](CCwMirvel& m) { m.addBackDescr("  "); },
            [](const CCwMirvel& m) { return m.BackDescr; }, "" },
        { "back text twice",
            [](CCwMirvel& m) {
                m.addBackDescr("a");
                m.addBackDescr("b ");
            },
            [](const CCwMirvel& m) { return m.BackDescr; }, " a b" },
        { "init text keeps its trailing blank", [](CCwMirvel& m) { m.addInitDescr("Mama "); },
            [](const CCwMirvel& m) { return m.InitDescr; }, "Mama " },
        { "init text twice",
            [](CCwMirvel& m) {
                m.addInitDescr("Mama ");
                m.addInitDescr(" i");
            },
            [](const CCwMirvel& m) { return m.InitDescr; }, "Mama   i" },
        { "infinitive trimmed", [](CCwMirvel& m) { m.addBezokolicznik("  iść \t"); },
            [](const CCwMirvel& m) { return m.Bezokolicznik; }, "iść" },
        { "infinitive twice",
            [](CCwMirvel& m) {
                m.addBezokolicznik("być");
                m.addBezokolicznik("mieć");
            },
            [](const CCwMirvel& m) { return m.Bezokolicznik; }, "być mieć" },
        { "row word trimmed", [](CCwMirvel& m) { m.setRowWord(" kot \r", 1); },
            [](const CCwMirvel& m) { return m.RowWord[1]; }, "kot" },
        { "row back text trimmed", [](CCwMirvel& m) { m.addRowBackDescr(" mleko. ", 2); },
            [](const CCwMirvel& m) { return m.RowBackDescr[2]; }, "mleko." },
        { "row init text untrimmed",
            [](CCwMirvel& m) {
                m.addRowInitDescr("Ja ", 0);
                m.addRowInitDescr("i ty ", 0);
            },
            [](const CCwMirvel& m) { return m.RowInitDescr[0]; }, "Ja  i ty " },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCwMirvel item;

        c.act(item);

        EXPECT_EQ(c.field(item), c.expected);
    }
}

namespace {

// Gives each text and the flag a value that differs from an empty item, so a field lost by a
// clear, an assignment or a copy shows up. The words go through addWord, which also sets BaseWord
// and both questions; the rest is written straight to the fields.
CCwMirvel FullItem()
{
    CCwMirvel item;
    item.addWord("mam");
    item.addWord("masz");
    for (int i = 0; i < 3; ++i) {
        item.RowWord[i] = "w";
        item.RowBackDescr[i] = "b";
        item.RowInitDescr[i] = "i";
    }
    item.PictureFound = true;
    item.Picture = "pic";
    item.Picture2 = "pic2";
    item.BackDescr = "back";
    item.InitDescr = "init";
    item.Bezokolicznik = "mieć";
    return item;
}

} // namespace

TEST(CCwMirvelTest, ClearEmptiesAllButTheBaseWord)
{
    CCwMirvel item = FullItem();

    item.clear();

    EXPECT_EQ(item.BaseWord, "mam");
    EXPECT_TRUE(item.Words.empty());
    EXPECT_FALSE(item.PictureFound);
    // One index stands for each row array, a different one each time.
    for (const AnsiString* text : { &item.RowWord[2], &item.RowBackDescr[0], &item.RowInitDescr[1],
             &item.Question, &item.SecQuestion, &item.Picture, &item.Picture2, &item.BackDescr,
             &item.InitDescr, &item.Bezokolicznik })
        EXPECT_EQ(*text, "");
}

TEST(CCwMirvelTest, AssignmentCopiesWordsAndOneRowTextsButKeepsBaseWordAndEmptiesRows)
{
    const CCwMirvel source = FullItem();
    CCwMirvel target;
    target.addWord("być");
    // The old row text shows that assignment empties the rows of the target instead of leaving
    // them alone. The source has filled rows and PictureFound set, so the checks below also show
    // that neither is passed on.
    target.RowWord[0] = "old";

    target = source;

    EXPECT_EQ(target.Words, (std::vector<AnsiString> { "mam", "masz" }));
    EXPECT_EQ(target.BaseWord, "być");
    EXPECT_EQ(target.Picture, "pic");
    EXPECT_EQ(target.Picture2, "pic2");
    EXPECT_EQ(target.BackDescr, "back");
    EXPECT_EQ(target.InitDescr, "init");
    EXPECT_EQ(target.Question, "co robi?");
    EXPECT_EQ(target.SecQuestion, "co robi?");
    EXPECT_EQ(target.Bezokolicznik, "mieć");
    EXPECT_EQ(target.RowWord[0], "");
    EXPECT_EQ(target.RowInitDescr[2], "");
    EXPECT_FALSE(target.PictureFound);
}

TEST(CCwMirvelTest, CopyConstructionCopiesEveryField)
{
    const CCwMirvel source = FullItem();

    // Copy construction keeps the rows, BaseWord and PictureFound, which assignment does not carry
    // over. Code that needs them must construct a new item rather than assign to an existing one.
    const CCwMirvel copy(source);

    EXPECT_EQ(copy.BaseWord, "mam");
    EXPECT_EQ(copy.RowWord[1], "w");
    EXPECT_EQ(copy.RowBackDescr[2], "b");
    EXPECT_TRUE(copy.PictureFound);
}

TEST(CCwMirvelTest, EqualityComparesOnlyTheOtherItemsWords)
{
    CCwMirvel x;
    x.addWord("a");
    x.addWord("b");
    CCwMirvel y;
    y.addWord("a");
    y.RowWord[0] = "differs";

    // x == y goes through the words of y, so the extra "b" of x goes unnoticed, while y == x
    // misses that "b" and fails. The operator is not symmetric, so the order of its operands
    // matters. The row texts take no part.
    EXPECT_TRUE(x == y);
    EXPECT_FALSE(y == x);
}

TEST(CCwMirvelTest, EachComparedTextMakesItemsUnequal)
{
    const std::function<AnsiString&(CCwMirvel&)> fields[] = {
        [](CCwMirvel& m) -> AnsiString& { return m.Picture; },
        [](CCwMirvel& m) -> AnsiString& { return m.Picture2; },
        [](CCwMirvel& m) -> AnsiString& { return m.BackDescr; },
        [](CCwMirvel& m) -> AnsiString& { return m.InitDescr; },
        [](CCwMirvel& m) -> AnsiString& { return m.Question; },
        [](CCwMirvel& m) -> AnsiString& { return m.SecQuestion; },
        [](CCwMirvel& m) -> AnsiString& { return m.Bezokolicznik; },
    };
    for (size_t i = 0; i < std::size(fields); ++i) {
        SCOPED_TRACE(i);
        CCwMirvel x = FullItem();
        CCwMirvel y = FullItem();

        // One field of y changes in each round. Upper-casing is enough of a change because
        // FullItem leaves none of these texts empty.
        fields[i](y) = fields[i](y).UpperCase(); // Case counts.

        EXPECT_FALSE(x == y);
    }
    // BaseWord and PictureFound are not compared, so items that differ in both are still equal.
    CCwMirvel baseDiffers = FullItem();
    baseDiffers.BaseWord = "inny";
    baseDiffers.PictureFound = false;
    EXPECT_TRUE(baseDiffers == FullItem());
}

TEST(CCwMirvelTest, GetWordOutsideTheWordsIsEmpty)
{
    const CCwMirvel item = FullItem();

    // With two words the valid positions are 0 and 1; one past the end or a negative one gives an
    // empty text, not an error.
    EXPECT_EQ(item.getWord(1), "masz");
    EXPECT_EQ(item.getWord(2), "");
    EXPECT_EQ(item.getWord(-1), "");
}

class FindPicturesTest : public HostTest {
protected:
    // Runs one search on a fresh item. Returning the item by value keeps PictureFound, but
    // assigning the result to an existing item would lose it.
    CCwMirvel Probed(const AnsiString& picture)
    {
        CCwMirvel item;
        item.Picture = picture;
        item.findPictures();
        return item;
    }
};

TEST_F(FindPicturesTest, NothingOnDiskLeavesTheUnderscoredName)
{
    const CCwMirvel item = Probed("kot pije mleko");

    EXPECT_EQ(item.Picture, "kot_pije_mleko");
    EXPECT_FALSE(item.PictureFound);
}

TEST_F(FindPicturesTest, FileNamedWithTheBlankWinsAndKeepsTheBlank)
{
    // With both spellings on disk the result shows the order of the search: the name as given
    // comes first, the one with underscores second.
    m_folder.Write("Lumba/kot pije.jpg", "");
    m_folder.Write("Lumba/kot_pije.jpg", "");

    const CCwMirvel item = Probed("kot pije");

    EXPECT_EQ(item.Picture, m_folder.Path() + "\\Lumba\\kot pije.jpg");
    EXPECT_TRUE(item.PictureFound);
}

TEST_F(FindPicturesTest, FileNamedWithUnderscoresIsFoundNext)
{
    m_folder.Write("Lumba/żaba_skacze.jpg", "");

    const CCwMirvel item = Probed("żaba skacze");

    EXPECT_EQ(item.Picture, m_folder.Path() + "\\Lumba\\żaba_skacze.jpg");
    EXPECT_TRUE(item.PictureFound);
}

TEST_F(FindPicturesTest, BuiltInFolderIsProbedOnlyThroughADriveMap)
{
    m_folder.Write("drive-c/morvik/Lumba/kot_pije.jpg", "");

    // This probe has to run before MapDrive, since afterwards the same file is found. Picture then
    // holds the path on drive c, not the host path that the map leads to.
    EXPECT_FALSE(Probed("kot pije").PictureFound);

    MapDrive('c', m_folder.Native("drive-c").string());
    const CCwMirvel item = Probed("kot pije");

    EXPECT_EQ(item.Picture, "c:\\morvik\\Lumba\\kot_pije.jpg");
    EXPECT_TRUE(item.PictureFound);
}

TEST_F(FindPicturesTest, NameThatCouldLeaveTheFolderIsNeverProbed)
{
    m_folder.Write("secret.jpg", "");
    m_folder.Write("Lumba/sub/kot.jpg", "");

    // Each of these names leads from Lumba up to secret.jpg, which exists, so PictureFound stays
    // false just because no probe is made. Picture keeps the name as given.
    for (const char* name : { "..\\secret", "sub\\..\\..\\secret", "../secret" }) {
        SCOPED_TRACE(name);
        const CCwMirvel item = Probed(name);

        EXPECT_FALSE(item.PictureFound);
        EXPECT_EQ(item.Picture, name);
    }
    // A backslash alone does not stop the search: a folder below Lumba may be named.
    EXPECT_TRUE(Probed("sub\\kot").PictureFound);
}
