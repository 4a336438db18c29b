#include "controls/Cclock.h"

#include "engine/Resdatfile.h"
#include "platform/Surface.h"
#include "platform/TImage.h"
#include "platform/TPanel.h"
#include "platform/TPicture.h"
#include "tests/controls/TestPictures.h"
#include "tests/support/ControlsFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// One expected name: the picture that the given tile shows at the given step.
struct TileAt {
    int step;
    int tile;
    const char* name;
};

} // namespace

TEST(CClockTest, TileNamesFollowTheQuartersClockwise)
{
    // The two digits at the end are a step in hexadecimal, so 3C is 60 and 0A is 10. Tiles 4 to 7
    // are the quarters, and they empty clockwise as the step falls from 60: tile 5 ends at 45,
    // tile 7 at 30, tile 6 at 15 and tile 4 at 0. Outside its own range a quarter reuses pictures:
    // tile 4 at step 17 shows 10, which is 16, and tile 7 shows 33 at both 51 and 55.
    const TileAt kNames[] = {
        { 60, 0, "std\\clock_0_3C.bmp" },
        { 59, 0, "std\\clock_0_00.bmp" },
        { 60, 1, "std\\clock_1_00.bmp" },
        { 60, 3, "std\\clock_3_00.bmp" },
        { 60, 4, "std\\clock_4_3C.bmp" },
        { 60, 7, "std\\clock_7_3C.bmp" },
        { 10, 4, "std\\clock_4_0A.bmp" },
        { 17, 4, "std\\clock_4_10.bmp" },
        { 46, 5, "std\\clock_5_2E.bmp" },
        { 45, 5, "std\\clock_5_00.bmp" },
        { 15, 6, "std\\clock_6_00.bmp" },
        { 16, 6, "std\\clock_6_10.bmp" },
        { 40, 6, "std\\clock_6_1F.bmp" },
        { 30, 7, "std\\clock_7_00.bmp" },
        { 31, 7, "std\\clock_7_1F.bmp" },
        { 49, 7, "std\\clock_7_31.bmp" },
        { 50, 7, "std\\clock_7_31.bmp" },
        { 51, 7, "std\\clock_7_33.bmp" },
        { 55, 7, "std\\clock_7_33.bmp" },
        { 56, 7, "std\\clock_7_38.bmp" },
        { 59, 7, "std\\clock_7_38.bmp" },
        { 0, 7, "std\\clock_7_00.bmp" },
    };
    for (const TileAt& t : kNames) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(CClock::tileName(t.step, t.tile), t.name);
    }
}

TEST(CClockTest, EveryStepAsksForEightyDistinctNamesThatFitThirtyBytes)
{
    std::set<std::string> names;
    for (int step = 0; step <= 60; ++step) {
        for (int tile = 0; tile < 8; ++tile) {
            const AnsiString name = CClock::tileName(step, tile);
            // A length below 30 leaves room for the terminating zero in a buffer of thirty bytes.
            EXPECT_LT(name.Length(), 30);
            names.insert(name.ToStdString());
        }
    }

    // The loops ask 61 x 8 = 488 times, so most requests share a picture with another step. A data
    // file needs these 80 entries to serve the whole range.
    EXPECT_EQ(names.size(), 80u);
    // A step or tile outside the range yields an empty name instead of one that looks valid.
    EXPECT_EQ(CClock::tileName(61, 0), "");
    EXPECT_EQ(CClock::tileName(-1, 0), "");
    EXPECT_EQ(CClock::tileName(30, 8), "");
}

TEST(CClockTest, StepChangesAtFiftyOneHundredthsOfASixtieth)
{
    struct Step {
        const char* name;
        float proportion;
        int step;
    };
    // The step turns over slightly later than ordinary rounding would: 0.99 x 60 = 59.4 stays at
    // 59, 0.992 x 60 = 59.52 reaches 60, and 0.0085 x 60 = 0.51 is just enough for step 1.
    const Step kSteps[] = {
        { "half", 0.5f, 30 },
        { "0.99", 0.99f, 59 },
        { "0.992", 0.992f, 60 },
        { "0.0085", 0.0085f, 1 },
        { "zero", 0.0f, 0 },
        { "one", 1.0f, 60 },
    };
    for (const Step& s : kSteps) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(CClock::stepOf(s.proportion), s.step);
    }
}

