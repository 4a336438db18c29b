#include "engine/Cthisscenario.h"

#include "platform/FileUtils.h"
#include "tests/support/HostTest.h"

#include <gtest/gtest.h>

#include <filesystem>

using CThisScenarioTest = HostTest;

TEST_F(CThisScenarioTest, StartsOnTheHostFoldersDataFileWithItsLogReadyAndPurged)
{
    m_folder.Write("Log/tyv_Mirvel/2024-01-01.log", "old");
    // 1 January is 137 days before the virtual today, beyond the 92 days kept.
    ASSERT_TRUE(SetFileAge(m_folder.Path("Log/tyv_Mirvel/2024-01-01.log"), EncodeDate(2024, 1, 1)));

    CThisScenario scenario;

    EXPECT_EQ(scenario.DataFile.FileName, m_folder.Path() + "\\tyv_Mirvel.dat");
    EXPECT_EQ(scenario.DataFile.Status, -1);
    EXPECT_TRUE(std::filesystem::is_directory(m_folder.Native("Log/tyv_Mirvel")));
    EXPECT_FALSE(std::filesystem::exists(m_folder.Native("Log/tyv_Mirvel/2024-01-01.log")));
    for (const auto& levels : scenario.Groups)
        EXPECT_TRUE(levels.empty());
}

TEST_F(CThisScenarioTest, WithoutADataFileLoadingFailsAtTheFirstText)
{
    CThisScenario scenario;

    EXPECT_FALSE(scenario.LoadResources());

    EXPECT_EQ(LogLines(),
        (std::vector<std::string> { "9:05:07 > Wystąpił błąd przy ładowaniu zasobów." }));
}
