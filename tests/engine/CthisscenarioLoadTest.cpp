#include "engine/Cthisscenario.h"
#include "engine/ResdatWriter.h"
#include "tests/support/HostTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// The index is the group number, and the group decides which grammar reads the text.
const char* const kEntry[3] = {
    "tyv_MirvelWyrazenia.txt",
    "tyv_MirvelCzasownikWZdaniu.txt",
    "tyv_MirvelGrupyZdan.txt",
};
// The expected lines carry the time of day, so they match only while the test clock stands at
// 9:05:07.
const std::string kStarted = "9:05:07 > Rozpoczęcie ładowania zasobów.";
const std::string kDone = "9:05:07 > Ładowanie zasobów zakończone pomyślnie.";
const std::string kFailed = "9:05:07 > Wystąpił błąd przy ładowaniu zasobów.";

using Lines = std::vector<std::string>;
using Texts = std::vector<AnsiString>;

class LoaderTest : public HostTest {
protected:
    // The scenario on a data file of these entries, its last cutBytes bytes cut off; starting, it
    // makes the log folder.
    CThisScenario& Scenario(const std::vector<ResdatEntry>& entries, size_t cutBytes = 0)
    {
        std::string bytes = BuildResdat(entries);
        bytes.resize(bytes.size() - cutBytes);
        m_folder.Write("tyv_Mirvel.dat", bytes);
        m_scenario = std::make_unique<CThisScenario>();
        return *m_scenario;
    }
    // Loads text as the exercise text of group, on a data file holding only that text.
    bool Load(int group, const std::string& text)
    {
        Scenario({ { kEntry[group], text } });
        return m_scenario->loadResourceFile(kEntry[group], group);
    }
    const std::vector<CPoziom<CCwMirvel>>& Levels(int group) const
    {
        return m_scenario->Groups[group];
    }
    // The only item of the only level of group.
    const CCwMirvel& OnlyItem(int group) const
    {
        const auto& levels = Levels(group);
        EXPECT_EQ(levels.size(), 1u);
        EXPECT_EQ(levels.at(0).count(), 1);
        return levels.at(0).itemAt(0);
    }

    // Members of this fixture are destroyed before those of HostTest, so the scenario goes before
    // m_folder does.
    std::unique_ptr<CThisScenario> m_scenario;
};

// Turns a row array into a vector, so that one check compares and prints all three texts.
Texts Rows(const AnsiString (&rows)[3])
{
    return { rows[0], rows[1], rows[2] };
}

} // namespace

