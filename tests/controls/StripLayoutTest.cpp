/*
 * Checks PlanStripLayout, which turns a layout type, a strip size, a percentage and the speaker
 * and clock flags into a plan of button and icon boxes. No controls are created: the tests compare
 * the returned StripLayoutPlan with tables of expected values. Known tells whether the type
 * exists, and the rest of the plan has meaning only when it is set.
 */
#include "controls/StripLayout.h"

#include "tests/controls/StripLayoutCases.h"

#include <gtest/gtest.h>

namespace {

void ExpectBox(const StripBox& actual, const StripBox& expected)
{
    EXPECT_EQ(actual.Left, expected.Left);
    EXPECT_EQ(actual.Top, expected.Top);
    EXPECT_EQ(actual.Width, expected.Width);
    EXPECT_EQ(actual.Height, expected.Height);
}

void ExpectIcon(const std::optional<StripBox>& actual, const std::optional<StripBox>& expected)
{
    // A failed ASSERT leaves only this helper, and the test goes on. It also guards the next step:
    // once both sides agree, a present expected box means that actual can be dereferenced.
    ASSERT_EQ(actual.has_value(), expected.has_value());
    if (expected)
        ExpectBox(*actual, *expected);
}

} // namespace

TEST(StripLayoutTest, EveryTypePlacesItsButtonsAndIconsAsWorkedOutByHand)
{
    for (const StripCase& c : StripCases()) {
        SCOPED_TRACE(c.name);

        const StripLayoutPlan plan
            = PlanStripLayout(c.type, kCaseWidth, kCaseHeight, kCasePercent, c.speaker, c.clock);

        ASSERT_TRUE(plan.Known);
        ExpectIcon(plan.Dial, c.dial);
        ExpectIcon(plan.Speaker, c.loudspeaker);
        // Stops the test on a count mismatch, since the loop below indexes the plan's buttons by
        // the position in the expected list.
        ASSERT_EQ(plan.Buttons.size(), c.buttons.size());
        for (size_t i = 0; i < c.buttons.size(); ++i) {
            SCOPED_TRACE(c.buttons[i].name);
            EXPECT_EQ(plan.Buttons[i].Name, c.buttons[i].name);
            EXPECT_EQ(plan.Buttons[i].Caption, c.buttons[i].caption);
            ExpectBox(plan.Buttons[i].Box, c.buttons[i].box);
        }
    }
}

TEST(StripLayoutTest, TypeTenFitsTakNieGotoweWithinAnEighthAndFortyTwoHundredths)
{
    // The last two arguments are the speaker and the clock, so here the icon side comes from the
    // clock alone.
    const StripLayoutPlan plan = PlanStripLayout(10, 1024, 96, 40, false, true);

    EXPECT_EQ(plan.IconSide, 88);
    EXPECT_TRUE(plan.FitFour);
    // The array has four places; the unused one at the end holds -1.
    EXPECT_EQ(plan.FitSlots, (std::array<int, 4> { kSlotTak, kSlotNie, kSlotGotowe, -1 }));
    // 1024 / 8 = 128, and 96 x 0.42 = 40.32 is cut to 40.
    EXPECT_EQ(plan.FitMaxWidth, 128);
    EXPECT_EQ(plan.FitMaxHeight, 40);
    EXPECT_TRUE(plan.PressColours);
}

TEST(StripLayoutTest, WithoutIconsTheSideStaysMinusOne)
{
    const StripLayoutPlan plan = PlanStripLayout(10, 1024, 96, 40, false, false);

    // The value -1 means that no icon was asked for; the same strip with a clock gives 88.
    EXPECT_EQ(plan.IconSide, -1);
    EXPECT_FALSE(plan.Dial);
    EXPECT_FALSE(plan.Speaker);
}

TEST(StripLayoutTest, OnlyTheCentredLayoutsAndDalejAloneUsePressColours)
{
    for (int type = 0; type < kStripLayoutCount; ++type) {
        SCOPED_TRACE(type);
        // Type 2 is the exception below 10; the types from 10 up to the last one use press
        // colours.
        const bool expected = type == 2 || type >= 10;

        EXPECT_EQ(PlanStripLayout(type, 1024, 96, 40, true, true).PressColours, expected);
    }
}

TEST(StripLayoutTest, AreaSizedLayoutsFitWithinTheirNarrowestButton)
{
    struct Fit {
        const char* name;
        int type;
        bool speaker;
        int maxWidth;
        int maxHeight;
    };
    // Type 8 is planned with the speaker, whose extra button brings the width limit down to 84.
    // The limits are in pixels for a 1024 x 96 strip.
    const Fit kFits[] = {
        { "type 0", 0, false, 180, 38 },
        { "type 4", 4, false, 171, 62 },
        { "type 8 with NASTĘPNE ZDANIE", 8, true, 84, 62 },
        { "type 9", 9, false, 396, 53 },
    };
    for (const Fit& f : kFits) {
        SCOPED_TRACE(f.name);

        const StripLayoutPlan plan = PlanStripLayout(f.type, 1024, 96, 40, f.speaker, false);

        EXPECT_EQ(plan.FitMaxWidth, f.maxWidth);
        EXPECT_EQ(plan.FitMaxHeight, f.maxHeight);
    }
}

TEST(StripLayoutTest, TypeFourGivesDalejTheSizeOfMinalCzas)
{
    EXPECT_TRUE(PlanStripLayout(4, 1024, 96, 40, false, false).DalejTakesMinalCzasSize);
    EXPECT_FALSE(PlanStripLayout(7, 1024, 96, 40, false, false).DalejTakesMinalCzasSize);
}

TEST(StripLayoutTest, UnknownTypesPlanNothing)
{
    // One value below the range and two above it. Both icons are requested, yet the plan must stay
    // empty.
    for (int type : { -1, 15, 100 }) {
        SCOPED_TRACE(type);

        const StripLayoutPlan plan = PlanStripLayout(type, 1024, 96, 40, true, true);

        EXPECT_FALSE(plan.Known);
        EXPECT_TRUE(plan.Buttons.empty());
        EXPECT_FALSE(plan.Dial);
    }
}
