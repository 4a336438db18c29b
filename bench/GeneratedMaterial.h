#pragma once

#include "engine/ResdatWriter.h"
#include "tests/support/TestFolder.h"

#include <filesystem>
#include <string>
#include <vector>

// Exercise material of any size, made in memory: the three exercise texts, each in its own
// grammar and with as many levels as the sample material has (12 of phrases, 10 of verbs in a
// sentence, 11 of groups of three sentences), the items shared out evenly among the three, and
// picture entries for the first items of each material. No two items are equal.
std::vector<ResdatEntry> GenerateMaterial(int items);

// The bytes of the sample material's data file, built beside this program; empty when it was
// not built.
std::string SampleDataFile();

// A host program's folder for one benchmark: a fresh temporary folder holding a data file,
// taken as the folder of the running program (ParamStr(0)) while the object lives.
class HostFolder {
public:
    explicit HostFolder(const std::string& dataFile);
    explicit HostFolder(const std::vector<ResdatEntry>& entries)
        : HostFolder(BuildResdat(entries))
    {
    }
    HostFolder(const HostFolder&) = delete;
    HostFolder& operator=(const HostFolder&) = delete;
    ~HostFolder();

    const std::filesystem::path& Path() const { return m_folder.Root(); }

private:
    TestFolder m_folder;
};
