#pragma once

#include "platform/AnsiString.h"
#include "platform/TStream.h"

#include <vector>

// A stream over a block of memory that it owns. Memory() stays valid and in place until the
// size changes, so a consumer (the sound service) may read it while nobody resizes the stream.
class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;

    int Read(void* buffer, int count) override;
    // Writing past the end grows the stream.
    int Write(const void* buffer, int count) override;
    // A position past the end is allowed; the next Write fills the gap with zero bytes.
    long long Seek(long long offset, TSeekOrigin origin) override;

    long long Size() override { return static_cast<long long>(m_data.size()); }
    // New bytes are zero; a position past the new end moves to the end.
    void SetSize(long long size) override;
    void Clear(); // Size 0, position 0.

    // Replaces the content by the whole file and moves to position 0; raises EFOpenError when
    // the file cannot be read (the content is then left as it was).
    void LoadFromFile(const AnsiString& fileName);
    // Raises EFOpenError when the file cannot be written.
    void SaveToFile(const AnsiString& fileName) const;

    // Null while the stream is empty.
    void* Memory() { return m_data.empty() ? nullptr : m_data.data(); }
    const void* Memory() const { return m_data.empty() ? nullptr : m_data.data(); }

private:
    std::vector<unsigned char> m_data;
    long long m_position { 0 };
};
