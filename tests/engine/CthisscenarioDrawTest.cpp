#include "engine/Cthisscenario.h"
#include "platform/Random.h"
#include "tests/engine/ScenarioDriver.h"
#include "tests/support/HostTest.h"

#include <set>
#include <string>

namespace {

class CThisScenarioDrawTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        Srand(1234);
        m_scenario = std::make_unique<CThisScenario>();
    }

    void StartTraining(bool global, int poziom, int material = 0)
    {
        m_scenario->Properties.Poziomy = global;
        m_scenario->Properties.Poziom = poziom;
        m_scenario->Properties.MaterialCw = material;
        m_scenario->resetSession();
    }
    bool Answer(bool correct) { return DrawAndAnswer(*m_scenario, correct); }
    void Load(std::initializer_list<int> levels, int itemsPerLevel)
    {
        LoadLevels(*m_scenario, levels, itemsPerLevel);
    }
    std::string Word() const { return m_scenario->Task.getWord(0).ToStdString(); }

    std::unique_ptr<CThisScenario> m_scenario;
};

} // namespace

TEST_F(CThisScenarioDrawTest, LevelOfFiveItemsGivesEachOnceBeforeTheLevelIsDecided)
{
    Load({ 2 }, 5);
    StartTraining(false, 0);
    std::set<std::string> words;

    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(Answer(true));
        words.insert(Word());
        EXPECT_TRUE(m_scenario->Blocks.empty());
    }
    EXPECT_EQ(words, (std::set<std::string> { "g0l0i0", "g0l0i1", "g0l0i2", "g0l0i3", "g0l0i4" }));
    EXPECT_EQ(m_scenario->usedItemsMask(), "xxxxx");

    ASSERT_TRUE(m_scenario->NextExercise());

    ASSERT_EQ(m_scenario->Blocks.size(), 1u);
    EXPECT_EQ(m_scenario->Blocks[0].Total, 5);
    EXPECT_EQ(m_scenario->Verdict, 'N');
    EXPECT_EQ(m_scenario->Properties.Poziom, 1);
    EXPECT_EQ(Word().substr(0, 5), "g0l1i");
}

TEST_F(CThisScenarioDrawTest, FirstRequestOfATrainingNeverEvaluates)
{
    Load({ 1 }, 1);
    StartTraining(false, 0);
    ASSERT_TRUE(Answer(true));
    m_scenario->closeBlock();
    m_scenario->finishResults();

    StartTraining(false, 0);
    ASSERT_TRUE(m_scenario->NextExercise());

    EXPECT_EQ(m_scenario->Verdict, 0);
    EXPECT_TRUE(m_scenario->Blocks.empty());
}

struct BorderCase {
    const char* name;
    int poziom;
    bool correct;
    const char* firstWord;
    int poziomAfter;
    int materialAfter;
    const char* wordAfter;
};

TEST_F(CThisScenarioDrawTest, GlobalLevelCrossesBetweenMaterialsZeroAndOne)
{
    const BorderCase cases[] = {
        { "11 rises to the first level of material 1", 11, true, "g0l11i0", 12, 1, "g1l0i0" },
        { "12 falls back to the last level of material 0", 12, false, "g1l0i0", 11, 0, "g0l11i0" },
    };
    Load({ 12, 10, 11 }, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartTraining(true, c.poziom);
        ASSERT_TRUE(Answer(c.correct));
        EXPECT_EQ(Word(), c.firstWord);

        ASSERT_TRUE(m_scenario->NextExercise());

        EXPECT_EQ(m_scenario->Properties.Poziom, c.poziomAfter);
        EXPECT_EQ(m_scenario->Properties.MaterialCw, c.materialAfter);
        EXPECT_EQ(Word(), c.wordAfter);
        m_scenario->Answers.clear();
    }
}

struct EndCase {
    const char* name;
    bool global;
    int poziom;
    int material;
    bool correct;
    char verdict;
};

TEST_F(CThisScenarioDrawTest, TrainingEndsAtTheHighestAndTheLowestLevel)
{
    const EndCase cases[] = {
        { "highest level of a material", false, 9, 1, true, 'N' },
        { "lowest level of a material", false, 0, 2, false, 'P' },
        { "highest global level", true, 32, 0, true, 'N' },
        { "lowest global level", true, 0, 0, false, 'P' },
    };
    Load({ 12, 10, 11 }, 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartTraining(c.global, c.poziom, c.material);
        ASSERT_TRUE(Answer(c.correct));
        ASSERT_TRUE(Answer(c.correct));

        EXPECT_FALSE(m_scenario->NextExercise());

        EXPECT_EQ(m_scenario->Verdict, c.verdict);
        EXPECT_EQ(m_scenario->Properties.Poziom, c.poziom);
        m_scenario->Answers.clear();
    }
}

