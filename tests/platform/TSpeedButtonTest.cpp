/*
 * Tests a button that draws itself, looking at its font handling, its pixels on the virtual screen
 * and its click rule. Capturing the screen is what triggers painting here, and the subclass logs
 * the canvas font size at each paint. Mouse events are sent in screen coordinates obtained from
 * the button's own client points.
 */
#include "platform/TSpeedButton.h"

#include "UiFixture.h"
#include "platform/Surface.h"
#include "platform/TCanvas.h"
#include "platform/TFont.h"

#include <vector>

namespace {

using uitest::UiTest;

// Paints itself, as the strip's buttons do, and notes the canvas font it finds.
class SelfPaintedButton : public TSpeedButton {
public:
    using TSpeedButton::TSpeedButton;
    std::vector<int> paintedSizes;

protected:
    void Paint() override
    {
        paintedSizes.push_back(Canvas()->Font()->Size());
        Canvas()->Brush()->SetColor(Color());
        // Leaves a rim of three pixels unpainted: on the 100 x 20 button the fill covers x from 3
        // to 96 and y from 3 to 16.
        Canvas()->FillRect(Rect(3, 3, Width() - 3, Height() - 3));
    }
};

class TSpeedButtonTest : public UiTest {
protected:
    TSpeedButtonTest()
    {
        button = new SelfPaintedButton(form.get());
        button->SetParent(form.get());
        button->SetBounds(10, 10, 100, 20);
        // Pure green has the same value whether red or blue is the low byte, so the pixel check
        // does not depend on channel order.
        button->SetColor(0x00FF00);
        form->Show();
    }

    SelfPaintedButton* button;
};

TEST_F(TSpeedButtonTest, TheCanvasKeepsItsOwnFontBetweenPaints)
{
    button->Font()->SetName("Arial");
    button->Font()->SetSize(12);
    button->Canvas()->Font()->SetSize(20); // Grown alone, as caption fitting does.

    backend.CaptureScreen();
    // Requests the second paint. Had painting copied the button's font to the canvas, the list
    // would hold 12 instead of 20.
    button->Invalidate();
    backend.CaptureScreen();

    EXPECT_EQ(button->paintedSizes, (std::vector<int> { 20, 20 }));
    EXPECT_EQ(button->Font()->Size(), 12);
}

TEST_F(TSpeedButtonTest, AnOverriddenPaintIsWhatTheScreenShows)
{
    const auto shot = backend.CaptureScreen();
    // The face point lies inside the fill, the edge point in the unpainted rim.
    const TPoint face = At(button, 50, 10);
    const TPoint edge = At(button, 1, 1);

    EXPECT_EQ(shot->PixelColor(face.X, face.Y), 0x00FF00);
    EXPECT_EQ(shot->PixelColor(edge.X, edge.Y), ColorToRGB(clBtnFace)); // The form shows.
}

TEST_F(TSpeedButtonTest, OnClickNeedsThePressAndTheReleaseOverTheButton)
{
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    const TPoint on = At(button, 5, 5);
    // The button is 20 high, so y = 50 falls on the form below it.
    const TPoint off = At(button, 5, 50);

    // Of the three pairs, the first starts outside and the third uses the right button, so just
    // the middle one counts.
    backend.MouseDown(mbLeft, off.X, off.Y);
    backend.MouseUp(mbLeft, on.X, on.Y);
    backend.MouseDown(mbLeft, on.X, on.Y);
    backend.MouseUp(mbLeft, on.X, on.Y);
    backend.MouseDown(mbRight, on.X, on.Y);
    backend.MouseUp(mbRight, on.X, on.Y);

    EXPECT_EQ(clicks, 1);
}

} // namespace