// Every field of the one item that one text of each group loads.
struct GroupCase {
    const char* name;
    int group;
    std::string text;
    Texts words;
    Texts rowWord, rowInitDescr, rowBackDescr;
    const char* question;
    const char* secQuestion;
    const char* picture;
    const char* initDescr;
    const char* backDescr;
    const char* bezokolicznik;
};
// Group 0 joins verb and phrase with underscores for the picture; groups 1 and 2 take what follows
// the closing bracket, so "tomek ma" becomes "tomek_ma". Group 1 keeps the texts around the verb
// in InitDescr and BackDescr. Group 2 has a row for each sentence instead, where the text before
// the verb keeps its blank and the text after it is trimmed.
const GroupCase kGroupCases[] = {
    { "phrase", 0, "POZIOM 1\n12. idzie do szkoły [iść]\n", { "idzie" }, { "idzie", "", "" },
        { "", "", "" }, { "", "", "" }, "co robi?", "co robi?", "idzie_do_szkoły", "", " do szkoły",
        "iść" },
    { "verb in a sentence", 1, "POZIOM 1\n7. Mama <gotuje> obiad w kuchni. [gotować] mama_gotuje\n",
        { "gotuje" }, { "gotuje", "", "" }, { "", "", "" }, { "", "", "" }, "", "co robi?",
        "mama_gotuje", "Mama ", " obiad w kuchni.", "gotować" },
    { "group of three sentences", 2,
        "POZIOM 1\n1. Ja <mam> kota.\n2. Ty <masz> psa.\n3. On <ma> chomika.\n4. [mieć] tomek ma\n",
        { "mam", "masz", "ma" }, { "mam", "masz", "ma" }, { "Ja ", "Ty ", "On " },
        { "kota.", "psa.", "chomika." }, "", "", "tomek_ma", "", "", "mieć" },
};
TEST_F(LoaderTest, EachGroupFillsEveryFieldOfItsItem)
{
    for (const auto& c : kGroupCases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder and one log, so the lines of the previous case must go first.
        // In the first round there may be no file, which remove accepts.
        std::filesystem::remove(m_folder.Native(kTodayLog));

        ASSERT_TRUE(Load(c.group, c.text));

        const CCwMirvel& item = OnlyItem(c.group);
        EXPECT_EQ(item.Words, c.words);
        EXPECT_EQ(item.BaseWord, c.words.at(0));
        EXPECT_EQ(Rows(item.RowWord), c.rowWord);
        EXPECT_EQ(Rows(item.RowInitDescr), c.rowInitDescr);
        EXPECT_EQ(Rows(item.RowBackDescr), c.rowBackDescr);
        EXPECT_EQ(item.Question, c.question);
        EXPECT_EQ(item.SecQuestion, c.secQuestion);
        EXPECT_EQ(item.Picture, c.picture);
        EXPECT_FALSE(item.PictureFound);
        EXPECT_EQ(item.Picture2, "");
        EXPECT_EQ(item.InitDescr, c.initDescr);
        EXPECT_EQ(item.BackDescr, c.backDescr);
        EXPECT_EQ(item.Bezokolicznik, c.bezokolicznik);
        EXPECT_EQ(LogLines(), (Lines { kStarted, kDone }));
    }
}

TEST_F(LoaderTest, AbsentEntryFailsWithoutTheStartLine)
{
    // The data file is there but lacks the entry asked for. The start line is written only once
    // the entry has been found.
    CThisScenario& scenario = Scenario({ { "inny.txt", "POZIOM 1\n1. idzie\n" } });

    EXPECT_FALSE(scenario.loadResourceFile(kEntry[0], 0));

    EXPECT_TRUE(scenario.Groups[0].empty());
    EXPECT_EQ(LogLines(), (Lines { kFailed }));
}

struct FailCase {
    const char* name;
    int group;
    std::string text;
    size_t levelsLeft; // The levels appended before the failure stay.
};
const std::string kTooLong = "2. pisze " + std::string(990, 'a'); // 999 characters.
// Blanks alone split a line into tokens, so "POZIOM\r" is no marker, and "7. Mama\t<gotuje>" has
// two tokens, too few for group 1. The closing line in group 2 adds the item, which needs an open
// level. A first verb that starts with a blank fails because addWord raises an error for it; in
// group 2 an underscore counts as a blank here.
const FailCase kFailCases[] = {
    { "empty text", 0, "", 0 },
    { "no marker", 2, "1. Ja <mam> kota.\n", 0 },
    { "content before the first marker", 0, "1. idzie\nPOZIOM 1\n2. pisze\n", 0 },
    { "marker with its carriage return as the first line", 0, "POZIOM\r\n1. idzie\r\n", 0 },
    { "Poziom in mixed case is content", 0, "Poziom 1\n1. idzie\n", 0 },
    { "group-2 closing line before the first marker", 2, "1. <a>\n2. <b>\n3. <c>\n4. [x]\nPOZIOM\n",
        0 },
    { "two markers in a row", 0, "POZIOM 1\nPOZIOM 2\n1. idzie\n", 2 },
    { "last level without items", 0, "POZIOM 1\n1. idzie\nPOZIOM 2\n", 2 },
    { "TAB joins tokens below the group-1 minimum", 1, "POZIOM 1\n7. Mama\t<gotuje>\n", 1 },
    { "group-1 verb beginning with a blank", 1, "POZIOM 1\n7. Mama < gotuje> obiad [x]\n", 1 },
    { "group-2 first verb beginning with an underscore", 2,
        "POZIOM 1\n1. <_ma>\n2. <b>\n3. <c>\n4. [x]\n", 1 },
    { "line of 999 characters", 0, "POZIOM 1\n1. idzie\n" + kTooLong + "\n3. je\n", 1 },
    { "last line of 999 characters without a line feed", 0, "POZIOM 1\n1. idzie\n" + kTooLong, 1 },
};
TEST_F(LoaderTest, TextThatBreaksTheFormatFailsAndKeepsWhatWasAppended)
{
    for (const auto& c : kFailCases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(m_folder.Native(kTodayLog));

        EXPECT_FALSE(Load(c.group, c.text));

        // A failed load does not roll back, so a caller that gets false may still find levels in
        // the group.
        EXPECT_EQ(Levels(c.group).size(), c.levelsLeft);
        EXPECT_EQ(LogLines(), (Lines { kStarted, kFailed }));
    }
}

