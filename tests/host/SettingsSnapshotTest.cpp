#include "host/SettingsSnapshot.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    const char* name;
    std::string props;
    std::vector<std::pair<std::string, std::string>> settings;
};

const SplitCase kSplitCases[] = {
    { "the module's form", "MirvelCkB=1; MirvelEA=12; ",
        { { "MirvelCkB", "1" }, { "MirvelEA", "12" } } },
    { "an empty value", "MirvelEA=; ", { { "MirvelEA", "" } } },
    { "a value with \"=\"", "MirvelEA=a=b; ", { { "MirvelEA", "a=b" } } },
    { "no last separator", "MirvelEA=1; B=2", { { "MirvelEA", "1" }, { "B", "2" } } },
    { "a piece without \"=\"", "A; B=2; ", { { "A", "" }, { "B", "2" } } },
    { "empty pieces", "; ; A=1; ", { { "A", "1" } } },
    { "nothing", "", {} },
};

TEST(SettingsSnapshotTest, SplitsTheSnapshotIntoNamesAndValues)
{
    for (const auto& c : kSplitCases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<std::string, std::string>> settings;

        for (const SnapshotSetting& setting : SplitSnapshot(c.props))
            settings.emplace_back(setting.Name, setting.Value);

        EXPECT_EQ(settings, c.settings);
    }
}

TEST(SettingsSnapshotTest, FindsTheFirstSettingOfAName)
{
    const std::vector<SnapshotSetting> settings = SplitSnapshot("A=1; B=2; A=3; ");

    ASSERT_NE(FindSetting(settings, "A"), nullptr);
    EXPECT_EQ(*FindSetting(settings, "A"), "1");
    EXPECT_EQ(FindSetting(settings, "C"), nullptr);
}

TEST(SettingsSnapshotTest, TheLabelDropsOnlyTheModulesPrefix)
{
    EXPECT_EQ(SettingLabel("MirvelCkMysz"), "CkMysz");
    EXPECT_EQ(SettingLabel("CheckBox_Mysz"), "CheckBox_Mysz");
    EXPECT_EQ(SettingLabel("Mirvel"), "Mirvel"); // Nothing would be left.
    EXPECT_EQ(SettingLabel("mirvelCk"), "mirvelCk");
}

} // namespace
