#pragma once

#include "platform/Exceptions.h"

// Where Seek() counts its offset from.
enum class TSeekOrigin { soBeginning, soCurrent, soEnd };

// A stream that could not deliver or take all the bytes asked for.
class EReadError : public Exception {
public:
    using Exception::Exception;
};
class EWriteError : public Exception {
public:
    using Exception::Exception;
};

// A sequence of bytes with a position: the common interface of memory and file streams, through
// which pictures and sounds are loaded. Positions and sizes are 64-bit; one Read or Write moves
// at most an int's worth of bytes.
class TStream {
public:
    TStream() = default;
    TStream(const TStream&) = delete;
    TStream& operator=(const TStream&) = delete;
    virtual ~TStream() = default;

    // Both return the number of bytes actually moved (0 for a count <= 0) and advance the
    // position by it.
    virtual int Read(void* buffer, int count) = 0;
    virtual int Write(const void* buffer, int count) = 0;
    // Returns the new position. A position before the start is refused: the stream then stays
    // where it was and the old position is returned.
    virtual long long Seek(long long offset, TSeekOrigin origin) = 0;

    // Raise EReadError / EWriteError when fewer than count bytes could be moved.
    void ReadBuffer(void* buffer, int count);
    void WriteBuffer(const void* buffer, int count);
    // Copies count bytes from source's position on; count 0 copies all of source from its start.
    // Returns the number of bytes copied; raises EReadError when source ends first.
    long long CopyFrom(TStream& source, long long count);

    long long Position() { return Seek(0, TSeekOrigin::soCurrent); }
    void SetPosition(long long position) { Seek(position, TSeekOrigin::soBeginning); }
    virtual long long Size();
    virtual void SetSize(long long size) = 0;
};
