// The sound entries: whole RIFF files that the sound layer plays from memory.
#include "tests/material/MaterialFile.h"

using SoundEntriesTest = MaterialFileTest;

TEST_F(SoundEntriesTest, EverySoundIsMono16BitPcmAt22050HzWithCorrectSizes)
{
    const std::vector<int> sounds = EntriesOfType(3);
    for (int i : sounds) {
        SCOPED_TRACE(NameAt(i).ToUtf8());
        const std::string wav = EntryAt(i);
        ASSERT_GE(wav.size(), 44u);

        EXPECT_EQ(wav.substr(0, 4), "RIFF");
        EXPECT_EQ(LittleEndian(wav, 4, 4), wav.size() - 8);
        EXPECT_EQ(wav.substr(8, 4), "WAVE");
        EXPECT_EQ(wav.substr(12, 4), "fmt ");
        EXPECT_EQ(LittleEndian(wav, 16, 4), 16u);
        EXPECT_EQ(LittleEndian(wav, 20, 2), 1u); // PCM.
        EXPECT_EQ(LittleEndian(wav, 22, 2), 1u); // Mono.
        EXPECT_EQ(LittleEndian(wav, 24, 4), 22050u);
        EXPECT_EQ(LittleEndian(wav, 28, 4), 44100u); // Bytes a second.
        EXPECT_EQ(LittleEndian(wav, 32, 2), 2u); // Bytes a frame.
        EXPECT_EQ(LittleEndian(wav, 34, 2), 16u);
        EXPECT_EQ(wav.substr(36, 4), "data");
        EXPECT_EQ(LittleEndian(wav, 40, 4), wav.size() - 44);
        EXPECT_GT(wav.size(), 44u + 22050 / 10); // At least a twentieth of a second.
    }

    EXPECT_EQ(sounds.size(), 6u);
}
