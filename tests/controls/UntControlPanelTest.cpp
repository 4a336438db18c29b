#include "controls/UntControlPanel.h"

#include "controls/Cclock.h"
#include "platform/Surface.h"
#include "platform/TCanvas.h"
#include "platform/TFont.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TPicture.h"
#include "tests/controls/ControlPanelFixture.h"

#include <gtest/gtest.h>

// The boxes fit together: TAK covers rows 6 to 46 and NIE rows 52 to 92, so with the gap of 6 they
// span the 86 rows of GOTOWE. GOTOWE ends at 439 + 146 = 585, 10 pixels before TAK.
TEST_F(ControlPanelTest, TypeTenOnA1024By96StripPlacesEveryControlAsInTheWorkedExample)
{
    ControlPanel* strip = TypeTen();

    EXPECT_EQ(strip->ButtonAreaPercent, 40);
    ExpectBounds(strip->Dial, { 911, 5, 88, 88 });
    EXPECT_EQ(strip->Dial->Parent(), strip);
    ExpectBounds(strip->ButtonSlots[kSlotGotowe], { 439, 6, 146, 86 });
    ExpectBounds(strip->ButtonSlots[kSlotTak], { 595, 6, 128, 40 });
    ExpectBounds(strip->ButtonSlots[kSlotNie], { 595, 52, 128, 40 });
    ExpectBounds(strip->PanelInfo, { 8, 8, 170, 80 });
    EXPECT_EQ(strip->Speaker, nullptr);
    EXPECT_EQ(strip->ButtonSlots[kSlotTak]->Caption(), "TAK");
    EXPECT_EQ(strip->ButtonSlots[kSlotGotowe]->Name(), "PGotowe");
    EXPECT_EQ(strip->ButtonSlots[kSlotTak]->Color(), 0x00FF00);
}

TEST_F(ControlPanelTest, EveryLayoutTypeBuildsItsButtonsAndIcons)
{
    // One strip serves every case, so each buildLayout must also remove what the case before it
    // left behind.
    ControlPanel* strip = MakeStrip(kCaseWidth, kCaseHeight);
    for (const StripCase& c : StripCases()) {
        SCOPED_TRACE(c.name);

        strip->buildLayout(c.type, c.speaker, c.clock, kCasePercent, false, false);

        // Presence is asserted first, so the box is compared only when both sides agree that the
        // dial exists.
        ASSERT_EQ(strip->Dial != nullptr, c.dial.has_value());
        if (c.dial)
            ExpectBounds(strip->Dial, *c.dial);
        ASSERT_EQ(strip->Speaker != nullptr, c.loudspeaker.has_value());
        if (c.loudspeaker)
            ExpectBounds(strip->Speaker, *c.loudspeaker);
        // Counting the buttons catches extra ones, which the search by name below would not
        // notice.
        int buttons = 0;
        for (int i = 0; i < strip->ControlCount(); ++i)
            buttons += dynamic_cast<ControlButton*>(strip->Controls(i)) ? 1 : 0;
        EXPECT_EQ(buttons, static_cast<int>(c.buttons.size()));
        for (const ExpectedButton& expected : c.buttons) {
            SCOPED_TRACE(expected.name);
            ControlButton* button = Button(strip, expected.name);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->Caption(), expected.caption);
            ExpectBounds(button, expected.box);
        }
        EXPECT_EQ(strip->ButtonSlots[7], nullptr);
    }
}

// 15 is the first type above the range. The strip is filled first, so the test shows that the old
// controls go and their pointers become null even though nothing replaces them.
TEST_F(ControlPanelTest, ALayoutOutsideZeroToFourteenLeavesTheStripEmpty)
{
    ControlPanel* strip = TypeTen();

    strip->buildLayout(15, true, true, 40, false, false);

    EXPECT_EQ(strip->ControlCount(), 0);
    EXPECT_EQ(strip->Dial, nullptr);
    EXPECT_EQ(strip->PanelInfo, nullptr);
}