TEST_F(LoaderTest, LineOf998CharactersStillFits)
{
    // 9 + 985 + 4 = 998 characters, the longest line that is read; one more makes the load fail.
    const std::string line = "1. idzie " + std::string(985, 'a') + " [x]";

    ASSERT_TRUE(Load(0, "POZIOM 1\n" + line + "\n2. je\n"));

    EXPECT_EQ(Levels(0).at(0).count(), 2);
    EXPECT_EQ(Levels(0).at(0).itemAt(0).BackDescr,
        AnsiString(std::string_view(" " + std::string(985, 'a'))));
}

struct PhraseCase {
    const char* name;
    // A std::string, because a plain char pointer would end at the NUL in one of the cases and
    // drop the rest of the line.
    std::string line;
    const char* verb;
    const char* backDescr;
    const char* bezokolicznik;
    const char* picture;
};
// The number is dropped as if it ended at the first full stop, comma or blank, so a line without
// one loses its first word and "1.2." leaves "2.". The phrase is the text up to "[": without that
// bracket it is empty and the picture is just "idzie_". With "]" alone, the infinitive starts at
// the verb and becomes "idzie do". A verb that comes out empty is replaced by "?".
const PhraseCase kPhraseCases[] = {
    { "comma after the number", "12, idzie do szkoły [iść]", "idzie", " do szkoły", "iść",
        "idzie_do_szkoły" },
    { "carriage return removed", "1. idzie do szkoły [iść]\r", "idzie", " do szkoły", "iść",
        "idzie_do_szkoły" },
    { "TAB becomes a blank", "1. idzie\tdo\tszkoły [iść]", "idzie", " do szkoły", "iść",
        "idzie_do_szkoły" },
    { "no bracket", "1. idzie do domu", "idzie", "", "", "idzie_" },
    { "closing bracket only", "1. idzie do] domu", "idzie", "", "idzie do", "idzie_" },
    { "number and verb only", "1. idzie", "idzie", "", "", "idzie_" },
    { "no number loses the first word", "idzie do szkoły [iść]", "do", " szkoły", "iść",
        "do_szkoły" },
    { "number 1.2. leaves 2. as the verb", "1.2. idzie [iść]", "2.", " idzie", "iść", "2._idzie" },
    { "NUL cuts the line", "1. idzie do\0 szkoły [iść]"s, "idzie", "", "", "idzie_" },
    { "blank before the carriage return", "5. \r", "?", "", "", "?_" },
};
TEST_F(LoaderTest, PhraseGrammarSplitsVerbPhraseAndBracket)
{
    for (const auto& c : kPhraseCases) {
        SCOPED_TRACE(c.name);

        ASSERT_TRUE(Load(0, "POZIOM 1\n" + c.line + "\n"));

        const CCwMirvel& item = OnlyItem(0);
        EXPECT_EQ(item.Words, Texts { c.verb });
        EXPECT_EQ(item.BackDescr, c.backDescr);
        EXPECT_EQ(item.Bezokolicznik, c.bezokolicznik);
        EXPECT_EQ(item.Picture, c.picture);
    }
}

