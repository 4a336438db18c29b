#include "controls/InfoPanel.h"

#include "api/MirvelApi.h"
#include "platform/TFont.h"
#include "platform/TGroupBox.h"
#include "platform/TLabel.h"
#include "tests/support/ControlsFixture.h"

#include <gtest/gtest.h>

namespace {

// Runs on the fixture's default screen of 1024 x 768, on which the expected placement depends.
class InfoPanelTest : public ControlsFixture {
protected:
    InfoPanel* MakePanel()
    {
        // The form is the owner and frees the panel, so the tests do not delete it.
        auto* panel = new InfoPanel(form.get());
        panel->SetParent(form.get());
        return panel;
    }

    // The parameters are the three counts that the percentages are formed from. The rest is fixed,
    // notably a work time of 8:15 that the expected times left are based on.
    static TRN_RESULTS Results(int correct, int incorrect, int timeExp)
    {
        TRN_RESULTS results;
        results.StartTime = EncodeDate(2026, 3, 7) + EncodeTime(10, 0, 0, 0);
        results.CzasPracy = EncodeTime(0, 8, 15, 0);
        results.LevelStart = 3;
        results.LevelStop = 5;
        results.Correct = correct;
        results.Incorrect = incorrect;
        results.TimeExp = timeExp;
        results.Corrections = 4;
        results.SoundRepeats = 2;
        return results;
    }
};

} // namespace

TEST_F(InfoPanelTest, StandsCentredNearTheBottomOfA1024By768Screen)
{
    InfoPanel* panel = MakePanel();

    // Across, (1024 - 457) / 2 = 283.5 is cut to 283. Below the box 768 - 438 - 230 = 100 px stay
    // free, about 13 percent of the screen height.
    EXPECT_EQ(panel->BoundsRect(), Bounds(283, 438, 457, 230));
    EXPECT_EQ(panel->BevelOuter(), bvRaised);
}

TEST_F(InfoPanelTest, ValuesShowDataUntilFilled)
{
    InfoPanel* panel = MakePanel();

    // Until showResults runs, a label holds the placeholder text \"Data\", whichever value it
    // stands for.
    EXPECT_EQ(panel->ValueLabel(InfoValue::Date)->Caption(), "Data");
    EXPECT_EQ(panel->ValueLabel(InfoValue::TimeLeft)->Caption(), "Data");
    EXPECT_EQ(panel->ValueLabel(InfoValue::Date)->Left(), 128);
    EXPECT_EQ(panel->ValueLabel(InfoValue::Date)->Top(), 40);
    EXPECT_EQ(panel->ValueLabel(InfoValue::TimeLeft)->Left(), 328);
    EXPECT_TRUE(panel->ValueLabel(InfoValue::Correct)->Font()->Style().Contains(fsBold));
    EXPECT_EQ(panel->ValueLabel(InfoValue::Correct)->Font()->Name(), "MS Sans Serif");
    EXPECT_EQ(panel->ValueLabel(InfoValue::Correct)->Font()->Height(), -11);
}

TEST_F(InfoPanelTest, GroupsHoldTheLevelAndAnswerValues)
{
    InfoPanel* panel = MakePanel();

    auto* levels = dynamic_cast<TGroupBox*>(panel->ValueLabel(InfoValue::StartLevel)->Parent());
    auto* answers = dynamic_cast<TGroupBox*>(panel->ValueLabel(InfoValue::Corrections)->Parent());

    ASSERT_NE(levels, nullptr);
    ASSERT_NE(answers, nullptr);
    EXPECT_EQ(levels->Caption(), "Poziom");
    EXPECT_EQ(levels->BoundsRect(), Bounds(24, 88, 185, 57));
    EXPECT_EQ(answers->Caption(), "Odpowiedzi");
    EXPECT_EQ(answers->BoundsRect(), Bounds(232, 88, 205, 105));
    // The group box is owner as well as parent, so the label goes when the group does.
    EXPECT_EQ(panel->ValueLabel(InfoValue::Corrections)->Owner(), answers);
    // Positions inside a group count from the group's own corner, not from the panel's.
    EXPECT_EQ(panel->ValueLabel(InfoValue::PercentCorrect)->Left(), 126);
    EXPECT_EQ(panel->ValueLabel(InfoValue::PercentTimeExp)->Top(), 48);
}