TEST(CClockTest, TileBoxesAtSides96And192)
{
    struct Box {
        int side;
        int tile;
        CClock::TileBox box;
    };
    // At 192 the single-precision 31/192 lies just below it: 30, not 31.
    const Box kBoxes[] = {
        { 96, 0, { 0, 0, 96, 16 } },
        { 96, 1, { 0, 80, 96, 16 } },
        { 96, 2, { 0, 16, 15, 64 } },
        { 96, 3, { 80, 16, 16, 64 } },
        { 96, 4, { 15, 16, 33, 32 } },
        { 96, 5, { 48, 16, 32, 32 } },
        { 96, 6, { 15, 48, 33, 32 } },
        { 96, 7, { 48, 48, 32, 32 } },
        { 192, 0, { 0, 0, 192, 32 } },
        { 192, 1, { 0, 161, 192, 31 } },
        { 192, 2, { 0, 32, 30, 129 } },
        { 192, 3, { 161, 32, 31, 129 } },
        { 192, 4, { 30, 32, 66, 64 } },
        { 192, 5, { 96, 32, 65, 64 } },
        { 192, 6, { 30, 96, 66, 65 } },
        { 192, 7, { 96, 96, 65, 65 } },
    };
    for (const Box& b : kBoxes) {
        SCOPED_TRACE(testing::Message() << "side " << b.side << " tile " << b.tile);

        const CClock::TileBox box = CClock::tileBox(b.side, b.tile);

        EXPECT_EQ(box.Left, b.box.Left);
        EXPECT_EQ(box.Top, b.box.Top);
        EXPECT_EQ(box.Width, b.box.Width);
        EXPECT_EQ(box.Height, b.box.Height);
    }
}

// A dial on the form, reading its tiles from a data file of every tile name.
class CClockOnForm : public ControlsFixture {
protected:
    CClockOnForm()
    {
        // The file has to be written before the reader is given its path.
        WriteDataFile(folder.Native("tiles.dat").string(), DialTileEntries());
        reader = std::make_unique<RESDATFILE>(folder.Path("tiles.dat"));
    }

    // The entry names the tiles show now.
    std::vector<std::string> Shown(const CClock& dial) const
    {
        std::vector<std::string> names;
        for (const AnsiString& name : dial.TileNames)
            names.push_back(name.ToStdString());
        return names;
    }

    // Destroyed before the base fixture's form, so a dial freed together with the form must not
    // read from it any more.
    std::unique_ptr<RESDATFILE> reader;
};

TEST_F(CClockOnForm, SetSizePlacesTheTilesOnTheSquare)
{
    auto* dial = new CClock(form.get(), reader.get());

    dial->setSize(96);

    EXPECT_EQ(dial->Parent(), form.get());
    EXPECT_EQ(dial->Width(), 96);
    EXPECT_EQ(dial->Height(), 96);
    EXPECT_EQ(dial->getWidth(), 96);
    EXPECT_EQ(dial->Tiles[2]->Parent(), dial);
    // Same box as tile 2 at side 96 in the table above; it is relative to the dial, which is the
    // tile's parent.
    EXPECT_EQ(dial->Tiles[2]->BoundsRect(), Bounds(0, 16, 15, 64));
    EXPECT_EQ(dial->Tiles[7]->BoundsRect(), Bounds(48, 48, 32, 32));
    EXPECT_TRUE(dial->Tiles[0]->Stretch());
    EXPECT_TRUE(dial->Tiles[0]->Center());
    EXPECT_FALSE(dial->Tiles[0]->AutoSize());
}

