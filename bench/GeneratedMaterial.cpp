#include "bench/GeneratedMaterial.h"

#include "platform/FileUtils.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

namespace {

struct Verb {
    const char* form;
    const char* infinitive;
};
constexpr std::array<Verb, 20> kVerbs { {
    { "ma", "mieć" },
    { "je", "jeść" },
    { "pije", "pić" },
    { "idzie", "iść" },
    { "myje", "myć" },
    { "lubi", "lubić" },
    { "gra", "grać" },
    { "robi", "robić" },
    { "nosi", "nosić" },
    { "kopie", "kopać" },
    { "lepi", "lepić" },
    { "czyta", "czytać" },
    { "pisze", "pisać" },
    { "rysuje", "rysować" },
    { "śpiewa", "śpiewać" },
    { "niesie", "nieść" },
    { "widzi", "widzieć" },
    { "buduje", "budować" },
    { "maluje", "malować" },
    { "gotuje", "gotować" },
} };
constexpr std::array<const char*, 16> kSubjects { "Ala", "Kot", "Pies", "Tomek", "Mama", "Ola",
    "Dziecko", "Babcia", "Janek", "Dziadek", "Tata", "Zosia", "Kasia", "Wojtek", "Ptak", "Lis" };
constexpr std::array<const char*, 20> kObjects { "rower", "obiad", "mleko", "kanapkę", "piłkę",
    "okno", "lody", "torbę", "dołek", "bałwana", "książkę", "list", "obraz", "dom", "wodę", "rybę",
    "zupę", "kwiaty", "jabłko", "gruszkę" };
constexpr std::array<const char*, 12> kPlaces { "w domu", "w parku", "w szkole", "na łące",
    "w ogrodzie", "nad rzeką", "w lesie", "na podwórku", "w kuchni", "przy stole", "na plaży",
    "w mieście" };
constexpr std::array<const char*, 10> kWhen { "rano", "wieczorem", "dzisiaj", "jutro", "znowu",
    "chętnie", "powoli", "szybko", "często", "razem" };

constexpr std::array<const char*, 3> kEntryNames { "tyv_MirvelWyrazenia.txt",
    "tyv_MirvelCzasownikWZdaniu.txt", "tyv_MirvelGrupyZdan.txt" };
constexpr std::array<int, 3> kLevels { 12, 10, 11 };
// Items of each material whose picture the data file holds, half under each of the two names.
constexpr int kPicturedItems = 500;

// The k-th combination of the word lists: a different phrase for each k below 48,000.
struct Phrase {
    const Verb& verb;
    const char* object;
    const char* place;
    const char* when;
};
Phrase PhraseOf(int k)
{
    const auto pick = [&k](const auto& list) -> const auto&
    {
        const auto& word = list[static_cast<size_t>(k) % list.size()];
        k /= static_cast<int>(list.size());
        return word;
    };
    const Verb& verb = pick(kVerbs);
    const char* object = pick(kObjects);
    const char* place = pick(kPlaces);
    const char* when = pick(kWhen);
    return { verb, object, place, when };
}

const char* SubjectOf(int k)
{
    return kSubjects[static_cast<size_t>(k) % kSubjects.size()];
}

// The pictures of the other materials are named by the item: "g1_17".
std::string PictureOf(int group, int k)
{
    return "g" + std::to_string(group) + "_" + std::to_string(k);
}

// The name a group-0 picture is looked up by: verb and phrase, blanks turned into "_".
std::string PhrasePicture(const Phrase& p, int k)
{
    std::string name = std::string(p.verb.form) + "_" + p.object + "_" + p.place + "_" + p.when
        + "_" + std::to_string(k / 48000);
    for (char& c : name)
        if (c == ' ')
            c = '_';
    return name;
}

void AddPicture(std::vector<ResdatEntry>& entries, const std::string& name, int k)
{
    // The bytes are never decoded: the loader and its report only look the names up.
    const char* folder = k % 2 == 0 ? "v:\\" : "fot\\";
    entries.push_back({ AnsiString((folder + name + ".jpg").c_str()), std::string(16, 'j') });
}

// Items from level to level: item k of count goes to level k * levels / count.
template <class WriteItem> std::string Text(int group, int count, const WriteItem& writeItem)
{
    std::string text;
    int level = -1;
    for (int k = 0; k < count; ++k) {
        const int itemLevel = static_cast<int>(static_cast<long long>(k) * kLevels[group] / count);
        while (level < itemLevel) {
            ++level;
            text += "POZIOM " + std::to_string(level + 1) + "\n";
        }
        writeItem(text, k, std::to_string(k + 1) + ". ");
    }
    return text;
}

} // namespace

std::vector<ResdatEntry> GenerateMaterial(int items)
{
    std::vector<ResdatEntry> entries;
    // The first materials take the items that do not share out evenly.
    const auto perGroup
        = [items](int group) { return std::max(1, items / 3 + (group < items % 3)); };
    // "12. idzie dom w parku rano 0 [iść]"; the picture is the verb and the phrase.
    entries.push_back({ kEntryNames[0],
        Text(0, perGroup(0), [&](std::string& text, int k, const std::string& number) {
            const Phrase p = PhraseOf(k);
            text += number + p.verb.form + " " + p.object + " " + p.place + " " + p.when + " "
                + std::to_string(k / 48000) + " [" + p.verb.infinitive + "]\n";
            if (k < kPicturedItems)
                AddPicture(entries, PhrasePicture(p, k), k);
        }) });
    // "7. Mama <gotuje> zupę w kuchni rano. [gotować] g1_6".
    entries.push_back({ kEntryNames[1],
        Text(1, perGroup(1), [&](std::string& text, int k, const std::string& number) {
            const Phrase p = PhraseOf(k);
            text += number + SubjectOf(k / 48000) + " <" + p.verb.form + "> " + p.object + " "
                + p.place + " " + p.when + ". [" + p.verb.infinitive + "] " + PictureOf(1, k)
                + "\n";
            if (k < kPicturedItems)
                AddPicture(entries, PictureOf(1, k), k);
        }) });
    // Three sentence lines "3. Kot <pije> mleko w domu." and "3. [pić, jeść, mieć] g2_2".
    entries.push_back({ kEntryNames[2],
        Text(2, perGroup(2), [&](std::string& text, int k, const std::string& number) {
            std::string infinitives;
            for (int row = 0; row < 3; ++row) {
                const Phrase p = PhraseOf(3 * k + row);
                text += number + SubjectOf(k + row) + " <" + p.verb.form + "> " + p.object + " "
                    + p.place + ".\n";
                infinitives += (row ? ", " : "") + std::string(p.verb.infinitive);
            }
            text += number + "[" + infinitives + "] " + PictureOf(2, k) + "\n";
            if (k < kPicturedItems)
                AddPicture(entries, PictureOf(2, k), k);
        }) });
    return entries;
}

std::string SampleDataFile()
{
    const auto path
        = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tyv_Mirvel.dat";
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

HostFolder::HostFolder(const std::string& dataFile)
{
    if (Path().empty())
        throw std::filesystem::filesystem_error(
            "cannot make a temporary folder", std::make_error_code(std::errc::io_error));
    m_folder.Write("tyv_Mirvel.dat", dataFile);
    SetExeName(m_folder.Path("host"));
}

HostFolder::~HostFolder()
{
    SetExeName("");
}
