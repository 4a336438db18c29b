#pragma once

#include "engine/Cthisscenario.h"
#include "tests/material/MaterialFile.h"
#include "tests/support/HostTest.h"

#include <memory>

// The built data file beside a host program in a fresh folder, its three texts loaded by the
// module's scenario.
class LoadedMaterialTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        const std::optional<std::string> bytes
            = ReadFileBytes(AnsiString::FromUtf8(BuiltDataFilePath()));
        ASSERT_TRUE(bytes) << BuiltDataFilePath();
        m_folder.Write("tyv_Mirvel.dat", *bytes);
        m_scenario = std::make_unique<CThisScenario>();
        ASSERT_EQ(m_scenario->DataFile.Status, 0);
        ASSERT_TRUE(m_scenario->LoadResources());
    }

    std::unique_ptr<CThisScenario> m_scenario;
};
