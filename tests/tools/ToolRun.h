#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// What a tool printed and how it ended (the shell's status: 0 when it succeeded).
struct ToolRun {
    int status;
    std::string out;
};

// Runs a tool from the build's bin folder with arguments (already quoted for the shell, and
// redirections if wanted) and takes what it prints on its standard output.
inline ToolRun RunTool(const std::string& tool, const std::string& arguments)
{
    const char* bin = std::getenv("MIRVEL_BIN_DIR");
    const std::string command = std::string(bin ? bin : "build/bin") + "/" + tool + " " + arguments;
    ToolRun run { -1, {} };
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char chunk[4096];
        size_t n = 0;
        while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0)
            run.out.append(chunk, n);
        run.status = ::pclose(pipe);
    }
    return run;
}

inline std::string Quoted(const std::filesystem::path& path)
{
    return "'" + path.string() + "'";
}