TEST_F(CClockOnForm, ANewDialShowsTheFullFace)
{
    auto* dial = new CClock(form.get(), reader.get());

    // No proportion has been set yet: construction alone loads the pictures of step 60.
    EXPECT_EQ(dial->Step, 60);
    EXPECT_EQ(dial->TileNames[0], "std\\clock_0_3C.bmp");
    EXPECT_EQ(dial->TileNames[1], "std\\clock_1_00.bmp");
    EXPECT_EQ(dial->TileNames[5], "std\\clock_5_3C.bmp");
    EXPECT_NE(dial->Tiles[5]->Picture()->Graphic(), nullptr);
}

TEST_F(CClockOnForm, ProportionsOutsideZeroToOneAreClamped)
{
    struct Clamp {
        const char* name;
        float proportion;
        float shown;
        int step;
    };
    // One dial takes these values in turn, so each row also shows that the earlier one leaves
    // nothing behind. NaN compares false with every number, so it needs a defined outcome, which
    // is 0.
    const Clamp kClamps[] = {
        { "above one", 1.7f, 1.0f, 60 },
        { "negative", -0.2f, 0.0f, 0 },
        { "not a number", std::numeric_limits<float>::quiet_NaN(), 0.0f, 0 },
        { "0.0085", 0.0085f, 0.0085f, 1 },
    };
    auto* dial = new CClock(form.get(), reader.get());
    for (const Clamp& c : kClamps) {
        SCOPED_TRACE(c.name);

        dial->setProportion(c.proportion);

        EXPECT_FLOAT_EQ(dial->Proportion, c.shown);
        EXPECT_EQ(dial->Step, c.step);
    }
    // The last row of the table left the dial at step 1, the last sliver of the upper-left
    // quarter.
    EXPECT_EQ(dial->TileNames[4], "std\\clock_4_01.bmp");
}

TEST_F(CClockOnForm, StepZeroShowsEveryTileNumberedZero)
{
    auto* dial = new CClock(form.get(), reader.get());

    dial->setProportion(0.0f);

    for (int tile = 0; tile < 8; ++tile)
        EXPECT_EQ(dial->TileNames[tile], CClock::tileName(0, tile)) << tile;
    EXPECT_EQ(dial->TileNames[7], "std\\clock_7_00.bmp");
}

TEST_F(CClockOnForm, OnlyTilesWhoseNameChangesAreReloaded)
{
    auto* dial = new CClock(form.get(), reader.get());
    dial->setProportion(0.5f);
    // The graphic's address serves as the mark of a reload: an untouched tile keeps the same
    // object.
    std::vector<const TGraphic*> before;
    for (TImage* tile : dial->Tiles)
        before.push_back(tile->Picture()->Graphic());

    dial->setProportion(0.5f); // The same step: nothing is read.
    for (int tile = 0; tile < 8; ++tile)
        EXPECT_EQ(dial->Tiles[tile]->Picture()->Graphic(), before[tile]) << tile;
    dial->setProportion(29.0f / 60); // Step 29: only the lower-left quarter changes.

    for (int tile = 0; tile < 8; ++tile) {
        SCOPED_TRACE(tile);
        if (tile == 6)
            EXPECT_NE(dial->Tiles[tile]->Picture()->Graphic(), before[tile]);
        else
            EXPECT_EQ(dial->Tiles[tile]->Picture()->Graphic(), before[tile]);
    }
    // 1D is 29. The other quarters do not change between 30 and 29, because tiles 5 and 7 are
    // already empty and tile 4 has not yet begun.
    EXPECT_EQ(dial->TileNames[6], "std\\clock_6_1D.bmp");
}