// Type 2 has none of the controls checked for null here, so a stale pointer from type ten would
// show. The clear at the end must also reset the labels inside the statistics box, which are not
// direct children of the strip.
TEST_F(ControlPanelTest, ARebuildLeavesOnlyTheNewTypesControls)
{
    ControlPanel* strip = TypeTen(true, true);

    strip->buildLayout(2, false, false, 40, false, false);

    EXPECT_EQ(strip->ButtonSlots[kSlotTak], nullptr);
    EXPECT_EQ(strip->Dial, nullptr);
    EXPECT_EQ(strip->Speaker, nullptr);
    ASSERT_NE(strip->ButtonSlots[kSlotDalej], nullptr);
    EXPECT_EQ(strip->ControlCount(), 2); // DALEJ and the statistics box.
    strip->clearControls();
    EXPECT_EQ(strip->ControlCount(), 0);
    EXPECT_EQ(strip->LabelLevelNumber, nullptr);
}

TEST_F(ControlPanelTest, ThePercentIsRaisedToTenButNotCapped)
{
    ControlPanel* strip = MakeStrip();

    strip->buildLayout(kTypeTen, false, false, 5, false, false);
    // Read before the second build, which overwrites the member.
    const int low = strip->ButtonAreaPercent;
    strip->buildLayout(kTypeTen, false, false, 150, false, false);

    EXPECT_EQ(low, 10);
    EXPECT_EQ(strip->ButtonAreaPercent, 150);
}

// The picture keeps its own width of 64 while the control is 88 wide, so the image has to be
// stretched to fill it.
TEST_F(ControlPanelTest, TheLoudspeakerShowsItsEntryAndTheDialItsTiles)
{
    ControlPanel* strip = TypeTen(true, true);

    ASSERT_NE(strip->Speaker, nullptr);
    EXPECT_TRUE(strip->Speaker->Stretch());
    ASSERT_NE(strip->Speaker->Picture()->Graphic(), nullptr);
    EXPECT_EQ(strip->Speaker->Picture()->Width(), 64);
    ExpectBounds(strip->Speaker, { 810, 5, 88, 88 });
    EXPECT_EQ(strip->Dial->TileNames[0], "std\\clock_0_3C.bmp");
}

// A failed open does not stop the layout: the loudspeaker and the dial are still made, with no
// graphic and an empty tile name. The strip is made by hand because MakeStrip uses the good file.
TEST_F(ControlPanelTest, AMissingDataFileLeavesTheIconsBlank)
{
    auto* strip = new ControlPanel(form.get(), folder.Path("absent.dat"));
    strip->SetParent(form.get());
    strip->SetBounds(0, 672, 1024, 96);

    strip->buildLayout(kTypeTen, true, true, 40, false, false);

    EXPECT_EQ(strip->ResDat.Status, -1);
    ASSERT_NE(strip->Speaker, nullptr);
    EXPECT_EQ(strip->Speaker->Picture()->Graphic(), nullptr);
    EXPECT_EQ(strip->Dial->TileNames[0], "");
}

TEST_F(ControlPanelTest, TheStatisticsBoxNarrowsWithTheStripWidth)
{
    struct Width {
        int strip;
        int box;
    };
    // The boxes equal 800 / 5, 801 / 6, 1024 / 6, 1280 / 7 and 1281 / 8, rounded down. The
    // neighbours 800 and 801, and 1280 and 1281, pin the edges, where one more pixel of strip
    // makes the box narrower.
    const Width kWidths[]
        = { { 800, 160 }, { 801, 133 }, { 1024, 170 }, { 1280, 182 }, { 1281, 160 } };
    for (const Width& w : kWidths) {
        SCOPED_TRACE(w.strip);
        ControlPanel* strip = MakeStrip(w.strip, 96);

        strip->buildLayout(kTypeTen, false, false, 40, false, false);

        ASSERT_NE(strip->PanelInfo, nullptr);
        EXPECT_EQ(strip->PanelInfo->Width(), w.box);
        EXPECT_EQ(strip->PanelInfo->Name(), "PanelInfo");
        EXPECT_EQ(strip->LabelModuleName->Width(), w.box - 60 - 2);
        delete strip;
    }
}