struct SentenceCase {
    const char* name;
    const char* line;
    const char* word;
    const char* rowWord;
    const char* initDescr;
    const char* backDescr;
    const char* bezokolicznik;
    const char* picture;
};
// Words keeps the verb as written, while RowWord follows the spelling rules: "pije." loses its
// full stop, "pi_je" gets a blank, and the "?" put in for an empty verb leaves nothing. A missing
// mark counts as the start of the sentence: without "<" the verb begins there, and without "]" the
// picture name does, so it takes in the whole sentence.
const SentenceCase kSentenceCases[] = {
    { "empty verb", "7. Mama <> obiad. [x] p", "?", "", "Mama ", " obiad.", "x", "p" },
    { "verb with a full stop", "7. Kot <pije.> [pić]", "pije.", "pije", "Kot ", "", "pić", "" },
    { "underscore in the verb", "7. Kot <pi_je> mleko [pić] kot", "pi_je", "pi je", "Kot ",
        " mleko", "pić", "kot" },
    { "no bracket: the picture is the sentence", "7. Mama <gotuje> obiad.", "gotuje", "gotuje",
        "Mama ", "", "", "Mama_<gotuje>_obiad." },
    { "no <: the verb is all before >", "7. Mama gotuje> obiad [x] p", "Mama gotuje", "Mama gotuje",
        "", " obiad", "x", "p" },
};
TEST_F(LoaderTest, SentenceGrammarSplitsAroundTheMarks)
{
    for (const auto& c : kSentenceCases) {
        SCOPED_TRACE(c.name);

        ASSERT_TRUE(Load(1, "POZIOM 1\n"s + c.line + "\n"));

        const CCwMirvel& item = OnlyItem(1);
        EXPECT_EQ(item.Words, Texts { c.word });
        EXPECT_EQ(item.RowWord[0], c.rowWord);
        EXPECT_EQ(item.InitDescr, c.initDescr);
        EXPECT_EQ(item.BackDescr, c.backDescr);
        EXPECT_EQ(item.Bezokolicznik, c.bezokolicznik);
        EXPECT_EQ(item.Picture, c.picture);
    }
}

TEST_F(LoaderTest, MarkersOpenLevelsInTextOrder)
{
    // A marker may have a number before it, and a blank after POZIOM keeps the carriage return out
    // of that token. Lines of nothing but blanks or a carriage return add no item, and the last
    // line counts without a line feed.
    ASSERT_TRUE(Load(0,
        "1. POZIOM x\n1. idzie\n2. pisze\n\n   \nPOZIOM 2\r\n\r\n  \r\n3. je [jeść]\r\nPoziom 3\n"
        "4. pije"));

    ASSERT_EQ(Levels(0).size(), 2u);
    ASSERT_EQ(Levels(0)[0].count(), 2);
    EXPECT_EQ(Levels(0)[0].itemAt(1).Words, Texts { "pisze" });
    // "Poziom 3" is no marker but a content line that loses its first word.
    ASSERT_EQ(Levels(0)[1].count(), 3);
    EXPECT_EQ(Levels(0)[1].itemAt(0).Bezokolicznik, "jeść");
    EXPECT_EQ(Levels(0)[1].itemAt(1).Words, Texts { "3" });
    EXPECT_EQ(Levels(0)[1].itemAt(2).Words, Texts { "pije" });
}

TEST_F(LoaderTest, FinalLineFeedAddsNothing)
{
    // Each ending must give two items: the last line is neither lost nor followed by an empty one.
    for (const char* end : { "", "\n", "\r\n" }) {
        SCOPED_TRACE(testing::PrintToString(end));

        ASSERT_TRUE(Load(0, "POZIOM 1\n1. idzie\n2. je"s + end));

        EXPECT_EQ(Levels(0).at(0).count(), 2);
    }
}

TEST_F(LoaderTest, OnlyTheFirstHundredLevelsAreCheckedForItems)
{
    // Levels 1 to 99 get an item, level 100 none, level 101 one: its item clears the flag that
    // level 100 set, so the text passes with an empty level.
    std::string text;
    for (int level = 1; level <= 101; ++level) {
        text += "POZIOM " + std::to_string(level) + "\n";
        if (level != 100)
            text += "1. idzie\n";
    }

    ASSERT_TRUE(Load(0, text));

    // Positions count from 0, so [99] is level 100, the empty one, and [100] is level 101.
    ASSERT_EQ(Levels(0).size(), 101u);
    EXPECT_EQ(Levels(0)[99].count(), 0);
    EXPECT_EQ(Levels(0)[100].count(), 1);
}

