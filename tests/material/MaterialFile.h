#pragma once

#include "engine/Resdatfile.h"
#include "platform/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

// The data file the build packs from the material, beside the programs.
inline std::string BuiltDataFilePath()
{
    const char* bin = std::getenv("MIRVEL_BIN_DIR");
    return std::string(bin ? bin : "build/bin") + "/tyv_Mirvel.dat";
}

// The unsigned number of width bytes (1 to 4) at the place, least significant first, as the
// file formats of the material store their numbers.
inline std::uint32_t LittleEndian(const std::string& bytes, size_t at, int width)
{
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

// A test that reads the built data file through the module's reader.
class MaterialFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(m_reader.Status, 0) << BuiltDataFilePath(); }

    // The bytes of the entry of that name (Windows-1250), or nothing when there is none.
    std::optional<std::string> Entry(const AnsiString& name)
    {
        const int index = m_reader.findEntry(name);
        if (index < 0)
            return std::nullopt;
        return EntryAt(index);
    }
    // The places in the index of the entries of one type code (2 JPEG, 3 WAV, 4 bitmap).
    std::vector<int> EntriesOfType(int type) const
    {
        std::vector<int> places;
        for (size_t i = 0; i < m_reader.Index.size(); ++i) {
            if (m_reader.Index[i].Type == type)
                places.push_back(static_cast<int>(i));
        }
        return places;
    }
    AnsiString NameAt(int index) const { return m_reader.Index[static_cast<size_t>(index)].Name; }
    std::string EntryAt(int index)
    {
        std::string bytes(static_cast<size_t>(m_reader.EntrySize(index)), '\0');
        bytes.resize(static_cast<size_t>(m_reader.ReadEntry(index, bytes.data())));
        return bytes;
    }

    RESDATFILE m_reader { AnsiString::FromUtf8(BuiltDataFilePath()) };
};
