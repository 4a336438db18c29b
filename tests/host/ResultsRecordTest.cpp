#include "host/ResultsRecord.h"

#include "tests/host/ResultsFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct JsonCase {
    const char* name;
    std::string cp1250;
    // The complete JSON value, with its outer quotes.
    std::string json;
};

// The control-byte row passes a length of 3, because a plain literal would end at its leading zero
// byte. A byte without a character in Windows-1250 must become U+FFFD (EF BF BD), not vanish.
const JsonCase kJsonCases[] = {
    { "plain", "abc", "\"abc\"" },
    { "quote and backslash", "a\"b\\c", "\"a\\\"b\\\\c\"" },
    { "line breaks and tab", "a\r\nb\tc", "\"a\\r\\nb\\tc\"" },
    { "backspace and form feed", "\b\f", "\"\\b\\f\"" },
    { "other control bytes", std::string("\x00\x01\x1f", 3), "\"\\u0000\\u0001\\u001f\"" },
    { "DEL needs no escape", "\x7f", "\"\x7f\"" },
    // ąćęłńóśźż and ĄŻ in Windows-1250, then the same letters in UTF-8.
    { "Polish letters", "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xAF",
        "\"\xC4\x85\xC4\x87\xC4\x99\xC5\x82\xC5\x84\xC3\xB3\xC5\x9B\xC5\xBA\xC5\xBC\xC4\x84"
        "\xC5\xBB\"" },
    { "a byte the code page lacks", "\x98", "\"\xEF\xBF\xBD\"" },
    { "empty", "", "\"\"" },
};

TEST(ResultsJsonTest, JsonStringEscapesAndConvertsToUtf8)
{
    for (const auto& c : kJsonCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JsonString(c.cp1250), c.json);
    }
}

TEST(ResultsJsonTest, TheLineHoldsEveryFieldInTheRecordsOrder)
{
    const std::string line = ResultsJsonLine(CopyResults(FourAnswers()));

    EXPECT_EQ(line,
        "{\"StartTime\":\"2023-03-14T12:00:05\",\"CzasPracy\":65.5,\"PauseTime\":0,"
        "\"HostValue1\":3,\"HostValue2\":-1,\"LevelStart\":1,\"LevelStop\":2,\"Correct\":3,"
        "\"Incorrect\":1,\"Total\":4,\"TimeExp\":1,\"Pauses\":2,\"SoundRepeats\":0,"
        "\"Corrections\":1,\"Score\":0.75,\"MinTime\":1.5,\"MaxTime\":12,\"MeanTime\":4.25,"
        "\"Script\":\"\",\"Props\":\"CheckBox_Mysz=1; Edit_Imi\xC4\x99=\\\"Za\xC5\xBC\xC3\xB3"
        "\xC5\x82\xC4\x87\\\"; \",\"Percent\":99,\"UsrBreak\":1}");
}

TEST(ResultsJsonTest, NumbersJsonCannotHoldBecomeNull)
{
    TRN_RESULTS r;
    r.Score = std::numeric_limits<float>::quiet_NaN();
    r.MeanTime = std::numeric_limits<float>::infinity();
    r.Percent = -std::numeric_limits<double>::infinity();

    const std::string line = ResultsJsonLine(CopyResults(r));

    // The comma in the search text proves that null stands bare, without quotes.
    EXPECT_NE(line.find("\"Score\":null,"), std::string::npos) << line;
    EXPECT_NE(line.find("\"MeanTime\":null,"), std::string::npos) << line;
    EXPECT_NE(line.find("\"Percent\":null,"), std::string::npos) << line;
}

TEST(ResultsRecordTest, TheCopyKeepsTheTextsAfterTheModulesRecordChanges)
{
    TRN_RESULTS record = FourAnswers();
    record.Script = "skrypt";

    const HostResults copy = CopyResults(record);
    record.Props = AnsiString();
    record.Script = "inny";

    EXPECT_EQ(copy.Props, "CheckBox_Mysz=1; Edit_Imię=\"Zażółć\"; ");
    EXPECT_EQ(copy.Script, "skrypt");
}

} // namespace
