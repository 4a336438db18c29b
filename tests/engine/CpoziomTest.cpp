/*
 * Checks a CPoziom level filled with CCwMirvel items, above all the difference between its two
 * lookups. itemAt gives the item at a position, while getItem gives the first item in the level
 * that equals it, which may be an earlier one. The tests compare addresses, because equal items
 * could not be told apart by value. The expected positions follow from the equality of CCwMirvel,
 * which ignores row texts and depends on the order of its operands.
 */
#include "engine/Cpoziom.h"

#include "engine/Ccwmirvel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

CCwMirvel Item(const AnsiString& word, const AnsiString& sentence)
{
    CCwMirvel item;
    item.addWord(word);
    item.RowInitDescr[0] = sentence;
    return item;
}

CCwMirvel Pictured(const AnsiString& word, const AnsiString& picture)
{
    CCwMirvel item = Item(word, "");
    item.Picture = picture;
    return item;
}

CCwMirvel TwoWords(const AnsiString& first, const AnsiString& second)
{
    CCwMirvel item = Item(first, "");
    item.addWord(second);
    return item;
}

} // namespace

TEST(CPoziomTest, GetItemAnswersTheFirstEqualItem)
{
    CPoziom<CCwMirvel> level;
    level.add(Item("pije", "Kot"));
    level.add(Item("je", "Pies"));
    level.add(Item("pije", "Ptak")); // Equal to the first: rows are not compared.

    EXPECT_EQ(&level.getItem(2), &level.itemAt(0));
    EXPECT_EQ(level.getItem(2).RowInitDescr[0], "Kot");
    EXPECT_EQ(&level.getItem(1), &level.itemAt(1));
}

// Equality leaves out the words an item has beyond the other's: an item of words "pije je"
// equals one of the word "pije", but not the other way round.
struct FirstEqualCase {
    const char* name;
    std::vector<CCwMirvel> items;
    // The earlier item is the left operand. With words "pije je" first and "pije" second, the
    // first equals the second, so both positions give 0; in the other order the first lacks "je"
    // and position 1 gives itself.
    std::vector<int> firstEqual; // getItem(i)'s position, for each i.
};
TEST(CPoziomTest, GetItemAnswersTheFirstEqualItemWhateverTheOrder)
{
    const FirstEqualCase cases[] = {
        { "all different", { Item("pije", "Kot"), Item("je", "Pies") }, { 0, 1 } },
        { "later copies", { Item("je", "A"), Item("pije", "B"), Item("je", "C"), Item("je", "D") },
            { 0, 1, 0, 0 } },
        { "more words first", { TwoWords("pije", "je"), Item("pije", "Kot") }, { 0, 0 } },
        { "fewer words first", { Item("pije", "Kot"), TwoWords("pije", "je") }, { 0, 1 } },
        { "other picture", { Item("pije", "Kot"), Pictured("pije", "kot_pije") }, { 0, 1 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPoziom<CCwMirvel> level;
        for (const CCwMirvel& item : c.items)
            level.add(item);

        for (int i = 0; i < level.count(); ++i)
            EXPECT_EQ(&level.getItem(i), &level.itemAt(c.firstEqual[static_cast<size_t>(i)]))
                << "position " << i;
    }
}

TEST(CPoziomTest, GetItemFollowsAddedAndChangedItems)
{
    CPoziom<CCwMirvel> level;
    level.add(Item("pije", "Kot"));
    level.add(Item("je", "Pies"));
    // This lookup comes before the changes below, so an answer remembered from it would show up as
    // wrong.
    EXPECT_EQ(&level.getItem(1), &level.itemAt(1));

    level.add(Item("je", "Ptak"));
    EXPECT_EQ(&level.getItem(2), &level.itemAt(1));

    // The picture now sets item 1 apart from item 2, so each is its own first equal again.
    level.itemAt(1).Picture = "pies";
    EXPECT_EQ(&level.getItem(1), &level.itemAt(1));
    EXPECT_EQ(&level.getItem(2), &level.itemAt(2));

    // The row text "Lis" is lost in the assignment, but rows do not count here: item 0 now equals
    // item 2 and comes first.
    level.itemAt(0) = Item("je", "Lis"); // Assignment keeps the words and the picture.
    EXPECT_EQ(&level.getItem(2), &level.itemAt(0));
}

TEST(CPoziomTest, AddKeepsACopyAndClearEmpties)
{
    CPoziom<CCwMirvel> level;
    CCwMirvel item = Item("pije", "Kot");

    level.add(item);
    // Changing the caller's item after add must not reach the level.
    item.RowInitDescr[0] = "Pies";

    EXPECT_EQ(level.count(), 1);
    EXPECT_EQ(level.itemAt(0).RowInitDescr[0], "Kot");
    level.clear();
    EXPECT_EQ(level.count(), 0);
}
