#include "platform/Sound.h"

int PlaySoundA(const void*, void*, unsigned)
{
    return 0;
}

int sndPlaySoundA(const char*, unsigned)
{
    return 0;
}

int PlaySoundBytes(const void*, std::size_t, unsigned)
{
    return 0;
}
