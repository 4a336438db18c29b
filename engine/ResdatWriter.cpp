/*
 * Builds a data file in memory: the index length is computed first, because the data offsets
 * written into the index depend on it, and the data bytes follow once the index is complete.
 */
#include "engine/ResdatWriter.h"

#include <cstdint>

namespace {

constexpr int kFixedEntryBytes = 4 + 1 + 12; // Lead bytes, the name's NUL, offset, size, type.

void PutInt32(std::string& out, int value)
{
    // Low byte first: 300 is written as 2C 01 00 00.
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out += static_cast<char>((bits >> shift) & 0xFF);
}

} // namespace

int ResdatIndexLength(const std::vector<ResdatEntry>& entries)
{
    // A single entry named "a.txt" gives 4 + 17 + 5 = 26, so its data starts at byte 26.
    int length = 4;
    for (const ResdatEntry& entry : entries)
        length += kFixedEntryBytes + entry.Name.Length();
    return length;
}

std::string BuildResdat(const std::vector<ResdatEntry>& entries, std::optional<int> count)
{
    std::string out;
    PutInt32(out, count.value_or(static_cast<int>(entries.size())));
    long long dataAt = ResdatIndexLength(entries);
    for (const ResdatEntry& entry : entries) {
        PutInt32(out, 0);
        out.append(entry.Name.View());
        out += '\0';
        PutInt32(out, entry.Offset.value_or(static_cast<int>(dataAt)));
        PutInt32(out, entry.Size.value_or(static_cast<int>(entry.Data.size())));
        PutInt32(out, entry.Type);
        // Advances by the real data size even when Size is overridden, so later offsets stay
        // right.
        dataAt += static_cast<long long>(entry.Data.size());
    }
    for (const ResdatEntry& entry : entries)
        out += entry.Data;
    return out;
}
