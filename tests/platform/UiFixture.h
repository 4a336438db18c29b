#pragma once

// The fixture of the component tests: a headless backend (virtual screen and clock) and one
// shown, code-made form at a known place, with helpers that click controls where they are.

#include "platform/HeadlessBackend.h"
#include "platform/TControl.h"
#include "platform/TForm.h"

#include <gtest/gtest.h>

#include <memory>

namespace uitest {

class UiTest : public ::testing::Test {
protected:
    UiTest()
    {
        form->SetBorderStyle(bsNone);
        form->SetBounds(100, 50, 400, 300);
    }

    // The screen point of a control's client point.
    static TPoint At(const TControl* control, int x, int y)
    {
        return control->ClientToScreen({ x, y });
    }
    void ClickOn(const TControl* control, int x = 3, int y = 3)
    {
        const TPoint p = At(control, x, y);
        backend.Click(p.X, p.Y);
    }

    HeadlessBackend backend;
    std::unique_ptr<TForm> form { std::make_unique<TForm>(nullptr) };
};

} // namespace uitest
