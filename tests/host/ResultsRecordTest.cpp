/*
 * Follows a results record from the module through CopyResults into the texts the host makes of
 * it: a JSON line, a one-line summary and a list of description lines. Most tests begin with the
 * same filled record and compare the output with an exact literal, so a changed wording, field
 * order or number format fails here. The record's texts are Windows-1250, and the JSON must come
 * out as UTF-8.
 */
#include "host/ResultsRecord.h"

#include "api/MirvelApi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A record as the module hands it over after four answers, one of them wrong.
TRN_RESULTS ModuleRecord()
{
    TRN_RESULTS r;
    r.StartTime = EncodeDate(2023, 3, 14) + EncodeTime(12, 0, 5, 0);
    // Times are fractions of a day. These 65.5 seconds return as 65.5 in the JSON, but as 0:01:05
    // in the summary, which drops the half second.
    r.CzasPracy = 65.5 / 86400.0;
    r.PauseTime = 0.0;
    r.HostValue1 = 3;
    r.HostValue2 = -1;
    r.LevelStart = 1;
    r.LevelStop = 2;
    r.Correct = 3;
    r.Incorrect = 1;
    r.Total = 4;
    r.TimeExp = 1;
    r.Pauses = 2;
    r.SoundRepeats = 0;
    r.Corrections = 1;
    // Binary floats hold 0.75, 1.5, 12 and 4.25 exactly, so the expected texts need no rounding.
    r.Score = 0.75f;
    r.MinTime = 1.5f;
    r.MaxTime = 12.0f;
    r.MeanTime = 4.25f;
    r.Props = "CheckBox_Mysz=1; Edit_Imię=\"Zażółć\"; "; // Windows-1250, as every literal.
    r.Percent = 99.0;
    // Puts "przerwany" at the end of the summary. Script stays unset, which the JSON and
    // description tests rely on.
    r.UsrBreak = 1;
    return r;
}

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
    const std::string line = ResultsJsonLine(CopyResults(ModuleRecord()));

    // Whole numbers carry no decimal point: 12.0f is written as 12 and 99.0 as 99.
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
    TRN_RESULTS record = ModuleRecord();
    record.Script = "skrypt";

    const HostResults copy = CopyResults(record);
    // Both texts change only after the copy is taken, so a copy still tied to the record would
    // show the new values.
    record.Props = AnsiString();
    record.Script = "inny";

    EXPECT_EQ(copy.Props, "CheckBox_Mysz=1; Edit_Imię=\"Zażółć\"; ");
    EXPECT_EQ(copy.Script, "skrypt");
}

TEST(ResultsRecordTest, TheSummaryLineReadsAsTheListShowsIt)
{
    const HostResults r = CopyResults(ModuleRecord());

    EXPECT_EQ(ResultsSummary(r),
        "2023-03-14 12:00:05  zadania 4 (dobrze 3, źle 1), poziom 1–2, czas 0:01:05, wynik "
        "0.75, 99%, przerwany");
}

TEST(ResultsRecordTest, TheSummaryOfATrainingWithoutAnswersLeavesTheLevelsOut)
{
    TRN_RESULTS r; // As reset: LevelStart 100, LevelStop 0.
    r.StartTime = EncodeDate(2023, 3, 15) + EncodeTime(12, 0, 0, 0);
    r.CzasPracy = 70.0 / 86400.0;

    EXPECT_EQ(ResultsSummary(CopyResults(r)),
        "2023-03-15 12:00:00  zadania 0 (dobrze 0, źle 0), czas 0:01:10, wynik 0, 0%");
}

TEST(ResultsRecordTest, TheDescriptionShowsTheSettingsAndOnlyAScriptThatIsThere)
{
    HostResults r = CopyResults(ModuleRecord());

    const std::vector<AnsiString> without = DescribeResults(r);
    r.Script = "krok 1";
    const std::vector<AnsiString> with = DescribeResults(r);

    // Stops the test before back() is called on an empty vector, which is undefined.
    ASSERT_FALSE(without.empty());
    EXPECT_EQ(without.back(), "  ustawienia: CheckBox_Mysz=1; Edit_Imię=\"Zażółć\"; ");
    // A script adds exactly one line, after the settings.
    ASSERT_EQ(with.size(), without.size() + 1);
    EXPECT_EQ(with.back(), "  skrypt: krok 1");
}

} // namespace
