// The data file's index and entries: the input is the whole data file. Every entry is read as
// a text, a stream, a bitmap, a JPEG and a sound, whatever its type says.
#include "engine/Resdatfile.h"
#include "fuzz/FuzzCheck.h"
#include "platform/Exceptions.h"
#include "platform/Sound.h"
#include "platform/TImage.h"
#include "platform/TMemoryStream.h"
#include "tests/support/TestFolder.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TestFolder folder;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    folder.Write("tyv_Mirvel.dat", bytes);

    RESDATFILE reader(folder.Path("tyv_Mirvel.dat"));
    Require(reader.Status == 0, "a data file that exists opens");
    for (const FILEENTRY& entry : reader.Index) {
        // Whatever the index says, what is kept lies wholly inside the file.
        Require(entry.Size >= 0, "no negative size");
        Require(entry.Size == 0
                || (entry.Offset >= 0
                    && static_cast<long long>(entry.Offset) + entry.Size
                        <= static_cast<long long>(size)),
            "a non-empty entry lies inside the file");

        const int index = reader.findEntry(entry.Name);
        Require(index >= 0 && reader.Index[static_cast<std::size_t>(index)].Name == entry.Name,
            "every indexed name is found");
        // A name indexed twice may be found at its other entry.
        const FILEENTRY& found = reader.Index[static_cast<std::size_t>(index)];

        memistream text(reader, entry.Name, false);
        Require(text.Length == found.Size, "a text entry is read whole");
        const std::string read(std::istreambuf_iterator<char>(text.Stream), {});
        Require(read
                == bytes.substr(found.Size == 0 ? 0 : static_cast<std::size_t>(found.Offset),
                    static_cast<std::size_t>(found.Size)),
            "a text entry reads the file's own bytes");

        TMemoryStream stream;
        reader.ReadEntry(index, stream);
        Require(stream.Size() == found.Size && stream.Position() == 0,
            "an entry fills a memory stream whole, at position 0");

        TImage image(nullptr);
        const int bitmap = reader.loadBmpEntry(index, &image);
        Require(bitmap == 0 || bitmap == 1, "a bitmap entry loads or not");
        try {
            reader.loadJpgEntry(index, &image);
        } catch (const Exception&) {
            // A JPEG that does not decode raises; the task that shows it catches that.
        }
        SoundService::Current().Recorder()->Clear();
        const int played = reader.playEntry(index, SND_ASYNC | SND_NODEFAULT);
        Require(played == static_cast<int>(SoundService::Current().Recorder()->Sounds().size()),
            "a sound entry plays or not");
    }
    // No indexed name holds a NUL: the index cuts each name at its first one.
    const AnsiString absent("\0absent", 7);
    Require(reader.findEntry(absent) == -1, "an absent name is not found");
    memistream missing(reader, absent, false);
    Require(missing.Length == 1, "an absent entry gives one NUL byte");
    return 0;
}