TEST_F(ControlPanelTest, StatisticsFontsFollowTheFormHeight)
{
    struct Rule {
        int formHeight;
        const char* font;
        int size;
        bool bold;
        int rowTwoTop;
        int numberSize;
    };
    // Strip 96 high, box 80 high: rows 80/7 + 1 = 12 apart, from 96/64, 96/32, or (r-1) 80/7
    // from 96/16.
    const Rule kRules[] = {
        { 600, "Arial", 7, false, 1 + 12, 28 },
        { 768, "MS Sans Serif", 8, false, 3 + 12, 32 },
        { 769, "MS Sans Serif", 8, true, 6 + 11, 32 },
    };
    for (const Rule& r : kRules) {
        SCOPED_TRACE(r.formHeight);
        // The height must be set before the strip is made: MakeStrip places the strip by the
        // form's client height, and the fonts are chosen during the build.
        form->SetHeight(r.formHeight);
        ControlPanel* strip = MakeStrip();

        strip->buildLayout(kTypeTen, false, false, 40, false, false);

        EXPECT_EQ(strip->LabelNazwa->Font()->Name(), r.font);
        EXPECT_EQ(strip->LabelNazwa->Font()->Size(), r.size);
        EXPECT_EQ(strip->LabelNazwa->Font()->Style().Contains(fsBold), r.bold);
        EXPECT_EQ(strip->LabelFailed->Font()->Style().Contains(fsBold), r.bold);
        EXPECT_EQ(strip->LabelCzasMiniony->Top(), r.rowTwoTop);
        EXPECT_EQ(strip->LabelTimeExpired->Top(), r.rowTwoTop);
        EXPECT_EQ(strip->LabelLevelNumber->Font()->Name(), "Arial");
        EXPECT_EQ(strip->LabelLevelNumber->Font()->Size(), r.numberSize);
        EXPECT_TRUE(strip->LabelLevelNumber->Font()->Style().Contains(fsBold));
        delete strip;
    }
}

// Colours here are 0x00BBGGRR, so 0xFF0000 is blue and 0x0000FF is red. Texts 1 and 7 reach the
// module name and the level number, while 8 is past the last row and changes nothing.
TEST_F(ControlPanelTest, StatisticsRowsCarryTheirCaptionsColoursAndValues)
{
    ControlPanel* strip = MakeStrip();
    strip->setInfoMode(2);
    strip->buildLayout(kTypeTen, false, false, 40, false, false);

    strip->setInfoText(1, "Mirvel");
    strip->setInfoText(7, "12");
    strip->setInfoText(8, "ignored");

    EXPECT_EQ(strip->LabelNazwa->Caption(), "Moduł:");
    EXPECT_EQ(strip->LabelBledne->Caption(), "Odp. błędne:");
    EXPECT_EQ(strip->LabelNazwa->Left(), 8);
    EXPECT_EQ(strip->LabelLevel->Left(), 136);
    EXPECT_EQ(strip->LabelModuleName->Caption(), "Mirvel");
    EXPECT_EQ(strip->LabelLevelNumber->Caption(), "12");
    EXPECT_EQ(strip->LabelModuleName->Font()->Color(), 0xFF0000);
    EXPECT_EQ(strip->LabelCorrect->Font()->Color(), 0x008000);
    EXPECT_EQ(strip->LabelFailed->Font()->Color(), 0x0000FF);
    EXPECT_EQ(strip->LabelLevelNumber->Alignment(), taCenter);
    EXPECT_EQ(strip->LabelLevelNumber->Left(), 4);
    // The box is 170 wide, so 4 pixels stay free on each side. The top is half the box height of
    // 80 less half the label, which centres the number.
    EXPECT_EQ(strip->LabelLevelNumber->Width(), 170 - 8);
    EXPECT_EQ(strip->LabelLevelNumber->Top(), 40 - strip->LabelLevelNumber->Height() / 2);
    // Being owned by the box, the labels are destroyed together with it.
    EXPECT_EQ(strip->LabelNazwa->Owner(), strip->PanelInfo);
}