TEST_F(LoaderTest, GroupLinesCountThroughMarkersAndCarryThePicture)
{
    ASSERT_TRUE(Load(2,
        "POZIOM 1\n"
        "1. Ja <mam> kota.\n2. Ty <> psa.\n3. On <ma> chomika.\n4. [mieć]\n"
        "5. Ja <piszę> list.\nPOZIOM 2\n6. Ty <_pisze> wiersz.\n7. On <pisze>.\n8. [pisać] "
        "pisanie listu\n"
        "9. Ja <jem>.\n10. [x] y\n"));

    ASSERT_EQ(Levels(2).size(), 2u);
    // The empty verb of the second sentence is left out of Words but keeps its row, so "ma" is
    // word 1 and row 2. Positions in the two must not be mixed. No earlier picture exists, hence
    // "not_found".
    const CCwMirvel& first = Levels(2)[0].itemAt(0);
    EXPECT_EQ(first.Words, (Texts { "mam", "ma" }));
    EXPECT_EQ(Rows(first.RowWord), (Texts { "mam", "", "ma" }));
    EXPECT_EQ(first.Picture, "not_found");
    // The marker between the sentences does not restart the group: it goes to level 2.
    ASSERT_EQ(Levels(2)[1].count(), 1);
    // The verb "_pisze" is accepted here because it is not the first word of its item. Words keeps
    // the blank made from the underscore, while RowWord is trimmed.
    const CCwMirvel& second = Levels(2)[1].itemAt(0);
    EXPECT_EQ(second.Words, (Texts { "piszę", " pisze", "pisze" }));
    EXPECT_EQ(Rows(second.RowWord), (Texts { "piszę", "pisze", "pisze" }));
    EXPECT_EQ(Rows(second.RowBackDescr), (Texts { "list.", "wiersz.", "." }));
    EXPECT_EQ(second.Picture, "pisanie_listu");
    // The incomplete group at the end is dropped without an error.
}

TEST_F(LoaderTest, ClosingLineWithoutAPictureReusesThePreviousOne)
{
    ASSERT_TRUE(Load(2,
        "POZIOM 1\n1. <a>\n2. <b>\n3. <c>\n4. [x] obraz kota\n5. <d>\n6. <e>\n7. <f>\n8. [y]\n"));

    ASSERT_EQ(Levels(2).at(0).count(), 2);
    EXPECT_EQ(Levels(2)[0].itemAt(1).Picture, "obraz_kota");
    EXPECT_EQ(Levels(2)[0].itemAt(1).Bezokolicznik, "y");
}

TEST_F(LoaderTest, MarkerWithItsCarriageReturnIsEatenAsASentenceInGroupTwo)
{
    const std::string text
        = "POZIOM 1\n1. Ja <mam> kota.\n2. Ty <masz> psa.\n3. Tomek <ma> chomika.\n"
          "4. [mieć] ja_mam\nPOZIOM\n1. Ja <mam> kota.\n2. Ty <masz> psa.\n"
          "3. Tomek <ma> chomika.\n4. [mieć] ty_masz\n";
    std::string crlf;
    for (const char c : text)
        crlf += c == '\n' ? "\r\n" : std::string(1, c);

    // With plain line feeds the bare marker is exactly the token POZIOM and opens level 2.
    ASSERT_TRUE(Load(2, text));
    EXPECT_EQ(Levels(2).size(), 2u);

    // With CR LF the bare marker is a one-token content line, and every line after it moves up
    // one place in the group of four; the last line is left over. The load still succeeds.
    ASSERT_TRUE(Load(2, crlf));
    ASSERT_EQ(Levels(2).size(), 1u);
    ASSERT_EQ(Levels(2)[0].count(), 2);
    // The marker takes row 0 and has no verb, "mam" and "masz" move to rows 1 and 2, and the third
    // sentence is read as the closing line. It has no brackets, so the infinitive is empty and the
    // whole sentence becomes the picture name.
    const CCwMirvel& broken = Levels(2)[0].itemAt(1);
    EXPECT_EQ(broken.Words, (Texts { "mam", "masz" }));
    EXPECT_EQ(Rows(broken.RowInitDescr), (Texts { "", "Ja ", "Ty " }));
    EXPECT_EQ(broken.Picture, "Tomek_<ma>_chomika.");
    EXPECT_EQ(broken.Bezokolicznik, "");
}

