#pragma once

#include "platform/FileUtils.h"
#include "platform/TDateTime.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A test whose host program lies in a fresh folder: ParamStr(0) is "<folder>/host", and the
// clock is virtual, standing at 2024-05-17 9:05:07. Both, and the drive map, are put back after
// the test.
class HostTest : public ::testing::Test {
protected:
    static constexpr const char* kTodayLog = "Log/tyv_Mirvel/2024-05-17.log";

    void SetUp() override
    {
        SetExeName(m_folder.Path("host"));
        PlatformClock::Current().UseVirtual(static_cast<double>(EncodeDate(2024, 5, 17))
            + static_cast<double>(EncodeTime(9, 5, 7, 0)));
    }
    void TearDown() override
    {
        SetExeName("");
        PlatformClock::Current().UseSystem();
        MapDrive('c', "");
    }

    // The lines of a log file (relative to the host folder), split at CR LF; a piece after the
    // last CR LF (there should be none) comes last.
    std::vector<std::string> LogLines(const char* relative = kTodayLog) const
    {
        const std::string text = m_folder.Read(relative);
        std::vector<std::string> lines;
        size_t from = 0;
        while (from < text.size()) {
            const size_t end = text.find("\r\n", from);
            if (end == std::string::npos) {
                lines.push_back(text.substr(from));
                break;
            }
            lines.push_back(text.substr(from, end - from));
            from = end + 2;
        }
        return lines;
    }

    TestFolder m_folder;
};
