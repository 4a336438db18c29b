#include "controls/TMyImage.h"

#include "engine/Resdatfile.h"
#include "platform/Surface.h"
#include "platform/TBrush.h"
#include "platform/TImage.h"
#include "platform/TPanel.h"
#include "platform/TPen.h"
#include "platform/TShape.h"
#include "tests/controls/TestPictures.h"
#include "tests/support/ControlsFixture.h"

#include <gtest/gtest.h>

namespace {

// A blue square with a yellow cross: easy to find in a screenshot.
std::uint32_t Card(int x, int y)
{
    // The colours are written as 0xRRGGBB, unlike the TColor constants below, which hold red in
    // the lowest byte. The second diagonal assumes a 512 px square, so smaller pictures show only
    // part of the cross.
    return (std::abs(x - y) < 40 || std::abs(x + y - 511) < 40) ? 0xFFD000 : 0x2050C0;
}

class TMyImageTest : public ControlsFixture {
protected:
    TMyImageTest()
    {
        // The entries cover a large picture, one smaller than the box, a JPEG cut off after 300
        // bytes, and a valid JPEG whose name is a colour. The file must exist before the reader
        // opens it.
        WriteDataFile(folder.Native("pictures.dat").string(),
            {
                { "v:\\kot.jpg", MakeJpeg(512, 512, Card), 255 },
                { "v:\\mały.jpg", MakeJpeg(200, 100, Card), 255 },
                { "v:\\zepsuty.jpg", MakeJpeg(512, 512, Card).substr(0, 300), 255 },
                { "v:\\zielony.jpg", MakeJpeg(64, 64, Card), 255 },
            });
        reader = std::make_unique<RESDATFILE>(folder.Path("pictures.dat"));
        form->SetColor(0xA4D27D);
    }

    std::unique_ptr<RESDATFILE> reader;
};

} // namespace

TEST_F(TMyImageTest, OnA1024By768FormTheBoxIsAThirdWideAndAnEighthDown)
{
    auto* box = new TMyImage(form.get());

    EXPECT_EQ(box->Parent(), form.get());
    EXPECT_EQ(box->Frame->Pen()->Width(), 8);
    EXPECT_EQ(box->Frame->Pen()->Color(), 0x008000);
    // 1024 / 3 gives 341 for both sides, (1024 - 341) / 2 gives the left edge 341, and 768 / 8 the
    // top 96. The frame is 1024 / 128 = 8, which leaves 341 - 2 x 8 = 325 for the picture.
    EXPECT_EQ(box->BoundsRect(), Bounds(341, 96, 341, 341));
    EXPECT_EQ(box->Image->BoundsRect(), Bounds(8, 8, 325, 325));
    EXPECT_EQ(box->Frame->BoundsRect(), Bounds(0, 0, 341, 341));
    EXPECT_TRUE(box->Image->Proportional());
    EXPECT_FALSE(box->Image->Stretch());
    EXPECT_EQ(box->Frame->Brush()->Color(), box->Color());
}

TEST_F(TMyImageTest, OnAParentNarrowerThan128TheFrameHasNoWidth)
{
    auto* narrow = new TPanel(form.get());
    narrow->SetParent(form.get());
    narrow->SetBounds(0, 0, 100, 200);

    auto* box = new TMyImage(narrow);

    // 100 / 128 is 0 in whole numbers, so the picture fills the box of 100 / 3 = 33 px.
    EXPECT_EQ(box->Frame->Pen()->Width(), 0);
    EXPECT_EQ(box->BoundsRect(), Bounds(33, 25, 33, 33));
    EXPECT_EQ(box->Image->BoundsRect(), Bounds(0, 0, 33, 33));
}

TEST_F(TMyImageTest, SettersMoveTheBoxAndKeepThePictureInsideTheFrame)
{
    auto* box = new TMyImage(form.get());

    // Setting the width also sets the height, since the box stays square. The picture follows: 200
    // - 2 x 8 = 184.
    box->setWidth(200);
    box->setTop(50);
    box->setLeft(60);

    EXPECT_EQ(box->BoundsRect(), Bounds(60, 50, 200, 200));
    EXPECT_EQ(box->Image->BoundsRect(), Bounds(8, 8, 184, 184));
    EXPECT_EQ(box->getWidth(), 200);
    EXPECT_EQ(box->getHeight(), 200);
    EXPECT_EQ(box->getTop(), 50);
    EXPECT_EQ(box->getLeft(), 60);
}

