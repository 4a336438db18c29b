#include "tools/mkmaterial/CardItems.h"

#include "controls/TMyImage.h"
#include "engine/Cthisscenario.h"
#include "platform/Exceptions.h"
#include "platform/FileUtils.h"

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

PictureNames LoadPictureNames(const std::string& dataFolder)
{
    const ExeNameOverride exe(AnsiString::FromUtf8(dataFolder + "/mkmaterial"));
    CThisScenario scenario;
    if (scenario.DataFile.Status != 0)
        throw Exception("cannot open tyv_Mirvel.dat in " + AnsiString::FromUtf8(dataFolder));
    if (!scenario.LoadResources())
        throw Exception("the exercise texts do not load; see the log in "
            + AnsiString::FromUtf8(dataFolder) + "/Log");

    PictureNames names;
    std::set<AnsiString> taken { kNoPicture };
    for (auto& levels : scenario.Groups) {
        for (auto& level : levels) {
            for (int i = 0; i < level.count(); ++i) {
                const AnsiString& picture = level.itemAt(i).Picture;
                if (TMyImage::ColourOfName(picture))
                    names.Colours.insert(picture);
                else if (taken.insert(picture).second)
                    names.Cards.push_back(picture);
            }
        }
    }
    return names;
}
