/*
 * Finds out which picture cards to make by loading the exercise texts with the module's own
 * scenario class. LoadCardItems walks groups, levels and items in order and passes each picture
 * name through a set that already holds the unwanted ones. ReadNameList reads a list of names from
 * a file in the form that the skipped argument takes.
 */
#include "tools/mkmaterial/CardItems.h"

#include "controls/TMyImage.h"
#include "engine/Cthisscenario.h"
#include "platform/Exceptions.h"
#include "platform/FileUtils.h"
#include "platform/SysUtils.h"

#include <set>

namespace {

constexpr const char* kNoPicture = "not_found";

// The loader finds the data file and writes its log beside ParamStr(0).
class ExeNameOverride {
public:
    explicit ExeNameOverride(const AnsiString& path) { SetExeName(path); }
    ExeNameOverride(const ExeNameOverride&) = delete;
    ExeNameOverride& operator=(const ExeNameOverride&) = delete;
    ~ExeNameOverride() { SetExeName(""); }
};

} // namespace

std::vector<CardItem> LoadCardItems(
    const std::string& dataFolder, const std::vector<AnsiString>& skipped)
{
    // Declared before the scenario and so destroyed after it: the override holds for the
    // scenario's whole life. Only the folder part matters for finding the data file.
    const ExeNameOverride exe(AnsiString::FromUtf8(dataFolder + "/mkmaterial"));
    CThisScenario scenario;
    if (scenario.DataFile.Status != 0)
        throw Exception("cannot open tyv_Mirvel.dat in " + AnsiString::FromUtf8(dataFolder));
    if (!scenario.LoadResources())
        throw Exception("the exercise texts do not load; see the log in "
            + AnsiString::FromUtf8(dataFolder) + "/Log");

    std::vector<CardItem> cards;
    std::set<AnsiString> all;
    // Skipped names count as taken from the start, so the test that drops repeats drops them too.
    std::set<AnsiString> taken(skipped.begin(), skipped.end());
    taken.insert(kNoPicture);
    for (auto& levels : scenario.Groups) {
        for (auto& level : levels) {
            for (int i = 0; i < level.count(); ++i) {
                const CCwMirvel& item = level.itemAt(i);
                // Recorded before the filter, or the check at the end would miss the skipped names
                // that items do use.
                all.insert(item.Picture);
                // insert reports false for a name already there, so the first item with a picture
                // supplies the card's infinitives.
                if (TMyImage::ColourOfName(item.Picture) || !taken.insert(item.Picture).second)
                    continue;
                cards.push_back({ item.Picture, item.Bezokolicznik });
            }
        }
    }
    // A name left without a picture on purpose that no item uses is a slip of the pen.
    for (const AnsiString& name : skipped) {
        if (!all.contains(name))
            throw Exception("no item has the picture name " + name + " of the list");
    }
    return cards;
}

std::vector<AnsiString> ReadNameList(const std::string& path)
{
    const std::optional<std::string> bytes = ReadFileBytes(AnsiString::FromUtf8(path));
    if (!bytes)
        throw Exception("cannot read " + AnsiString::FromUtf8(path));
    std::vector<AnsiString> names;
    std::size_t from = 0;
    // At from == size the rest is an empty line, which is left out: "a\n" gives "a", then that
    // empty line, then from is 3 and the loop ends.
    while (from <= bytes->size()) {
        std::size_t end = bytes->find('\n', from);
        if (end == std::string::npos)
            end = bytes->size();
        const AnsiString line = Trim(AnsiString::FromUtf8(bytes->substr(from, end - from)));
        // Characters count from 1, so the check for an empty line has to come first.
        if (!line.IsEmpty() && line[1] != '#')
            names.push_back(line);
        from = end + 1;
    }
    return names;
}
