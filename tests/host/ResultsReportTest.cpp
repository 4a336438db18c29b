#include "host/ResultsReport.h"

#include "tests/host/ResultsFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr double kSecond = 1.0 / 86400.0;

// Four answers at levels counted over all material, which lie in the phrases.
TRN_RESULTS Training()
{
    TRN_RESULTS r = FourAnswers();
    r.PauseTime = 4 * kSecond;
    r.Score = 47.619049f;
    r.Props = "MirvelCkPoziom=1; MirvelCkPoziomMaterial=0; MirvelEPoziom=2; MirvelRBWyrazenia=1; ";
    return r;
}

// A training closed before any answer: the record as reset, the times and the settings filled.
TRN_RESULTS NoAnswers()
{
    TRN_RESULTS r;
    r.StartTime = EncodeDate(2023, 3, 15) + EncodeTime(9, 5, 0, 0);
    r.CzasPracy = 70 * kSecond;
    r.PauseTime = 4 * kSecond;
    r.HostValue1 = 1;
    r.Props = "MirvelCkPoziom=1; MirvelEPoziom=1; ";
    r.UsrBreak = 1;
    return r;
}

TEST(ResultsReportTest, TheSummaryReadsAsTheListShowsIt)
{
    EXPECT_EQ(ResultsSummary(CopyResults(Training())),
        "14.03.2023 12:00, ukończony, przerwany\n"
        "wyrażenia, od poziomu 1 do 2\n"
        "dobrze 3, źle 1, po czasie 1, poprawki 1\n"
        "wynik 47,6; czas 1:05, przerwy 0:04\n"
        "czas zadania 2–12 s, średnio 4 s");
}

TEST(ResultsReportTest, TheSummaryOfATrainingWithoutAnswersSaysSoInPlaceOfTheLevels)
{
    EXPECT_EQ(ResultsSummary(CopyResults(NoAnswers())),
        "15.03.2023 09:05, za mało zadań, przerwany\n"
        "wyrażenia, brak odpowiedzi\n"
        "czas 1:10, przerwy 0:04");
}

TEST(ResultsReportTest, AStartOffTheCalendarIsShownAsNone)
{
    TRN_RESULTS r = Training();
    r.StartTime = std::numeric_limits<double>::quiet_NaN();

    EXPECT_EQ(DescribeResults(CopyResults(r))[0], "Wyniki treningu: —, ukończony, przerwany");
}

TEST(ResultsReportTest, TaskTimesThatAreAllOneShowOnce)
{
    TRN_RESULTS r = Training();
    r.MinTime = 14.0f;
    r.MaxTime = 14.0f;
    r.MeanTime = 14.0f;

    const AnsiString summary = ResultsSummary(CopyResults(r));

    EXPECT_NE(summary.Pos("\nczas zadania 14 s, średnio 14 s"), 0) << summary.c_str();
}

TEST(ResultsReportTest, AnswersThatAllRanOutOfTimeHaveNoTaskTimes)
{
    TRN_RESULTS r = Training();
    r.TimeExp = r.Total;
    r.MinTime = 1.0f; // What merging such a block leaves.
    r.MaxTime = 0.0f;
    r.MeanTime = 0.0f;
    r.Percent = 0.0;
    r.UsrBreak = 0;

    const HostResults results = CopyResults(r);

    const AnsiString summary = ResultsSummary(results);
    EXPECT_NE(summary.Pos("\nczas zadania —"), 0) << summary.c_str();
    EXPECT_NE(summary.Pos("14.03.2023 12:00, za mało zadań\n"), 0) << summary.c_str();
    EXPECT_EQ(DescribeResults(results)[5], "  czas zadania: najkrótszy —, najdłuższy —, średni —");
}

TEST(ResultsReportTest, ThePrintedRecordHasEveryFieldInWords)
{
    HostResults results = CopyResults(Training());
    results.Record.MeanTime = 5.9285717f;

    EXPECT_EQ(DescribeResults(results),
        (std::vector<AnsiString> {
            "Wyniki treningu: 14.03.2023 12:00:05, ukończony, przerwany",
            "  wyrażenia, od poziomu 1 do 2",
            "  zadania 4: dobrze 3, źle 1, po czasie 1, poprawki 1",
            "  wynik od -100 do 100: 47,6",
            "  czas pracy 1:05, przerwy 2, czas przerw 0:04",
            "  czas zadania: najkrótszy 2 s, najdłuższy 12 s, średni 6 s",
            "  wartości hosta 3, -1",
            "  ustawienia: MirvelCkPoziom=1; MirvelCkPoziomMaterial=0; MirvelEPoziom=2; "
            "MirvelRBWyrazenia=1; ",
        }));
}

TEST(ResultsReportTest, TheDemonstrationsRecordSaysWhyItHasNoAnswers)
{
    const HostResults results = CopyResults(NoAnswers());

    const std::vector<AnsiString> training = DescribeResults(results);
    const std::vector<AnsiString> demonstration = DescribeResults(results, RecordOf::Demonstration);

    ASSERT_EQ(demonstration.size(), training.size() + 1);
    EXPECT_EQ(demonstration.back(),
        "  Pokaz nie zapisuje odpowiedzi: zadania, które rozwiązał, nie wchodzą do wyników.");
    EXPECT_EQ(training[1], "  wyrażenia, brak odpowiedzi");
    EXPECT_EQ(training[3], "  wynik od -100 do 100: —");
    EXPECT_EQ(training[5], "  czas zadania: najkrótszy —, najdłuższy —, średni —");
}