// Mode 1 shows only the level number, 2 only the rows and 3 both. The negative mode behaves like
// 1.
TEST_F(ControlPanelTest, InfoModesChooseTheRowsOrTheLevelNumber)
{
    struct Mode {
        int mode;
        bool rows;
        bool number;
    };
    const Mode kModes[]
        = { { 1, false, true }, { -1, false, true }, { 2, true, false }, { 3, true, true } };
    for (const Mode& m : kModes) {
        SCOPED_TRACE(m.mode);
        ControlPanel* strip = MakeStrip();
        strip->setInfoMode(m.mode);

        strip->buildLayout(kTypeTen, false, false, 40, false, false);

        EXPECT_EQ(strip->LabelNazwa->Visible(), m.rows);
        EXPECT_EQ(strip->LabelFailed->Visible(), m.rows);
        EXPECT_EQ(strip->LabelLevelNumber->Visible(), m.number);
        delete strip;
    }
}

// Mode 0 must be set before the build, which then makes no box and no labels. Setting a text
// afterwards has to tolerate the null labels.
TEST_F(ControlPanelTest, InfoModeZeroMakesNoStatisticsBox)
{
    ControlPanel* strip = MakeStrip();
    strip->setInfoMode(0);

    strip->buildLayout(kTypeTen, false, true, 40, false, false);
    strip->setInfoText(1, "Mirvel");

    EXPECT_FALSE(strip->InfoEnabled);
    EXPECT_EQ(strip->PanelInfo, nullptr);
    EXPECT_EQ(strip->LabelModuleName, nullptr);
}

TEST_F(ControlPanelTest, CaptionsGrowTogetherUntilOneMeetsALimit)
{
    ControlPanel* strip = TypeTen();
    ControlButton* tak = strip->ButtonSlots[kSlotTak];
    ControlButton* nie = strip->ButtonSlots[kSlotNie];
    ControlButton* gotowe = strip->ButtonSlots[kSlotGotowe];
    gotowe->SetCaption("GOTOWE GOTOWE");

    // The fourth button is null and has to be skipped. The limits of 128 x 40 hold for all the
    // captions, although GOTOWE itself is larger than that.
    strip->fitCaptions4(tak, gotowe, nie, nullptr, 128, 40);

    const int stop = gotowe->Canvas()->Font()->Size();
    // The longest caption ends the growth, and the two others finish one size above it.
    EXPECT_EQ(tak->Canvas()->Font()->Size(), stop + 1);
    EXPECT_EQ(nie->Canvas()->Font()->Size(), stop + 1);
    EXPECT_EQ(gotowe->Font()->Size(), 1); // Only the canvas font grows.
    EXPECT_TRUE(gotowe->Canvas()->Font()->Style().Contains(fsBold));
    // Growth stops at the first size that meets a limit, not at the last that fits. The caption is
    // measured with a full stop added, which leaves a little room.
    const TSize stopped = gotowe->Canvas()->TextExtent("GOTOWE GOTOWE.");
    EXPECT_TRUE(stopped.cx >= 128 || stopped.cy >= 40);
    // This changes the button's own canvas font, so it has to come after the checks on the final
    // sizes.
    gotowe->Canvas()->Font()->SetSize(stop - 1);
    const TSize fitted = gotowe->Canvas()->TextExtent("GOTOWE GOTOWE.");
    EXPECT_LT(fitted.cx, 128);
    EXPECT_LT(fitted.cy, 40);
}

