// The form's task cycle around a time-out and the close, run on the form shown by the test.
#include "controls/UntControlPanel.h"
#include "platform/SysUtils.h"
#include "platform/TLabel.h"
#include "platform/TTimer.h"
#include "tests/form/FormFixture.h"

namespace {

// The fixture's reaction time is 3 s: a task shown at 6 s times out at the tick of 10 s, and
// the dial drains from then on.
class TaskCycleTest : public FormTest {
protected:
    void StartTimeOut(const Training& training = {})
    {
        StartTask(training);
        AdvanceSeconds(4);
        m_backend.AdvanceMs(100);
        ASSERT_EQ(m_form->Scenario.Task.State, 7);
        ASSERT_TRUE(m_form->TimerOpoznienie->Enabled());
    }
    std::string TodaysLog() const
    {
        return m_folder.Read(("Log/tyv_Mirvel/" + DateToStr(Date()) + ".log").c_str());
    }
};

} // namespace

TEST_F(TaskCycleTest, EscDuringATimeOutStopsTheDrainAtItsNextTick)
{
    StartTimeOut();

    m_backend.PressKey(VK_ESCAPE);
    m_backend.AdvanceMs(15);

    EXPECT_EQ(m_form->Scenario.Task.State, 8);
    EXPECT_FALSE(m_form->TimerOpoznienie->Enabled());
    EXPECT_EQ(m_form->TimerOpoznienie->Interval(), 200u); // The arrow guard's period again.
}

TEST_F(TaskCycleTest, StripButtonsAndCellsAreIgnoredDuringATimeOut)
{
    const int targets[] = { kSlotGotowe, kSlotTak, kSlotNie, -1 }; // -1: the cursor cell.
    for (int slot : targets) {
        SCOPED_TRACE(slot);
        m_form.reset();
        StartTimeOut({ .mysz = true });
        m_form->LCells[0][0]->SetCaption("i");
        // The buttons are still shown until the time-out's first tick.
        const TControl* target = slot < 0 ? static_cast<const TControl*>(m_form->LCells[0][0])
                                          : m_form->ControlStrip->ButtonSlots[slot];
        ASSERT_TRUE(target->Visible());
        const TPoint at = target->ClientToScreen({ target->Width() / 2, target->Height() / 2 });

        // NIE would empty the cursor cell, and so would a right click on it.
        m_backend.Click(at.X, at.Y, slot < 0 ? mbRight : mbLeft);

        EXPECT_EQ(m_form->Scenario.Task.State, 7);
        EXPECT_EQ(m_form->LCells[0][0]->Caption(), "i");
    }
}

TEST_F(TaskCycleTest, TheStripsTimeLeftStopsAtZeroAfterAnHour)
{
    MakeForm();
    CThisProperties& p = m_form->Scenario.Properties;
    p.CzasTreningu = 1380; // Off: the strip counts down from an hour.
    p.CzasReakcji = 7200; // No time-out within the test.
    StartTask({ .infoPanelMode = 2 });

    AdvanceSeconds(2994); // 3000 s since the training started.
    const AnsiString beforeTheHour = m_form->ControlStrip->LabelTimeLeft->Caption();
    AdvanceSeconds(700);

    EXPECT_EQ(beforeTheHour, "0:10:00");
    EXPECT_EQ(m_form->ControlStrip->LabelTimeLeft->Caption(), "0:00:00");
}

TEST_F(TaskCycleTest, ClosingDuringATimeOutStopsEveryTimer)
{
    StartTimeOut();

    m_form->Close();
    m_backend.AdvanceMs(2000); // No tick reaches the freed strip.

    EXPECT_FALSE(m_form->Visible());
    EXPECT_EQ(m_form->ControlStrip, nullptr);
    EXPECT_FALSE(m_form->TimerSec->Enabled());
    EXPECT_FALSE(m_form->TimerOpoznienie->Enabled());
    EXPECT_FALSE(m_form->TimerTics->Enabled());
    EXPECT_EQ(m_form->TimerOpoznienie->Interval(), 200u);
}

TEST_F(TaskCycleTest, WithoutACallbackTheResultsAreLoggedAndReset)
{
    StartTask({});
    m_backend.TypeText("idzie");
    m_backend.PressKey(VK_RETURN);
    AdvanceSeconds(9); // Checked, shown and recorded: the next task is on screen.
    m_backend.PressKey(VK_ESCAPE);

    AdvanceSeconds(8);

    EXPECT_FALSE(m_form->Visible());
    const std::string log = TodaysLog();
    EXPECT_NE(log.find("Zamknięcie: Ekranow=1;CzasPracy=0:00:23;Percent=0;UsrBreak=1;Props="),
        std::string::npos);
    EXPECT_NE(log.find("Ustawienia: LevelStart=1;LevelStop=1;Correct=1;Incorrect=0;Total=1;"
                       "TimeExp=0;"),
        std::string::npos);
    const TRN_RESULTS& results = m_form->Scenario.Results;
    EXPECT_EQ(results.Total, 0);
    EXPECT_EQ(results.Correct, 0);
    EXPECT_EQ(results.UsrBreak, 1); // Kept by the reset, as Percent is.
}
