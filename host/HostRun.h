#pragma once

#include "host/HostOptions.h"

#include <ostream>

// Exit statuses of mirvel-host.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1; // The module failed (-1), did not load, or a file failed.
inline constexpr int kExitUsage = 2;
inline constexpr int kExitDemoFailed = 3; // The demonstration's training did not end by itself.

// The host program: loads the module from the program's folder, hands it the application and
// screen objects, shows its window with the module's settings panel, runs trainings by the start
// button (or by the demonstration's script), keeps every results record (printed to out,
// appended to the results file, listed in the window) and finalises the module before it
// returns. The module's own messages, and what failed, go to err as well as to the window.
int RunHost(const HostOptions& options, std::ostream& out, std::ostream& err);
