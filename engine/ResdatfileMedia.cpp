// The reader's picture and sound deliveries: entries decoded into a picture control, or played.
#include "engine/Log.h"
#include "engine/Resdatfile.h"
#include "platform/Exceptions.h"
#include "platform/FileUtils.h"
#include "platform/Sound.h"
#include "platform/TBitmap.h"
#include "platform/TImage.h"
#include "platform/TJPEGImage.h"
#include "platform/TMemoryStream.h"
#include "platform/TPicture.h"

namespace {

// Puts a new, empty graphic into the image's picture and decodes the entry's bytes into it.
template <typename Graphic>
void LoadEntryInto(RESDATFILE& reader, int index, TImage* image, const PictureLimit& limit)
{
    TMemoryStream stream;
    reader.ReadEntry(index, stream);
    auto* graphic = new Graphic;
    graphic->SetLimit(limit);
    image->Picture()->SetGraphic(graphic);
    graphic->LoadFromStream(stream);
}

} // namespace

int RESDATFILE::loadJpgEntry(int index, TImage* image)
{
    LoadEntryInto<TJPEGImage>(*this, index, image, kPictureLimit);
    return 1;
}

int RESDATFILE::loadBmpEntry(int index, TImage* image)
{
    try {
        LoadEntryInto<TBitmap>(*this, index, image, kIconLimit);
    } catch (const Exception&) {
        return 0; // A bitmap that does not decode stays the reader's affair.
    }
    return 1;
}

int RESDATFILE::loadPicture(const AnsiString& name, TImage* image, bool fromDisk)
{
    if (fromDisk) {
        if (!FileExists(name))
            return -1;
        image->Picture()->LoadFromFile(name, kIconLimit);
        return 1;
    }
    const int index = findEntry(name);
    return index < 0 ? -1 : loadBmpEntry(index, image);
}

int RESDATFILE::playEntry(int index, int flags)
{
    // Stop first: the sound playing may be the one in SoundBuffer.
    PlaySoundA(nullptr, nullptr, 0);
    if (!SoundBuffer)
        return 0;
    ReadEntry(index, *SoundBuffer);
    // The buffer's size bounds the read: a RIFF header claiming more is not believed.
    const int result = PlaySoundBytes(SoundBuffer->Memory(),
        static_cast<std::size_t>(SoundBuffer->Size()), static_cast<unsigned>(flags) | SND_MEMORY);
    m_startedPlayback = m_startedPlayback || result != 0;
    // Told once: a training plays its sounds again task after task.
    if (result == 0 && index >= 0 && index < static_cast<int>(Index.size())
        && m_unplayableLogged.insert(index).second)
        WriteLog(kLogTag, "Nie można odtworzyć dźwięku " + Index[index].Name + ".");
    return result;
}

int RESDATFILE::playSound(const AnsiString& name, int flags, bool fromDisk)
{
    if (fromDisk) {
        const int result = sndPlaySoundA(name.c_str(), static_cast<unsigned>(flags));
        return result != 0 ? result : -1;
    }
    const int index = findEntry(name);
    return index < 0 ? -1 : playEntry(index, flags);
}

void RESDATFILE::stopOwnSound()
{
    if (m_startedPlayback)
        PlaySoundA(nullptr, nullptr, 0);
    m_startedPlayback = false;
}
