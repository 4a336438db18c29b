#include "platform/Surface.h"
#include "tests/support/TestFolder.h"
#include "tests/support/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace {

std::string BinDir()
{
    if (const char* bin = std::getenv("MIRVEL_BIN_DIR"))
        return bin;
    // /proc/self/exe exists on Linux only; canonical follows that link to the real program, whose
    // folder is then used.
    return std::filesystem::canonical("/proc/self/exe").parent_path().string();
}

TEST(SdlBackendTest, TheDemoOpensARealWindowAndPhotographsIt)
{
    VirtualDisplay display;
    if (!display.Display())
        GTEST_SKIP() << "no X display and Xvfb could not start";
    const TestFolder dir;
    const std::string shot = dir.File("window.png");

    // The demo's own leaks of the X libraries are not ours to report.
    const std::string command = "DISPLAY=" + *display.Display()
        + " ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy '" + BinDir() + "/platform-demo' '"
        + shot + "'";
    const int status = std::system(command.c_str());

    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    const auto image = Surface::TryLoadPng(shot);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width(), 480);
    EXPECT_EQ(image->Height(), 320);
    EXPECT_EQ(image->PixelColor(5, 5), 0x808000); // The screen around the form.
    EXPECT_EQ(image->PixelColor(40 + 3 + 8 + 300, 30 + 21 + 8 + 140), 0xD9A98C); // The panel.
    EXPECT_EQ(image->PixelColor(40 + 3 + 8 + 12 + 50, 30 + 21 + 8 + 80 + 25), 0xF0CAA6);
}

} // namespace