TEST_F(LoaderTest, MarkerWithItsCarriageReturnIsIgnoredInGroupZero)
{
    // Too few tokens for a phrase: the items after it stay in the level before.
    ASSERT_TRUE(Load(0, "POZIOM 1\r\n1. idzie\r\nPOZIOM\r\n2. je\r\n"));

    // The first marker, "POZIOM 1\r", still works because the blank separates POZIOM from the
    // carriage return.
    ASSERT_EQ(Levels(0).size(), 1u);
    EXPECT_EQ(Levels(0)[0].count(), 2);
}

TEST_F(LoaderTest, PictureFoundOnDiskBecomesItsPath)
{
    // The file must exist before the load, since the loader looks for pictures while it builds the
    // items. The name is the one made from verb and phrase.
    m_folder.Write("Lumba/idzie_do_szkoły.jpg", "");

    ASSERT_TRUE(Load(0, "POZIOM 1\n1. idzie do szkoły [iść]\n"));

    EXPECT_EQ(OnlyItem(0).Picture, m_folder.Path() + "\\Lumba\\idzie_do_szkoły.jpg");
    EXPECT_TRUE(OnlyItem(0).PictureFound);
}

TEST_F(LoaderTest, LoadResourcesLoadsTheThreeGroupsInOrder)
{
    CThisScenario& scenario = Scenario({
        { kEntry[0], "POZIOM 1\n1. idzie\n" },
        { kEntry[1], "POZIOM 1\n1. Kot <pije> mleko. [pić]\n" },
        { kEntry[2], "POZIOM 1\n1. <a>\n2. <b>\n3. <c>\n4. [x]\n" },
    });

    EXPECT_TRUE(scenario.LoadResources());

    EXPECT_EQ(LogLines(), (Lines { kStarted, kDone, kStarted, kDone, kStarted, kDone }));
    for (int group = 0; group < 3; ++group)
        EXPECT_EQ(scenario.Groups[group].size(), 1u);
}

TEST_F(LoaderTest, LoadResourcesStopsAtTheFirstTextThatFails)
{
    // The entry of group 1 is left out. Its load fails before its start line, and group 2 is never
    // tried although its text is there.
    CThisScenario& scenario = Scenario({
        { kEntry[0], "POZIOM 1\n1. idzie\n" },
        { kEntry[2], "POZIOM 1\n1. <a>\n2. <b>\n3. <c>\n4. [x]\n" },
    });

    EXPECT_FALSE(scenario.LoadResources());

    EXPECT_EQ(LogLines(), (Lines { kStarted, kDone, kFailed }));
    // What was loaded before the failure stays.
    EXPECT_EQ(scenario.Groups[0].size(), 1u);
    EXPECT_TRUE(scenario.Groups[2].empty());
}

