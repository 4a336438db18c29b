/*
 * Checks what controls share whatever their class: their order within a parent, looks inherited
 * from the parent, default sizes, alignment, visibility and the routing of mouse input. Make
 * creates a control that the form owns and any windowed control can hold, which lets a test build
 * nested layouts in a line each. Painting is judged by pixels read from the captured screen, and
 * input goes in through the backend in screen coordinates, so client points are converted first.
 * HitTest adds a fixed layout of overlapping controls that log the presses they get.
 */
#include "UiFixture.h"
#include "platform/Surface.h"
#include "platform/TBrush.h"
#include "platform/TButton.h"
#include "platform/TCheckBox.h"
#include "platform/TEdit.h"
#include "platform/TFont.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TPen.h"
#include "platform/TRadioButton.h"
#include "platform/TScreen.h"
#include "platform/TShape.h"
#include "platform/TSpeedButton.h"

#include <string>
#include <vector>

namespace {

using uitest::UiTest;

class TControlTest : public UiTest {
protected:
    // The form owns the control whichever parent is given, so the returned pointer is for use only
    // and must not be freed by the test.
    template <class T> T* Make(TWinControl* parent, int left, int top, int width, int height)
    {
        auto* c = new T(form.get());
        c->SetParent(parent);
        c->SetBounds(left, top, width, height);
        return c;
    }
    // What the form shows at a client point, as 0x00BBGGRR.
    TColor PixelAt(int x, int y)
    {
        // The capture is addressed in screen coordinates, while the tests give points relative to
        // the form's client area.
        const TPoint p = form->ClientToScreen({ x, y });
        return backend.CaptureScreen()->PixelColor(p.X, p.Y);
    }
};

TEST_F(TControlTest, GraphicControlsListBeforeWindowedOnesInCreationOrder)
{
    auto* panel = Make<TPanel>(form.get(), 0, 0, 50, 50);
    auto* label = Make<TLabel>(form.get(), 0, 0, 50, 50);
    auto* button = Make<TButton>(form.get(), 0, 0, 50, 50);
    auto* shape = Make<TShape>(form.get(), 0, 0, 50, 50);

    ASSERT_EQ(form->ControlCount(), 4);
    const std::vector<TControl*> order { form->Controls(0), form->Controls(1), form->Controls(2),
        form->Controls(3) };

    // The graphic label and shape were made second and fourth, yet they come first. Within each
    // group the order of creation holds.
    EXPECT_EQ(order, (std::vector<TControl*> { label, shape, panel, button }));
}

TEST_F(TControlTest, AGraphicControlBroughtToFrontStaysBeneathAWindowedSibling)
{
    auto* band = Make<TLabel>(form.get(), 0, 0, 200, 100);
    band->SetColor(clRed);
    // The panel covers the whole band, so the band can show only where the panel does not paint.
    auto* centre = Make<TPanel>(form.get(), 0, 0, 400, 300);
    centre->SetColor(clLime);
    form->Show();

    band->BringToFront();

    EXPECT_EQ(PixelAt(10, 10), clLime);
    centre->Hide();
    // With the panel hidden the red band appears, which proves that it was there all along and
    // merely lay beneath.
    EXPECT_EQ(PixelAt(10, 10), clRed);
}

TEST_F(TControlTest, BringToFrontAndSendToBackReorderWithinTheLayer)
{
    auto* a = Make<TShape>(form.get(), 0, 0, 10, 10);
    auto* b = Make<TShape>(form.get(), 0, 0, 10, 10);
    auto* p = Make<TPanel>(form.get(), 50, 0, 10, 10);
    auto* q = Make<TPanel>(form.get(), 50, 0, 10, 10);

    // Each call moves a control within its own pair: a, b becomes b, a and p, q becomes q, p. The
    // shapes keep indexes 0 and 1 even though q was sent to the back.
    a->BringToFront();
    q->SendToBack();

    EXPECT_EQ(form->Controls(0), b);
    EXPECT_EQ(form->Controls(1), a);
    EXPECT_EQ(form->Controls(2), q);
    EXPECT_EQ(form->Controls(3), p);
}

TEST_F(TControlTest, ParentFontFollowsLaterChangesUntilTheChildSetsItsOwn)
{
    auto* panel = Make<TPanel>(form.get(), 0, 0, 200, 200);
    auto* label = Make<TLabel>(panel, 0, 0, 10, 10);
    // Two panels lie between this label and the form, so a change of the form's font has to pass
    // through both.
    auto* deep = Make<TLabel>(Make<TPanel>(panel, 0, 0, 50, 50), 0, 0, 10, 10);

    form->Font()->SetName("Arial");
    form->Font()->SetSize(10);
    EXPECT_EQ(label->Font()->Name(), AnsiString("Arial"));
    EXPECT_EQ(deep->Font()->Size(), 10);

    // Changing one attribute is enough to cut the link to the parent's font. The label stays at
    // Arial 10 while deep moves on to 14.
    label->Font()->SetStyle({ fsUnderline });
    form->Font()->SetSize(14);

    EXPECT_FALSE(label->ParentFont());
    EXPECT_EQ(label->Font()->Size(), 10); // Kept what it had inherited.
    EXPECT_EQ(label->Font()->Name(), AnsiString("Arial"));
    EXPECT_EQ(deep->Font()->Size(), 14);
}

TEST_F(TControlTest, ParentColorFollowsUntilTheChildSetsItsOwn)
{
    auto* panel = Make<TPanel>(form.get(), 0, 0, 200, 200);
    auto* label = Make<TLabel>(panel, 0, 0, 10, 10);
    auto* check = Make<TCheckBox>(panel, 0, 20, 97, 17);
    auto* plain = Make<TWinControl>(panel, 0, 40, 10, 10);

    panel->SetColor(0xD9A98C);
    EXPECT_EQ(label->Color(), 0xD9A98C);
    EXPECT_EQ(check->Color(), 0xD9A98C);
    EXPECT_EQ(plain->Color(), 0xD9A98C);

    check->SetColor(0xF0CAA6);
    panel->SetColor(0x123456);

    EXPECT_EQ(label->Color(), 0x123456);
    EXPECT_EQ(check->Color(), 0xF0CAA6);
    // Switching ParentColor back on must fetch the panel's current colour at once, without waiting
    // for its next change.
    check->SetParentColor(true);
    EXPECT_EQ(check->Color(), 0x123456);
}

TEST_F(TControlTest, ADefaultControlGetsTheParentLooksWhenParented)
{
    auto* panel = Make<TPanel>(form.get(), 0, 0, 200, 200);
    panel->SetColor(clBlue);
    panel->Font()->SetName("Arial");
    // The label has no parent yet, so the panel's colour and font were set before it could hear of
    // them. SetParent itself has to bring them over.
    auto* label = new TLabel(form.get());

    label->SetParent(panel);

    EXPECT_EQ(label->Color(), clBlue);
    EXPECT_EQ(label->Font()->Name(), AnsiString("Arial"));
}

TEST_F(TControlTest, DefaultsOfCodeMadeControls)
{
    struct Size {
        const char* name;
        TControl* control;
        int width;
        int height;
    };
    const Size sizes[] = {
        { "check box", new TCheckBox(form.get()), 97, 17 },
        { "button", new TButton(form.get()), 75, 25 },
        { "radio button", new TRadioButton(form.get()), 113, 17 },
    };
    for (const auto& c : sizes) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.control->Width(), c.width);
        EXPECT_EQ(c.control->Height(), c.height);
        EXPECT_EQ(c.control->Font()->Name(), AnsiString("MS Sans Serif"));
        EXPECT_EQ(c.control->Font()->Size(), 8);
        EXPECT_EQ(c.control->Font()->Color(), clWindowText);
    }
    EXPECT_EQ(form->Font()->Name(), AnsiString("MS Sans Serif"));
    EXPECT_EQ(form->Font()->Size(), 8);

    auto* panel = new TPanel(form.get());
    EXPECT_EQ(panel->Color(), clBtnFace);
    EXPECT_EQ(panel->BevelOuter(), bvRaised);
    EXPECT_EQ(panel->BevelInner(), bvNone);
    EXPECT_EQ(panel->BevelWidth(), 1);

    auto* shape = new TShape(form.get());
    EXPECT_EQ(shape->Brush()->Color(), clWhite);
    EXPECT_EQ(shape->Pen()->Color(), clBlack);
    EXPECT_EQ(shape->Pen()->Width(), 1);
    EXPECT_EQ(shape->Pen()->Style(), psSolid);
}

