#include "controls/UntControlPanel.h"
#include "platform/TButton.h"
#include "platform/TForm.h"
#include "platform/TGroupBox.h"
#include "platform/TRadioButton.h"
#include "platform/TScreen.h"
#include "tests/support/ControlsFixture.h"

#include <gtest/gtest.h>

namespace {

class ShowSpeedDialogTest : public ControlsFixture {
protected:
    // The dialog open now.
    static TCustomForm* Dialog() { return Screen->ActiveForm(); }

    // The radio button of that caption on the open dialog.
    static TRadioButton* Radio(const char* caption)
    {
        TCustomForm* dialog = Dialog();
        for (int i = 0; i < dialog->ControlCount(); ++i) {
            auto* box = dynamic_cast<TGroupBox*>(dialog->Controls(i));
            for (int j = 0; box && j < box->ControlCount(); ++j) {
                auto* radio = dynamic_cast<TRadioButton*>(box->Controls(j));
                if (radio && radio->Caption() == caption)
                    return radio;
            }
        }
        return nullptr;
    }

    void Then(std::function<void()> step) { backend.Steps.push_back(std::move(step)); }
};

} // namespace

TEST_F(ShowSpeedDialogTest, OpensWithThePaceCheckedAndClosingAtOnceReturnsIt)
{
    bool normalChecked = false;
    AnsiString caption;
    Then([&] {
        normalChecked = Radio("normalne")->Checked();
        caption = Dialog()->Caption();
        Dialog()->Close();
    });

    const int pace = ShowSpeedDialog(form.get(), 2);

    EXPECT_EQ(pace, 2);
    EXPECT_TRUE(normalChecked);
    EXPECT_EQ(caption, "Przyspieszenie");
}

TEST_F(ShowSpeedDialogTest, AChoiceClosedByTheCloseBoxCounts)
{
    Then([&] {
        TRadioButton* fast = Radio("szybkie");
        const TPoint at = fast->ClientToScreen({ 8, fast->Height() / 2 });
        backend.Click(at.X, at.Y);
    });
    Then([&] { Dialog()->Close(); }); // What the caption bar's close box does.

    EXPECT_EQ(ShowSpeedDialog(form.get(), 1), 3);
}

TEST_F(ShowSpeedDialogTest, EscLeavesTheDialogOpenAndEnterPressesOk)
{
    bool openAfterEsc = false;
    Then([&] { backend.PressKey(VK_ESCAPE); });
    Then([&] {
        openAfterEsc = Dialog() != form.get() && Dialog()->Caption() == "Przyspieszenie";
        backend.PressKey(VK_RETURN);
    });

    const int pace = ShowSpeedDialog(form.get(), 1);

    EXPECT_TRUE(openAfterEsc);
    EXPECT_EQ(pace, 1);
}

TEST_F(ShowSpeedDialogTest, APaceOutsideOneToThreeChecksNothing)
{
    bool anyChecked = true;
    Then([&] {
        anyChecked = Radio("wolne (domyślne)")->Checked() || Radio("normalne")->Checked()
            || Radio("szybkie")->Checked();
        Dialog()->Close();
    });

    EXPECT_EQ(ShowSpeedDialog(form.get(), 0), 0);
    EXPECT_FALSE(anyChecked);
}

TEST_F(ShowSpeedDialogTest, TheDialogIsGoneAfterwards)
{
    const int components = form->ComponentCount();
    Then([&] { Dialog()->Close(); });

    ShowSpeedDialog(form.get(), 2);

    EXPECT_EQ(form->ComponentCount(), components);
    EXPECT_EQ(Screen->ActiveForm(), form.get());
}

TEST_F(ShowSpeedDialogTest, ScreenshotOfTheDialog)
{
    form->SetColor(0xA4D27D);
    bool saved = false;
    TRect dialog;
    TPoint normal, slow; // The middles of two radio buttons' circles.
    Then([&] {
        saved = backend.Screenshot(ScreenshotPath("pace-dialog"));
        dialog = Dialog()->BoundsRect();
        const auto circleMiddle = [](const TRadioButton* radio) {
            constexpr int kGlyphPx = 13;
            return radio->ClientToScreen(
                { kGlyphPx / 2, (radio->Height() - kGlyphPx) / 2 + kGlyphPx / 2 });
        };
        normal = circleMiddle(Radio("normalne"));
        slow = circleMiddle(Radio("wolne (domyślne)"));
        Dialog()->Close();
    });

    ShowSpeedDialog(form.get(), 2);

    ASSERT_TRUE(saved);
    const auto shot = LoadScreenshot("pace-dialog");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->PixelColor(dialog.Left - 2, dialog.Top + 20), 0xA4D27D); // The form.
    EXPECT_NE(shot->PixelColor(dialog.Left + 20, dialog.Bottom - 10), 0xA4D27D); // The dialog.
    // The pace it was opened with is the one checked.
    EXPECT_GE(DarkPixels(*shot, { normal.X - 1, normal.Y - 1, normal.X + 2, normal.Y + 2 }), 6);
    EXPECT_EQ(DarkPixels(*shot, { slow.X - 1, slow.Y - 1, slow.X + 2, slow.Y + 2 }), 0);
}

TEST_F(ShowSpeedDialogTest, LaysOutLabelTempoRadiosAndOk)
{
    std::vector<TRect> bounds;
    TRect dialog;
    bool okIsDefault = false;
    Then([&] {
        TCustomForm* d = Dialog();
        dialog = Bounds(0, 0, d->Width(), d->Height());
        for (int i = 0; i < d->ControlCount(); ++i) {
            bounds.push_back(d->Controls(i)->BoundsRect());
            if (auto* ok = dynamic_cast<TButton*>(d->Controls(i)))
                okIsDefault = ok->Default() && ok->Caption() == "OK";
        }
        bounds.push_back(Radio("wolne (domyślne)")->BoundsRect());
        bounds.push_back(Radio("szybkie")->BoundsRect());
        d->Close();
    });

    ShowSpeedDialog(form.get(), 2);

    EXPECT_EQ(dialog, Bounds(0, 0, 200, 185));
    EXPECT_TRUE(okIsDefault);
    auto has = [&](const TRect& r) {
        return std::find(bounds.begin(), bounds.end(), r) != bounds.end();
    };
    EXPECT_TRUE(has(Bounds(8, 28, 176, 85))); // "Tempo"
    EXPECT_TRUE(has(Bounds(100, 120, 82, 30))); // OK
    EXPECT_EQ(bounds[bounds.size() - 2].Left, 28);
    EXPECT_EQ(bounds[bounds.size() - 2].Top, 18);
    EXPECT_EQ(bounds.back().Top, 58);
}