// Leaves 6 pixels in each direction, so TAK at 128 x 40 must keep its caption within 122 x 34. The
// size above 10 shows that the captions really grew.
TEST_F(ControlPanelTest, TypeTenCaptionsFitTheirButtons)
{
    ControlPanel* strip = TypeTen();

    for (int slot : { kSlotTak, kSlotNie, kSlotGotowe }) {
        SCOPED_TRACE(slot);
        ControlButton* button = strip->ButtonSlots[slot];
        const TSize extent = button->Canvas()->TextExtent(button->Caption());
        EXPECT_GT(button->Canvas()->Font()->Size(), 10);
        EXPECT_LE(extent.cx, button->Width() - 6);
        EXPECT_LE(extent.cy, button->Height() - 6);
    }
}

TEST_F(ControlPanelTest, EveryLayoutKeepsEachCaptionWithinItsButton)
{
    struct StripSize {
        int width;
        int height;
    };
    // The strips of common screens: an eighth of the height, as the exercise form makes them.
    // From 20 % up: a tenth of 800 px for three buttons and both icons leaves buttons narrower
    // than their captions at the smallest size.
    const StripSize kSizes[]
        = { { 800, 75 }, { 1024, 96 }, { 1280, 128 }, { 1366, 96 }, { 1920, 135 } };
    const int kPercents[] = { 20, 30, 40, 50, 60 };
    int captions = 0;
    for (const StripSize& size : kSizes) {
        ControlPanel* strip = MakeStrip(size.width, size.height);
        for (int type = 0; type < kStripLayoutCount; ++type) {
            for (int percent : kPercents) {
                for (int icons = 0; icons < 4; ++icons) {
                    for (bool bold : { false, true }) {
                        strip->buildLayout(type, icons & 1, icons & 2, percent, false, bold);
                        for (ControlButton* button : strip->ButtonSlots) {
                            if (!button)
                                continue;
                            ++captions;
                            const int widthPx = button->Canvas()->TextExtent(button->Caption()).cx;
                            EXPECT_LE(widthPx, button->Width())
                                << "type " << type << ", " << size.width << " x " << size.height
                                << ", " << percent << " %, icons " << icons << ", bold " << bold
                                << ": " << button->Caption().ToUtf8();
                        }
                    }
                }
            }
        }
        delete strip;
    }
    EXPECT_GT(captions, 5000);
}

// Both captions must come out at one size, although their texts differ in length.
TEST_F(ControlPanelTest, TypeFourGivesDalejTheSizeOfMinalCzas)
{
    ControlPanel* strip = MakeStrip();

    strip->buildLayout(4, false, false, 40, false, false);

    EXPECT_EQ(strip->ButtonSlots[kSlotDalej]->Canvas()->Font()->Size(),
        strip->ButtonSlots[kSlotMinalCzas]->Canvas()->Font()->Size());
}

TEST_F(ControlPanelTest, PressingAButtonTurnsItYellowAndReleasingWhite)
{
    ControlPanel* strip = TypeTen();
    ControlButton* tak = strip->ButtonSlots[kSlotTak];
    const TPoint at = CentreOf(tak);

    backend.MouseDown(mbLeft, at.X, at.Y);
    const TColor pressed = tak->Color();
    // TAK's centre is 659 pixels into the strip, so 500 more lies beyond its width of 1024. The
    // button still gets the release, and it turns white instead of going back to its green.
    backend.MouseUp(mbLeft, at.X + 500, at.Y); // Released elsewhere: still the button's.

    EXPECT_EQ(pressed, 0x00FFFF);
    EXPECT_EQ(tak->Color(), 0xFFFFFF);
}

