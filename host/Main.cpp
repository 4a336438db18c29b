// mirvel-host: the program through which a user runs the module (see HostUsage()).
#include "host/HostOptions.h"
#include "host/HostRun.h"

#include <csignal>
#include <iostream>

int main(int argc, char** argv)
{
    // Past a file-size limit a write fails and is reported, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    std::string error;
    const auto options
        = TryParseHostOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "mirvel-host: " << error << "\n" << HostUsage();
        return kExitUsage;
    }
    if (options->help) {
        std::cout << HostUsage();
        return kExitOk;
    }
    return RunHost(*options, std::cout, std::cerr);
}
