/*
 * Measures text against widths worked out from font tables, and draws on small surfaces to check
 * which pixels change. Colours go in as 0xBBGGRR but Surface::Pixel reads 0xRRGGBB, so expected
 * values often have their outer bytes swapped. New surfaces are white, which is how the tests
 * recognise pixels that must stay untouched. Further tests cover the origin, the clip and the
 * accelerator mark in texts.
 */
#include "platform/TCanvas.h"

#include "platform/Surface.h"

#include <gtest/gtest.h>

namespace {

// Changes the font of the given canvas and returns the same canvas. Leaving out the style resets
// it to plain.
TCanvas& WithFont(TCanvas& canvas, const char* name, int size, TFontStyles style = {})
{
    canvas.Font()->SetName(name);
    canvas.Font()->SetSize(size);
    canvas.Font()->SetStyle(style);
    return canvas;
}

// Pixels of colour rgb in the rectangle.
int Count(const Surface& s, const TRect& r, std::uint32_t rgb)
{
    // Right and bottom are exclusive, as in FillRect, so a filled rectangle counts width times
    // height. The comparison adds 0 or 1.
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            n += s.Pixel(x, y) == rgb;
    return n;
}

} // namespace

// Expected values from the font tables: Liberation Sans (metric-compatible with Arial) has
// 2048 units per em, Windows ascent 1854 and descent 434, advances W 1933, A 1366, l 455,
// a 1139, bold l 569; DejaVu Sans ascent 1901, descent 483, W 2025. At 10 points (13 pixels
// per em) W is 1933 * 13 / 2048 = 12.3, so 12 pixels; the line is 12 + 3.
TEST(TCanvasTest, TextMetricsComeFromTheFontTables)
{
    // Each glyph is rounded on its own before adding: A is 8.7, l 2.9 and a 7.2 pixels, so "Ala"
    // is 9 + 3 + 7. At 28 points an em is 37 pixels, giving W 34.9, ascent 33.5 (just below the
    // half, so 33) and descent 7.8. "MS Sans Serif" takes the Arial numbers and "Verdana" those of
    // DejaVu Sans. An empty text has no width but a full line height.
    const struct {
        const char* name;
        int size;
        TFontStyles style;
        const char* text;
        TSize extent;
    } cases[] = {
        { "Arial", 10, {}, "W", { 12, 15 } },
        { "Arial", 10, {}, "Ala", { 9 + 3 + 7, 15 } },
        { "Arial", 10, { fsBold }, "Ala", { 9 + 4 + 7, 15 } },
        { "Arial", 28, {}, "W", { 35, 33 + 8 } },
        { "MS Sans Serif", 8, {}, "W", { 10, 10 + 2 } },
        { "Verdana", 24, {}, "W", { 32, 30 + 8 } },
        { "Arial", 10, {}, "", { 0, 15 } },
    };
    TCanvas canvas;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.size) + " " + c.text);

        WithFont(canvas, c.name, c.size, c.style);

        EXPECT_EQ(canvas.TextExtent(c.text), c.extent);
        EXPECT_EQ(canvas.TextWidth(c.text), c.extent.cx);
        EXPECT_EQ(canvas.TextHeight(c.text), c.extent.cy);
    }
}

TEST(TCanvasTest, TextWidthIsTheSumOfItsParts)
{
    const char* parts[] = { "MINĄŁ ", "CZAS", "Odp. błędne:", "&", " ", "żółty" };
    TCanvas canvas;
    for (int size : { 1, 7, 12, 27, 60 }) {
        SCOPED_TRACE(size);
        WithFont(canvas, "Arial", size, { fsBold });
        AnsiString whole;
        int sum = 0;

        for (const char* p : parts) {
            whole += p;
            sum += canvas.TextWidth(p);
        }

        // Holds because advances are whole pixels and no kerning applies where two parts meet, so
        // a text may be measured piece by piece.
        EXPECT_EQ(canvas.TextWidth(whole), sum);
    }
}

TEST(TCanvasTest, WidthGrowsWithTheSize)
{
    // The fitting loops grow or shrink a font by one until a text fits.
    TCanvas canvas;
    int last = 0;
    for (int size = 1; size <= 60; ++size) {
        WithFont(canvas, "Verdana", size);
        const int width = canvas.TextWidth("PRAWIDŁOWE WYKONANIE");

        // Equal widths are allowed, since rounding can hide a step of one size.
        EXPECT_GE(width, last) << size;
        last = width;
    }
    // Without this, a width stuck at zero would pass the loop.
    EXPECT_GT(last, 600);
}

