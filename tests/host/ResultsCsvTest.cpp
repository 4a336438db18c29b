#include "host/ResultsCsv.h"

#include "platform/Cp1250.h"
#include "tests/host/ResultsFixture.h"
#include "tests/support/AtOnce.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace {

constexpr double kSecond = 1.0 / 86400.0;
constexpr int kFixedColumns = 23; // The record's fields before the settings.

std::string U(std::string_view cp1250)
{
    return Cp1250::ToUtf8(cp1250);
}

TRN_RESULTS Training(int correct, int incorrect, const char* level)
{
    TRN_RESULTS r = FourAnswers();
    r.PauseTime = 4 * kSecond;
    r.Correct = correct;
    r.Incorrect = incorrect;
    r.Total = correct + incorrect;
    r.Score = -55.555553f;
    r.MinTime = 2.0f;
    r.MeanTime = 5.9285717f;
    r.Props
        = AnsiString("MirvelCkPoziom=1; MirvelEPoziom=") + level + "; MirvelCBSzybkosc=szybkie; ";
    return r;
}

const std::string kHeader = U("Data;Godzina;Materiał;Poziom początkowy;Poziom końcowy;Zadania;"
                              "Dobrze;Źle;Po czasie;Poprawki;Powtórzenia dźwięku;"
                              "Wynik (od -100 do 100);Czas pracy;Przerwy;Czas przerw;"
                              "Najkrótszy czas zadania [s];Najdłuższy czas zadania [s];"
                              "Średni czas zadania [s];Stan;Przerwany;Wartość hosta 1;"
                              "Wartość hosta 2;Skrypt;CkPoziom;EPoziom;CBSzybkosc\r\n");

TEST(ResultsCsvTest, ANewFileGetsTheMarkTheHeaderAndTheRow)
{
    const std::string bytes = ResultsCsvBytes(CopyResults(Training(3, 1, "2")), std::nullopt);

    EXPECT_EQ(bytes,
        "\xEF\xBB\xBF" + kHeader
            + U("2023-03-14;12:00:05;wyrażenia;1;2;4;3;1;1;1;0;-55,6;0:01:05;2;0:00:04;2;12;5,9;"
                "ukończony;tak;3;-1;;1;2;szybkie\r\n"));
}

TEST(ResultsCsvTest, ATrainingWithoutAnswersLeavesItsLevelsScoreAndTaskTimesEmpty)
{
    TRN_RESULTS r; // As reset.
    r.StartTime = EncodeDate(2023, 3, 15) + EncodeTime(9, 5, 0, 0);
    r.CzasPracy = 3725 * kSecond;

    const std::vector<CsvRow> rows = ParseCsv(ResultsCsvBytes(CopyResults(r), CsvRow {}));

    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0],
        (CsvRow { "2023-03-15", "09:05:00", "", "", "", "0", "0", "0", "0", "0", "0", "", "1:02:05",
            "0", "0:00:00", "", "", "", U("za mało zadań"), "nie", "0", "0", "" }));
}

struct QuotedCase {
    const char* name;
    const char* script;
    std::string written; // The cell as it stands in the row.
};

const QuotedCase kQuotedCases[] = {
    { "plain", "krok 1", "krok 1" },
    { "a separator", "a;b", "\"a;b\"" },
    { "a quote", "powiedz \"tak\"", "\"powiedz \"\"tak\"\"\"" },
    { "a quote first", "\"x", "\"\"\"x\"" },
    { "line ends", "raz\r\ndwa\nz", "\"raz\r\ndwa\nz\"" },
};

TEST(ResultsCsvTest, ACellWithASeparatorQuoteOrLineEndIsQuotedAndReadsBack)
{
    for (const auto& c : kQuotedCases) {
        SCOPED_TRACE(c.name);
        HostResults results = CopyResults(Training(3, 1, "2"));
        results.Script = c.script;

        const std::string row = ResultsCsvBytes(results, CsvRow {});

        EXPECT_NE(row.find(U("tak;3;-1;") + c.written + ";1;2;szybkie\r\n"), std::string::npos)
            << row;
        const std::vector<CsvRow> rows = ParseCsv(row);
        ASSERT_EQ(rows.size(), 1u);
        ASSERT_EQ(rows[0].size(), kFixedColumns + 3u);
        EXPECT_EQ(rows[0][kFixedColumns - 1], c.script);
    }
}

TEST(ResultsCsvTest, ARowForAnExistingFileFollowsItsHeader)
{
    const CsvRow header { "Dobrze", "Nieznana", "EPoziom", "Data" };

    const std::string row = ResultsCsvBytes(CopyResults(Training(3, 1, "7")), header);

    const std::vector<CsvRow> rows = ParseCsv(row);
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_GE(rows[0].size(), 4u);
    EXPECT_EQ(
        CsvRow(rows[0].begin(), rows[0].begin() + 4), (CsvRow { "3", "", "7", "2023-03-14" }));
    // What the header has no column for follows by name.
    EXPECT_EQ(rows[0][4], "Godzina=12:00:05");
    EXPECT_EQ(rows[0].back(), "CBSzybkosc=szybkie");
    EXPECT_EQ(rows[0].size(), 4u + kFixedColumns + 3u - 3u);
}

// A file begun before the task times had their names keeps its columns: the times go under them.
TEST(ResultsCsvTest, AnOlderFilesTimeColumnsKeepGettingTheTimes)
{
    const CsvRow header { "Dobrze", U("Najkrótsza odpowiedź [s]"), U("Najdłuższa odpowiedź [s]"),
        U("Średnia odpowiedź [s]") };

    const std::vector<CsvRow> rows
        = ParseCsv(ResultsCsvBytes(CopyResults(Training(3, 1, "7")), header));

    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(rows[0].size(), 4u + kFixedColumns + 3u - 4u);
    EXPECT_EQ(CsvRow(rows[0].begin(), rows[0].begin() + 4), (CsvRow { "3", "2", "12", "5,9" }));
    for (const std::string& cell : rows[0])
        EXPECT_EQ(cell.find(U("czas zadania")), std::string::npos) << cell;
}