// A full click on a type 0 button leaves it green, where type ten would have turned it yellow and
// then white.
TEST_F(ControlPanelTest, TypesWithoutPressColoursKeepTheirFace)
{
    ControlPanel* strip = MakeStrip();
    strip->buildLayout(0, false, false, 40, false, false);
    ControlButton* tak = strip->ButtonSlots[kSlotTak];

    backend.Click(CentreOf(tak).X, CentreOf(tak).Y);

    EXPECT_EQ(tak->Color(), 0x00FF00);
}

// Calls the handler directly with the statistics box as sender. It must see that this is no button
// and leave the colour alone.
TEST_F(ControlPanelTest, PressHandlersIgnoreOtherSenders)
{
    ControlPanel* strip = TypeTen();

    strip->ButtonMouseDown(strip->PanelInfo, mbLeft, {}, 0, 0);

    EXPECT_EQ(strip->PanelInfo->Color(), 0xD1A883);
}

// The loudspeaker is reached by number 3 beside the buttons at 5, 6 and 7. Number 0 has no control
// in this layout and 9 is out of range, so their handlers are dropped without an error.
TEST_F(ControlPanelTest, ClickSlotsReachTheirControls)
{
    ControlPanel* strip = TypeTen(true, true);
    std::vector<std::string> clicks;
    strip->setButtonClick(5, [&](TObject*) { clicks.push_back("tak"); });
    strip->setButtonClick(6, [&](TObject*) { clicks.push_back("nie"); });
    strip->setButtonClick(7, [&](TObject*) { clicks.push_back("gotowe"); });
    strip->setButtonClick(3, [&](TObject*) { clicks.push_back("speaker"); });
    strip->setButtonClick(0, [&](TObject*) { clicks.push_back("absent"); });
    strip->setButtonClick(9, [&](TObject*) { clicks.push_back("outside"); });

    // The clicks come in another order than the handlers were set, so a handler on the wrong
    // control would change the recorded list. The casts give the list elements one common type.
    for (TControl* control : { static_cast<TControl*>(strip->ButtonSlots[kSlotNie]),
             static_cast<TControl*>(strip->ButtonSlots[kSlotTak]),
             static_cast<TControl*>(strip->Speaker),
             static_cast<TControl*>(strip->ButtonSlots[kSlotGotowe]) })
        backend.Click(CentreOf(control).X, CentreOf(control).Y);

    EXPECT_EQ(clicks, (std::vector<std::string> { "nie", "tak", "speaker", "gotowe" }));
}

// The argument is ignored: TAK is green, NIE red and GOTOWE blue. The button's own font stays at
// size 1 while the canvas font holds the fitted size, so copying the whole font along with the
// colour would shrink the caption.
TEST_F(ControlPanelTest, CaptionColoursGoByNameWhateverColourIsPassed)
{
    ControlPanel* strip = TypeTen();
    const int fitted = strip->ButtonSlots[kSlotTak]->Canvas()->Font()->Size();

    strip->setCaptionColors(0x123456);

    // A colour change of the button's font leaves the fitted caption size alone.
    EXPECT_GT(fitted, 10);
    EXPECT_EQ(strip->ButtonSlots[kSlotTak]->Canvas()->Font()->Size(), fitted);
    EXPECT_EQ(strip->ButtonSlots[kSlotTak]->Font()->Color(), 0x008000);
    EXPECT_EQ(strip->ButtonSlots[kSlotTak]->Canvas()->Font()->Color(), 0x008000);
    EXPECT_EQ(strip->ButtonSlots[kSlotNie]->Canvas()->Font()->Color(), 0x0000FF);
    EXPECT_EQ(strip->ButtonSlots[kSlotGotowe]->Canvas()->Font()->Color(), 0xFF0000);
}

