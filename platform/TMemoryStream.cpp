/*
 * Keeps a byte vector and one position in it, which reading, writing and seeking share. Read and
 * Write start at the position and move it on by the bytes they handled. The position may lie past
 * the end, where Read returns 0 and Write first grows the vector.
 */
#include "platform/TMemoryStream.h"

#include "platform/FileUtils.h"

#include <algorithm>
#include <cstring>

int TMemoryStream::Read(void* buffer, int count)
{
    const long long available = Size() - m_position;
    if (count <= 0 || available <= 0)
        return 0;
    const int n = static_cast<int>(std::min<long long>(count, available));
    std::memcpy(buffer, m_data.data() + m_position, static_cast<size_t>(n));
    m_position += n;
    return n;
}

int TMemoryStream::Write(const void* buffer, int count)
{
    if (count <= 0)
        return 0;
    const long long end = m_position + count;
    // The vector grows before the copy: at size 10 and position 15, writing 5 bytes makes the size
    // 20 and leaves bytes 10 to 14 zero.
    if (end > Size())
        m_data.resize(static_cast<size_t>(end));
    std::memcpy(m_data.data() + m_position, buffer, static_cast<size_t>(count));
    m_position = end;
    return count;
}

long long TMemoryStream::Seek(long long offset, TSeekOrigin origin)
{
    long long base = 0;
    if (origin == TSeekOrigin::soCurrent)
        base = m_position;
    else if (origin == TSeekOrigin::soEnd)
        base = Size();
    const long long target = base + offset;
    // A target before the start is ignored; the caller gets the unchanged position back.
    if (target >= 0)
        m_position = target;
    return m_position;
}

void TMemoryStream::SetSize(long long size)
{
    m_data.resize(static_cast<size_t>(std::max(0LL, size)));
    m_position = std::min(m_position, Size());
}

void TMemoryStream::Clear()
{
    m_data.clear();
    // clear() alone keeps the allocated block; this asks for the memory to be given back.
    m_data.shrink_to_fit();
    m_position = 0;
}

void TMemoryStream::LoadFromFile(const AnsiString& fileName)
{
    const auto bytes = ReadFileBytes(fileName);
    if (!bytes)
        throw EFOpenError("Cannot open file \"" + fileName + "\"");
    m_data.assign(bytes->begin(), bytes->end());
    m_position = 0;
}

void TMemoryStream::SaveToFile(const AnsiString& fileName) const
{
    const std::string_view bytes(reinterpret_cast<const char*>(m_data.data()), m_data.size());
    if (!WriteFileBytes(fileName, bytes))
        throw EFOpenError("Cannot create file \"" + fileName + "\"");
}
