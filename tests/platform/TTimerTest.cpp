/*
 * Runs timers on the backend's virtual clock, so periods pass without real waiting. AdvanceMs
 * moves the clock and runs the due handlers on the way, in order of their due times, before it
 * returns. Handlers record their ticks in a shared list, and the later tests let them open a
 * dialog, delete their timer or throw while the clock is advancing.
 */
#include "platform/TTimer.h"

#include "UiFixture.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/TDateTime.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using uitest::UiTest;

class TTimerTest : public UiTest {
protected:
    TTimer* Timer(unsigned intervalMs, std::string name)
    {
        auto* t = new TTimer(form.get());
        t->SetInterval(intervalMs);
        // The name is captured by value because the parameter is gone when the timer fires. Tests
        // that need another handler overwrite this one.
        t->OnTimer = [this, name](TObject*) { ticks.push_back(name); };
        return t;
    }

    std::vector<std::string> ticks;
};

TEST_F(TTimerTest, FiresEveryIntervalOfTheVirtualClock)
{
    Timer(1000, "sec");
    Timer(400, "fast");

    backend.AdvanceMs(999);
    EXPECT_EQ(ticks, (std::vector<std::string> { "fast", "fast" }));
    // This brings the clock to 1200: "fast" came at 400 and 800, now "sec" follows at 1000 and
    // "fast" at 1200.
    backend.AdvanceMs(201);

    EXPECT_EQ(ticks, (std::vector<std::string> { "fast", "fast", "sec", "fast" }));
}

TEST_F(TTimerTest, NowMovesWithTheTimers)
{
    const TDateTime start = Now();
    TDateTime seen = 0;
    auto* t = Timer(1000, "sec");
    t->OnTimer = [&](TObject*) { seen = Now(); };

    backend.AdvanceMs(1500);

    // TDateTime counts days, hence the factor 86400 for seconds. The handler saw the clock at its
    // due time, 1.0 s, not at the 1.5 s where the advance ended.
    EXPECT_NEAR((seen - start) * 86400.0, 1.0, 1e-6);
    EXPECT_NEAR((Now() - start) * 86400.0, 1.5, 1e-6);
}

TEST_F(TTimerTest, SwitchingOnOrChangingTheIntervalRestartsThePeriod)
{
    auto* t = Timer(200, "t");
    backend.AdvanceMs(150);
    // The 150 ms already waited are dropped: the next tick is due 15 ms from here, at 165.
    t->SetInterval(15);
    backend.AdvanceMs(14);
    EXPECT_TRUE(ticks.empty());
    backend.AdvanceMs(1);
    EXPECT_EQ(ticks.size(), 1u);

    t->SetEnabled(false);
    backend.AdvanceMs(100);
    // The time spent switched off is not made up for, and a full period of 15 ms starts here.
    t->SetEnabled(true);
    backend.AdvanceMs(14);

    EXPECT_EQ(ticks.size(), 1u);
    backend.AdvanceMs(1);
    EXPECT_EQ(ticks.size(), 2u);
}

TEST_F(TTimerTest, ADisabledTimerSaysSo)
{
    auto* t = Timer(100, "t");
    t->SetEnabled(false);

    backend.AdvanceMs(1000);

    EXPECT_FALSE(t->Enabled());
    EXPECT_TRUE(ticks.empty());
}

TEST_F(TTimerTest, TimersKeepFiringInANestedModalDialogButNotTheOneWhoseHandlerRuns)
{
    auto* sec = Timer(1000, "sec");
    Timer(200, "guard");
    TForm dialog(nullptr);
    int secTicks = 0;
    sec->OnTimer = [&](TObject*) {
        ticks.push_back("sec");
        if (++secTicks == 1)
            dialog.ShowModal(); // The tick's handler opens a modal box.
    };
    // The steps are queued before ShowModal because it blocks. The modal loop that is running
    // takes the next one, so the second and third run inside the dialog.
    backend.Steps.push_back([&] { backend.AdvanceMs(1000); }); // Main loop: first tick.
    backend.Steps.push_back([&] { backend.AdvanceMs(3000); }); // Inside the dialog.
    backend.Steps.push_back([&] { dialog.Close(); });
    backend.Steps.push_back([&] { form->Close(); });

    form->ShowModal();

    const auto count
        = [&](const char* name) { return std::count(ticks.begin(), ticks.end(), name); };
    EXPECT_EQ(count("sec"), 2); // The first tick, then one more when its handler returned.
    // 4000 ms in all at 200 ms each. The three periods of "sec" that passed inside the dialog
    // shrink to one tick.
    EXPECT_EQ(count("guard"), 20);
}

TEST_F(TTimerTest, ADeletedTimerNeverTicks)
{
    auto* t = Timer(100, "t");

    delete t;
    backend.AdvanceMs(1000);

    EXPECT_TRUE(ticks.empty());
}

TEST_F(TTimerTest, AHandlerMayDeleteItsOwnTimer)
{
    TTimer* t = Timer(100, "t");
    t->OnTimer = [&](TObject*) {
        // Noted before the delete, as the handler and its captures belong to the timer.
        ticks.push_back("t");
        delete t;
    };

    backend.AdvanceMs(1000);

    EXPECT_EQ(ticks.size(), 1u);
}

TEST_F(TTimerTest, AnExceptionInAHandlerIsReportedAndTheTimerGoesOn)
{
    auto* t = Timer(100, "t");
    t->OnTimer = [&](TObject*) {
        ticks.push_back("t");
        throw Exception("Błąd");
    };

    backend.AdvanceMs(200);

    EXPECT_EQ(ticks.size(), 2u);
    // Stops the test here if a dialog is absent, since the lines below index the list.
    ASSERT_EQ(backend.Dialogs().size(), 2u);
    // The report adds the full stop that the exception text lacks.
    EXPECT_EQ(backend.Dialogs()[0].text, AnsiString("Błąd."));
    EXPECT_EQ(backend.Dialogs()[0].type, mtError);
}

} // namespace
