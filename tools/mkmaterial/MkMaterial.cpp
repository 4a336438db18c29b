// mkmaterial: generates the pictures and bitmaps of the sample material into a staging folder
// that the data-file tool then packs. Each file lies at its entry name, backslashes turned into
// folders: "v:\<picture>.jpg" becomes "v:/<picture>.jpg".
//
//   mkmaterial pictures <data folder> <scene file> <emoji font> <staging folder> [<sheet>]
//       a card for every picture name of the three exercise texts, read with the module's own
//       loader from "tyv_Mirvel.dat" in the data folder (the texts packed alone), except the
//       colour names: each drawn from its line of the scene file with the emoji font; and, when
//       asked for, the contact sheet of all cards as a PNG file. Stops before writing anything
//       when a picture name has no scene, a scene has no item, or an emoji is not in the font.
//   mkmaterial bitmaps <staging folder>
//       the loudspeaker "std\_głośnik.bmp" and every tile of the count-down dial
//
// The same inputs give the same bytes.
#include "platform/Cp1250.h"
#include "platform/Exceptions.h"
#include "tools/mkmaterial/BmpWriter.h"
#include "tools/mkmaterial/CardItems.h"
#include "tools/mkmaterial/ContactSheet.h"
#include "tools/mkmaterial/DialFace.h"
#include "tools/mkmaterial/EmojiFont.h"
#include "tools/mkmaterial/JpegWriter.h"
#include "tools/mkmaterial/SceneCard.h"
#include "tools/mkmaterial/SceneFile.h"
#include "tools/mkmaterial/SpeakerIcon.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kJpegQuality = 85;
constexpr const char* kSpeakerEntry = "std\\_głośnik.bmp";

int Usage()
{
    std::cerr
        << "usage: mkmaterial pictures <data folder> <scene file> <emoji font> <staging folder>"
           " [<contact sheet>]\n"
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

// The scene of every picture name, in the order of the texts. Raises Exception listing every
// name without a scene, every scene without an item and every emoji the font lacks.
std::vector<const Scene*> MatchScenes(
    const PictureNames& names, const std::vector<Scene>& scenes, const EmojiFont& font)
{
    std::map<AnsiString, const Scene*> byName;
    for (const Scene& scene : scenes)
        byName.emplace(scene.Picture, &scene);
    std::string problems;
    const auto problem = [&](const Scene* scene, const std::string& text) {
        problems += "\n  " + (scene ? "line " + std::to_string(scene->Line) + ": " : std::string())
            + text;
    };
    std::vector<const Scene*> matched;
    for (const AnsiString& name : names.Cards) {
        const auto found = byName.find(name);
        if (found == byName.end()) {
            problem(nullptr, "the picture " + name.ToUtf8() + " has no scene");
            continue;
        }
        matched.push_back(found->second);
        for (const std::string& emoji : MissingEmoji(*found->second, font))
            problem(found->second,
                "the emoji font cannot show " + CodePointNames(emoji) + " as one picture");
        byName.erase(found);
    }
    for (const auto& [name, scene] : byName) {
        problem(scene,
            names.Colours.contains(name)
                ? "the picture " + name.ToUtf8() + " shows its colour and takes no scene"
                : "no item has the picture " + name.ToUtf8());
    }
    if (!problems.empty())
        throw Exception(AnsiString::FromUtf8("the scene file does not fit the texts:" + problems));
    return matched;
}

void MakePictures(const std::vector<std::string>& args)
{
    const PictureNames names = LoadPictureNames(args[1]);
    const std::vector<Scene> scenes = ReadSceneFile(args[2]);
    const EmojiFont font(args[3]);
    const fs::path stage = args[4];
    const std::vector<const Scene*> matched = MatchScenes(names, scenes, font);
    ContactSheet sheet;
    for (const Scene* scene : matched) {
        const RgbImage card = RenderSceneCard(*scene, font);
        WriteEntry(stage, "v:\\" + scene->Picture + ".jpg", EncodeJpeg(card, kJpegQuality));
        sheet.Add(scene->Picture, card);
    }
    if (args.size() > 5)
        sheet.Write(args[5]);
    std::cout << "mkmaterial: " << matched.size() << " pictures\n";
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
        if ((args.size() == 5 || args.size() == 6) && args[0] == "pictures")
            MakePictures(args);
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