TEST(TCanvasTest, MeasuringNeedsNoTarget)
{
    Surface surface(10, 10);
    TCanvas alone;
    WithFont(alone, "Arial", 16);
    WithFont(*surface.Canvas(), "Arial", 16);

    EXPECT_EQ(alone.TextExtent("Zażółć"), surface.Canvas()->TextExtent("Zażółć"));
}

TEST(TCanvasTest, FillRectCoversLeftTopButNotRightBottom)
{
    Surface s(20, 20);
    TCanvas& c = *s.Canvas();
    c.Brush()->SetColor(0xA4D27D);

    c.FillRect(Rect(2, 3, 12, 8));

    // 0xA4D27D with its outer bytes swapped. The rectangle is 10 by 5, hence the count of 50.
    EXPECT_EQ(s.Pixel(2, 3), 0x7DD2A4u);
    EXPECT_EQ(s.Pixel(11, 7), 0x7DD2A4u);
    EXPECT_EQ(s.Pixel(12, 7), 0xFFFFFFu);
    EXPECT_EQ(s.Pixel(11, 8), 0xFFFFFFu);
    EXPECT_EQ(Count(s, Rect(0, 0, 20, 20), 0x7DD2A4), 50);
}

TEST(TCanvasTest, FillRectResolvesSystemColoursAndSkipsAClearBrush)
{
    Surface s(10, 10);
    TCanvas& c = *s.Canvas();
    c.Brush()->SetColor(clBtnFace);
    c.FillRect(Rect(0, 0, 5, 10));
    c.Brush()->SetColor(clInfoBk);
    c.FillRect(Rect(5, 0, 10, 10));
    c.Brush()->SetStyle(bsClear);
    // Giving the brush a colour must not make it solid again, or black would cover both halves.
    c.Brush()->SetColor(clBlack);

    c.FillRect(Rect(0, 0, 10, 10));

    EXPECT_EQ(s.Pixel(1, 1), 0xF0F0F0u);
    EXPECT_EQ(s.Pixel(8, 8), 0xFFFFE1u);
}

TEST(TCanvasTest, RectangleCentresAWidePenOnItsOutline)
{
    Surface s(60, 50);
    TCanvas& c = *s.Canvas();
    // A pen 8 wide around position c covers c - 4 to c + 3. The vertical sides at 10 and 49 take
    // columns 6 to 13 and 45 to 52, so the black frame spans 47 by 37 pixels around a red inside
    // of 31 by 21.
    c.Pen()->SetWidth(8);
    c.Pen()->SetColor(clBlack);
    c.Brush()->SetColor(clRed);

    c.Rectangle(10, 10, 50, 40);

    // The outline runs along x 10 and 49, y 10 and 39; the pen reaches 4 pixels outside them
    // and 3 inside.
    EXPECT_EQ(Count(s, Rect(0, 0, 60, 50), 0x000000), 47 * 37 - 31 * 21);
    EXPECT_EQ(Count(s, Rect(14, 14, 45, 35), 0xFF0000), 31 * 21);
    EXPECT_EQ(s.Pixel(6, 6), 0u);
    EXPECT_EQ(s.Pixel(52, 42), 0u);
    EXPECT_EQ(s.Pixel(5, 20), 0xFFFFFFu);
    EXPECT_EQ(s.Pixel(53, 20), 0xFFFFFFu);
    EXPECT_EQ(s.Pixel(20, 43), 0xFFFFFFu);
}

TEST(TCanvasTest, RectangleWithAClearBrushLeavesTheInside)
{
    Surface s(20, 20);
    TCanvas& c = *s.Canvas();
    c.Brush()->SetStyle(bsClear);
    c.Pen()->SetColor(clBlue);

    c.Rectangle(2, 2, 18, 18);

    EXPECT_EQ(s.Pixel(2, 10), 0x0000FFu);
    EXPECT_EQ(s.Pixel(17, 10), 0x0000FFu);
    EXPECT_EQ(s.Pixel(3, 10), 0xFFFFFFu);
    // Four sides of 16 pixels, less the four corners that would count twice.
    EXPECT_EQ(Count(s, Rect(0, 0, 20, 20), 0x0000FF), 16 * 4 - 4);
}

TEST(TCanvasTest, OriginAndClipConfineAPaint)
{
    Surface s(40, 40);
    TCanvas& c = *s.Canvas();
    c.Brush()->SetColor(clBlack);
    c.SaveState();
    c.MoveOrigin(10, 5);
    c.IntersectClip(Rect(0, 0, 8, 6));

    // Far larger than the clip, so only the 8 by 6 pixels from (10, 5) on may turn black.
    c.FillRect(Rect(-100, -100, 100, 100));
    // ClipRect is relative to the moved origin, not to the surface.
    EXPECT_EQ(c.ClipRect(), Rect(0, 0, 8, 6));
    c.RestoreState();
    // Shows that both were restored: with the old origin these 4 pixels would fall on black ones,
    // with the old clip they would be cut away.
    c.FillRect(Rect(0, 0, 2, 2));

    EXPECT_EQ(Count(s, Rect(0, 0, 40, 40), 0x000000), 8 * 6 + 4);
    EXPECT_EQ(s.Pixel(10, 5), 0u);
    EXPECT_EQ(s.Pixel(17, 10), 0u);
    EXPECT_EQ(s.Pixel(18, 10), 0xFFFFFFu);
}

