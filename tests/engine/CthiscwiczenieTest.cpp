#include "engine/Cthiscwiczenie.h"

#include <gtest/gtest.h>

namespace {

// A group of three sentences whose rows carry blanks around their texts, as the material may.
CCwMirvel SentenceGroup(const AnsiString& first, const AnsiString& second)
{
    CCwMirvel item;
    item.Picture = "las";
    item.addWord(first);
    item.addWord(second);
    item.RowWord[0] = " " + first + " ";
    item.RowInitDescr[0] = "Ola ";
    item.RowBackDescr[0] = " do lasu. ";
    item.RowWord[1] = second;
    item.RowBackDescr[1] = "list.";
    item.addBezokolicznik("iść");
    return item;
}

class CThisCwiczenieTest : public testing::Test {
protected:
    void SetUp() override
    {
        PlatformClock::Current().UseVirtual(EncodeDate(2026, 3, 7) + EncodeTime(11, 0, 0, 0));
        m_task.loadItem(SentenceGroup("idzie", "pisze"));
    }

    CThisCwiczenie m_task;
};

} // namespace

TEST_F(CThisCwiczenieTest, LoadItemSpellsTheWordsAndTrimsTheRowWordsAndAfterTexts)
{
    ASSERT_EQ(m_task.getWordCount(), 2);
    EXPECT_EQ(m_task.getLetterCount(0), 5);
    EXPECT_EQ(m_task.getLetter(4, 0), "e");
    EXPECT_EQ(m_task.getWord(1), "pisze");
    EXPECT_EQ(m_task.getRowWord(0), "idzie");
    EXPECT_EQ(m_task.getRowBackDescr(0), "do lasu.");
    EXPECT_EQ(m_task.getRowInitDescr(0), "Ola ");
    EXPECT_EQ(m_task.getRowBackDescr(1), "list.");
    EXPECT_EQ(m_task.getInfinitive(), "iść");
    EXPECT_EQ(m_task.getPictureName(), "las");
}

struct TargetCase {
    const char* name;
    int word;
    int target;
};

