#pragma once

#include "platform/AnsiString.h"
#include "platform/TGraphic.h"

#include <fstream>
#include <istream>
#include <memory>
#include <set>
#include <streambuf>
#include <vector>

class TImage;
class TMemoryStream;

// The largest pictures decoded, by use: a dial tile or the loudspeaker (an icon), and a task
// picture. A bigger one, found from its header before anything is allocated, fails to decode as
// a broken one does: the data file is outside input, and a few bytes can claim gigabytes.
inline constexpr PictureLimit kIconLimit { 32767, 32767, 1024 * 1024 };
inline constexpr PictureLimit kPictureLimit { 4096, 4096, 4096LL * 4096 };

// One entry of the data file's index: where the bytes of one named material file lie.
class FILEENTRY {
public:
    // A type of 255 is replaced by the code that the name's extension gives (".txt" 1,
    // ".jpg"/".jpeg" 2, ".wav" 3, ".bmp" 4), or stays 255.
    FILEENTRY(const AnsiString& name, unsigned char type, int offset, int size);

    // By name, byte by byte on unsigned bytes; a prefix sorts first.
    bool operator<(const FILEENTRY& other) const { return Name < other.Name; }

    AnsiString Name; // Lower-cased.
    int Size { 0 };
    int Offset { 0 };
    unsigned char Type { 255 };
};

// The index, sorted by name once it is read.
using RESDATFILEHDR = std::vector<FILEENTRY>;

// Reader of the resource data file: a counted index of named, typed entries at the start of the
// file, each pointing at its bytes in the same file. The file stays open for the reader's life;
// entries are found by lower-cased name and read on demand.
//
// The data file is outside input. The reader never trusts it: an index that runs past the
// bytes actually read is cut at the last whole entry, and an entry whose bytes do not lie
// wholly inside the file (one cut short) is left out of the index, absent to every look-up.
class RESDATFILE {
public:
    // A file that cannot be opened raises nothing: Status is then -1 and the index empty.
    explicit RESDATFILE(const AnsiString& fileName);
    RESDATFILE(const RESDATFILE&) = delete;
    RESDATFILE& operator=(const RESDATFILE&) = delete;
    ~RESDATFILE();

    // The position of the entry in Index, or -1. The name is lower-cased first.
    int findEntry(const AnsiString& name) const;

    // A task picture, within kPictureLimit: 1; a decoding error propagates.
    int loadJpgEntry(int index, TImage* image);
    // An icon, within kIconLimit: 1, or 0 when decoding failed.
    int loadBmpEntry(int index, TImage* image);
    // -1 for an absent entry (or file), else as loadBmpEntry; fromDisk loads a file path.
    int loadPicture(const AnsiString& name, TImage* image, bool fromDisk);
    // Stops the sound playing, then plays the entry from SoundBuffer; the platform's result:
    // nonzero when playback started. An entry that cannot be played (no sound the output takes)
    // is logged the first time.
    int playEntry(int index, int flags);
    int playSound(const AnsiString& name, int flags, bool fromDisk); // -1 for an absent entry.

    // The number of bytes ReadEntry() delivers at most for entry index: its Size, or 0 for an
    // index outside Index.
    int EntrySize(int index) const;
    // Reads the bytes of entry index into buffer, which holds at least EntrySize(index) bytes.
    // Returns the number of bytes actually read: fewer when the file ended early or a read failed.
    int ReadEntry(int index, void* buffer);
    // Fills stream with the bytes of entry index (as far as they could be read), position 0.
    void ReadEntry(int index, TMemoryStream& stream);

    AnsiString FileName;
    RESDATFILEHDR Index;
    std::unique_ptr<std::ifstream> File; // Null when opening failed.
    int Status { 0 }; // 0 when the file opened, -1 when it did not.
    // Every sound plays from this one buffer. Owned, deleted by the destructor; null when opening
    // failed.
    TMemoryStream* SoundBuffer { nullptr };
    // The entries of the stored index left out because their bytes do not lie wholly inside the
    // file: past its end in a file cut short (or with a negative offset or size).
    int EntriesPastEnd { 0 };

private:
    void readIndex();
    // A sound this reader started may still be playing: stopped before the reader goes.
    void stopOwnSound();

    long long m_fileLength { 0 };
    bool m_startedPlayback { false };
    std::set<int> m_unplayableLogged; // Entries whose failed playback is in the log.
};

// One text entry as an input stream. The stream reads straight from Data; nothing is copied.
class memistream {
public:
    // An absent entry (or, with fromDisk, a file that cannot be read) gives a stream of one NUL
    // byte. A present entry gives exactly its bytes, with no terminator; fromDisk reads the
    // whole file at path name and keeps a NUL after it, outside the stream.
    memistream(RESDATFILE& reader, const AnsiString& name, bool fromDisk);
    memistream(const memistream&) = delete;
    memistream& operator=(const memistream&) = delete;

    std::istream Stream { nullptr };
    std::vector<char> Data;
    int Length { 0 };

private:
    class Buffer : public std::streambuf {
    public:
        void Cover(char* begin, char* end) { setg(begin, begin, end); }
    };

    Buffer m_buffer;
};