TEST_F(TControlTest, EditHeightFollowsItsFont)
{
    auto* edit = new TEdit(form.get());
    const int small = edit->Height();

    edit->Font()->SetSize(20);

    EXPECT_EQ(small, 20); // A line of MS Sans Serif 8 (12 px) and the sunken border (8 px).
    // Only a lower bound is tested, so the check does not depend on the exact line height of the
    // larger font.
    EXPECT_GT(edit->Height(), small + 10);
}

TEST_F(TControlTest, ClientAlignedControlFollowsItsParent)
{
    auto* panel = Make<TPanel>(form.get(), 0, 0, 100, 60);
    // With the outer bevel off, the expected client area is the full panel, 100 by 60 and later
    // 180 by 90.
    panel->SetBevelOuter(bvNone);
    auto* frame = Make<TShape>(panel, 5, 5, 10, 10);

    frame->SetAlign(alClient);
    EXPECT_EQ(frame->BoundsRect(), Rect(0, 0, 100, 60));

    panel->SetBounds(0, 0, 180, 90);
    EXPECT_EQ(frame->BoundsRect(), Rect(0, 0, 180, 90));
}

TEST_F(TControlTest, HiddenControlsKeepTheirStateAndDoNotShow)
{
    auto* panel = Make<TPanel>(form.get(), 0, 0, 100, 60);
    auto* label = Make<TLabel>(panel, 0, 0, 10, 10);
    form->Show();

    panel->Hide();

    EXPECT_TRUE(label->Visible());
    // Visible is the label's own flag and stays true; Showing also depends on the parents, and the
    // panel is hidden.
    EXPECT_FALSE(label->Showing());
    EXPECT_EQ(label->Width(), 10);
}

