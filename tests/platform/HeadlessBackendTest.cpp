#include "UiFixture.h"
#include "platform/Surface.h"
#include "platform/TBitmap.h"
#include "platform/TBrush.h"
#include "platform/TFont.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TPen.h"
#include "platform/TPicture.h"
#include "platform/TShape.h"
#include "tests/support/GfxFixtures.h"
#include "tests/support/TestFolder.h"

#include <cstdlib>
#include <memory>

namespace {

using uitest::UiTest;

// Four distinct colours, so that one pixel tells the form, the panel, the frame's pen and the
// cell's filling apart.
constexpr TColor kFormColor = 0xA4D27D;
constexpr TColor kPanelColor = 0xD3AA85;
constexpr TColor kCellColor = 0xEEFCFF;
constexpr TColor kFramePen = 0x008000;

// A 24-bit bitmap of 20 x 10: the left half red, the right half blue.
std::unique_ptr<TBitmap> HalvesBitmap()
{
    // A row takes 20 * 3 = 60 bytes, already a multiple of four, so no padding is needed. All rows
    // are equal, so the bottom-up order of the file does not show.
    gfxtest::Bytes rows;
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            const bool left = x < 10;
            rows.push_back(left ? 0x00 : 0xFF); // Blue.
            rows.push_back(0x00); // Green.
            rows.push_back(left ? 0xFF : 0x00); // Red.
        }
    }
    auto bitmap = std::make_unique<TBitmap>();
    const gfxtest::Bytes file = gfxtest::BmpFile(20, 10, 24, 0, {}, rows);
    bitmap->LoadFromMemory(file.data(), file.size());
    return bitmap;
}

class ScreenshotTest : public UiTest {
protected:
    ScreenshotTest()
    {
        form->SetBounds(0, 0, 320, 240);
        form->SetColor(kFormColor);
        form->Font()->SetName("Arial");
        form->Font()->SetHeight(-16);

        // The form is the owner of the controls and deletes them, so the members are plain
        // pointers. The parent is a separate matter: it decides where a control is drawn and what
        // its position is relative to.
        panel = new TPanel(form.get());
        panel->SetParent(form.get());
        panel->SetBounds(10, 10, 300, 60);
        panel->SetColor(kPanelColor);
        panel->SetCaption("Ćwiczenie");

        title = new TLabel(form.get());
        title->SetParent(panel);
        // Relative to the panel at 10, 10, so on the form the label starts at 18, 14.
        title->SetLeft(8);
        title->SetTop(4);
        title->SetTransparent(true);
        title->SetCaption("Zażółć gęślą jaźń");

        frame = new TShape(form.get());
        frame->SetParent(form.get());
        frame->SetBounds(10, 90, 120, 80);
        frame->Pen()->SetColor(kFramePen);
        frame->Pen()->SetWidth(8);
        frame->Brush()->SetColor(kCellColor);

        cell = new TLabel(form.get());
        cell->SetParent(form.get());
        // With automatic sizing the label would shrink to its one letter instead of keeping the 60
        // x 40 box.
        cell->SetAutoSize(false);
        // The box lies inside the frame, which spans 10 to 130 across and 90 to 170 down. The
        // label gets its parent after the frame does and is drawn over it.
        cell->SetBounds(40, 110, 60, 40);
        cell->SetColor(kCellColor);
        cell->SetAlignment(taCenter);
        cell->SetLayout(tlCenter);
        cell->Font()->SetSize(20);
        cell->Font()->SetStyle({ fsBold });
        cell->Font()->SetColor(clBlue);
        cell->SetCaption("Ą");

        picture = new TImage(form.get());
        picture->SetParent(form.get());
        picture->SetBounds(150, 90, 160, 140);
        picture->SetProportional(true);
        picture->Picture()->SetGraphic(HalvesBitmap().release());

        stretched = new TImage(form.get());
        stretched->SetParent(form.get());
        stretched->SetBounds(10, 190, 100, 40);
        stretched->SetStretch(true);
        stretched->Picture()->SetGraphic(HalvesBitmap().release());
        form->Show();
    }
    // Where the screenshot goes: a fresh folder, or MIRVEL_SCREENSHOT_DIR to look at it.
    std::string ShotPath(const std::string& name) const
    {
        const char* dir = std::getenv("MIRVEL_SCREENSHOT_DIR");
        return dir ? std::string(dir) + "/" + name : folder.File(name);
    }
    // Counts the pixels of a colour other than background inside a rectangle of the shot.
    static int InkPixels(const Surface& shot, const TRect& r, TColor background)
    {
        // The right and bottom edges are exclusive. Any other colour counts as ink, including the
        // blended edges of smoothed letters.
        int n = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                if (shot.PixelColor(x, y) != background)
                    ++n;
        return n;
    }

    TestFolder folder;
    TPanel* panel;
    TLabel* title;
    TShape* frame;
    TLabel* cell;
    TImage* picture;
    TImage* stretched;
};

