#include "engine/Cpoziom.h"

#include "engine/Ccwmirvel.h"

#include <gtest/gtest.h>

namespace {

CCwMirvel Item(const AnsiString& word, const AnsiString& sentence)
{
    CCwMirvel item;
    item.addWord(word);
    item.RowInitDescr[0] = sentence;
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

TEST(CPoziomTest, AddKeepsACopyAndClearEmpties)
{
    CPoziom<CCwMirvel> level;
    CCwMirvel item = Item("pije", "Kot");

    level.add(item);
    item.RowInitDescr[0] = "Pies";

    EXPECT_EQ(level.count(), 1);
    EXPECT_EQ(level.itemAt(0).RowInitDescr[0], "Kot");
    level.clear();
    EXPECT_EQ(level.count(), 0);
}
