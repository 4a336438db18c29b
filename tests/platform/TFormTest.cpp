#include "UiFixture.h"
#include "platform/Exceptions.h"
#include "platform/Surface.h"
#include "platform/TButton.h"
#include "platform/TEdit.h"
#include "platform/TLabel.h"
#include "platform/TScreen.h"
#include "platform/detail/Desktop.h"

#include <string>
#include <vector>

namespace {

using uitest::UiTest;

class TFormTest : public UiTest {
protected:
    std::vector<std::string> events;
};

TEST_F(TFormTest, CloseOnAModalFormOnlySetsTheResultAndOnCloseRunsFromTheLoop)
{
    auto* label = new TLabel(form.get());
    label->SetParent(form.get());
    form->OnShow = [&](TObject*) {
        // Inside a modal form Close must return at once, before OnClose has run. That is why
        // "after close" is logged ahead of "close (hide)", and why caHide is the action the
        // handler finds preset.
        form->Close();
        events.push_back("after close");
        label->SetCaption("still alive"); // Code after Close meets live controls.
    };
    form->OnClose = [&](TObject*, TCloseAction& action) {
        events.push_back(action == caHide ? "close (hide)" : "close");
    };

    const int result = form->ShowModal();

    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(events, (std::vector<std::string> { "after close", "close (hide)" }));
    EXPECT_FALSE(form->Visible());
}

TEST_F(TFormTest, VisibleIsTrueWhileOnShowRuns)
{
    bool visibleInShow = false;
    form->OnShow = [&](TObject*) {
        visibleInShow = form->Visible();
        form->SetModalResult(mrOk);
    };

    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_TRUE(visibleInShow);
}

TEST_F(TFormTest, OnCloseCanRefuseTheClose)
{
    int closes = 0;
    form->OnClose = [&](TObject*, TCloseAction& action) {
        // The first close is refused, so the form must stay visible and the loop must go on to the
        // second step. That step closes again, and this time the preset action is left as it is.
        if (++closes == 1)
            action = caNone;
    };
    backend.Steps.push_back([&] { form->Close(); });
    backend.Steps.push_back([&] {
        events.push_back(form->Visible() ? "still shown" : "hidden");
        form->Close();
    });

    form->ShowModal();

    EXPECT_EQ(closes, 2);
    EXPECT_EQ(events, (std::vector<std::string> { "still shown" }));
}

TEST_F(TFormTest, MaximisingRaisesOnResizeAtOnceAndCoversTheScreen)
{
    std::vector<TRect> sizes;
    // The handler reads the bounds during the call, so the new size must already be in force when
    // OnResize fires.
    form->OnResize = [&](TObject*) { sizes.push_back(form->BoundsRect()); };

    form->SetWindowState(wsMaximized);

    EXPECT_EQ(sizes, (std::vector<TRect> { Rect(0, 0, 1024, 768) }));
    EXPECT_EQ(form->ClientWidth(), 1024);
    EXPECT_EQ(form->ClientHeight(), 768);
    EXPECT_EQ(Screen->Width(), 1024);
}

TEST_F(TFormTest, AScreenOfAnotherSizeIsASetting)
{
    // The fixture's form goes before a second backend with another screen is made. The form big is
    // declared after wide and so is destroyed before it.
    form.reset();
    HeadlessBackend wide({ 1920, 1080 });
    TForm big(nullptr);

    big.SetWindowState(wsMaximized);

    EXPECT_EQ(big.Width(), 1920);
    EXPECT_EQ(big.Height(), 1080);
}

TEST_F(TFormTest, ANonModalCloseRunsOnCloseAtOnceAndHides)
{
    form->OnClose = [&](TObject*, TCloseAction&) { events.push_back("close"); };
    form->Show();

    form->Close();

    EXPECT_EQ(events, (std::vector<std::string> { "close" }));
    EXPECT_FALSE(form->Visible());
}

TEST_F(TFormTest, AScriptedKeyClosesTheModalForm)
{
    form->OnKeyDown = [&](TObject*, WORD& key, TShiftState shift) {
        if (key == VK_ESCAPE && shift.Empty())
            form->Close();
    };
    backend.Steps.push_back([&] { backend.PressKey('A'); });
    backend.Steps.push_back([&] { backend.PressKey(VK_ESCAPE); });
    // Esc is the last step, so the loop has no reason to become idle. If Esc failed to close the
    // form, the test would fail here instead of waiting.
    backend.OnIdle = [] { FAIL() << "the loop went on after Esc"; };

    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_TRUE(backend.Steps.empty());
}

TEST_F(TFormTest, TheFormGetsKeysWhenNothingOnItCanTakeTheFocus)
{
    auto* notifier = new TButton(form.get());
    notifier->SetParent(form.get());
    // Hidden and disabled, the button cannot take the focus, which leaves the form itself to
    // receive the keys.
    notifier->SetVisible(false);
    notifier->SetEnabled(false);
    std::vector<WORD> downs;
    std::vector<WORD> ups;
    form->OnKeyDown = [&](TObject*, WORD& key, TShiftState) { downs.push_back(key); };
    form->OnKeyUp = [&](TObject*, WORD& key, TShiftState) { ups.push_back(key); };
    form->Show();

    backend.PressKey(VK_TAB);
    backend.KeyDown('S', { ssAlt });
    backend.KeyDown('S', { ssAlt }); // Auto-repeat: a second key-down without a key-up.
    backend.KeyUp('S', { ssAlt });

    EXPECT_EQ(downs, (std::vector<WORD> { VK_TAB, 'S', 'S' }));
    // PressKey sends a key-down and a key-up, while the repeated S has two downs and a single up.
    EXPECT_EQ(ups, (std::vector<WORD> { VK_TAB, 'S' }));
}

TEST_F(TFormTest, KeysGoToTheTopmostModalForm)
{
    std::vector<std::string> got;
    form->OnKeyDown = [&](TObject*, WORD&, TShiftState) { got.push_back("main"); };
    TForm dialog(nullptr);
    dialog.OnKeyDown = [&](TObject*, WORD& key, TShiftState) {
        got.push_back("dialog");
        if (key == VK_ESCAPE)
            dialog.Close();
    };
    backend.Steps.push_back([&] { backend.PressKey('A'); });
    // This step starts a second modal loop inside the first. The inner loop takes the next two
    // steps, B and Esc, and returns when the dialog closes; only then does the outer loop carry on
    // with C.
    backend.Steps.push_back([&] { dialog.ShowModal(); });
    backend.Steps.push_back([&] { backend.PressKey('B'); });
    backend.Steps.push_back([&] { backend.PressKey(VK_ESCAPE); });
    backend.Steps.push_back([&] { backend.PressKey('C'); });
    backend.Steps.push_back([&] { form->Close(); });

    form->ShowModal();

    // The entries stand for A, B, Esc and C in that order.
    EXPECT_EQ(got, (std::vector<std::string> { "main", "dialog", "dialog", "main" }));
}

class DialogButtons : public TFormTest {
protected:
    DialogButtons()
    {
        form->SetBorderStyle(bsDialog);
        edit = new TEdit(form.get());
        edit->SetParent(form.get());
        ok = AddButton("OK", 10, mrOk);
        ok->SetDefault(true);
    }
    TButton* AddButton(const char* caption, int left, TModalResult result)
    {
        auto* b = new TButton(form.get());
        b->SetParent(form.get());
        b->SetBounds(left, 100, 75, 25);
        b->SetCaption(caption);
        b->SetModalResult(result);
        return b;
    }
    // Queues one step per key and then runs the form. If none of the keys closes it, OnIdle ends
    // the loop with mrAbort, a result that no button here has, so a key without effect can be told
    // from one that pressed a button.
    int RunWithKeys(std::vector<WORD> keys)
    {
        for (WORD key : keys)
            backend.Steps.push_back([this, key] { backend.PressKey(key); });
        backend.OnIdle = [this] { form->SetModalResult(mrAbort); };
        return form->ShowModal();
    }