// Only the first 200 items of a longer level take part: each once, then the level is decided.
TEST_F(CThisScenarioDrawTest, LevelOfMoreThan200ItemsDrawsAmongItsFirst200)
{
    m_scenario->Groups[0].push_back(LevelOfItems("a", 250));
    m_scenario->Groups[0].push_back(LevelOfItems("b", 1));
    StartTraining(false, 0);
    std::set<std::string> words;

    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(Answer(true));
        words.insert(Word());
        ASSERT_LT(m_scenario->ItemIndex, 200);
    }
    EXPECT_EQ(words.size(), 200u);
    EXPECT_TRUE(m_scenario->Blocks.empty());

    ASSERT_TRUE(m_scenario->NextExercise());
    EXPECT_EQ(Word(), "b0");
    EXPECT_EQ(m_scenario->Blocks.size(), 1u);
}

struct MissingCase {
    const char* name;
    bool global;
    int poziom;
    int material;
};

// The material has fewer levels than the panel counts, and one level without items.
TEST_F(CThisScenarioDrawTest, LevelThatIsNotLoadedOrEmptyEndsTheTrainingWithALogLine)
{
    const MissingCase cases[] = {
        { "global level past the loaded ones", true, 30, 0 },
        { "local level past the loaded ones", false, 4, 1 },
        { "negative level", false, -1, 0 },
        { "global level outside the numbering", true, 40, 0 },
        { "level without items", false, 1, 0 },
        { "material outside 0..2", false, 0, 3 },
    };
    Load({ 1, 2, 3 }, 2);
    m_scenario->Groups[0].push_back(CPoziom<CCwMirvel>());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartTraining(c.global, c.poziom, c.material);

        EXPECT_FALSE(m_scenario->NextExercise());

        EXPECT_EQ(m_scenario->Task.getWordCount(), 0);
        EXPECT_EQ(m_scenario->usedItemsMask(), "");
    }
    const auto lines = LogLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "9:05:07 > Brak zadań do losowania: materiał 4, poziom 1.");
}

TEST_F(CThisScenarioDrawTest, RisingIntoALevelThatIsNotLoadedEndsTheTraining)
{
    Load({ 2, 1, 1 }, 1); // The raising bound is the 4 loaded levels, so 1 may rise to 2.
    StartTraining(true, 1);
    ASSERT_TRUE(Answer(true));

    EXPECT_FALSE(m_scenario->NextExercise());

    EXPECT_EQ(m_scenario->Properties.Poziom, 2);
    EXPECT_EQ(LogLines().back(), "9:05:07 > Brak zadań do losowania: materiał 1, poziom 3.");
}

TEST_F(CThisScenarioDrawTest, UsedItemsMaskEndsAtTheLastDrawnItem)
{
    Load({ 1 }, 5);
    StartTraining(false, 0);
    EXPECT_EQ(m_scenario->usedItemsMask(), "");

    m_scenario->Used[0] = true;
    m_scenario->Used[2] = true;

    EXPECT_EQ(m_scenario->usedItemsMask(), "x.x");
}

struct LevelCase {
    int level;
    int material;
    int split;
    int materialAfterSplit; // MaterialCw starts at 2.
};

TEST_F(CThisScenarioDrawTest, GlobalLevelsSplitIntoTwelveTenAndEleven)
{
    const LevelCase cases[] = {
        { 0, 0, 0, 0 },
        { 11, 0, 11, 0 },
        { 12, 1, 0, 1 },
        { 21, 1, 9, 1 },
        { 22, 2, 0, 2 },
        { 32, 2, 10, 2 },
        { 33, 0, 33, 2 },
        { -1, 0, -1, 2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        m_scenario->Properties.MaterialCw = 2;
        EXPECT_EQ(m_scenario->materialOfLevel(c.level), c.material);
        EXPECT_EQ(m_scenario->localLevel(c.level), c.split);
        EXPECT_EQ(m_scenario->splitGlobalLevel(c.level), c.split);
        EXPECT_EQ(m_scenario->Properties.MaterialCw, c.materialAfterSplit);
    }
}

TEST_F(CThisScenarioDrawTest, ResetSessionClearsTheDrawButKeepsMaterialAndSettings)
{
    Load({ 1 }, 3);
    StartTraining(false, 0);
    ASSERT_TRUE(Answer(true));
    m_scenario->Properties.CzasTreningu = 12;

    m_scenario->resetSession();

    EXPECT_EQ(m_scenario->usedItemsMask(), "");
    EXPECT_EQ(m_scenario->Groups[0].size(), 1u);
    EXPECT_EQ(m_scenario->Properties.CzasTreningu, 12);
    EXPECT_EQ(m_scenario->Task.getWordCount(), 0);
    EXPECT_EQ(m_scenario->ItemIndex, 0);
}
