#pragma once

#include "controls/UntControlPanel.h"
#include "tests/controls/StripLayoutCases.h"
#include "tests/controls/TestPictures.h"
#include "tests/support/ControlsFixture.h"

#include <gtest/gtest.h>

// What the strip's test files share: the fixture and the check of a control's bounds.

inline constexpr int kTypeTen = 10;

// A strip of width x height at the bottom of the fixture's form, as the exercise form makes it.
class ControlPanelTest : public ControlsFixture {
protected:
    ControlPanelTest() { WriteDataFile(folder.Native("strip.dat").string(), StripMaterial()); }

    static std::vector<ResdatEntry> StripMaterial()
    {
        std::vector<ResdatEntry> entries = DialTileEntries();
        entries.push_back({ "std\\_głośnik.bmp",
            MakeBmp(
                64, 64, [](int x, int y) { return (x / 8 + y / 8) % 2 ? 0x202080u : 0xF0F0F0u; }),
            255 });
        return entries;
    }

    ControlPanel* MakeStrip(int width = 1024, int height = 96)
    {
        auto* strip = new ControlPanel(form.get(), folder.Path("strip.dat"));
        strip->SetParent(form.get());
        strip->SetBounds(0, form->ClientHeight() - height, width, height);
        return strip;
    }

    ControlPanel* TypeTen(bool speaker = false, bool clock = true)
    {
        ControlPanel* strip = MakeStrip();
        strip->buildLayout(kTypeTen, speaker, clock, 40, true, true);
        return strip;
    }

    static ControlButton* Button(ControlPanel* strip, const char* name)
    {
        for (int i = 0; i < strip->ControlCount(); ++i) {
            auto* button = dynamic_cast<ControlButton*>(strip->Controls(i));
            if (button && button->Name() == name)
                return button;
        }
        return nullptr;
    }

    // The centre of a control in screen coordinates.
    static TPoint CentreOf(const TControl* control)
    {
        return control->ClientToScreen({ control->Width() / 2, control->Height() / 2 });
    }
};

inline void ExpectBounds(const TControl* control, const StripBox& box)
{
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->BoundsRect(), Bounds(box.Left, box.Top, box.Width, box.Height));
}
