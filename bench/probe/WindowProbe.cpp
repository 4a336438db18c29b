// window-probe: starts a program on the X display and measures it as a user meets it. Prints one
// line: milliseconds from the start until a window is mapped, then after SETTLE seconds from the
// start the resident memory (KiB), the threads and the CPU time used (seconds), then the share of
// one core used over the IDLE seconds after that (percent). The program's standard output is
// dropped, its error output kept.
//   window-probe SETTLE IDLE PROGRAM [ARGS...]
#include <X11/Xlib.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr int kMapTimeoutMs = 10'000;

double NowSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void SleepUntil(double when)
{
    for (double left = when - NowSeconds(); left > 0; left = when - NowSeconds()) {
        timespec t { static_cast<time_t>(left),
            static_cast<long>((left - static_cast<double>(static_cast<time_t>(left))) * 1e9) };
        nanosleep(&t, nullptr);
    }
}

// A "Name: value" field of /proc/PID/status, as a number.
long StatusField(pid_t pid, const std::string& name)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(name + ":", 0) == 0)
            return std::strtol(line.c_str() + name.size() + 1, nullptr, 10);
    return -1;
}

// User and system time of the process, its ended threads included, in seconds.
double CpuSeconds(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    unsigned long long utime = 0;
    unsigned long long stime = 0;
    // After the name: state is field 3, utime 14 and stime 15.
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            utime = std::stoull(field);
        if (i == 15)
            stime = std::stoull(field);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: window-probe SETTLE IDLE PROGRAM [ARGS...]\n");
        return 2;
    }
    const double settle = std::atof(argv[1]);
    const double idle = std::atof(argv[2]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window-probe: no display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = NowSeconds();
    const pid_t pid = fork();
    if (pid == 0) {
        // What the program prints is not the probe's.
        std::freopen("/dev/null", "w", stdout);
        execv(argv[3], argv + 3);
        _exit(127);
    }
    double mapped = -1;
    pollfd connection { ConnectionNumber(display), POLLIN, 0 };
    while (mapped < 0) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && mapped < 0)
                mapped = NowSeconds();
        }
        if (mapped >= 0 || (NowSeconds() - start) * 1000 > kMapTimeoutMs
            || waitpid(pid, nullptr, WNOHANG) == pid)
            break;
        poll(&connection, 1, 50);
    }
    if (mapped < 0) {
        std::fprintf(stderr, "window-probe: no window was mapped\n");
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return 1;
    }
    SleepUntil(start + settle);
    const long rss = StatusField(pid, "VmRSS");
    const long threads = StatusField(pid, "Threads");
    const double cpu = CpuSeconds(pid);
    SleepUntil(start + settle + idle);
    const double idleCpu = CpuSeconds(pid) - cpu;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    if (rss < 0 || threads < 0 || cpu < 0) {
        std::fprintf(stderr, "window-probe: the program ended before it was measured\n");
        return 1;
    }
    std::printf("%.1f %ld %ld %.3f %.3f\n", (mapped - start) * 1000, rss, threads, cpu,
        idle > 0 ? idleCpu / idle * 100 : 0.0);
    return 0;
}