TEST(TCanvasTest, SetClipIsInSurfacePixels)
{
    Surface s(30, 30);
    TCanvas canvas(&s);
    canvas.SetOrigin({ 10, 10 });
    canvas.SetClip(Rect(10, 10, 15, 15));
    canvas.Brush()->SetColor(clBlack);

    canvas.FillRect(Rect(0, 0, 30, 30));

    // Surface columns and rows 10 to 14 are 0 to 4 from the origin, so 5 by 5 pixels. Adding the
    // origin to the clip as well would move it.
    EXPECT_EQ(Count(s, Rect(0, 0, 30, 30), 0x000000), 25);
    EXPECT_EQ(canvas.ClipRect(), Rect(0, 0, 5, 5));
}

TEST(TCanvasTest, TextOutFillsItsCellWithASolidBrush)
{
    Surface s(100, 40);
    TCanvas& c = WithFont(*s.Canvas(), "Arial", 20);
    c.Brush()->SetColor(clYellow);
    c.Font()->SetColor(clRed);
    const TSize cell = c.TextExtent("Il");

    c.TextOut(5, 3, "Il");
    c.Brush()->SetStyle(bsClear);
    // Starts 5 pixels beyond the first cell, so the gap shows whether the background stopped at
    // the cell's edge.
    c.TextOut(5 + cell.cx + 5, 3, "Il");

    // The top row of the cell lies above the capitals: background only.
    EXPECT_EQ(s.Pixel(5, 3), 0xFFFF00u);
    EXPECT_EQ(s.Pixel(5 + cell.cx - 1, 3 + cell.cy - 1), 0xFFFF00u);
    EXPECT_EQ(s.Pixel(5 + cell.cx, 3), 0xFFFFFFu);
    // With a clear brush the cell's corner keeps the surface's white.
    EXPECT_EQ(s.Pixel(5 + cell.cx + 5, 3), 0xFFFFFFu);
    // Both texts show the solid stems of I and l in the font colour.
    EXPECT_GT(Count(s, Rect(5, 3, 5 + cell.cx, 3 + cell.cy), 0xFF0000), 20);
    EXPECT_GT(Count(s, Rect(10 + cell.cx, 3, 10 + 2 * cell.cx, 3 + cell.cy), 0xFF0000), 20);
    EXPECT_EQ(Count(s, Rect(0, 3 + cell.cy, 100, 40), 0xFF0000), 0);
    // The pen ends at the right edge of the second text: its start, 10 + cell.cx, plus one more
    // width.
    EXPECT_EQ(c.PenPos(), Point(10 + 2 * cell.cx, 3));
}

TEST(TCanvasTest, UnderlineRunsBeneathTheBlanksToo)
{
    Surface s(120, 40);
    TCanvas& c = WithFont(*s.Canvas(), "Arial", 20);
    c.Brush()->SetStyle(bsClear);
    c.Font()->SetColor(clBlack);
    const int a = c.TextWidth("a");
    // One pixel wide and 2 pixels past the first letter, so it lies in the blanks, where only an
    // underline can leave black.
    const TRect blankColumn = Rect(a + 2, 0, a + 3, 40);

    c.TextOut(0, 0, "a  a");
    // Must be counted before the underlined text is drawn over the same place.
    const int plain = Count(s, blankColumn, 0x000000);
    c.Font()->SetStyle({ fsUnderline });
    c.TextOut(0, 0, "a  a");

    EXPECT_EQ(plain, 0);
    EXPECT_GE(Count(s, blankColumn, 0x000000), 1);
}

TEST(TCanvasTest, AmpersandIsDrawnUnlessAnAcceleratorIsAsked)
{
    TCanvas c;
    WithFont(c, "MS Sans Serif", 8);

    EXPECT_GT(c.TextWidth("&Zastosuj"), c.TextWidth("Zastosuj"));
    EXPECT_EQ(c.TextExtentAccel("&Zastosuj"), c.TextExtent("Zastosuj"));
    EXPECT_EQ(TCanvas::StripAccel("&Anuluj"), "Anuluj");
    // A doubled mark stands for one ampersand, and a mark at the very end has no letter to apply
    // to and stays.
    EXPECT_EQ(TCanvas::StripAccel("a&&b&"), "a&b&");
}
