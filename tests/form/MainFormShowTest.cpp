#include "controls/Kbdpanel.h"
#include "controls/TLInfo.h"
#include "controls/UntControlPanel.h"
#include "platform/Backend.h"
#include "platform/Sound.h"
#include "platform/Surface.h"
#include "platform/TCheckBox.h"
#include "platform/TFont.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TScreen.h"
#include "platform/TShape.h"
#include "tests/form/FormFixture.h"

using MainFormShowTest = FormTest;

TEST_F(MainFormShowTest, PhraseGridAt1024x768)
{
    Start({ .material = 0 });

    const TMirvelMainForm& f = *m_form;
    EXPECT_EQ(f.Width(), 1024);
    EXPECT_EQ(f.Height(), 768);
    // The first two columns fix the step of 48 and the last one proves it holds across the row:
    // box 15 starts at 256 + 15 x 48 = 976. The label lies 10 and 5 pixels inside its box, the
    // frame 2 pixels outside the label.
    for (int c : { 0, 1, 15 }) {
        SCOPED_TRACE(c);
        EXPECT_EQ(f.SCellBoxes[0][c]->BoundsRect(), Bounds(256 + c * 48, 576, 68, 68));
        EXPECT_EQ(f.LCells[0][c]->BoundsRect(), Bounds(266 + c * 48, 581, 48, 48));
        EXPECT_EQ(f.SCellFrames[0][c]->BoundsRect(), Bounds(264 + c * 48, 579, 52, 52));
    }
    EXPECT_EQ(f.LInitDescr->BoundsRect(), Bounds(5, 581, 454, 48));
    EXPECT_EQ(f.LBackDescr->Left(), 338);
    EXPECT_EQ(f.LQuestion->Top(), 192);
    EXPECT_EQ(f.ControlStrip->BoundsRect(), Bounds(0, 672, 1024, 96));
}

TEST_F(MainFormShowTest, SentenceGroupGridAt1024x768)
{
    Start({ .material = 2 });

    const TMirvelMainForm& f = *m_form;
    // Rows are 96 pixels apart: 408, 504, 600.
    EXPECT_EQ(f.SCellBoxes[0][0]->Top(), 408);
    EXPECT_EQ(f.SCellBoxes[1][0]->Top(), 504);
    EXPECT_EQ(f.SCellBoxes[2][15]->Top(), 600);
    EXPECT_FALSE(f.LInitDescr->Visible());
    EXPECT_TRUE(f.LID_2->Visible());
    EXPECT_FALSE(f.LQuestion->Visible());
}

TEST_F(MainFormShowTest, OpensWithTheIntroInTheMessageBand)
{
    Start({});

    const TMirvelMainForm& f = *m_form;
    EXPECT_EQ(f.LMessage->Caption(), "Proszę wpisać brakujące litery.");
    EXPECT_EQ(f.LMessage->Font()->Size(), 32);
    EXPECT_EQ(f.LMessage->Top(), 256);
    EXPECT_FALSE(f.PCenter->Visible());
    EXPECT_EQ(f.Scenario.Task.State, 10);
    EXPECT_EQ(f.Scenario.Task.Countdown, 5);
    EXPECT_EQ(f.StartLevel, 1);
}

TEST_F(MainFormShowTest, TheStripHasTheAnswerButtonsAndTheModuleName)
{
    Start({ .infoPanelMode = 2 });

    const ControlPanel& strip = *m_form->ControlStrip;
    EXPECT_TRUE(strip.Visible());
    EXPECT_EQ(strip.ButtonAreaPercent, 30);
    EXPECT_EQ(strip.Dial, nullptr);
    ASSERT_NE(strip.LabelModuleName, nullptr);
    EXPECT_EQ(strip.LabelModuleName->Caption(), "Mirvel");
    for (int slot : { kSlotTak, kSlotNie, kSlotGotowe }) {
        SCOPED_TRACE(slot);
        const ControlButton* button = strip.ButtonSlots[slot];
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Color(), 0xFFFFFF);
        EXPECT_EQ(button->BorderWidth, 3);
        EXPECT_FALSE(button->Visible()); // The first task shows them.
    }
    // Colours keep blue in the high byte and red in the low one.
    EXPECT_EQ(strip.ButtonSlots[kSlotGotowe]->Font()->Color(), 0xFF0000); // Blue.
}

TEST_F(MainFormShowTest, WithTheReactionTimeOnTheStripHasADial)
{
    // Ticked before Start, because the strip already has its dial and its 40 percent button area
    // when Start returns.
    MakePanelForm().CkCzasReakcji->SetChecked(true);

    Start({});

    EXPECT_EQ(m_form->ControlStrip->ButtonAreaPercent, 40);
    EXPECT_NE(m_form->ControlStrip->Dial, nullptr);
}

TEST_F(MainFormShowTest, ResizingWhileHiddenDoesNothing)
{
    MakeForm();
    // A marker: a resize that took effect would set the state to 10, as the next test shows.
    m_form->Scenario.Task.State = 0;
    const TRect before = m_form->PCenter->BoundsRect();

    m_form->FormResize(m_form.get());

    EXPECT_EQ(m_form->Scenario.Task.State, 0);
    EXPECT_EQ(m_form->PCenter->BoundsRect(), before);
}

