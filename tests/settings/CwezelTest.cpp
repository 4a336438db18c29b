/*
 * Checks the tree node CWezel: children keep the order they were added in, a node holds deep
 * copies of them, and an index outside the range gives the node itself instead of failing.
 * Clearing drops the children, but resets the value only for int.
 */
#include "settings/Cwezel.h"

#include <gtest/gtest.h>

namespace {

// The values are unsorted, so a mix-up of positions shows.
CWezel<int> levelTree()
{
    CWezel<int> root;
    for (int count : { 12, 10, 11, 33 })
        root.addChild(CWezel<int>(count));
    return root;
}

} // namespace

TEST(CWezelTest, StartsEmptyWithValueZero)
{
    const CWezel<int> node;

    EXPECT_EQ(node.getChildCount(), 0);
    EXPECT_EQ(node.getValue(), 0);
}

TEST(CWezelTest, GetChildAnswersChildrenInOrder)
{
    const CWezel<int> root = levelTree();

    ASSERT_EQ(root.getChildCount(), 4);
    EXPECT_EQ(root.getChild(0).getValue(), 12);
    EXPECT_EQ(root.getChild(1).getValue(), 10);
    EXPECT_EQ(root.getChild(2).getValue(), 11);
    EXPECT_EQ(root.getChild(3).getValue(), 33);
}

TEST(CWezelTest, GetChildOutOfRangeAnswersTheNodeItself)
{
    CWezel<int> root = levelTree();
    CWezel<int> leaf(7);

    // With four children, 4 is the first index past the end.
    for (int index : { 4, -1, 1000 }) {
        SCOPED_TRACE(index);
        EXPECT_EQ(&root.getChild(index), &root);
        EXPECT_EQ(root.getChild(index).getValue(), 0);
    }
    EXPECT_EQ(&leaf.getChild(0), &leaf);
}

TEST(CWezelTest, AddChildCopiesTheWholeSubtree)
{
    CWezel<int> branch(5);
    branch.addChild(CWezel<int>(6));
    CWezel<int> root;

    root.addChild(branch);
    // Changing and clearing the original must leave the added copy at 5 and 6.
    branch.getChild(0).Value = 99;
    branch.clear();

    ASSERT_EQ(root.getChildCount(), 1);
    EXPECT_EQ(root.getChild(0).getValue(), 5);
    EXPECT_EQ(root.getChild(0).getChild(0).getValue(), 6);
}

TEST(CWezelTest, ClearDropsChildrenAndResetsAnIntValue)
{
    CWezel<int> root = levelTree();
    root.Value = 4;

    root.clear();

    EXPECT_EQ(root.getChildCount(), 0);
    EXPECT_EQ(root.getValue(), 0);
}

TEST(CWezelTest, ClearKeepsAValueThatIsNoInt)
{
    CWezel<double> node(2.5);
    node.addChild(CWezel<double>(1.0));

    // The children go, but the double stays 2.5.
    node.clear();

    EXPECT_EQ(node.getChildCount(), 0);
    EXPECT_EQ(node.getValue(), 2.5);
}