TEST_F(TMyImageTest, NewProportionsTakeEffectAtTheNextResize)
{
    auto* box = new TMyImage(form.get());
    box->setWidthProportion(0.5f);
    box->setTopProportion(0.25f);
    // Taken after the setters, to show that they only store the proportions.
    const TRect before = box->BoundsRect();

    box->resize();

    EXPECT_EQ(before, Bounds(341, 96, 341, 341));
    // 1024 x 0.5 = 512, centred at (1024 - 512) / 2 = 256, with the top at 768 x 0.25 = 192.
    EXPECT_EQ(box->BoundsRect(), Bounds(256, 192, 512, 512));
}

TEST_F(TMyImageTest, ColourNamesSelectTheirFill)
{
    struct Name {
        const char* name;
        std::optional<TColor> colour;
    };
    // Only the last part of the path counts, with or without .jpg, and case matters. A colour used
    // as a folder name does not match.
    const Name kNames[] = {
        { "v:\\zielony.jpg", 0x0DBF58 },
        { "fot\\sub\\zielony.jpg", 0x0DBF58 },
        { "zielony", 0x0DBF58 },
        { "czarny", 0x000000 },
        { "czerwony", 0x0000E6 },
        { "v:\\biały.jpg", 0xFFFFFF },
        { "v:\\żółty.jpg", 0x00FFFF },
        { "szary", 0xC0C0C0 },
        { "popielaty", 0xD2D2D2 },
        { "brązowy", 0x005295 },
        { "pomarańczowy", 0x1A98FF },
        { "Zielony.jpg", std::nullopt },
        { "zielony.JPG", std::nullopt },
        { "v:\\kot.jpg", std::nullopt },
        { "zielony\\kot.jpg", std::nullopt },
    };
    auto* box = new TMyImage(form.get());
    const TColor plain = box->Frame->Brush()->Color();
    for (const Name& n : kNames) {
        SCOPED_TRACE(n.name);
        // This clears the box and does not delete it; without it the fill of the previous name
        // would remain for names that are no colour.
        box->Free();

        const bool changed = box->changeColor(n.name);

        EXPECT_EQ(changed, n.colour.has_value());
        EXPECT_EQ(box->Frame->Brush()->Color(), n.colour.value_or(plain));
    }
}

TEST_F(TMyImageTest, APictureEntryIsShownInFrontOfTheFrame)
{
    auto* box = new TMyImage(form.get());

    EXPECT_TRUE(box->LoadJpgFromResDat("v:\\kot.jpg", *reader));

    EXPECT_TRUE(box->Image->Visible());
    EXPECT_EQ(box->Image->DestRect(), Bounds(0, 0, 325, 325)); // Scaled down, at the top left.
}

TEST_F(TMyImageTest, ASmallPictureStaysAtItsSizeAtTheTopLeft)
{
    auto* box = new TMyImage(form.get());

    EXPECT_TRUE(box->LoadJpgFromResDat("v:\\mały.jpg", *reader));

    // The picture fits within 325 x 325 and is not enlarged.
    EXPECT_EQ(box->Image->DestRect(), Bounds(0, 0, 200, 100));
}

TEST_F(TMyImageTest, PicturesThatCannotBeShownGiveFalseAndNoPicture)
{
    struct Load {
        const char* name;
        const char* why;
    };
    const Load kLoads[] = {
        { "v:\\brak.jpg", "missing entry" },
        { "v:\\zepsuty.jpg", "damaged JPEG" },
        { "v:\\zielony.jpg", "colour name, although the entry exists" },
    };
    for (const Load& l : kLoads) {
        SCOPED_TRACE(l.why);
        auto* box = new TMyImage(form.get());
        // Shows a picture first, so that the failing load has something to hide.
        box->LoadJpgFromResDat("v:\\kot.jpg", *reader);

        const bool loaded = box->LoadJpgFromResDat(l.name, *reader);

        // A colour name also gives false, because the result says whether a picture is shown, not
        // whether the name was understood.
        EXPECT_FALSE(loaded);
        EXPECT_FALSE(box->Image->Visible());
        delete box;
    }
    // A failed load reports through its result only and opens no message box.
    EXPECT_TRUE(backend.Dialogs().empty());
}