// Unlike the caption colours, the face colour passed in is used as given, for all three buttons.
TEST_F(ControlPanelTest, FaceAndBorderOperationsReachEveryButton)
{
    ControlPanel* strip = TypeTen();

    strip->setButtonsColor(0xFFFFFF);
    strip->setButtonsBorderWidth(3);

    for (int slot : { kSlotTak, kSlotNie, kSlotGotowe }) {
        EXPECT_EQ(strip->ButtonSlots[slot]->Color(), 0xFFFFFF);
        EXPECT_EQ(strip->ButtonSlots[slot]->BorderWidth, 3);
    }
}

// The cursor is set on the strip and its direct children. The labels sit inside the statistics box
// and the tiles inside the dial, so they keep the default cursor.
TEST_F(ControlPanelTest, SetCursorAllReachesTheDirectChildrenOnly)
{
    ControlPanel* strip = TypeTen();

    strip->setCursorAll(crNone);

    EXPECT_EQ(strip->Cursor(), crNone);
    EXPECT_EQ(strip->ButtonSlots[kSlotTak]->Cursor(), crNone);
    EXPECT_EQ(strip->Dial->Cursor(), crNone);
    EXPECT_EQ(strip->PanelInfo->Cursor(), crNone);
    EXPECT_EQ(strip->LabelNazwa->Cursor(), crDefault);
    EXPECT_EQ(strip->Dial->Tiles[0]->Cursor(), crDefault);
}

// The state before the first buildLayout. Information mode 1 means that a build without a
// setInfoMode call shows only the level number.
TEST_F(ControlPanelTest, ANewStripIsEmptyAndColoured)
{
    ControlPanel* strip = MakeStrip();

    EXPECT_EQ(strip->ControlCount(), 0);
    EXPECT_EQ(strip->Color(), 0xD3AA85);
    EXPECT_EQ(strip->BevelInner(), bvRaised);
    EXPECT_EQ(strip->BevelOuter(), bvSpace);
    EXPECT_EQ(strip->InfoMode, 1);
    EXPECT_TRUE(strip->InfoEnabled);
    EXPECT_FLOAT_EQ(strip->Margin, 0.06f);
    EXPECT_FALSE(strip->BoldResult);
}

TEST_F(ControlPanelTest, ScreenshotOfTheStripWithItsButtonsAndThenABanner)
{
    form->SetColor(0xA4D27D);
    ControlPanel* strip = MakeStrip();
    strip->setInfoMode(2);
    strip->buildLayout(kTypeTen, true, true, 40, true, true);
    strip->setButtonsColor(0xFFFFFF);
    strip->setCaptionColors(0x000000);
    strip->setInfoText(1, "Mirvel");
    strip->setInfoText(2, "0:08:15");
    strip->setInfoText(3, "0:21:45");
    strip->setInfoText(4, "3");
    strip->setInfoText(5, "4");
    strip->setInfoText(6, "1");
    strip->setClockProportion(0.4f);

    ASSERT_TRUE(backend.Screenshot(form.get(), ScreenshotPath("strip-type10")));
    // The picture is read back from the file, so the pixel checks cover what was really written.
    auto shot = Surface::TryLoadPng(ScreenshotPath("strip-type10"));
    ASSERT_NE(shot, nullptr);
    const TPoint tak = strip->ButtonSlots[kSlotTak]->ClientToScreen({ 0, 0 });
    EXPECT_EQ(shot->PixelColor(tak.X, tak.Y), 0x000000); // The border.
    EXPECT_EQ(shot->PixelColor(tak.X + 4, tak.Y + 4), 0xFFFFFF); // The face.
    // Two pixels left of TAK lies in the gap of 10 between GOTOWE and TAK, where the strip's own
    // colour shows.
    EXPECT_EQ(shot->PixelColor(tak.X - 2, tak.Y + 4), 0xD3AA85); // The strip.
    strip->showResult(3);
    ASSERT_TRUE(backend.Screenshot(form.get(), ScreenshotPath("strip-banner")));
    strip->showResult(4);
    ASSERT_TRUE(backend.Screenshot(form.get(), ScreenshotPath("strip-banner-longest")));
}