TEST_F(InfoPanelTest, ShowResultsFillsEveryValueAndShowsTheBox)
{
    InfoPanel* panel = MakePanel();
    // Hidden first, so that the visibility check at the end proves that showResults itself brings
    // the box up.
    panel->Hide();

    panel->showResults(Results(2, 1, 0), EncodeTime(0, 30, 0, 0));

    struct Value {
        InfoValue which;
        const char* text;
    };
    // Time left is the limit minus the work time: 30:00 - 8:15 = 21:45. Of three answers two are
    // correct, and 66.67 percent is cut to 66 before it is written with two decimals and a comma,
    // which is why the decimals read 00.
    const Value kValues[] = {
        { InfoValue::Date, "2026-03-07" },
        { InfoValue::Duration, "0:08:15" },
        { InfoValue::TimeLeft, "0:21:45" },
        { InfoValue::StartLevel, "3" },
        { InfoValue::CurrentLevel, "5" },
        { InfoValue::Correct, "2" },
        { InfoValue::Incorrect, "1" },
        { InfoValue::TimeExp, "0" },
        { InfoValue::PercentCorrect, "66,00" },
        { InfoValue::PercentIncorrect, "33,00" },
        { InfoValue::PercentTimeExp, "0,00" },
        { InfoValue::Corrections, "4" },
        { InfoValue::SoundRepeats, "2" },
    };
    for (const Value& v : kValues) {
        SCOPED_TRACE(v.text);
        EXPECT_EQ(panel->ValueLabel(v.which)->Caption(), v.text);
    }
    EXPECT_TRUE(panel->Visible());
}

TEST_F(InfoPanelTest, PercentagesAreWholeShareOfTheAnswers)
{
    struct Share {
        const char* name;
        int correct;
        int incorrect;
        int timeExp;
        const char* right;
        const char* wrong;
        const char* late;
    };
    // Without answers the total is zero, and the shares must come out as 0 instead of a division
    // by it. As each share is cut separately, one of each gives 33 + 33 + 33 = 99, not 100.
    const Share kShares[] = {
        { "no answers", 0, 0, 0, "0,00", "0,00", "0,00" },
        { "one of each", 1, 1, 1, "33,00", "33,00", "33,00" },
        { "all late", 0, 0, 4, "0,00", "0,00", "100,00" },
    };
    InfoPanel* panel = MakePanel();
    for (const Share& s : kShares) {
        SCOPED_TRACE(s.name);

        panel->showResults(Results(s.correct, s.incorrect, s.timeExp), EncodeTime(0, 30, 0, 0));

        EXPECT_EQ(panel->ValueLabel(InfoValue::PercentCorrect)->Caption(), s.right);
        EXPECT_EQ(panel->ValueLabel(InfoValue::PercentIncorrect)->Caption(), s.wrong);
        EXPECT_EQ(panel->ValueLabel(InfoValue::PercentTimeExp)->Caption(), s.late);
    }
}

TEST_F(InfoPanelTest, AWorkTimeBeyondTheLimitLeavesNoTime)
{
    InfoPanel* panel = MakePanel();

    panel->showResults(Results(1, 0, 0), EncodeTime(0, 5, 0, 0));

    // 3:15 past the limit, which the time format alone would show as 23:56:45.
    EXPECT_EQ(panel->ValueLabel(InfoValue::TimeLeft)->Caption(), "0:00:00");
}

TEST_F(InfoPanelTest, ScreenshotOfTheSummary)
{
    form->SetColor(0xA4D27D);
    InfoPanel* panel = MakePanel();
    panel->showResults(Results(7, 2, 1), EncodeTime(0, 30, 0, 0));

    ASSERT_TRUE(backend.Screenshot(form.get(), ScreenshotPath("summary-panel")));

    const auto shot = LoadScreenshot("summary-panel");
    ASSERT_NE(shot, nullptr);
    const TRect box = panel->BoundsRect();
    EXPECT_EQ(shot->PixelColor(box.Left - 2, box.Top + 20), 0xA4D27D); // The form around it.
    EXPECT_NE(shot->PixelColor(box.Left + 200, box.Top + 20), 0xA4D27D); // Its own ground.
    // The values written in, and an empty stretch of the ground beside the title.
    for (InfoValue value : { InfoValue::Duration, InfoValue::TimeLeft, InfoValue::Correct }) {
        const TLabel* label = panel->ValueLabel(value);
        const TPoint at = label->ClientToScreen({ 0, 0 });
        EXPECT_GT(DarkPixels(*shot, Bounds(at.X, at.Y, label->Width(), label->Height())), 8)
            << label->Caption().ToUtf8();
    }
    EXPECT_EQ(DarkPixels(*shot, Bounds(box.Left + 200, box.Top + 4, 200, 20)), 0);
}

// A screen exactly as wide as the box, the point at which centring leaves no margin.
class NarrowScreenInfoPanelTest : public ControlsFixture {
protected:
    NarrowScreenInfoPanelTest()
        : ControlsFixture({ 457, 600 })
    {
    }
};

TEST_F(NarrowScreenInfoPanelTest, AScreen457WideStartsTheBoxAtTheLeftEdge)
{
    // No parent is set here, so the placement must already come from the constructor and the
    // screen size.
    auto* panel = new InfoPanel(form.get());

    EXPECT_EQ(panel->Left(), 0);
    // 600 - 230 = 370 is the lowest top that fits; the 78 px taken off are 13 percent of 600, the
    // same share as on the larger screen.
    EXPECT_EQ(panel->Top(), 292); // trunc(370 - 78)
}