TEST_F(TMyImageTest, ALoadKeepsTheFillAndFreeClearsIt)
{
    auto* box = new TMyImage(form.get());
    box->LoadJpgFromResDat("czerwony", *reader);

    box->LoadJpgFromResDat("v:\\kot.jpg", *reader);
    const TColor kept = box->Frame->Brush()->Color();
    box->Free();

    EXPECT_EQ(kept, 0x0000E6);
    EXPECT_EQ(box->Frame->Brush()->Color(), box->Color());
    EXPECT_FALSE(box->Image->Visible());
}

TEST_F(TMyImageTest, LoadFromFileShowsAPictureOnDisk)
{
    folder.Write("kot.jpg", MakeJpeg(64, 64, Card));
    folder.Write("zły.jpg", "not a picture");
    auto* box = new TMyImage(form.get());

    EXPECT_TRUE(box->LoadFromFile(folder.Path("kot.jpg")));
    EXPECT_TRUE(box->Image->Visible());
    // Follows a successful load, so it also shows that a bad file hides the earlier picture.
    EXPECT_FALSE(box->LoadFromFile(folder.Path("zły.jpg")));
    EXPECT_FALSE(box->Image->Visible());
    EXPECT_FALSE(box->LoadFromFile(folder.Path("brak.jpg")));
    // Colour names work here as they do for data file entries: no picture, but the fill changes.
    EXPECT_FALSE(box->LoadFromFile("szary"));
    EXPECT_EQ(box->Frame->Brush()->Color(), 0xC0C0C0);
}

TEST_F(TMyImageTest, APictureOnDiskOverTheLimitShowsNothing)
{
    folder.Write("szeroki.jpg", MakeJpeg(4097, 8, Card));
    auto* box = new TMyImage(form.get());

    EXPECT_FALSE(box->LoadFromFile(folder.Path("szeroki.jpg")));
    EXPECT_FALSE(box->Image->Visible());
}

TEST_F(TMyImageTest, ClickingThePictureMarksIt)
{
    auto* box = new TMyImage(form.get());
    box->LoadJpgFromResDat("v:\\kot.jpg", *reader);
    const TPoint at = box->Image->ClientToScreen({ 100, 100 });

    backend.Click(at.X, at.Y);

    // Tag holds the mark: a click sets it to 1 and init clears it for the next use.
    EXPECT_EQ(box->Image->Tag(), 1);
    box->init();
    EXPECT_EQ(box->Image->Tag(), 0);
}

TEST_F(TMyImageTest, ScreenshotsOfAPictureAndOfAColour)
{
    auto* picture = new TMyImage(form.get());
    picture->setLeft(100);
    picture->LoadJpgFromResDat("v:\\kot.jpg", *reader);
    auto* colour = new TMyImage(form.get());
    // The first box spans x 100 to 440, so a left edge of 583 keeps the two apart.
    colour->setLeft(583);
    colour->LoadJpgFromResDat("v:\\pomarańczowy.jpg", *reader);

    ASSERT_TRUE(backend.Screenshot(form.get(), ScreenshotPath("picture-box")));

    auto shot = Surface::TryLoadPng(ScreenshotPath("picture-box"));
    ASSERT_NE(shot, nullptr);
    // Two pixels in from the left edge is inside the 8-px frame, and 170 is about half of the
    // 341-px height.
    EXPECT_EQ(shot->PixelColor(100 + 2, 96 + 170), 0x008000); // The frame.
    EXPECT_EQ(shot->PixelColor(583 + 170, 96 + 170), 0x1A98FF); // The colour fill.
}