TEST(ResultsReportTest, TheDescriptionShowsOnlyAScriptThatIsThere)
{
    HostResults r = CopyResults(Training());

    const std::vector<AnsiString> without = DescribeResults(r);
    r.Script = "krok 1";
    const std::vector<AnsiString> with = DescribeResults(r);

    ASSERT_EQ(with.size(), without.size() + 1);
    EXPECT_EQ(with.back(), "  skrypt: krok 1");
}

struct MaterialCase {
    const char* name;
    const char* props;
    int levelStart;
    int levelStop;
    int total;
    AnsiString material;
};

const MaterialCase kMaterialCases[] = {
    { "levels over all material, within the phrases", "MirvelCkPoziom=1; MirvelEPoziom=5; ", 3, 5,
        6, "wyrażenia" },
    { "the last phrase level and the first verb level", "MirvelCkPoziom=1; ", 12, 13, 6,
        "wyrażenia + czasownik w zdaniu" },
    { "a level that went down into the groups", "MirvelCkPoziom=1; ", 24, 23, 6, "grupy zdań" },
    { "through all three", "MirvelCkPoziom=1; ", 12, 23, 9,
        "wyrażenia + czasownik w zdaniu + grupy zdań" },
    { "no answers: the level set", "MirvelCkPoziom=1; MirvelEPoziom=15; ", 100, 0, 0,
        "czasownik w zdaniu" },
    { "no answers and a level that is no number", "MirvelCkPoziom=1; MirvelEPoziom=x; ", 100, 0, 0,
        "" },
    { "a chosen material: its levels are its own",
        "MirvelCkPoziom=0; MirvelCkPoziomMaterial=1; MirvelRBCzasownikWZdaniu=0; "
        "MirvelRBGrupyZdan=1; MirvelRBWyrazenia=0; ",
        2, 3, 4, "grupy zdań" },
    { "a snapshot without the settings", "CheckBox_Mysz=1; ", 1, 2, 4, "" },
};

TEST(ResultsReportTest, TheMaterialComesFromTheSettingsAndTheLevels)
{
    for (const auto& c : kMaterialCases) {
        SCOPED_TRACE(c.name);
        TRN_RESULTS r;
        r.Props = c.props;
        r.LevelStart = c.levelStart;
        r.LevelStop = c.levelStop;
        r.Total = c.total;

        EXPECT_EQ(TrainingMaterial(CopyResults(r)), c.material);
    }
}

struct LevelsCase {
    const char* name;
    int levelStart;
    int levelStop;
    int total;
    AnsiString text;
};

const LevelsCase kLevelsCases[] = {
    { "up", 1, 4, 8, "od poziomu 1 do 4" },
    { "down", 4, 2, 8, "od poziomu 4 do 2" },
    { "stayed", 3, 3, 5, "poziom 3" },
    { "no answers: the reset values", 100, 0, 0, "brak odpowiedzi" },
};

TEST(ResultsReportTest, LevelsReadAsAWayFromOneToTheOther)
{
    for (const auto& c : kLevelsCases) {
        SCOPED_TRACE(c.name);
        TRN_RESULTS r;
        r.LevelStart = c.levelStart;
        r.LevelStop = c.levelStop;
        r.Total = c.total;

        EXPECT_EQ(LevelsText(r), c.text);
    }
}

struct DecimalCase {
    const char* name;
    double value;
    int decimals;
    std::string text;
};

const DecimalCase kDecimalCases[] = {
    { "a third", 83.333336, 1, "83,3" },
    { "negative", -55.555553, 1, "-55,6" },
    { "a half goes up", 12.25, 1, "12,3" },
    { "a negative half goes down", -12.25, 1, "-12,3" },
    { "almost zero below", -0.04, 1, "0,0" },
    { "the top", 100.0, 1, "100,0" },
    { "whole seconds", 5.9285717, 0, "6" },
    { "a half second", 4.5, 0, "5" },
    { "not a number", std::numeric_limits<double>::quiet_NaN(), 1, "" },
    { "infinite", std::numeric_limits<double>::infinity(), 0, "" },
};

TEST(ResultsReportTest, DecimalsAreRoundedWithADecimalComma)
{
    for (const auto& c : kDecimalCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecimalText(c.value, c.decimals), c.text);
    }
}

TEST(ResultsReportTest, ANumberTooLargeForItsDecimalsIsWrittenWhole)
{
    const std::string text = DecimalText(1e308, 1);

    EXPECT_EQ(text.size(), 309u + 2u) << text; // All its digits, then ",0".
    EXPECT_TRUE(text.ends_with(",0")) << text;
}

TEST(ResultsReportTest, SpansCountTheWholeSecondsAClockShows)
{
    EXPECT_EQ(WholeSeconds(65.5 * kSecond), 65);
    EXPECT_EQ(WholeSeconds(EncodeTime(0, 1, 5, 0)), 65); // Read from a clock: may fall short.
    EXPECT_EQ(WholeSeconds(0.0), 0);
    EXPECT_EQ(WholeSeconds(-3 * kSecond), 0);
}

} // namespace
