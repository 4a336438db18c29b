// The three exercise texts as the module loads them from the built data file.
#include "platform/SysUtils.h"
#include "tests/material/LoadedMaterial.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>
#include <vector>

namespace {

// The 32 letters of the on-screen keyboard; a verb with any other character cannot be typed.
constexpr std::string_view kKeyboardLetters = "abcdefghijklłmnoprstuwyząćęńóśźż";
constexpr int kCellsPerRow = 16;

struct TextEntry {
    const char* name;
    int levels;
};
const TextEntry kTexts[] = {
    { "tyv_MirvelWyrazenia.txt", 12 },
    { "tyv_MirvelCzasownikWZdaniu.txt", 10 },
    { "tyv_MirvelGrupyZdan.txt", 11 },
};

} // namespace

using LoadedTextsTest = LoadedMaterialTest;

TEST_F(LoadedTextsTest, TheGroupsHave12And10And11LevelsOf8To12Items)
{
    for (int group = 0; group < 3; ++group) {
        SCOPED_TRACE(kTexts[group].name);
        const auto& levels = m_scenario->Groups[group];
        EXPECT_EQ(static_cast<int>(levels.size()), kTexts[group].levels);
        for (const auto& level : levels) {
            EXPECT_GE(level.count(), 8);
            EXPECT_LE(level.count(), 12);
        }
    }
}

TEST_F(LoadedTextsTest, EveryVerbIsOneRowOfKeyboardLetters)
{
    for (auto& levels : m_scenario->Groups) {
        for (auto& level : levels) {
            for (int i = 0; i < level.count(); ++i) {
                for (const AnsiString& word : level.itemAt(i).Words) {
                    SCOPED_TRACE(word.ToUtf8());
                    EXPECT_GE(word.Length(), 1);
                    EXPECT_LE(word.Length(), kCellsPerRow);
                    EXPECT_TRUE(std::all_of(word.View().begin(), word.View().end(),
                        [](char c) { return kKeyboardLetters.find(c) != std::string_view::npos; }));
                }
            }
        }
    }
}

// A sentence group has a verb in each of its three rows; the other materials have one verb.
TEST_F(LoadedTextsTest, EveryItemHasOneVerbPerRow)
{
    for (int group = 0; group < 3; ++group) {
        for (auto& level : m_scenario->Groups[group]) {
            for (int i = 0; i < level.count(); ++i) {
                SCOPED_TRACE(level.itemAt(i).Picture.ToUtf8());
                EXPECT_EQ(level.itemAt(i).getWordCount(), group == 2 ? 3 : 1);
            }
        }
    }
}

// Equal items would hide each other: the task selection shows the first of them.
TEST_F(LoadedTextsTest, NoItemEqualsAnEarlierOneOfItsLevel)
{
    for (auto& levels : m_scenario->Groups) {
        for (auto& level : levels) {
            for (int i = 0; i < level.count(); ++i) {
                SCOPED_TRACE(level.itemAt(i).Picture.ToUtf8());
                EXPECT_EQ(&level.getItem(i), &level.itemAt(i));
            }
        }
    }
}

// The first level is where a learner meets the most frequent verbs: the one-row texts type each
// verb once there, and the sentence groups use none in more than three of their gaps.
TEST_F(LoadedTextsTest, TheFirstLevelTrainsManyDifferentVerbs)
{
    const int mostUses[] = { 1, 1, 3 };
    for (int group = 0; group < 3; ++group) {
        SCOPED_TRACE(kTexts[group].name);
        const auto& first = m_scenario->Groups[group].front();
        std::map<AnsiString, int> uses;
        for (int i = 0; i < first.count(); ++i) {
            for (const AnsiString& word : first.itemAt(i).Words)
                ++uses[word];
        }

        for (const auto& [word, count] : uses) {
            SCOPED_TRACE(word);
            EXPECT_LE(count, mostUses[group]);
        }
    }
}

// "się" stays outside the gap, so a reflexive item whose verb also has a plain item types the
// same word as that item and trains nothing new.
TEST_F(LoadedTextsTest, NoReflexiveItemTypesTheWordOfAPlainItem)
{
    for (int group = 0; group < 2; ++group) {
        SCOPED_TRACE(kTexts[group].name);
        std::set<AnsiString> plainWords;
        std::vector<const CCwMirvel*> reflexiveItems;
        for (const auto& level : m_scenario->Groups[group]) {
            for (int i = 0; i < level.count(); ++i) {
                const CCwMirvel& item = level.itemAt(i);
                if (item.Bezokolicznik.View().ends_with(" się"))
                    reflexiveItems.push_back(&item);
                else
                    plainWords.insert(item.getWord(0));
            }
        }

        EXPECT_GE(reflexiveItems.size(), 10u);
        for (const CCwMirvel* item : reflexiveItems) {
            SCOPED_TRACE(item->Picture);
            EXPECT_EQ(plainWords.count(item->getWord(0)), 0u);
        }
    }
}

// The first-letter aid gives two cells for these groups; the material exercises it.
TEST_F(LoadedTextsTest, SomeVerbsBeginWithEachTwoLetterGroup)
{
    const char* const groups[] = { "sz", "cz", "rz", "ch", "dź", "dz" };
    for (const char* start : groups) {
        SCOPED_TRACE(AnsiString(start).ToUtf8());
        int verbs = 0;
        for (auto& levels : m_scenario->Groups) {
            for (auto& level : levels) {
                for (int i = 0; i < level.count(); ++i) {
                    for (const AnsiString& word : level.itemAt(i).Words)
                        verbs += word.Pos(start) == 1;
                }
            }
        }
        EXPECT_GE(verbs, 1);
    }
}

// The one-sentence layout breaks the after-text at its blanks, at most 14 of them counting the
// leading one; the sample keeps well below that.
TEST_F(LoadedTextsTest, AfterTextsOfOneSentenceItemsStayShort)
{
    for (auto& level : m_scenario->Groups[1]) {
        for (int i = 0; i < level.count(); ++i) {
            const AnsiString& after = level.itemAt(i).BackDescr;
            SCOPED_TRACE(after.ToUtf8());
            EXPECT_LE(std::count(after.View().begin(), after.View().end(), ' '), 9);
        }
    }
}

using TextEntriesTest = MaterialFileTest;

TEST_F(TextEntriesTest, TextsAreWindows1250WithCrLfAndNumberedLevelMarkers)
{
    for (const TextEntry& text : kTexts) {
        SCOPED_TRACE(text.name);
        const std::optional<std::string> bytes = Entry(text.name);
        ASSERT_TRUE(bytes);
        int markers = 0;
        size_t from = 0;
        while (from < bytes->size()) {
            const size_t end = bytes->find('\n', from);
            ASSERT_NE(end, std::string::npos) << "the last line ends with CR LF too";
            ASSERT_GT(end, from);
            EXPECT_EQ((*bytes)[end - 1], '\r');
            const std::string line = bytes->substr(from, end - 1 - from);
            EXPECT_LE(line.size(), 997u);
            if (line.find("POZIOM") != std::string::npos) {
                EXPECT_EQ(line, "POZIOM " + std::to_string(++markers));
            }
            from = end + 1;
        }
        EXPECT_EQ(markers, text.levels);
        EXPECT_EQ(bytes->find("\xC5\x82"), std::string::npos); // A UTF-8 "ł".
    }
    EXPECT_NE(Entry("tyv_MirvelWyrazenia.txt")->find("gra w piłkę [grać]"), std::string::npos);
}
