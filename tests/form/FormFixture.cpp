#include "tests/form/FormFixture.h"

#include "platform/TLabel.h"
#include "tests/support/GfxFixtures.h"

namespace {

// Ends every line with CR LF, the last one included; an empty list gives an empty string.
std::string Text(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

// A square picture of one colour with a darker cross, so that a screenshot shows where it is.
std::string Picture(std::uint32_t colour)
{
    constexpr int kSide = 400;
    std::vector<std::uint32_t> pixels(kSide * kSide, colour);
    // Row i gets one dark pixel from each diagonal: row 0 marks columns 0 and 399, row 1 marks 1
    // and 398. With an even side the two never fall on the same pixel.
    for (int i = 0; i < kSide; ++i) {
        pixels[i * kSide + i] = 0x202020;
        pixels[i * kSide + kSide - 1 - i] = 0x202020;
    }
    const gfxtest::Bytes jpeg = gfxtest::JpegFile(kSide, kSide, pixels);
    return std::string(jpeg.begin(), jpeg.end());
}

std::string Sound()
{
    const gfxtest::Bytes wav = gfxtest::PcmWav(1, 22050, 16, 2000);
    return std::string(wav.begin(), wav.end());
}

const std::vector<std::string> kPhrases {
    "POZIOM 1",
    "1. idzie do domu [iść]",
    "POZIOM 2",
    "1. szuka kota [szukać]",
    "POZIOM 3",
    "1. gotuje zupę [gotować]",
    "POZIOM 4",
    "1. najprzepiękniejszy dom [być]",
};

const std::vector<std::string> kSentences {
    "POZIOM 1",
    "1. Mama <gotuje> obiad w kuchni. [gotować] mama_gotuje",
    "POZIOM 2",
    "1. Ala <ma> kota. [mieć] not_found",
    "POZIOM 3",
    "1. Tata <czyta> w domu przy dużym stole w jasnym pokoju obok okna i pije kawę z mlekiem a "
    "kot śpi. [czytać] tata_czyta",
};

const std::vector<std::string> kGroups {
    "POZIOM 1",
    "1. Pies <je> kość.",
    "1. Potem <pije> wodę.",
    "1. Teraz <leży> na kocu.",
    "1. [jeść, pić, leżeć] pies_na_kocu",
};

std::string DataFile(const std::vector<std::string>& phrases)
{
    return BuildResdat({
        { "tyv_MirvelWyrazenia.txt", Text(phrases) },
        { "tyv_MirvelCzasownikWZdaniu.txt", Text(kSentences) },
        { "tyv_MirvelGrupyZdan.txt", Text(kGroups) },
        { "v:\\idzie_do_domu.jpg", Picture(0x3070E0) },
        { "fot\\szuka_kota.jpg", Picture(0xE07030) },
        { "v:\\mama_gotuje.jpg", Picture(0x30C060) },
        { "v:\\pies_na_kocu.jpg", Picture(0xC0A030) },
        { "Proszę wpisać brakujące litery.wav", Sound() },
    });
}

} // namespace

std::string FixtureDataFile()
{
    return DataFile(kPhrases);
}

std::string BrokenTextsDataFile()
{
    std::vector<std::string> phrases { "1. przed poziomem [być]" };
    phrases.insert(phrases.end(), kPhrases.begin(), kPhrases.end());
    return DataFile(phrases);
}

std::string PhrasesDataFile(const std::vector<std::string>& phrases)
{
    return DataFile(phrases);
}

void FormTest::SetUp()
{
    m_folder.Write("tyv_Mirvel.dat", FixtureDataFile());
    SetExeName(m_folder.Path("host"));
}

void FormTest::TearDown()
{
    // The exercise form goes first, while the settings form it looks up still exists. The global
    // is cleared before its owner frees that form, so it doesn't dangle into the next test.
    m_form.reset();
    MirvelPanelForm = nullptr;
    m_panelForm.reset();
    SetExeName("");
}

TMirvelPanelForm& FormTest::MakePanelForm()
{
    m_panelForm = std::make_unique<TMirvelPanelForm>(nullptr);
    MirvelPanelForm = m_panelForm.get();
    return *m_panelForm;
}

TMirvelMainForm& FormTest::MakeForm()
{
    m_form = std::make_unique<TMirvelMainForm>(nullptr);
    return *m_form;
}

void FormTest::Start(const Training& training)
{
    // An existing form is kept, so scenario properties set on it beforehand survive unless they
    // are assigned below.
    if (!m_form)
        MakeForm();
    CThisProperties& p = m_form->Scenario.Properties;
    p.MaterialCw = training.material;
    p.Poziom = training.level;
    p.Poziomy = false;
    p.PierwszaLit = training.pierwszaLit;
    p.Samogloski = training.samogloski;
    p.BrakujaceLit = training.brakujaceLit;
    p.Rozsypanka = training.rozsypanka;
    p.Litery = training.litery;
    p.Bezokolicznik = training.bezokolicznik;
    p.Mysz = training.mysz ? 1 : 0;
    p.Ekran = training.ekran ? 1 : 0;
    p.InfoPanelMode = training.infoPanelMode;
    p.InformacjaSluchowa = training.sound;
    m_form->Show();
}

void FormTest::StartTask(const Training& training)
{
    Start(training);
    AdvanceSeconds(6);
}

std::vector<AnsiString> FormTest::Captions(int row, int n) const
{
    std::vector<AnsiString> captions;
    // Nothing checks n against the row's length, and the form must already have been made.
    for (int j = 0; j < n; ++j)
        captions.push_back(m_form->LCells[row][j]->Caption());
    return captions;
}