// Lays a label exactly over a shape at 10, 10 and puts a panel with a label of its own to the
// right. The same handler serves the form and these four controls, recording which one got the
// press and at what point. The form is shown last, once the layout and the handlers are in place.
class HitTest : public TControlTest {
protected:
    HitTest()
    {
        box = Make<TShape>(form.get(), 10, 10, 40, 40);
        cell = Make<TLabel>(form.get(), 10, 10, 40, 40);
        // Without this the label could shrink to its empty caption and leave parts of the shape
        // uncovered.
        cell->SetAutoSize(false);
        cover = Make<TPanel>(form.get(), 100, 0, 100, 100);
        onCover = Make<TLabel>(cover, 10, 10, 20, 20);
        onCover->SetAutoSize(false);
        for (TControl* c : std::vector<TControl*> { box, cell, cover, onCover, form.get() })
            c->OnMouseDown = [this](TObject* sender, TMouseButton, TShiftState, int x, int y) {
                hits.push_back(static_cast<TControl*>(sender));
                lastX = x;
                lastY = y;
            };
        form->Show();
    }
    // Takes x and y relative to the given control. The backend finds the target from the screen
    // point alone, so passing the form tests which control lies on top there.
    void Press(const TControl* control, int x, int y)
    {
        const TPoint p = At(control, x, y);
        backend.MouseDown(mbLeft, p.X, p.Y);
        backend.MouseUp(mbLeft, p.X, p.Y);
    }

    TShape* box;
    TLabel* cell;
    TPanel* cover;
    TLabel* onCover;
    std::vector<TControl*> hits;
    int lastX { -1 };
    int lastY { -1 };
};

TEST_F(HitTest, TheTopmostVisibleControlGetsThePress)
{
    // The point 20, 25 lies in both box and cell, which span 10 to 50. The label was made later
    // and wins, until it is hidden and the shape gets the next press.
    Press(form.get(), 20, 25);
    cell->Hide();
    Press(form.get(), 20, 25);
    // onCover starts at 100 + 10 = 110 across and 0 + 10 = 10 down, so 115, 12 falls inside it.
    Press(form.get(), 115, 12);
    Press(form.get(), 300, 200);

    EXPECT_EQ(hits, (std::vector<TControl*> { cell, box, onCover, form.get() }));
}

TEST_F(HitTest, ThePressComesInTheControlsOwnCoordinates)
{
    Press(form.get(), 115, 12);

    // 115 - 100 - 10 = 5 across and 12 - 0 - 10 = 2 down: the offsets of the panel and of the
    // label both come off.
    EXPECT_EQ(lastX, 5);
    EXPECT_EQ(lastY, 2);
}

TEST_F(HitTest, ADisabledControlTakesNoInput)
{
    cell->SetEnabled(false);

    Press(form.get(), 20, 25);

    // The press must not fall through to the shape or the form underneath either.
    EXPECT_TRUE(hits.empty());
}

TEST_F(TControlTest, MouseUpGoesToTheControlThatGotTheMouseDown)
{
    auto* button = Make<TSpeedButton>(form.get(), 10, 10, 100, 20);
    auto* other = Make<TPanel>(form.get(), 10, 100, 100, 100);
    std::vector<std::string> events;
    button->OnMouseUp
        = [&](TObject*, TMouseButton, TShiftState, int, int) { events.push_back("up"); };
    other->OnMouseUp
        = [&](TObject*, TMouseButton, TShiftState, int, int) { events.push_back("other up"); };
    button->OnClick = [&](TObject*) { events.push_back("click"); };
    form->Show();

    const TPoint down = At(button, 5, 5);
    const TPoint away = At(other, 5, 5);
    // The first press starts on the button and ends over the panel. The button still gets the
    // mouse-up, but no click, as the pointer has left it; the second press stays on it and gives
    // both.
    backend.MouseDown(mbLeft, down.X, down.Y);
    backend.MouseMove(away.X, away.Y);
    backend.MouseUp(mbLeft, away.X, away.Y);
    backend.MouseDown(mbLeft, down.X, down.Y);
    backend.MouseUp(mbLeft, down.X, down.Y);

    EXPECT_EQ(events, (std::vector<std::string> { "up", "up", "click" }));
}

TEST_F(TControlTest, EveryPointerEventMovesTheGlobalCursorPosition)
{
    auto* panel = Make<TPanel>(form.get(), 20, 30, 100, 100);
    form->Show();

    backend.MouseMove(150, 110);

    EXPECT_EQ(GetCursorPos(), Point(150, 110));
    EXPECT_EQ(panel->ScreenToClient(GetCursorPos()), Point(30, 30)); // Form at 100, 50.
    // The form's client origin is at 100, 50 and the panel at 20, 30 inside it, so its corner is
    // at 120, 80. The pointer at 150, 110 is 30 px from it each way.
    EXPECT_EQ(panel->ClientToScreen({ 0, 0 }), Point(120, 80));
}

} // namespace
