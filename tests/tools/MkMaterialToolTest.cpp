// The picture generator run on small texts and scene files of the test's own.
#include "engine/ResdatWriter.h"
#include "platform/Surface.h"
#include "platform/TJPEGImage.h"
#include "tests/support/TestFolder.h"
#include "tests/tools/ToolRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

// The sources are compiled to Windows-1250; the scene file is UTF-8, so its text is written in
// u8 literals.
std::string Utf8(std::u8string_view text)
{
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

const std::u8string kScenes = u8"# a comment\n"
                              u8"\n"
                              u8"czyta_książkę: 🧑 📖\n"
                              u8"mama_gotuje: 🧑‍🍳 🍲@75,60,30\n"
                              u8"kot_je: 🐈 🐟\n";

struct Refusal {
    const char* name;
    std::u8string scenes; // Replaces the line of kot_je unless empty.
    const char* message; // A part of what the tool says, in UTF-8.
};

const Refusal kRefusals[] = {
    { "a word", u8"kot_je: 🐈 ryba\n",
        "scenes.txt:5: \"ryba\" (U+0072 U+0079 U+0062 U+0061) is no emoji" },
    { "a digit", u8"kot_je: 🐈 3\n", "\"3\" (U+0033) is no emoji" },
    { "a keycap", u8"kot_je: 🐈 3️⃣\n", "(U+0033 U+FE0F U+20E3) is no emoji" },
    { "an emoji made of letters", u8"kot_je: 🆗 🐈\n", "(U+1F197) is no emoji" },
    { "an emoji with digits on it", u8"kot_je: 🐈 🏪\n", "(U+1F3EA) is no emoji" },
    { "a pager showing digits", u8"kot_je: 🐈 📟\n", "(U+1F4DF) is no emoji" },
    { "a mahjong tile with an ideograph", u8"kot_je: 🀄 🐈\n", "(U+1F004) is no emoji" },
    { "a red envelope with an ideograph", u8"kot_je: 🐈 🧧\n", "(U+1F9E7) is no emoji" },
    { "a lone flag letter", u8"kot_je: 🐈 🇵\n", "(U+1F1F5) is no emoji" },
    { "a sequence the font lacks", u8"kot_je: 🐈‍🚀\n",
        "line 5: the emoji font cannot show U+1F408 U+200D U+1F680 as one picture" },
    { "a picture without a scene", u8"", "the picture kot_je has no scene" },
    { "a scene without an item", u8"kot_je: 🐈\npies_je: 🐕\n",
        "line 6: no item has the picture pies_je" },
    { "a scene for a colour", u8"kot_je: 🐈\nzielony: 🌱\n",
        "line 6: the picture zielony shows its colour" },
    { "a scene given twice", u8"kot_je: 🐈\nkot_je: 🐟\n",
        "scenes.txt:6: a second scene for kot_je" },
    { "no colon", u8"kot_je 🐈\n", "scenes.txt:5: no \":\" after the picture name" },
    { "no element", u8"kot_je:\n", "scenes.txt:5: the scene of kot_je has no element" },
    { "a centre outside the card", u8"kot_je: 🐈@101,50,30\n", "lies outside the card" },
    { "an element enlarged more than twice", u8"kot_je: 🐈@50,50,54\n", "at most 53" },
    { "two numbers", u8"kot_je: 🐈@50,50\n", "\"@50,50\" is not x,y,size" },
    { "a word in the placement", u8"kot_je: 🐈@50,50,big\n", "is not x,y,size" },
    { "four numbers", u8"kot_je: 🐈@50,50,30,1\n", "\"@50,50,30,1\" is not x,y,size" },
    { "an empty number", u8"kot_je: 🐈@50,,30\n", "\"@50,,30\" is not x,y,size" },
    { "a name outside Windows-1250", u8"kot_je: 🐈\nкот: 🐈\n",
        "\" has letters outside Windows-1250" },
    { "CR LF", u8"kot_je: 🐈\r\n", "scenes.txt:5: the line ends in CR LF" },
};

class MkMaterialToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder.Write("data/tyv_Mirvel.dat",
            BuildResdat({
                { "tyv_MirvelWyrazenia.txt", "POZIOM 1\n1. czyta książkę [czytać]\n" },
                { "tyv_MirvelCzasownikWZdaniu.txt",
                    "POZIOM 1\n1. Mama <gotuje> obiad. [gotować] mama_gotuje\n"
                    "2. Trawa <rośnie> na łące. [rosnąć] zielony\n" },
                { "tyv_MirvelGrupyZdan.txt",
                    "POZIOM 1\n1. Kot <je> rybę.\n1. Potem <pije> mleko.\n1. Teraz <śpi>.\n"
                    "1. [jeść, pić, spać] kot_je\n" },
            }));
    }

    // Runs "mkmaterial pictures" on the test's texts and this scene file, and takes what it
    // prints on both streams.
    ToolRun Pictures(const std::string& scenes)
    {
        m_folder.Write("scenes.txt", scenes);
        return RunTool("mkmaterial",
            "pictures " + Quoted(m_folder.Native("data")) + " "
                + Quoted(m_folder.Native("scenes.txt")) + " " + Quoted(MIRVEL_EMOJI_FONT) + " "
                + Quoted(m_folder.Native("stage")) + " " + Quoted(m_folder.Native("cards.png"))
                + " 2>&1");
    }

    // The card as the module decodes it; null when there is none.
    std::unique_ptr<TJPEGImage> Card(const std::string& utf8Name) const
    {
        const std::filesystem::path path = m_folder.Root() / "stage" / "v:" / (utf8Name + ".jpg");
        if (!std::filesystem::exists(path))
            return nullptr;
        std::ifstream in(path, std::ios::binary);
        const std::string bytes { std::istreambuf_iterator<char>(in), {} };
        auto image = std::make_unique<TJPEGImage>();
        image->LoadFromMemory(bytes.data(), bytes.size());
        return image;
    }

    TestFolder m_folder;
};