TEST_F(ScreenshotTest, APngOfTheFormShowsEachControlWhereItStands)
{
    const std::string path = ShotPath("form.png");

    ASSERT_TRUE(backend.Screenshot(form.get(), path));
    const auto shot = Surface::TryLoadPng(path);

    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->Width(), 320);
    EXPECT_EQ(shot->PixelColor(5, 5), kFormColor);
    EXPECT_EQ(shot->PixelColor(300, 60), kPanelColor);
    EXPECT_EQ(shot->PixelColor(10, 10), clWhite); // The raised bevel's light edge.
    // The panel's last pixel: 10 + 300 - 1 = 309 and 10 + 60 - 1 = 69. clBtnShadow names a system
    // colour and must be turned into a real one before it can equal a pixel.
    EXPECT_EQ(shot->PixelColor(309, 69), ColorToRGB(clBtnShadow));
    // The count shows only that letters are there, not what they look like.
    EXPECT_GT(InkPixels(*shot, Bounds(18, 14, title->Width(), title->Height()), kPanelColor), 40);
    // The 8-pixel pen lies inside the shape's bounds.
    EXPECT_EQ(shot->PixelColor(10, 90), kFramePen);
    // The pen covers 10 to 17 across and 90 to 97 down at this corner, so this is its innermost
    // pixel and 18, 98 is the first of the filling.
    EXPECT_EQ(shot->PixelColor(17, 97), kFramePen);
    EXPECT_EQ(shot->PixelColor(18, 98), kCellColor);
    // The far corner is 10 + 120 - 1 = 129 and 90 + 80 - 1 = 169; one step further the form shows
    // again.
    EXPECT_EQ(shot->PixelColor(129, 169), kFramePen);
    EXPECT_EQ(shot->PixelColor(130, 170), kFormColor);
    EXPECT_GT(InkPixels(*shot, Bounds(40, 110, 60, 40), kCellColor), 30);
    // The small picture stands at its natural size at the top left of its box.
    EXPECT_EQ(shot->PixelColor(150, 90), clRed);
    // Twenty by ten pixels from 150, 90 end at 169, 99. Beyond that the image paints nothing,
    // although its box goes on.
    EXPECT_EQ(shot->PixelColor(169, 99), clBlue);
    EXPECT_EQ(shot->PixelColor(171, 101), kFormColor);
    // The stretched one fills its rectangle.
    EXPECT_EQ(shot->PixelColor(12, 228), clRed);
    // The box spans 10 to 110, so the halves meet at 60; 12 lies in the red one and 107 in the
    // blue one.
    EXPECT_EQ(shot->PixelColor(107, 192), clBlue);
}

TEST_F(ScreenshotTest, AProportionalPictureLargerThanItsBoxShrinksKeepingItsShape)
{
    picture->SetBounds(150, 90, 10, 40);

    // The scale is the smaller of 10 / 20 and 40 / 10, so 20 x 10 becomes 10 x 5. Centring then
    // leaves (40 - 5) / 2 = 17 rows above it, rounded down.
    EXPECT_EQ(picture->DestRect(), Rect(0, 0, 10, 5));
    picture->SetCenter(true);
    EXPECT_EQ(picture->DestRect(), Rect(0, 17, 10, 22));
}

TEST_F(ScreenshotTest, ATransparentLabelLetsTheParentShowThrough)
{
    const auto shot = backend.CaptureScreen();

    // Between the letters of the title the panel's colour shows.
    EXPECT_EQ(shot->PixelColor(18 + title->Width() - 1, 14), kPanelColor);
}

TEST_F(ScreenshotTest, OnlyTheInvalidatedPartIsDrawnAgainAndItComesOutRight)
{
    // The first capture draws everything. Without it the second would be a full drawing too and
    // would say nothing about redrawing a part.
    backend.CaptureScreen();

    cell->SetColor(clYellow);
    panel->SetColor(clSilver);
    const auto shot = backend.CaptureScreen();

    // Two pixels inside the cell's corner, clear of the centred letter.
    EXPECT_EQ(shot->PixelColor(42, 112), clYellow);
    EXPECT_EQ(shot->PixelColor(300, 60), clSilver);
    // The frame did not change, so its pen must have survived the redrawing of the cell that lies
    // over it.
    EXPECT_EQ(shot->PixelColor(17, 97), kFramePen);
}

TEST_F(ScreenshotTest, TheScreenShowsFormsAtTheirPlacesTopmostLast)
{
    TForm dialog(nullptr);
    dialog.SetBorderStyle(bsDialog);
    dialog.SetBounds(200, 150, 200, 185);
    dialog.SetCaption("Przyspieszenie");
    dialog.Show();

    // Taken apart from the PNG below, of which only the successful saving is checked.
    const auto shot = backend.CaptureScreen();
    const std::string path = ShotPath("screen.png");
    ASSERT_TRUE(backend.Screenshot(path));

    EXPECT_EQ(shot->PixelColor(5, 5), kFormColor);
    EXPECT_EQ(shot->PixelColor(370, 155), ColorToRGB(clActiveCaption)); // Caption bar.
    // This point lies inside the form's bounds as well, so it proves that the dialog is painted
    // after the form.
    EXPECT_EQ(shot->PixelColor(250, 200), ColorToRGB(clBtnFace)); // Dialog's client.
    EXPECT_EQ(shot->PixelColor(600, 600), 0x808000); // The bare screen.
}

} // namespace