struct ParseCase {
    const char* name;
    std::string text;
    std::vector<CsvRow> rows;
};

const ParseCase kParseCases[] = {
    { "the mark, CR LF and LF",
        "\xEF\xBB\xBF"
        "a;b\r\nc;d\n",
        { { "a", "b" }, { "c", "d" } } },
    { "an empty last cell and no line end", "a;;\r\nb", { { "a", "", "" }, { "b" } } },
    { "an empty line", "\r\n", { { "" } } },
    { "quoted separators and line ends", "\"a;\r\nb\";\"\"\"\"\r\n", { { "a;\r\nb", "\"" } } },
    { "a quote inside a plain cell stays", "a\"b;c", { { "a\"b", "c" } } },
    { "an open quote runs to the end", "\"a;b\r\nc", { { "a;b\r\nc" } } },
    { "nothing", "", {} },
};

TEST(ResultsCsvTest, ParseCsvReadsCellsAndRows)
{
    for (const auto& c : kParseCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseCsv(c.text), c.rows);
    }
}

TEST(ResultsCsvTest, TheHeaderOfAFileThatIsNotThereOrEmptyIsNone)
{
    TestFolder folder;
    folder.Write("empty.csv", "");
    folder.Write("wyniki.csv",
        "\xEF\xBB\xBF"
        "Data;\"Wynik (od -100 do 100)\"\r\n1;2\r\n");

    EXPECT_EQ(TryReadCsvHeader(folder.Native("brak.csv").string()), std::nullopt);
    EXPECT_EQ(TryReadCsvHeader(folder.Native("empty.csv").string()), std::nullopt);
    EXPECT_EQ(TryReadCsvHeader(folder.Native("wyniki.csv").string()),
        (CsvRow { "Data", "Wynik (od -100 do 100)" }));
}

// Three trainings appended one after the other, as the host does, read back as one table.
TEST(ResultsCsvTest, ThreeTrainingsReadBackAsATableWithOneHeader)
{
    TestFolder folder;
    const std::string path = folder.Native("wyniki.csv").string();
    const TRN_RESULTS trainings[]
        = { Training(3, 1, "2"), Training(5, 0, "14"), Training(0, 2, "23") };

    for (const TRN_RESULTS& training : trainings) {
        const std::string bytes = ResultsCsvBytes(CopyResults(training), TryReadCsvHeader(path));
        std::ofstream(path, std::ios::app | std::ios::binary) << bytes;
    }

    std::ifstream in(path, std::ios::binary);
    const std::string text { std::istreambuf_iterator<char>(in), {} };
    ASSERT_TRUE(text.starts_with("\xEF\xBB\xBF"));
    const std::vector<CsvRow> rows = ParseCsv(text);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(ParseCsv(kHeader)[0], rows[0]);
    for (std::size_t i = 1; i < rows.size(); ++i)
        ASSERT_EQ(rows[i].size(), rows[0].size());
    const std::size_t material = 2, correct = 6, incorrect = 7, level = kFixedColumns + 1;
    EXPECT_EQ(rows[1][material], U("wyrażenia"));
    EXPECT_EQ(rows[2][material], U("wyrażenia"));
    EXPECT_EQ(rows[1][correct], "3");
    EXPECT_EQ(rows[2][correct], "5");
    EXPECT_EQ(rows[3][correct], "0");
    EXPECT_EQ(rows[3][incorrect], "2");
    EXPECT_EQ(rows[1][level], "2");
    EXPECT_EQ(rows[2][level], "14");
    EXPECT_EQ(rows[3][level], "23");
}

// Programs that each append trainings to one spreadsheet file at once, the file not there yet:
// one header, every row whole, none lost.
TEST(ResultsCsvTest, ProgramsAppendingAtOnceWriteOneHeaderAndEveryRow)
{
    TestFolder folder;
    const std::string path = folder.Native("wyniki.csv").string();
    constexpr int kPrograms = 10;
    constexpr int kTrainings = 8;

    const int succeeded = RunInProcessesAtOnce(kPrograms, [&](int program) {
        for (int i = 0; i < kTrainings; ++i) {
            HostResults results = CopyResults(Training(3, 1, "2"));
            // Rows of unequal lengths, each telling whose it is.
            results.Script = std::to_string(program) + "/" + std::to_string(i) + ";"
                + std::string(static_cast<std::size_t>((program * 37 + i * 101) % 300), 'x');
            if (!TryAppendResultsCsv(path, results))
                return false;
        }
        return true;
    });

    EXPECT_EQ(succeeded, kPrograms);
    const std::string text = folder.Read("wyniki.csv");
    ASSERT_TRUE(text.starts_with("\xEF\xBB\xBF" + kHeader)) << text.substr(0, 200);
    EXPECT_EQ(text.find("\xEF\xBB\xBF", 1), std::string::npos);
    const std::vector<CsvRow> rows = ParseCsv(text);
    ASSERT_EQ(rows.size(), 1u + kPrograms * kTrainings);
    std::set<std::string> scripts;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(rows[i].size(), rows[0].size());
        EXPECT_EQ(rows[i][0], "2023-03-14");
        scripts.insert(rows[i][kFixedColumns - 1]);
    }
    EXPECT_EQ(scripts.size(), static_cast<std::size_t>(kPrograms * kTrainings));
}

} // namespace