    TEdit* edit;
    TButton* ok;
};

TEST_F(DialogButtons, EnterPressesTheDefaultButton)
{
    EXPECT_EQ(RunWithKeys({ VK_RETURN }), mrOk);
}

TEST_F(DialogButtons, EscPressesTheCancelButton)
{
    // The button differs from the default one in its result, so mrCancel proves which of the two
    // Esc pressed.
    AddButton("Anuluj", 100, mrCancel)->SetCancel(true);

    EXPECT_EQ(RunWithKeys({ VK_ESCAPE }), mrCancel);
}

TEST_F(DialogButtons, EscDoesNothingWithoutACancelButton)
{
    EXPECT_EQ(RunWithKeys({ VK_ESCAPE }), mrAbort);
}

TEST_F(DialogButtons, TheCloseBoxOfTheCaptionBarClosesWithCancel)
{
    form->SetBounds(100, 100, 200, 185);
    // The click lands at 290, 110 on the screen, 10 px in from the right edge of the form and 10
    // px below its top.
    backend.Steps.push_back([&] { backend.Click(100 + 200 - 10, 100 + 10); });
    backend.OnIdle = [this] { form->SetModalResult(mrAbort); };

    EXPECT_EQ(form->ShowModal(), mrCancel);
}

TEST_F(TFormTest, ADialogFormHasACaptionBarAboveItsClientArea)
{
    form->SetBorderStyle(bsDialog);
    form->SetBounds(0, 0, 200, 185);

    // The frame takes 200 - 194 = 6 px of the width, and caption bar and frame together take 185 -
    // 161 = 24 px of the height. SetClientWidth adds the same 6 px back: 608 + 6 = 614.
    EXPECT_EQ(form->ClientWidth(), 194);
    EXPECT_EQ(form->ClientHeight(), 161);
    form->SetClientWidth(608);
    EXPECT_EQ(form->Width(), 614);
}

TEST_F(TFormTest, AutoSizeFitsTheFormToItsChildren)
{
    form->SetBorderStyle(bsDialog);
    form->SetBorderWidth(8);
    auto* child = new TButton(form.get());
    child->SetParent(form.get());
    child->SetBounds(10, 20, 100, 30);

    form->SetAutoSize(true);

    // The client area ends where the child ends: 10 + 100 = 110 across and 20 + 30 = 50 down. The
    // border width of 8 and the frame of 3 lie outside it on both sides, which makes the form 132
    // wide.
    EXPECT_EQ(form->ClientWidth(), 110);
    EXPECT_EQ(form->ClientHeight(), 50);
    EXPECT_EQ(form->Width(), 110 + 2 * 8 + 2 * 3);
}

TEST_F(TFormTest, ScreenCentredFormsStandInTheMiddle)
{
    form->SetBounds(0, 0, 200, 100);
    form->SetPosition(poScreenCenter);

    form->Show();

    // On the 1024 by 768 screen this is (1024 - 200) / 2 = 412 and (768 - 100) / 2 = 334.
    EXPECT_EQ(form->Left(), 412);
    EXPECT_EQ(form->Top(), 334);
}

// A window that the user resizes gives the screen its new size.
TEST_F(TFormTest, ANewScreenSizeResizesTheMaximisedFormsAndCentresTheCentredOnes)
{
    form->SetWindowState(wsMaximized);
    int resizes = 0;
    form->OnResize = [&](TObject*) { ++resizes; };
    TForm dialog(nullptr);
    dialog.SetBounds(0, 0, 200, 100);
    dialog.SetPosition(poScreenCenter);
    dialog.Show();
    TForm placed(nullptr);
    placed.SetBounds(10, 20, 200, 100);
    placed.Show();

    HeadlessBackend resized({ 1366, 900 }); // The screen of the new size.
    detail::Desktop::Current().ScreenResized({ 1366, 900 });

    EXPECT_EQ(form->BoundsRect(), Bounds(0, 0, 1366, 900));
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(dialog.BoundsRect(), Bounds(583, 400, 200, 100));
    EXPECT_EQ(placed.BoundsRect(), Bounds(10, 20, 200, 100));
}

// What a window sends to the display after a change: only the changed rectangles while the
// forms stay where they are, the whole screen when one moves.
TEST_F(TFormTest, TheScreenTellsWhatChangedSinceItWasLastShown)
{
    TLabel* label = new TLabel(form.get());
    label->SetParent(form.get());
    label->SetBounds(10, 10, 50, 20);
    form->Show();
    detail::Desktop& desktop = detail::Desktop::Current();
    backend.CaptureScreen();
    desktop.TakeScreenChanges();

    label->SetCaption("nowy");
    backend.CaptureScreen();

    EXPECT_EQ(desktop.TakeScreenChanges(), std::vector<TRect> { Bounds(110, 60, 50, 20) });
    EXPECT_TRUE(desktop.TakeScreenChanges().empty());

    form->SetLeft(120);
    backend.CaptureScreen();

    EXPECT_EQ(desktop.TakeScreenChanges(), std::vector<TRect> { Bounds(0, 0, 1024, 768) });
}

TEST_F(TFormTest, AModalLoopWithNothingScriptedFailsInsteadOfHanging)
{
    EXPECT_THROW(form->ShowModal(), Exception);
    // The exception leaves ShowModal midway, so the form must undo its shown and modal state on
    // that path too.
    EXPECT_FALSE(form->Visible());
    EXPECT_FALSE(form->Modal());
}

} // namespace

TEST_F(TFormTest, ARepaintDrawsOnlyWhatChangedSinceTheLastOne)
{
    auto* label = new TLabel(form.get());
    label->SetParent(form.get());
    // With a fixed size, the new caption changes what the label shows but not its bounds, so one
    // rectangle is enough to repaint it.
    label->SetAutoSize(false);
    label->SetBounds(10, 20, 50, 30);
    form->Show();

    form->Update();
    // The first paint covers the whole client area.
    EXPECT_EQ(form->LastPaintedRects(), (std::vector<TRect> { { 0, 0, 400, 300 } }));
    label->SetCaption("x");
    form->Update();
    // The rectangle is left, top, right, bottom: 10 + 50 = 60 and 20 + 30 = 50.
    EXPECT_EQ(form->LastPaintedRects(), (std::vector<TRect> { { 10, 20, 60, 50 } }));
    form->Update();
    // Each Update uses up the pending changes, so one with nothing new must paint nothing and also
    // clear the list of the paint before.
    EXPECT_TRUE(form->LastPaintedRects().empty());
}
