#pragma once

#include <functional>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Runs work(i) for i = 0 .. processes - 1, each in a child process of its own, all let go at the
// same moment, as that many programs started at once. The number of children whose work returned
// true; -1 when the children could not be made.
inline int RunInProcessesAtOnce(int processes, const std::function<bool(int)>& work)
{
    int gate[2];
    if (::pipe(gate) != 0)
        return -1;
    std::vector<pid_t> children;
    for (int i = 0; i < processes; ++i) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(gate[1]);
            char none = 0;
            // The read returns when the parent closes its end: every child starts then.
            const bool opened = ::read(gate[0], &none, 1) == 0;
            ::_exit(opened && work(i) ? 0 : 1);
        }
        if (child > 0)
            children.push_back(child);
    }
    ::close(gate[0]);
    ::close(gate[1]);
    int succeeded = 0;
    for (const pid_t child : children) {
        int status = 0;
        if (::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0)
            ++succeeded;
    }
    return static_cast<int>(children.size()) == processes ? succeeded : -1;
}
