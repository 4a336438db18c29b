#include "platform/Surface.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A virtual X display for the window tests, unless one is present already. Xvfb picks a free
// display number and writes it to a pipe once it accepts clients, so no waiting is guessed.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        if (const char* present = std::getenv("DISPLAY"); present && *present) {
            m_display = present;
            return;
        }
        int fds[2];
        if (pipe(fds) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            std::freopen("/dev/null", "w", stderr);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
                "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char c;
        while (m_pid > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (!number.empty())
            m_display = ":" + number;
    }
    ~VirtualDisplay()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::optional<std::string>& Display() const { return m_display; }

private:
    pid_t m_pid { -1 };
    std::optional<std::string> m_display;
};

std::string BinDir()
{
    if (const char* bin = std::getenv("MIRVEL_BIN_DIR"))
        return bin;
    return std::filesystem::canonical("/proc/self/exe").parent_path().string();
}

TEST(SdlBackendTest, TheDemoOpensARealWindowAndPhotographsIt)
{
    VirtualDisplay display;
    if (!display.Display())
        GTEST_SKIP() << "no X display and Xvfb could not start";
    const std::filesystem::path dir
        = std::filesystem::temp_directory_path() / ("mirvel-sdl-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string shot = (dir / "window.png").string();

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
    std::filesystem::remove_all(dir);
}

} // namespace
