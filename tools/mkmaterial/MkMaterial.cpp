// mkmaterial: generates the pictures and bitmaps of the sample material into a staging folder
// that the data-file tool then packs. Each file lies at its entry name, backslashes turned into
// folders: "v:\<picture>.jpg" becomes "v:/<picture>.jpg".
//
//   mkmaterial pictures <data folder> <no-picture list> <staging folder>
//       a card for every picture name of the three exercise texts, read with the module's own
//       loader from "tyv_Mirvel.dat" in the data folder (the texts packed alone), except the
//       colour names and those of the list
//   mkmaterial bitmaps <staging folder>
//       the loudspeaker "std\_głośnik.bmp" and every tile of the count-down dial
//
// The same inputs give the same bytes.
#include "platform/Cp1250.h"
#include "platform/Exceptions.h"
#include "tools/mkmaterial/BmpWriter.h"
#include "tools/mkmaterial/CardItems.h"
#include "tools/mkmaterial/DialFace.h"
#include "tools/mkmaterial/JpegWriter.h"
#include "tools/mkmaterial/PictureCard.h"
#include "tools/mkmaterial/SpeakerIcon.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kJpegQuality = 85;
constexpr const char* kSpeakerEntry = "std\\_głośnik.bmp";

int Usage()
{
    std::cerr << "usage: mkmaterial pictures <data folder> <no-picture list> <staging folder>\n"
                 "       mkmaterial bitmaps <staging folder>\n";
    return 2;
}

// Writes bytes at the entry's place below the staging folder, making the folders on the way.
void WriteEntry(const fs::path& stage, const AnsiString& entryName, const std::string& bytes)
{
    std::string relative = Cp1250::ToUtf8(entryName.View());
    if (relative.find('/') != std::string::npos || relative.find("..") != std::string::npos)
        throw Exception("an entry name may not hold \"/\" or \"..\": " + entryName);
    std::replace(relative.begin(), relative.end(), '\\', '/');
    const fs::path path = stage / relative;
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out)
        throw Exception("cannot write " + AnsiString::FromUtf8(path.string()));
}

void MakePictures(const std::string& dataFolder, const std::string& listPath, const fs::path& stage)
{
    const std::vector<CardItem> cards = LoadCardItems(dataFolder, ReadNameList(listPath));
    for (const CardItem& card : cards) {
        WriteEntry(stage, "v:\\" + card.Picture + ".jpg",
            EncodeJpeg(RenderPictureCard(card.Picture, card.Infinitives), kJpegQuality));
    }
    std::cout << "mkmaterial: " << cards.size() << " pictures\n";
}

void MakeBitmaps(const fs::path& stage)
{
    WriteEntry(stage, kSpeakerEntry, EncodeBmp24(RenderSpeakerIcon()));
    const std::vector<DialTile> tiles = CutDialTiles();
    for (const DialTile& tile : tiles)
        WriteEntry(stage, tile.first, EncodeBmp24(tile.second));
    std::cout << "mkmaterial: the loudspeaker and " << tiles.size() << " dial tiles\n";
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 4 && args[0] == "pictures")
            MakePictures(args[1], args[2], args[3]);
        else if (args.size() == 2 && args[0] == "bitmaps")
            MakeBitmaps(args[1]);
        else
            return Usage();
    } catch (const std::exception& error) {
        std::cerr << "mkmaterial: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
