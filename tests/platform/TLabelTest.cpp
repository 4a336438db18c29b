#include "platform/TLabel.h"

#include "platform/HeadlessBackend.h"
#include "platform/TCanvas.h"
#include "platform/TFont.h"

#include <gtest/gtest.h>

namespace {

class TLabelTest : public ::testing::Test {
protected:
    // Declared before the label, so the backend exists when the label is built and outlives it.
    HeadlessBackend backend;
    TLabel label { nullptr }; // Parentless: code measures texts with such a label.

    static int TextWidth(const AnsiString& text, const AnsiString& font, int size)
    {
        TCanvas canvas;
        canvas.Font()->SetName(font);
        canvas.Font()->SetSize(size);
        return canvas.TextWidth(text);
    }
};

TEST_F(TLabelTest, AutoSizeFollowsTheCaptionAtOnceWithoutAParent)
{
    label.SetCaption("MINĄŁ CZAS");

    EXPECT_EQ(label.Width(), TextWidth("MINĄŁ CZAS", "MS Sans Serif", 8));
    EXPECT_GT(label.Width(), 40);
    EXPECT_EQ(label.Height(), 12);
}

TEST_F(TLabelTest, AutoSizeFollowsTheFontWhileHidden)
{
    label.SetVisible(false);
    label.SetCaption("Żółw");
    const int small = label.Width();

    // The font object is changed in place with no further call on the label, so the size must
    // follow changes made behind its back.
    label.Font()->SetName("Arial");
    label.Font()->SetSize(28);

    EXPECT_EQ(label.Width(), TextWidth("Żółw", "Arial", 28));
    EXPECT_GT(label.Width(), 2 * small);
    EXPECT_GT(label.Height(), 28);
}

TEST_F(TLabelTest, WithoutAutoSizeTheBoundsStay)
{
    label.SetAutoSize(false);
    label.SetBounds(0, 0, 30, 10);

    label.SetCaption("a much longer caption than thirty pixels");

    EXPECT_EQ(label.Width(), 30);
    EXPECT_EQ(label.Height(), 10);
}

TEST_F(TLabelTest, ARightJustifiedLabelKeepsItsRightEdge)
{
    label.SetAlignment(taRightJustify);
    label.SetCaption("ab");
    label.SetLeft(200);
    // Left is 200 here, so the edge is 200 plus the width of "ab". A caption 30 pixels wider has
    // to move Left to 170.
    const int right = label.Left() + label.Width();

    label.SetCaption("abcdefgh");

    EXPECT_EQ(label.Left() + label.Width(), right);
    EXPECT_LT(label.Left(), 200);
}

TEST_F(TLabelTest, AWrappedLabelTakesTheLinesOfItsNewWidth)
{
    const int lineHeight = 12;
    label.SetWordWrap(true);
    label.SetWidth(400);
    label.SetCaption("jeden dwa trzy cztery pięć");
    ASSERT_EQ(label.Height(), lineHeight);

    label.SetWidth(40);
    const int narrow = label.Height();
    label.SetWidth(400);

    EXPECT_GE(narrow, 3 * lineHeight);
    EXPECT_EQ(label.Height(), lineHeight);
    EXPECT_EQ(label.Width(), 400);
}

TEST_F(TLabelTest, LineBreaksAndTabsAreLaidOut)
{
    label.SetCaption("Odp.\tdobre: 3\nOdp.\tbłędne: 1");
    const int lineHeight = 12;

    EXPECT_EQ(label.Height(), 2 * lineHeight);
    // The tab moves the rest to the first stop past "Odp.", eight widths of "x" on.
    EXPECT_EQ(label.Width(),
        8 * TextWidth("x", "MS Sans Serif", 8) + TextWidth("błędne: 1", "MS Sans Serif", 8));
}

} // namespace