TEST_F(MainFormShowTest, ResizingDuringATaskGoesBackToTheIntro)
{
    StartTask({});
    ASSERT_EQ(m_form->Scenario.Task.State, 0);

    m_form->FormResize(m_form.get());

    EXPECT_EQ(m_form->Scenario.Task.State, 10);
    AdvanceSeconds(1); // The intro's countdown is spent: the next task follows at once.
    EXPECT_EQ(m_form->Scenario.Task.State, 8); // The level's only item is used: the end.
}

TEST_F(MainFormShowTest, WithSoundFeedbackTheInstructionIsSpoken)
{
    SoundRecorder* recorder = SoundService::Current().Recorder();
    ASSERT_NE(recorder, nullptr);
    // The recorder belongs to the sound service and not to the form, so sounds from earlier must
    // not be counted.
    recorder->Clear();

    Start({ .sound = true });

    ASSERT_EQ(recorder->Sounds().size(), 1u);
    // 44 bytes are the usual WAV header, 2000 the samples.
    EXPECT_EQ(recorder->Sounds()[0].Bytes.size(), 44u + 2000u); // The fixture's WAV entry.
}

TEST_F(MainFormShowTest, WithoutSoundFeedbackNothingIsPlayed)
{
    SoundService::Current().Recorder()->Clear();

    Start({});

    EXPECT_TRUE(SoundService::Current().Recorder()->Sounds().empty());
}

TEST_F(MainFormShowTest, OnATouchScreenThePointerIsHiddenFromTheStart)
{
    // Screen outlives the form, so the cursor is put back at the end for the tests that follow.
    const TCursor before = Screen->Cursor();

    Start({ .ekran = true });

    EXPECT_EQ(Screen->Cursor(), crNone);
    Screen->SetCursor(before);
}

// A window made larger during a task: the strip's buttons follow the strip, as they stand when
// a training starts at that size.
TEST_F(MainFormShowTest, AResizeLaysTheStripsButtonsOutForTheNewSize)
{
    StartTask({});
    const ControlPanel& strip = *m_form->ControlStrip;
    ASSERT_EQ(strip.ButtonSlots[kSlotGotowe]->Left(), 439);

    m_form->SetBounds(0, 0, 1366, 900);

    EXPECT_EQ(strip.BoundsRect(), Bounds(0, 788, 1366, 112));
    const ControlButton* gotowe = strip.ButtonSlots[kSlotGotowe];
    ASSERT_NE(gotowe, nullptr);
    EXPECT_EQ(gotowe->Left(), 586);
    EXPECT_EQ(gotowe->Width(), 195);
}

// A window made smaller while a letter is typed: until the intro's tick shows the next task the
// screen shows only the intro, not the dropped task pushed onto the starting grid.
TEST_F(MainFormShowTest, RightAfterAResizeNoCellOrKeyIsOnScreen)
{
    StartTask({ .litery = true });
    m_backend.TypeText("i");
    ASSERT_NE(m_form->Keyboard, nullptr);

    m_form->SetBounds(0, 0, 900, 700);

    EXPECT_FALSE(m_form->PCenter->Visible());
    EXPECT_EQ(m_form->Keyboard, nullptr); // The next task builds one for the new size.
    const std::string path = m_folder.Path("resized.png").c_str();
    ASSERT_TRUE(Backend::Current().Screenshot(m_form.get(), path));
    const auto shot = Surface::TryLoadPng(path);
    ASSERT_NE(shot, nullptr);
    constexpr TColor kFormGround = 0xA4D27D;
    // Where the cells of the new size start, and where the keyboard's "b" stood.
    for (const TLabel* cell : { m_form->LCells[0][0], m_form->LCells[0][3] }) {
        const TPoint middle = cell->ClientToScreen({ cell->Width() / 2, cell->Height() / 2 });
        EXPECT_EQ(shot->PixelColor(middle.X, middle.Y), kFormGround);
    }
    EXPECT_EQ(shot->PixelColor(64, 22), kFormGround);
}

// The keys of the on-screen keyboard keep their proportions through a resize: after one the next
// task's keys are those of a training started at the new size.
TEST_F(MainFormShowTest, AfterAResizeTheKeysAreThoseOfATrainingStartedAtThatSize)
{
    m_folder.Write("tyv_Mirvel.dat",
        PhrasesDataFile({ "POZIOM 1", "1. idzie do domu [iść]", "2. idzie do szkoły [iść]" }));
    auto keySize = [this] {
        const TShape* b = m_form->Keyboard->Keys[1]; // Not the current key, which is drawn larger.
        return TSize { b->Width(), b->Height() };
    };
    StartTask({ .litery = true });
    const TSize startedAt1024 = keySize();
    m_form.reset();
    Start({ .litery = true });
    m_form->SetBounds(0, 0, 1920, 1080); // During the intro: the first task is built at this size.
    AdvanceSeconds(6);
    const TSize at1920 = keySize();

    m_form->SetBounds(0, 0, 1024, 768);
    AdvanceSeconds(1); // The intro's countdown is spent: the level's other item follows.

    ASSERT_EQ(m_form->Scenario.Task.State, 0);
    EXPECT_EQ(keySize(), startedAt1024);
    // A 24th of the width less its margins, and nearly as high as wide.
    EXPECT_EQ(startedAt1024, (TSize { 38, 39 }));
    EXPECT_EQ(at1920, (TSize { 72, 74 }));
}
