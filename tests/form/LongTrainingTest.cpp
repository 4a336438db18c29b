// A long training on the headless screen, with sound on and no audio device: what the module
// and the platform keep must not grow with the hours.
#include "engine/ResdatWriter.h"
#include "platform/Sound.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "tests/form/FormFixture.h"
#include "tests/support/GfxFixtures.h"
#include "tests/support/HeapInUse.h"

#include <string>
#include <vector>

namespace {

// More tasks than two hours of answers use.
constexpr int kLevels = 30;
constexpr int kItemsPerLevel = 100;
// By then the first hundreds of sounds have played and the levels' state is built.
constexpr int kWarmUpSeconds = 40 * 60;
constexpr int kTrainingSeconds = 2 * 60 * 60;
constexpr int kNoTrainingTime = 1380; // Minutes: the training time is off.

// Level 1 of the phrases: every item with the verb "idzie"; each feedback sound an entry of
// 8 KB.
std::string LongDataFile()
{
    std::string phrases;
    for (int level = 1; level <= kLevels; ++level) {
        phrases += "POZIOM " + std::to_string(level) + "\r\n";
        for (int i = 1; i <= kItemsPerLevel; ++i)
            phrases += std::to_string(i) + ". idzie do domu " + std::to_string(i) + " [iść]\r\n";
    }
    std::vector<ResdatEntry> entries { { "tyv_MirvelWyrazenia.txt", phrases },
        { "tyv_MirvelCzasownikWZdaniu.txt", "POZIOM 1\r\n1. Ala <ma> kota. [mieć]\r\n" },
        { "tyv_MirvelGrupyZdan.txt",
            "POZIOM 1\r\n1. Kot <pije> mleko.\r\n1. Potem <leży> w koszu.\r\n"
            "1. Rano <je> rybę.\r\n1. [pić, leżeć, jeść] kot\r\n" } };
    const gfxtest::Bytes wav = gfxtest::PcmWav(1, 8000, 8, 8000);
    for (const char* sound : { "Proszę wpisać brakujące litery.wav", "_ping_dobrze.wav",
             "_ping_zle.wav", "proszę poprawić.wav", "prawidłowe wykonanie.wav", "minął czas.wav" })
        entries.push_back({ sound, std::string(wav.begin(), wav.end()) });
    return BuildResdat(entries);
}

class LongTrainingTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        m_folder.Write("tyv_Mirvel.dat", LongDataFile());
        SoundService::Current().SetOutput(nullptr);
    }
    void TearDown() override
    {
        FormTest::TearDown();
        SoundService::Current().SetOutput(nullptr);
    }

    // A user who answers each task as soon as it waits for the answer.
    void TrainFor(int seconds)
    {
        for (int s = 0; s < seconds; ++s) {
            if (m_form->PCenter->Visible() && m_form->LCells[0][0]->Caption().IsEmpty()) {
                m_backend.TypeText("idzie");
                m_backend.PressKey(VK_RETURN);
            }
            AdvanceSeconds(1);
        }
    }
};

} // namespace

TEST_F(LongTrainingTest, TwoHoursWithSoundLeaveTheHeapFlat)
{
    MakeForm().Scenario.Properties.CzasTreningu = kNoTrainingTime;
    StartTask({ .material = 0, .level = 0, .sound = true });
    TrainFor(kWarmUpSeconds);
    const std::size_t before = HeapInUse();

    TrainFor(kTrainingSeconds - kWarmUpSeconds);

    EXPECT_TRUE(m_form->Visible()); // Still training.
    EXPECT_EQ(SoundService::Current().Recorder()->Sounds().size(), SoundRecorder::kKeptSounds);
    EXPECT_LT(HeapInUse(), before + 1024 * 1024);
}
