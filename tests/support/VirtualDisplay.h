#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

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

    // The display to open (":N"); nothing when there is none and Xvfb did not start.
    const std::optional<std::string>& Display() const { return m_display; }

private:
    pid_t m_pid { -1 };
    std::optional<std::string> m_display;
};
