#include "controls/Kbdpanel.h"
#include "controls/TLInfo.h"
#include "controls/TMyImage.h"
#include "controls/UntControlPanel.h"
#include "form/Cdisplaypositions.h"
#include "platform/Random.h"
#include "platform/TBrush.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TPen.h"
#include "platform/TShape.h"
#include "platform/TTimer.h"
#include "tests/form/FormFixture.h"

using MainFormTaskTest = FormTest;

namespace {

// Lets the expected cell texts be written as plain literals; an empty string stands for a cell
// still to be filled.
std::vector<AnsiString> Texts(std::initializer_list<const char*> texts)
{
    return std::vector<AnsiString>(texts.begin(), texts.end());
}

} // namespace

TEST_F(MainFormTaskTest, TheIntroLastsSixTicksThenTheFirstTaskShows)
{
    Start({});

    AdvanceSeconds(5);
    // Five ticks bring the countdown from 5 to 0, yet the intro stays; the tick after that shows
    // the task.
    EXPECT_EQ(m_form->Scenario.Task.State, 10);
    EXPECT_FALSE(m_form->PCenter->Visible());
    AdvanceSeconds(1);

    const TMirvelMainForm& f = *m_form;
    EXPECT_EQ(f.Scenario.Task.State, 0);
    EXPECT_TRUE(f.PCenter->Visible());
    EXPECT_TRUE(f.TimerSec->Enabled());
    EXPECT_TRUE(f.LetterKeyArmed);
    for (int j = 0; j < 5; ++j)
        EXPECT_TRUE(f.LCells[0][j]->Visible()) << j;
    // The word has five letters, so the sixth cell of the row stays hidden.
    EXPECT_FALSE(f.LCells[0][5]->Visible());
    EXPECT_TRUE(f.SCellBoxes[0][0]->Visible()); // The cursor, on the first missing cell.
    EXPECT_FALSE(f.SCellBoxes[0][1]->Visible());
    EXPECT_TRUE(f.ControlStrip->ButtonSlots[kSlotGotowe]->Visible());
}

TEST_F(MainFormTaskTest, PhraseCellsAndTextsStandWhereTheLayoutPutsThem)
{
    StartTask({ .material = 0 });

    const TMirvelMainForm& f = *m_form;
    // Cells 73 wide with a border of 9 advance by 53 from x 357, their row 2 x 73 above the strip.
    EXPECT_EQ(f.SCellBoxes[0][0]->BoundsRect(), Bounds(357, 526, 73, 73));
    // 357 + 4 x 53 = 569. The step is smaller than the box width, so neighbouring boxes overlap by
    // 20 pixels.
    EXPECT_EQ(f.SCellBoxes[0][4]->Left(), 569);
    EXPECT_EQ(f.SCellBoxes[0][4]->Pen()->Width(), 9);
    EXPECT_EQ(f.LCells[0][1]->BoundsRect(), Bounds(421, 537, 51, 51));
    EXPECT_EQ(f.SCellFrames[0][1]->BoundsRect(), Bounds(419, 535, 55, 55));
    EXPECT_EQ(f.LBackDescr->Caption(), " do domu");
    // The last box ends at 569 + 73 = 642, and the text after the word starts 2 pixels further on.
    EXPECT_EQ(f.LBackDescr->Left(), 644);
    EXPECT_EQ(f.LQuestion->Caption(), "co robi?");
    // Centred on the 1024-pixel form: 352 + 320 / 2 = 512.
    EXPECT_EQ(f.Picture->BoundsRect(), Bounds(352, 104, 320, 320));
}

TEST_F(MainFormTaskTest, SentenceGroupRowsStandAboveTheStrip)
{
    StartTask({ .material = 2 });

    const TMirvelMainForm& f = *m_form;
    // Rows at 672 - (3 - r) x (73 + 13), the first cell 20 pixels after the row's before-text.
    EXPECT_EQ(f.SCellBoxes[0][0]->Top(), 414);
    // The row step is 73 + 13 = 86, so row 1 stands at 672 - 2 x 86 = 500.
    EXPECT_EQ(f.SCellBoxes[1][0]->Top(), 500);
    EXPECT_EQ(f.SCellBoxes[2][0]->Top(), 586);
    // The width of the before-text is asked of DisplayPositions, as it depends on the text of the
    // row; just the gap of 20 is fixed here.
    EXPECT_EQ(f.SCellBoxes[1][0]->Left(), DisplayPositions->rowBeforeWidth(1) + 20);
    EXPECT_EQ(f.LID_2->Caption(), "Potem "); // Before-texts of the rows keep their blank.
    EXPECT_EQ(f.LBD_3->Caption(), "na kocu.");
    EXPECT_FALSE(f.LCells[0][2]->Visible()); // "je" has two letters.
    EXPECT_TRUE(f.LCells[2][3]->Visible());
}