TEST_F(LoaderTest, MissingPicturesAreReportedByLevelAndPosition)
{
    m_folder.Write("Lumba/na_dysku.jpg", "");
    // The first phrase is matched by the V: entry despite the different letter case, and two
    // others by entries under fot. That leaves "biega_" and "kot". The picture on disk is listed
    // too: its Picture is already a full path, which is looked up as a name and gets fot and .jpg
    // around it.
    CThisScenario& scenario = Scenario({
        { kEntry[0], "POZIOM 1\n1. idzie do szkoły [iść]\n2. biega\nPOZIOM 2\n1. na dysku [x]\n" },
        { kEntry[1], "POZIOM 1\n1. Mama <gotuje> obiad. [gotować] mama_gotuje\n" },
        { kEntry[2],
            "POZIOM 1\n1. <a>\n2. <b>\n3. <c>\n4. [x]\nPOZIOM 2\n1. <a>\n2. <b>\n3. <c>\n4. [x] "
            "kot\n" },
        { "V:\\Idzie_Do_Szkoły.JPG", "" },
        { "fot\\mama_gotuje.jpg", "" },
        { "fot\\not_found.jpg", "" },
    });
    ASSERT_TRUE(scenario.LoadResources());
    // Drops the lines of the three loads, so that the report stands alone in the log.
    std::filesystem::remove(m_folder.Native(kTodayLog));

    scenario.reportMissingPictures();

    // Levels and positions count from 1 and start again in each group. The lines do not name the
    // group, so "Poziom: 2" with position 1 appears twice.
    EXPECT_EQ(LogLines(),
        (Lines {
            "9:05:07 > Lista brakujących zasobów:",
            "Poziom: 1\t2:\tfot\\biega_.jpg",
            "Poziom: 2\t1:\tfot\\" + (m_folder.Path() + "\\Lumba\\na_dysku.jpg").ToStdString()
                + ".jpg",
            "Poziom: 2\t1:\tfot\\kot.jpg",
        }));
}

TEST_F(LoaderTest, ReportLineIsWrittenWhenNothingIsMissing)
{
    CThisScenario& scenario
        = Scenario({ { kEntry[0], "POZIOM 1\n1. idzie\n" }, { "v:\\idzie_.jpg", "" } });
    // One group is loaded directly, because LoadResources would fail on the two absent texts.
    ASSERT_TRUE(scenario.loadResourceFile(kEntry[0], 0));
    std::filesystem::remove(m_folder.Native(kTodayLog));

    scenario.reportMissingPictures();

    // The heading is written before it is known whether a picture is missing, so it does not mean
    // that one is.
    EXPECT_EQ(LogLines(), (Lines { "9:05:07 > Lista brakujących zasobów:" }));
}

// The data file cut short inside its entries: a text past the end fails as an absent one does,
// and the log says, once, how many entries the cut took.
TEST_F(LoaderTest, ATextPastTheEndOfACutDataFileFailsAsAnAbsentOne)
{
    CThisScenario& scenario = Scenario(
        {
            { kEntry[0], "POZIOM 1\n1. idzie\n" },
            { kEntry[1], "POZIOM 1\n1. Kot <pije> mleko. [pić] kot\n" },
            { kEntry[2], "POZIOM 1\n1. <a>\n2. <b>\n3. <c>\n4. [x] kot\n" },
        },
        43); // The sentence text loses its last 2 bytes, the group text all of its 41.

    EXPECT_FALSE(scenario.LoadResources());

    EXPECT_EQ(LogLines(),
        (Lines { "9:05:07 > Plik zasobów jest niekompletny, wpisów poza końcem pliku: 2.", kStarted,
            kDone, kFailed }));
    EXPECT_EQ(scenario.Groups[0].size(), 1u);
    EXPECT_TRUE(scenario.Groups[1].empty());
}

TEST_F(LoaderTest, PicturesPastTheEndOfACutDataFileAreReportedMissing)
{
    CThisScenario& scenario = Scenario(
        {
            { kEntry[0], "POZIOM 1\n1. idzie\n2. biega\n" },
            { kEntry[1], "POZIOM 1\n1. Kot <pije> mleko. [pić] kot\n" },
            { kEntry[2], "POZIOM 1\n1. <a>\n2. <b>\n3. <c>\n4. [x] kot\n" },
            { "v:\\kot.jpg", "KOT" },
            { "v:\\idzie_.jpg", "IDZIE" },
            { "v:\\biega_.jpg", "BIEGA" },
        },
        1);
    ASSERT_TRUE(scenario.LoadResources());
    std::filesystem::remove(m_folder.Native(kTodayLog));

    scenario.reportMissingPictures();

    EXPECT_EQ(LogLines(),
        (Lines { "9:05:07 > Lista brakujących zasobów:", "Poziom: 1\t2:\tfot\\biega_.jpg" }));
}
