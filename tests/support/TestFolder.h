#pragma once

#include "platform/AnsiString.h"
#include "platform/Cp1250.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// A fresh folder under the system's temporary folder, removed with all it holds at the end of
// the test. Paths are handed out as the module takes them (AnsiString, native separators).
class TestFolder {
public:
    TestFolder()
    {
        std::string pattern
            = (std::filesystem::temp_directory_path() / "test-folder-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            m_root = pattern;
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;
    ~TestFolder()
    {
        std::error_code ignored;
        if (!m_root.empty()) {
            // Read-only files and folders left by a test must not block the removal.
            for (const auto& entry : std::filesystem::recursive_directory_iterator(m_root, ignored))
                std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                    std::filesystem::perm_options::add, ignored);
            std::filesystem::remove_all(m_root, ignored);
        }
    }

    const std::filesystem::path& Root() const { return m_root; }
    // relative is a text literal of the tests, so Windows-1250, with "/" separators.
    std::filesystem::path Native(std::string_view relative) const
    {
        return m_root / Cp1250::ToUtf8(relative);
    }
    AnsiString Path(std::string_view relative = {}) const
    {
        return AnsiString::FromUtf8((relative.empty() ? m_root : Native(relative)).string());
    }
    // The native path of a name that is already UTF-8, as the platform's own tests name files.
    std::string File(const std::string& utf8Name) const { return (m_root / utf8Name).string(); }

    // Writes bytes to relative, creating the folders on the way.
    void Write(std::string_view relative, std::string_view bytes) const
    {
        const std::filesystem::path path = Native(relative);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string Read(std::string_view relative) const
    {
        std::ifstream in(Native(relative), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path m_root;
};