TEST_F(MainFormTaskTest, ThePictureIsLookedUpUnderVThenFot)
{
    struct Case {
        const char* name;
        Training training;
        // The box and the image inside it are separate: a missing entry keeps the box with the
        // image hidden, while not_found hides the box as well.
        bool boxShown;
        bool pictureShown;
    };
    const Case cases[] = {
        { "entry under v:", { .material = 0, .level = 0 }, true, true },
        { "entry under fot only", { .material = 0, .level = 1 }, true, true },
        { "no entry: the empty frame", { .material = 0, .level = 2 }, true, false },
        { "not_found: no box", { .material = 1, .level = 1 }, false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new form, so that nothing from the previous training, such as its used
        // items, carries over.
        m_form.reset();

        StartTask(c.training);

        EXPECT_EQ(m_form->Picture->Visible(), c.boxShown);
        EXPECT_EQ(m_form->Picture->Image->Visible(), c.pictureShown);
    }
}

TEST_F(MainFormTaskTest, TheInfinitiveStandsFramedUnderThePicture)
{
    StartTask({ .material = 0, .bezokolicznik = true });

    const TMirvelMainForm& f = *m_form;
    EXPECT_TRUE(f.LBezokolicznik->Visible());
    EXPECT_EQ(f.LBezokolicznik->Caption(), "iść");
    // The label lies 4 pixels inside the frame on every side: 352 + 4 = 356 across and 320 - 8 =
    // 312 wide.
    EXPECT_EQ(f.LBezokolicznik->BoundsRect(), Bounds(356, 428, 312, 24));
    EXPECT_TRUE(f.SInfinitiveFrame->Visible());
    // The frame begins where the picture ends, at 104 + 320 = 424.
    EXPECT_EQ(f.SInfinitiveFrame->BoundsRect(), Bounds(352, 424, 320, 32));
    EXPECT_EQ(f.SInfinitiveFrame->Pen()->Color(), 0x008000);
    EXPECT_EQ(f.SInfinitiveFrame->Pen()->Width(), 2);
}

TEST_F(MainFormTaskTest, WithoutTheAidTheInfinitiveIsHidden)
{
    StartTask({ .material = 0 });

    EXPECT_FALSE(m_form->LBezokolicznik->Visible());
    EXPECT_FALSE(m_form->SInfinitiveFrame->Visible());
}

TEST_F(MainFormTaskTest, GivenLettersOfEachAid)
{
    struct Case {
        const char* name;
        Training training;
        std::vector<AnsiString> cells;
        // Column of the first cell that is not given, where typing starts.
        int cursor;
    };
    // For the random share the draws are taken modulo the six letters of "gotuje": 31604, 10557,
    // 7276 and 9515 give 2, 3, 4 and 5, which are t, u, j and e. The cursor then stands on column
    // 0.
    const Case cases[] = {
        { "first letter", { .level = 0, .pierwszaLit = true }, Texts({ "i", "", "", "", "" }), 1 },
        { "first two-letter group", { .level = 1, .pierwszaLit = true },
            Texts({ "s", "z", "", "", "" }), 2 },
        { "vowels missing", { .level = 2, .samogloski = true },
            Texts({ "g", "", "t", "", "j", "" }), 1 },
        // Seed 7: the draw of the item takes 2424, the share then 31604, 10557, 7276, 9515.
        { "a share at random", { .level = 2, .brakujaceLit = true },
            Texts({ "", "", "t", "u", "j", "e" }), 0 },
        { "no aid", { .level = 2 }, Texts({ "", "", "", "", "", "" }), 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_form.reset();
        Start(c.training);
        AdvanceSeconds(5);
        // Seeded after five ticks of the intro, because the sixth one draws both the item and the
        // given letters. Seeding before Start would let any earlier draw shift the numbers the
        // expected cells rest on.
        Srand(7);

        AdvanceSeconds(1);

        EXPECT_EQ(Captions(0, static_cast<int>(c.cells.size())), c.cells);
        EXPECT_EQ(m_form->Scenario.Task.CurrentLetter, c.cursor);
        EXPECT_TRUE(m_form->SCellBoxes[0][c.cursor]->Visible());
    }
}

TEST_F(MainFormTaskTest, TheFirstLetterAndVowelAidsAddUp)
{
    StartTask({ .level = 1, .pierwszaLit = true, .samogloski = true }); // szuka: s z k given.

    // The group s, z comes from the first-letter aid and k from the vowel aid, which leaves u and
    // a to type. The cursor takes the first of them, column 2.
    EXPECT_EQ(Captions(0, 5), Texts({ "s", "z", "", "k", "" }));
    EXPECT_EQ(m_form->Scenario.Task.CurrentLetter, 2);
}

TEST_F(MainFormTaskTest, AWholeGivenWordShowsNoCursor)
{
    // A word of two letters that form one group: the first-letter aid gives both.
    m_folder.Write("tyv_Mirvel.dat", PhrasesDataFile({ "POZIOM 1", "1. Rz do domu [być]" }));

    // The data file has to be rewritten by now, as the task is built from it here.
    StartTask({ .pierwszaLit = true });

    const TMirvelMainForm& f = *m_form;
    ASSERT_TRUE(f.PCenter->Visible());
    EXPECT_EQ(Captions(0, 2), Texts({ "R", "z" }));
    for (int j = 0; j < 2; ++j) {
        SCOPED_TRACE(j);
        EXPECT_TRUE(f.LCells[0][j]->Visible());
        // With no missing cell there is no place to type, so neither box may show as a cursor.
        EXPECT_FALSE(f.SCellBoxes[0][j]->Visible());
    }
}

TEST_F(MainFormTaskTest, AWordOfEighteenLettersGetsSixteenCells)
{
    StartTask({ .level = 3, .samogloski = true }); // najprzepiękniejszy

    const TMirvelMainForm& f = *m_form;
    EXPECT_TRUE(f.LCells[0][15]->Visible());
    EXPECT_EQ(f.LCells[0][15]->Caption(), "s"); // The 16th letter, a consonant, is given.
    // They are n, j, p, r, z, p, k, n, j and s; the six vowels a, e, i, ę, i, e fill up the
    // sixteen cells.
    EXPECT_EQ(f.Scenario.Task.getGivenLetterCount(0), 10); // The consonants of the first 16.
    EXPECT_FALSE(f.Scenario.Task.isGivenLetter(0, 16)); // The 17th, z, has no cell.
}

TEST_F(MainFormTaskTest, TheScrambleAidOffersTheMissingLettersAboveTheWord)
{
    StartTask({ .material = 0, .level = 2, .rozsypanka = true }); // gotuje

    const TMirvelMainForm& f = *m_form;
    ASSERT_NE(f.Keyboard, nullptr);
    EXPECT_EQ(f.Keyboard->LetterSet, " g; o; t; u; j; e; ");
    // Counts the different letters offered; here each of the six is wanted once.
    EXPECT_EQ(f.Scenario.Task.getLetterSetSize(0), 6);
    EXPECT_TRUE(f.PParent->Visible());
    // The keyboard fits its height to the keys offered; its top lies 1.5 heights above the cells.
    EXPECT_EQ(f.PParent->Top(), 526 - f.PParent->Height() * 3 / 2);
    // The keys stand centred over the cells, 10 pixels to the right.
    const int keys = f.Keyboard->getKeysWidth(6);
    const int cellsCentre = DisplayPositions->rowX(1) + DisplayPositions->boxRowWidth(0) / 2;
    // One pixel of tolerance, since both centres come from halving whole numbers.
    EXPECT_NEAR(f.PParent->Left() + keys / 2, cellsCentre + 10, 1);
}

TEST_F(MainFormTaskTest, TheVowelAidOffersTheNineVowels)
{
    StartTask({ .material = 0, .level = 2, .samogloski = true });

    const TMirvelMainForm& f = *m_form;
    ASSERT_NE(f.Keyboard, nullptr);
    // The word "gotuje" lacks just o, u and e, but the full vowel set is offered, so the keys do
    // not reveal which vowels are needed.
    EXPECT_EQ(f.Keyboard->LetterSet, " a; ą; e; ę; i; o; u; ó; y; ");
    EXPECT_EQ(f.PParent->Height(), 54);
    // 81 is one and a half times the height of 54, the same rule as for the scramble keys.
    EXPECT_EQ(f.PParent->Top(), 526 - 81);
}

TEST_F(MainFormTaskTest, TheLettersAidShowsTheWholeKeyboardAtTheTop)
{
    StartTask({ .material = 0, .litery = true });

    const TMirvelMainForm& f = *m_form;
    ASSERT_NE(f.Keyboard, nullptr);
    // Unlike the scramble and vowel keys, this keyboard does not follow the word: it starts in the
    // corner and spans the form's full width.
    EXPECT_EQ(f.PParent->Left(), 0);
    EXPECT_EQ(f.PParent->Top(), 0);
    EXPECT_EQ(f.PParent->Width(), 1024);
    EXPECT_GT(f.PParent->Height(), 10);
    EXPECT_TRUE(f.PParent->Visible());
    EXPECT_FALSE(f.Scenario.Task.KbdMode);
}

TEST_F(MainFormTaskTest, APointerDeviceAloneMakesAHiddenKeyboard)
{
    StartTask({ .material = 0, .mysz = true });

    EXPECT_NE(m_form->Keyboard, nullptr);
    // The keyboard object exists, but its parent panel is hidden, so no keys are seen. Code that
    // asks whether keys are on screen must look at the panel and not at the pointer.
    EXPECT_FALSE(m_form->PParent->Visible());
}

TEST_F(MainFormTaskTest, WithoutAidOrPointerThereIsNoKeyboard)
{
    StartTask({ .material = 0 });

    EXPECT_EQ(m_form->Keyboard, nullptr);
    EXPECT_EQ(m_form->PParent->Height(), 0);
}

TEST_F(MainFormTaskTest, TheSentenceAfterTextTakesTwoLines)
{
    StartTask({ .material = 1, .level = 2 });

    const TMirvelMainForm& f = *m_form;
    EXPECT_TRUE(DisplayPositions->Wrapped);
    EXPECT_TRUE(f.LBackDescr2->Visible());
    // The captions must match the two halves kept in the task, so the split made for the layout is
    // the one displayed.
    EXPECT_EQ(f.LBackDescr->Caption(), f.Scenario.Task.BackDescr);
    EXPECT_EQ(f.LBackDescr2->Caption(), f.Scenario.Task.BackDescr2);
    // The first word stays on the first line; the second begins with a moved word.
    EXPECT_EQ(f.Scenario.Task.BackDescr.SubString(1, 3), " w ");
    EXPECT_EQ(f.Scenario.Task.BackDescr2.SubString(1, 2), "  ");
    // The second line hangs 10 pixels below the letter frame and starts 20 pixels left of the text
    // before the word.
    EXPECT_EQ(f.LBackDescr2->Top(), f.LCells[0][0]->Top() + f.SCellFrames[0][0]->Height() + 10);
    EXPECT_EQ(f.LBackDescr2->Left(), f.LInitDescr->Left() - 20);
}

TEST_F(MainFormTaskTest, AShortSentenceStaysOnOneLine)
{
    StartTask({ .material = 1, .level = 0 });

    EXPECT_FALSE(DisplayPositions->Wrapped);
    EXPECT_FALSE(m_form->LBackDescr2->Visible());
    EXPECT_EQ(m_form->LBackDescr->Caption(), " obiad w kuchni.");
    EXPECT_EQ(m_form->LInitDescr->Caption(), "Mama ");
}

TEST_F(MainFormTaskTest, WithNoItemLeftTheTrainingEnds)
{
    StartTask({ .material = 0, .rozsypanka = true });
    // Has to be set before showNextTask, which picks the closing countdown by it: 2 at this pace,
    // against 7 in the next test.
    m_form->Tempo = 3;

    const bool shown = m_form->showNextTask(); // The level's only item is used, no answer given.

    const TMirvelMainForm& f = *m_form;
    EXPECT_FALSE(shown);
    EXPECT_EQ(f.LMessage->Caption(), "KONIEC TRENINGU");
    EXPECT_EQ(f.Scenario.Task.State, 8);
    EXPECT_EQ(f.Scenario.Task.Countdown, 2);
    EXPECT_FALSE(f.PCenter->Visible());
    EXPECT_FALSE(f.TimerTics->Enabled());
    EXPECT_FALSE(f.LCells[0][0]->Visible()); // The view was cleared.
    EXPECT_NE(f.Keyboard, nullptr); // The keyboard set-up ran.
}

TEST_F(MainFormTaskTest, TheClosingMessageEndsTheTrainingAndFreesItsControls)
{
    StartTask({ .material = 0, .rozsypanka = true });
    m_form->showNextTask(); // KONIEC TRENINGU, 7 ticks at the slow pace.

    // Seven ticks use up the countdown and the form is still open; the eighth closes it, as with
    // the intro.
    AdvanceSeconds(7);
    EXPECT_TRUE(m_form->Visible());
    AdvanceSeconds(1);

    const TMirvelMainForm& f = *m_form;
    EXPECT_FALSE(f.Visible());
    EXPECT_FALSE(f.TimerSec->Enabled());
    // The closing must leave null pointers behind and not just freed controls, since the same form
    // can be shown again. Samples from several arrays stand for the whole set, and the global
    // DisplayPositions goes with them.
    EXPECT_EQ(f.LCells[2][15], nullptr);
    EXPECT_EQ(f.SCellBoxes[0][0], nullptr);
    EXPECT_EQ(f.SWordFrames[1], nullptr);
    EXPECT_EQ(f.SInfinitiveFrame, nullptr);
    EXPECT_EQ(f.Keyboard, nullptr);
    EXPECT_EQ(f.ControlStrip, nullptr);
    EXPECT_EQ(DisplayPositions, nullptr);
}

TEST_F(MainFormTaskTest, ATrainingAfterAClosedOneBuildsItsControlsAnew)
{
    StartTask({ .material = 0 });
    m_form->showNextTask();
    // Seven ticks of countdown and the one that closes the form.
    AdvanceSeconds(8);
    ASSERT_FALSE(m_form->Visible());

    // m_form is not reset here: the closed form itself is started again, with another material,
    // and must not rely on controls freed at the end of the first training.
    StartTask({ .material = 2 });

    EXPECT_TRUE(m_form->PCenter->Visible());
    EXPECT_EQ(m_form->LID_1->Caption(), "Pies ");
}

TEST_F(MainFormTaskTest, EnteringALetterPastTheWordsChangesNothing)
{
    StartTask({ .material = 0 });
    CThisCwiczenie& task = m_form->Scenario.Task;
    // The task has one word, at index 0, so index 1 is already past the end.
    task.setCurrentWord(1); // The position after the only word.

    m_form->enterLetter("x");

    // Neither the word index nor any cell may change, so a late key press cannot write outside the
    // word.
    EXPECT_EQ(task.getCurrentWord(), 1);
    EXPECT_EQ(Captions(0, 5), Texts({ "", "", "", "", "" }));
}

TEST_F(MainFormTaskTest, PastTheLastOfThreeWordsNoLetterGoesInAndTheKeyboardStays)
{
    StartTask({ .material = 2, .rozsypanka = true });
    ASSERT_NE(m_form->Keyboard, nullptr);
    CThisCwiczenie& task = m_form->Scenario.Task;
    ASSERT_EQ(task.getWordCount(), 3);
    const TRect keyboard = m_form->PParent->BoundsRect();
    task.setCurrentWord(3); // The position after the last word, past the rows of cells.

    m_form->enterLetter("x");
    m_form->placeKeyboard();

    EXPECT_EQ(task.getCurrentWord(), 3);
    EXPECT_EQ(m_form->PParent->BoundsRect(), keyboard);
    EXPECT_EQ(Captions(0, 2), Texts({ "", "" }));
    EXPECT_EQ(Captions(1, 4), Texts({ "", "", "", "" }));
    EXPECT_EQ(Captions(2, 4), Texts({ "", "", "", "" }));
}

TEST_F(MainFormTaskTest, TheCursorMovesOverGivenCellsOnly)
{
    StartTask({ .level = 1, .pierwszaLit = true }); // szuka: cursor on u.
    TMirvelMainForm& f = *m_form;

    m_form->enterLetter("u");

    EXPECT_EQ(f.LCells[0][2]->Caption(), "u");
    // After the entry the cursor goes on to column 3, k, which the first-letter aid did not give.
    EXPECT_EQ(f.Scenario.Task.CurrentLetter, 3);
    EXPECT_TRUE(f.SCellBoxes[0][3]->Visible());
    EXPECT_FALSE(f.SCellBoxes[0][2]->Visible());
    // Column 2 already holds the typed u and can still be reached: a typed letter can be changed,
    // a given one is passed over.
    EXPECT_TRUE(f.previousMissingCell());
    EXPECT_EQ(f.Scenario.Task.CurrentLetter, 2);
    // When no missing cell lies in the direction asked for, the result is false and the cursor
    // stays where it was.
    EXPECT_FALSE(f.previousMissingCell()); // s and z are given.
    EXPECT_EQ(f.Scenario.Task.CurrentLetter, 2);
    // The wanted column goes into TargetLetter first; moveCursor then takes the cursor there.
    f.Scenario.Task.TargetLetter = 4;
    f.moveCursor();
    EXPECT_FALSE(f.nextMissingCell()); // The last cell: no wrap-around.
    EXPECT_EQ(f.Scenario.Task.CurrentLetter, 4);
}