TEST_F(CThisCwiczenieTest, TargetWordWrapsAroundThePositionAfterTheLastWord)
{
    const TargetCase cases[] = {
        { "above the last position wraps to the first", 3, 0 },
        { "below the first wraps to the last", -1, 2 },
        { "the position after the last word", 2, 2 },
        { "a word", 1, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_task.setTargetWord(c.word);
        EXPECT_EQ(m_task.getTargetWord(), c.target);
    }
}

TEST_F(CThisCwiczenieTest, CurrentWordIgnoresPositionsOutsideTheTask)
{
    m_task.setCurrentWord(2);
    m_task.setCurrentWord(3);
    EXPECT_EQ(m_task.getCurrentWord(), 2);

    m_task.CurrentWord = 7;
    EXPECT_EQ(m_task.getCurrentWord(), 0);
    EXPECT_EQ(m_task.CurrentWord, 0);
}

TEST_F(CThisCwiczenieTest, LettersOutsideTheWordsAreEmpty)
{
    EXPECT_EQ(m_task.getLetter(0, 2), ""); // Word index equal to the word count.
    EXPECT_EQ(m_task.getLetter(5, 0), ""); // Letter index equal to the word's length.
    EXPECT_EQ(m_task.getLetter(0, -1), "");
    EXPECT_EQ(m_task.getLetterCount(2), 0);
    EXPECT_EQ(m_task.getLetterCount(-1), 0);
    EXPECT_EQ(m_task.getWord(2), "");
    EXPECT_EQ(m_task.getRowWord(3), "");
}

TEST_F(CThisCwiczenieTest, GivenLetterIsKeptOncePerWordAndOnlyForThreeWords)
{
    m_task.addGivenLetter(0, 2);
    m_task.addGivenLetter(0, 2);
    m_task.addGivenLetter(3, 1);
    m_task.addGivenLetter(-1, 1);

    EXPECT_EQ(m_task.getGivenLetterCount(0), 1);
    EXPECT_TRUE(m_task.isGivenLetter(0, 2));
    EXPECT_FALSE(m_task.isGivenLetter(1, 2));
    EXPECT_FALSE(m_task.isGivenLetter(3, 1));
    EXPECT_EQ(m_task.getGivenLetterCount(3), 0);
    EXPECT_EQ(m_task.getGivenLetterCount(-1), 0);
}

// Free entries hold -1, so -1 already stands in a word's list and is never added.
TEST_F(CThisCwiczenieTest, FreeEntryMarkerIsNoGivenPosition)
{
    m_task.addGivenLetter(0, -1);
    m_task.addGivenLetter(0, 1);

    EXPECT_EQ(m_task.getGivenLetterCount(0), 1);
    EXPECT_EQ(m_task.GivenLetters[0][0], 1);
    EXPECT_FALSE(m_task.isGivenLetter(0, -1));
}

TEST_F(CThisCwiczenieTest, LetterSetsTakeThreeWordsOnly)
{
    m_task.addToLetterSet(1, " a; b; ");
    m_task.addToLetterSet(3, " c; ");

    EXPECT_EQ(m_task.getLetterSetSize(1), 1);
    EXPECT_EQ(m_task.LetterSets[1][0], " a; b; ");
    EXPECT_EQ(m_task.getLetterSetSize(3), 0);

    m_task.clearLetterSets();
    EXPECT_EQ(m_task.getLetterSetSize(1), 0);
    EXPECT_EQ(m_task.LetterSets[1][0], "");
}

// A word of 40 letters has more positions than a word's 32 entries can hold.
TEST_F(CThisCwiczenieTest, LongWordFillsItsEntriesAndIgnoresTheRest)
{
    m_task.reset();
    CCwMirvel item;
    item.addWord(AnsiString(std::string(40, 'a')));
    m_task.loadItem(item);

    for (int position = 0; position < m_task.getLetterCount(0); ++position) {
        m_task.addGivenLetter(0, position);
        m_task.addToLetterSet(0, "a");
    }

    EXPECT_EQ(m_task.getLetterCount(0), 40);
    EXPECT_EQ(m_task.getGivenLetterCount(0), 32);
    EXPECT_TRUE(m_task.isGivenLetter(0, 31));
    EXPECT_FALSE(m_task.isGivenLetter(0, 32));
    EXPECT_EQ(m_task.getLetterSetSize(0), 32);
    EXPECT_EQ(m_task.getGivenLetterCount(1), 0);
    EXPECT_EQ(m_task.getLetterSetSize(1), 0);
}

TEST_F(CThisCwiczenieTest, SolvedFlagsExistForThreeWordsOnly)
{
    m_task.markWordSolved(2);
    m_task.markWordSolved(3);
    m_task.markWordSolved(-1);

    EXPECT_FALSE(m_task.WordDone[0]);
    EXPECT_FALSE(m_task.WordDone[1]);
    EXPECT_TRUE(m_task.WordDone[2]);

    m_task.clearWordDone(2);
    m_task.clearWordDone(3);
    EXPECT_FALSE(m_task.WordDone[2]);
}

TEST_F(CThisCwiczenieTest, ResetEmptiesTheTaskButKeepsTheItem)
{
    m_task.addGivenLetter(1, 0);
    m_task.addToLetterSet(0, " i; ");
    m_task.markWordSolved(0);
    m_task.setTargetWord(1);
    m_task.CurrentLetter = 3;
    m_task.KbdMode = true;
    m_task.State = 5;
    m_task.CountAttempt();
    m_task.addPauseTime(EncodeTime(0, 0, 4, 0));
    m_task.setText("PAUZA");
    PlatformClock::Current().AdvanceMs(90000);

    m_task.reset();

    EXPECT_EQ(m_task.getWordCount(), 0);
    EXPECT_FALSE(m_task.isGivenLetter(1, 0));
    EXPECT_EQ(m_task.GivenLetters[1][0], -1);
    EXPECT_EQ(m_task.getLetterSetSize(0), 0);
    EXPECT_FALSE(m_task.WordDone[0]);
    EXPECT_EQ(m_task.getTargetWord(), 0);
    EXPECT_EQ(m_task.CurrentLetter, 0);
    EXPECT_FALSE(m_task.KbdMode);
    EXPECT_EQ(m_task.State, 0);
    EXPECT_EQ(m_task.GetAttempts(), 0);
    EXPECT_EQ(m_task.GetPause(), 0.0);
    EXPECT_EQ(m_task.GetText(), "");
    // A steady reading, which the virtual clock starts at the date-time it was set to.
    EXPECT_NEAR(m_task.GetStart(), EncodeDate(2026, 3, 7) + EncodeTime(11, 1, 30, 0), 1e-9);
    EXPECT_EQ(m_task.Item.getWord(0), "idzie");
    EXPECT_EQ(m_task.getRowWord(0), "idzie");
}
