#pragma once

#include "platform/HeadlessBackend.h"
#include "platform/Surface.h"
#include "platform/TForm.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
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

    // The screenshot of that name, read back so that a test can check a few of its pixels.
    static std::unique_ptr<Surface> LoadScreenshot(const std::string& name)
    {
        return Surface::TryLoadPng(ScreenshotPath(name));
    }
    // The pixels of the rectangle (screen coordinates) dark enough to be text: each channel
    // below 0x60.
    static int DarkPixels(const Surface& shot, const TRect& area)
    {
        constexpr std::uint32_t kDarkChannel = 0x60;
        int dark = 0;
        for (int y = area.Top; y < area.Bottom; ++y) {
            for (int x = area.Left; x < area.Right; ++x) {
                const std::uint32_t rgb = shot.Pixel(x, y);
                if ((rgb >> 16 & 0xFF) < kDarkChannel && (rgb >> 8 & 0xFF) < kDarkChannel
                    && (rgb & 0xFF) < kDarkChannel)
                    ++dark;
            }
        }
        return dark;
    }

    HeadlessBackend backend;
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    TestFolder folder;
};
