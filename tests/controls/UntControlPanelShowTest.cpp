#include "controls/Cclock.h"
#include "controls/UntControlPanel.h"
#include "platform/Surface.h"
#include "platform/TCanvas.h"
#include "platform/TFont.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TPicture.h"
#include "tests/controls/ControlPanelFixture.h"

#include <gtest/gtest.h>

TEST_F(ControlPanelTest, TheBannerTakesTheLargestSizeAtWhichTheSizingTextFits)
{
    ControlPanel* strip = TypeTen();

    strip->showResult(0);

    TLabel* banner = strip->ResultBanner;
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->Caption(), "DOBRZE");
    EXPECT_EQ(banner->Font()->Color(), 0x008000);
    EXPECT_TRUE(banner->Font()->Style().Contains(fsBold));
    EXPECT_TRUE(banner->Visible());
    // The limits are 58 % of 1024 x 96: 593 x 55.
    auto measure = std::make_unique<TLabel>(nullptr);
    measure->Font()->Assign(*banner->Font());
    measure->SetCaption("PROSZĘ POPRAWIĆ");
    EXPECT_LT(measure->Width(), 593);
    EXPECT_LT(measure->Height(), 55);
    measure->Font()->SetSize(banner->Font()->Size() + 1);
    EXPECT_TRUE(measure->Width() >= 593 || measure->Height() >= 55);
    EXPECT_EQ(banner->Left(), (1024 - banner->Width()) / 2);
    EXPECT_EQ(banner->Top(), (96 - banner->Height()) / 2);
}

TEST_F(ControlPanelTest, EveryVerdictHasItsCaptionColourAndTheSameSize)
{
    struct Verdict {
        int code;
        const char* caption;
        TColor colour;
    };
    const Verdict kVerdicts[] = {
        { 0, "DOBRZE", 0x008000 },
        { 1, "ŹLE", 0x0000FF },
        { 2, "MINĄŁ CZAS", 0x000000 },
        { 3, "PROSZĘ POPRAWIĆ", 0x000000 },
        { 4, "PRAWIDŁOWE WYKONANIE", 0x000000 },
    };
    ControlPanel* strip = TypeTen();
    strip->showResult(3);
    const int size = strip->ResultBanner->Font()->Size();
    for (const Verdict& v : kVerdicts) {
        SCOPED_TRACE(v.code);

        strip->showResult(v.code);

        EXPECT_EQ(strip->ResultBanner->Caption(), v.caption);
        EXPECT_EQ(strip->ResultBanner->Font()->Color(), v.colour);
        EXPECT_EQ(strip->ResultBanner->Font()->Size(), size);
        EXPECT_EQ(strip->ResultBanner->Left(), (1024 - strip->ResultBanner->Width()) / 2);
    }
    // The longest verdict is wider than the limit, still centred.
    EXPECT_GT(strip->ResultBanner->Width(), 593);
}

TEST_F(ControlPanelTest, CodeFiveBlanksTheStripAndARestoreBringsAllBack)
{
    ControlPanel* strip = TypeTen(true, true);

    strip->showResult(5);
    const bool anyVisible = [&] {
        for (int i = 0; i < strip->ControlCount(); ++i) {
            if (strip->Controls(i)->Visible())
                return true;
        }
        return false;
    }();
    strip->restoreControls(true);

    EXPECT_FALSE(anyVisible);
    EXPECT_EQ(strip->ResultBanner, nullptr);
    for (int i = 0; i < strip->ControlCount(); ++i)
        EXPECT_TRUE(strip->Controls(i)->Visible()) << i;
}

TEST_F(ControlPanelTest, TwoVerdictsInARowLeaveOneBanner)
{
    ControlPanel* strip = TypeTen();
    const int controls = strip->ControlCount();

    strip->showResult(0);
    strip->showResult(1);

    EXPECT_EQ(strip->ControlCount(), controls + 1);
    EXPECT_EQ(strip->ResultBanner->Caption(), "ŹLE");
    strip->hideResult();
    EXPECT_EQ(strip->ControlCount(), controls);
}

TEST_F(ControlPanelTest, AnUnknownCodeShowsTheSizingText)
{
    ControlPanel* strip = TypeTen();

    strip->showResult(9);

    EXPECT_EQ(strip->ResultBanner->Caption(), "PROSZĘ POPRAWIĆ");
    EXPECT_TRUE(strip->ResultBanner->Visible());
}

TEST_F(ControlPanelTest, MarkedControlsStayHiddenThroughARestoreOfTheUnmarked)
{
    ControlPanel* strip = TypeTen();
    ControlButton* tak = strip->ButtonSlots[kSlotTak];

    strip->showButton(false, "PTak");
    strip->hideClock();
    strip->showResult(0);
    strip->restoreControls(false);

    EXPECT_FALSE(tak->Visible());
    EXPECT_EQ(tak->Tag(), 1);
    EXPECT_FALSE(strip->Dial->Visible());
    EXPECT_TRUE(strip->ButtonSlots[kSlotNie]->Visible());
    EXPECT_TRUE(strip->PanelInfo->Visible());
    strip->restoreControls(true);
    EXPECT_TRUE(tak->Visible());
    EXPECT_EQ(tak->Tag(), 0);
    EXPECT_TRUE(strip->Dial->Visible());
}

TEST_F(ControlPanelTest, ShowButtonMatchesTheNameExactly)
{
    ControlPanel* strip = TypeTen();

    strip->showButton(false, "ptak");
    const bool afterWrongCase = strip->ButtonSlots[kSlotTak]->Visible();
    strip->showButton(false, "PNie");
    strip->showButton(true, "PNie");

    EXPECT_TRUE(afterWrongCase);
    EXPECT_TRUE(strip->ButtonSlots[kSlotNie]->Visible());
    EXPECT_EQ(strip->ButtonSlots[kSlotNie]->Tag(), 0);
}

TEST_F(ControlPanelTest, ShowClockClearsTheDialsMark)
{
    ControlPanel* strip = TypeTen();
    strip->hideClock();

    strip->showClock();
    strip->showResult(2);
    strip->restoreControls(false);

    EXPECT_TRUE(strip->Dial->Visible());
    EXPECT_EQ(strip->Dial->Tag(), 0);
}

TEST_F(ControlPanelTest, DialOperationsWithoutADialDoNothing)
{
    ControlPanel* strip = TypeTen(false, false);

    strip->hideClock();
    strip->showClock();
    strip->setClockProportion(0.5f);

    EXPECT_EQ(strip->Dial, nullptr);
}

TEST_F(ControlPanelTest, SetClockProportionMovesTheDial)
{
    ControlPanel* strip = TypeTen();

    strip->setClockProportion(0.5f);

    EXPECT_EQ(strip->Dial->Step, 30);
}