// Whether the pixel differs clearly from the card's background, taken at its corner.
bool Drawn(const Surface& card, int x, int y)
{
    const std::uint32_t a = card.Pixel(x, y);
    const std::uint32_t b = card.Pixel(2, 2);
    int difference = 0;
    for (int shift = 0; shift < 24; shift += 8)
        difference
            += std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF));
    return difference > 60;
}

} // namespace

TEST_F(MkMaterialToolTest, DrawsACardForEveryPictureNameButTheColoursAndASheetOfThem)
{
    const ToolRun run = Pictures(Utf8(kScenes));

    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out, "mkmaterial: 3 pictures\n");
    for (const char* name : { "czyta_książkę", "mama_gotuje", "kot_je" }) {
        SCOPED_TRACE(name);
        const std::unique_ptr<TJPEGImage> card = Card(Cp1250::ToUtf8(name));
        ASSERT_TRUE(card);
        EXPECT_EQ(card->Width(), 512);
        EXPECT_EQ(card->Height(), 512);
    }
    EXPECT_FALSE(Card("zielony"));
    const std::string sheet = m_folder.Read("cards.png");
    EXPECT_EQ(sheet.substr(0, 8), "\x89PNG\r\n\x1A\n");
}

TEST_F(MkMaterialToolTest, AnElementStandsWhereItsPlacementSaysAtTheGivenWidth)
{
    // The cat's centre at a quarter of the card, 30 % of its width wide (154 pixels).
    const std::string scenes
        = Utf8(u8"czyta_książkę: 🧑 📖\nmama_gotuje: 🍲\nkot_je: 🐈@25,25,30\n");
    ASSERT_EQ(Pictures(scenes).status, 0);

    const std::unique_ptr<TJPEGImage> card = Card("kot_je");
    ASSERT_TRUE(card && card->Pixels());
    const Surface& pixels = *card->Pixels();
    EXPECT_TRUE(Drawn(pixels, 128, 128));
    EXPECT_FALSE(Drawn(pixels, 128, 260)); // Below it.
    EXPECT_FALSE(Drawn(pixels, 260, 128)); // Beside it.
    EXPECT_FALSE(Drawn(pixels, 384, 384));
}

TEST_F(MkMaterialToolTest, ALoneElementStandsInTheMiddle)
{
    const std::string scenes
        = Utf8(u8"czyta_książkę: 🧑 📖\nmama_gotuje: 🍲\nkot_je: 🐈\n");
    ASSERT_EQ(Pictures(scenes).status, 0);

    const std::unique_ptr<TJPEGImage> card = Card("mama_gotuje");
    ASSERT_TRUE(card && card->Pixels());
    const Surface& pixels = *card->Pixels();
    EXPECT_TRUE(Drawn(pixels, 256, 256));
    EXPECT_FALSE(Drawn(pixels, 40, 256));
    EXPECT_FALSE(Drawn(pixels, 472, 256));
}

TEST_F(MkMaterialToolTest, RefusesAFileThatBreaksTheFormOrDoesNotFitTheTextsAndWritesNothing)
{
    const std::string kept = Utf8(kScenes.substr(0, kScenes.find(u8"kot_je")));
    for (const Refusal& c : kRefusals) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(m_folder.Native("stage"));

        const ToolRun run = Pictures(kept + Utf8(c.scenes));

        EXPECT_NE(run.status, 0);
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
        EXPECT_FALSE(std::filesystem::exists(m_folder.Native("stage")));
    }
}