TEST_F(CClockOnForm, AMissingTileKeepsItsPictureAndIsAskedForAgain)
{
    std::vector<ResdatEntry> entries = DialTileEntries();
    // 3B is 59, so the gap is met at the first step below the full face.
    std::erase_if(entries, [](const ResdatEntry& e) { return e.Name == "std\\clock_5_3B.bmp"; });
    WriteDataFile(folder.Native("gap.dat").string(), entries);
    RESDATFILE gappy(folder.Path("gap.dat"));
    auto* dial = new CClock(form.get(), &gappy);
    const TGraphic* full = dial->Tiles[5]->Picture()->Graphic();

    dial->setProportion(59.0f / 60);

    // The recorded name stays that of the picture on show, not the one that failed to load. Later
    // steps are compared with it, so the dial recovers as soon as a name can be found, here 3A for
    // step 58.
    EXPECT_EQ(dial->TileNames[5], "std\\clock_5_3C.bmp");
    EXPECT_EQ(dial->Tiles[5]->Picture()->Graphic(), full);
    dial->setProportion(58.0f / 60);
    EXPECT_EQ(dial->TileNames[5], "std\\clock_5_3A.bmp");
}

TEST_F(CClockOnForm, ADialOfANonWindowedOwnerHasNoParentUntilSetParent)
{
    // An image has no window of its own and cannot be a parent, so it serves as owner only and the
    // dial waits for setParent.
    auto* owner = new TImage(form.get());

    auto* dial = new CClock(owner, reader.get());

    EXPECT_EQ(dial->Parent(), nullptr);
    dial->setParent(form.get());
    EXPECT_EQ(dial->Parent(), form.get());
}

TEST_F(CClockOnForm, FreeingTheOwnerBeforeTheDialLeavesNoDanglingTile)
{
    auto* owner = new TPanel(form.get());
    owner->SetParent(form.get());
    auto* dial = new CClock(owner, reader.get());
    delete dial->Tiles[3]; // Tiles belong to the owner, which may free them first.

    // Deleting a tile from outside must clear the dial's pointer to it. The two calls below then
    // have to skip the empty place while they update the remaining tiles.
    EXPECT_EQ(dial->Tiles[3], nullptr);
    dial->setProportion(0.3f);
    dial->setSize(48);
    delete owner;
}

TEST_F(CClockOnForm, ScreenshotsOfTheDialAtFiveSteps)
{
    // Times 60 these are the steps 60, 45, 30, 15 and 0, from left to right in the picture.
    const float kProportions[] = { 1.0f, 0.75f, 0.5f, 0.25f, 0.0f };
    std::vector<CClock*> dials;
    for (int i = 0; i < 5; ++i) {
        auto* dial = new CClock(form.get(), reader.get());
        dial->setSize(192);
        // Dials 192 wide stand 200 apart, and the last ends at 808 + 192 = 1000, inside the 1024
        // px form.
        dial->SetLeft(8 + 200 * i);
        dial->SetTop(8);
        dial->setProportion(kProportions[i]);
        dials.push_back(dial);
    }
    form->SetColor(0xA4D27D);

    ASSERT_TRUE(backend.Screenshot(form.get(), ScreenshotPath("dial-60-45-30-15-0")));

    // Upper-right quarter: red at the full face, white from step 45 down.
    auto shot = Surface::TryLoadPng(ScreenshotPath("dial-60-45-30-15-0"));
    ASSERT_NE(shot, nullptr);
    // A sample point is the dial's left edge plus 96, its centre, and then 30 px sideways and 30
    // px up or down. That lies well inside a quarter, as the quarters run from 30 to 161 on a dial
    // of side 192.
    EXPECT_EQ(shot->Pixel(8 + 96 + 30, 8 + 96 - 30), kDialRemaining);
    EXPECT_EQ(shot->Pixel(208 + 96 + 30, 8 + 96 - 30), kDialFace);
    EXPECT_EQ(shot->Pixel(208 + 96 + 30, 8 + 96 + 30), kDialRemaining); // Lower right at 45.
    EXPECT_EQ(shot->Pixel(408 + 96 + 30, 8 + 96 + 30), kDialFace); // Lower right at 30.
    EXPECT_EQ(shot->Pixel(408 + 96 - 30, 8 + 96 + 30), kDialRemaining); // Lower left at 30.
    EXPECT_EQ(shot->Pixel(808 + 96 - 30, 8 + 96 - 30), kDialFace); // Upper left at 0.
}
