#pragma once

#include "platform/HeadlessBackend.h"
#include "platform/TForm.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

// A headless screen of 1024 x 768 with one borderless form of that size, shown; a fresh
// temporary folder for data files.
class ControlsFixture : public ::testing::Test {
protected:
    explicit ControlsFixture(TSize screen = { 1024, 768 })
        : backend(screen)
    {
        form->SetBorderStyle(bsNone);
        form->SetBounds(0, 0, screen.cx, screen.cy);
        form->Show();
    }

    // Where a screenshot of this name goes: MIRVEL_SCREENSHOT_DIR, else screenshots/controls in
    // the working folder (the build folder under CTest).
    static std::string ScreenshotPath(const std::string& name)
    {
        const char* dir = std::getenv("MIRVEL_SCREENSHOT_DIR");
        const std::filesystem::path folder
            = dir ? std::filesystem::path(dir) : std::filesystem::path("screenshots") / "controls";
        std::filesystem::create_directories(folder);
        return (folder / (name + ".png")).string();
    }

    HeadlessBackend backend;
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    TestFolder folder;
};
