#include "engine/Resdatfile.h"

#include "platform/FileUtils.h"
#include "platform/SysUtils.h"
#include "platform/TMemoryStream.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// The count and every index entry lie within this many bytes at the start of the file.
constexpr int kIndexBytes = 0x40000;
// Ahead of each name lie 4 bytes the reader skips; after its NUL the offset, size and type.
constexpr int kLeadBytes = 4;
constexpr int kTailBytes = 12;

int32_t Int32At(const std::vector<char>& buffer, int at)
{
    // Stored low byte first, so the bytes are gathered from the highest down. The unsigned char
    // cast keeps a byte of 0x80 or more from spreading its sign bit over the others. The caller
    // ensures that four bytes exist at this position.
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(buffer[static_cast<size_t>(at + i)]);
    return static_cast<int32_t>(value);
}

unsigned char TypeFromName(const AnsiString& name)
{
    const AnsiString lower = AnsiLowerCase(name);
    int dot = 0;
    // Searching from the end finds the last dot, so "a.b.jpg" yields ".jpg"; string positions
    // count from 1.
    for (int i = lower.Length(); i >= 1 && dot == 0; --i) {
        if (lower[i] == '.')
            dot = i;
    }
    const AnsiString ext = dot > 0 ? lower.SubString(dot, lower.Length()) : AnsiString();
    if (ext == ".txt")
        return 1;
    if (ext == ".jpg" || ext == ".jpeg")
        return 2;
    if (ext == ".wav")
        return 3;
    if (ext == ".bmp")
        return 4;
    return 255;
}

} // namespace

FILEENTRY::FILEENTRY(const AnsiString& name, unsigned char type, int offset, int size)
    : Name(name)
    , Size(size)
    , Offset(offset)
    , Type(type == 255 ? TypeFromName(name) : type)
{
}

RESDATFILE::RESDATFILE(const AnsiString& fileName)
    : FileName(fileName)
{
    // A folder of that name would open as a stream of no bytes: only a regular file counts.
    const auto native = NativePath(fileName);
    if (native && FileExists(fileName)) {
        File = std::make_unique<std::ifstream>(*native, std::ios::binary);
        if (!*File)
            File.reset();
    }
    if (!File) {
        // Returning here leaves SoundBuffer null and Index empty, so later lookups find nothing.
        Status = -1;
        return;
    }
    File->seekg(0, std::ios::end);
    // tellg gives -1 on failure; taken as length 0, it makes every entry that claims bytes read as
    // empty.
    m_fileLength = std::max<long long>(0, static_cast<long long>(File->tellg()));
    readIndex();
    SoundBuffer = new TMemoryStream;
}

RESDATFILE::~RESDATFILE()
{
    // Playback may still be using the buffer's memory, so it has to stop before the buffer is
    // deleted.
    stopOwnSound();
    delete SoundBuffer;
}

void RESDATFILE::readIndex()
{
    // Zeroed, and only the bytes actually read count: a short file leaves nothing undefined.
    std::vector<char> buffer(kIndexBytes, 0);
    File->clear();
    File->seekg(0);
    File->read(buffer.data(), kIndexBytes);
    const int got = static_cast<int>(std::max<std::streamsize>(0, File->gcount()));

    Index.clear();
    EntriesPastEnd = 0;
    if (got >= 4) {
        const int count = Int32At(buffer, 0);
        int at = 4;
        for (int i = 0; i < count; ++i) {
            const int nameAt = at + kLeadBytes;
            if (nameAt >= got)
                break;
            const void* nul = std::memchr(
                &buffer[static_cast<size_t>(nameAt)], 0, static_cast<size_t>(got - nameAt));
            if (!nul)
                break;
            const int nameLength = static_cast<int>(
                static_cast<const char*>(nul) - &buffer[static_cast<size_t>(nameAt)]);
            const int tailAt = nameAt + nameLength + 1;
            if (tailAt + kTailBytes > got)
                break; // The shortened index keeps the entries read so far.
            const int offset = Int32At(buffer, tailAt);
            const int size = Int32At(buffer, tailAt + 4);
            const auto type = static_cast<unsigned char>(buffer[static_cast<size_t>(tailAt + 8)]);
            at = tailAt + kTailBytes;
            // Checked in 64 bits: offset + size can pass the range of an int.
            if (offset < 0 || size < 0
                || static_cast<long long>(offset) + static_cast<long long>(size) > m_fileLength) {
                ++EntriesPastEnd;
                continue;
            }
            const AnsiString name(&buffer[static_cast<size_t>(nameAt)], nameLength);
            Index.emplace_back(AnsiLowerCase(name), type, offset, size);
        }
    }
    std::sort(Index.begin(), Index.end());
}

int RESDATFILE::findEntry(const AnsiString& name) const
{
    const AnsiString key = AnsiLowerCase(name);
    int lo = 0;
    int hi = static_cast<int>(Index.size());
    // The match, if there is one, lies in the half-open range from lo up to but excluding hi. With
    // duplicate names, whichever is probed first is returned.
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        const AnsiString& probe = Index[static_cast<size_t>(mid)].Name;
        if (probe == key)
            return mid;
        if (probe > key)
            hi = mid;
        else
            lo = mid + 1;
    }
    return -1;
}

int RESDATFILE::EntrySize(int index) const
{
    // Also covers the -1 that findEntry returns for an absent name.
    if (index < 0 || index >= static_cast<int>(Index.size()))
        return 0;
    return Index[static_cast<size_t>(index)].Size;
}

int RESDATFILE::ReadEntry(int index, void* buffer)
{
    const int size = EntrySize(index);
    if (size == 0 || !File)
        return 0;
    // An earlier read that hit the end of the file leaves error flags set, and these would make
    // this read fail.
    File->clear();
    File->seekg(Index[static_cast<size_t>(index)].Offset);
    File->read(static_cast<char*>(buffer), size);
    return static_cast<int>(std::max<std::streamsize>(0, File->gcount()));
}

void RESDATFILE::ReadEntry(int index, TMemoryStream& stream)
{
    stream.SetSize(EntrySize(index));
    // The stream is first sized for the whole entry, then cut to the bytes that arrived.
    stream.SetSize(ReadEntry(index, stream.Memory()));
    stream.SetPosition(0);
}

memistream::memistream(RESDATFILE& reader, const AnsiString& name, bool fromDisk)
{
    if (fromDisk) {
        if (const auto bytes = ReadFileBytes(name)) {
            Data.assign(bytes->begin(), bytes->end());
            // Length is taken before the NUL is appended below, which keeps the terminator outside
            // the stream.
            Length = static_cast<int>(Data.size());
        } else {
            Length = 1;
        }
        Data.push_back('\0');
    } else if (const int index = reader.findEntry(name); index >= 0) {
        Data.resize(static_cast<size_t>(reader.EntrySize(index)));
        Length = reader.ReadEntry(index, Data.data());
        // Drops the unread tail after a short read.
        Data.resize(static_cast<size_t>(Length));
    } else {
        Data.push_back('\0');
        Length = 1;
    }
    // Data must not change size after this, as the buffer holds raw pointers into it.
    m_buffer.Cover(Data.data(), Data.data() + Length);
    // Stream was built without a buffer and so starts in a bad state; setting one also clears that
    // state.
    Stream.rdbuf(&m_buffer);
}
