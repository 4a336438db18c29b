/*
 * Builds whole-buffer transfers, stream copying and Size() on the virtual Read(), Write() and
 * Seek(), turning a short transfer into an exception.
 */
#include "platform/TStream.h"

#include <algorithm>
#include <array>

void TStream::ReadBuffer(void* buffer, int count)
{
    if (count > 0 && Read(buffer, count) != count)
        throw EReadError("Stream read error");
}

void TStream::WriteBuffer(const void* buffer, int count)
{
    if (count > 0 && Write(buffer, count) != count)
        throw EWriteError("Stream write error");
}

long long TStream::CopyFrom(TStream& source, long long count)
{
    if (count == 0) {
        source.SetPosition(0);
        count = source.Size();
    }
    std::array<char, 65536> chunk {};
    long long copied = 0;
    while (copied < count) {
        // Moves at most one chunk per pass: 100000 bytes go as 65536 and then 34464.
        const int step = static_cast<int>(
            std::min<long long>(count - copied, static_cast<long long>(chunk.size())));
        source.ReadBuffer(chunk.data(), step);
        WriteBuffer(chunk.data(), step);
        copied += step;
    }
    return copied;
}

long long TStream::Size()
{
    // Size is found by seeking to the end, so the position is noted first and put back afterwards.
    const long long here = Position();
    const long long end = Seek(0, TSeekOrigin::soEnd);
    Seek(here, TSeekOrigin::soBeginning);
    return end;
}
