// The exercise text loader of CThisScenario.
#include "engine/Cliterowanywyraz.h"
#include "engine/Cstringmanipulator.h"
#include "engine/Cthisscenario.h"
#include "engine/Log.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"

#include <array>
#include <string>
#include <string_view>

namespace {

constexpr const char* kLoadFailed = "Wystąpił błąd przy ładowaniu zasobów.";
constexpr const char* kLoadStarted = "Rozpoczęcie ładowania zasobów.";
constexpr const char* kLoadDone = "Ładowanie zasobów zakończone pomyślnie.";
constexpr const char* kFileIncomplete
    = "Plik zasobów jest niekompletny, wpisów poza końcem pliku: ";
constexpr const char* kMarker = "POZIOM";
constexpr const char* kNoPicture = "not_found";
constexpr const char* kQuestion = "co robi?";

const char* const kEntryNames[3] = {
    "tyv_MirvelWyrazenia.txt",
    "tyv_MirvelCzasownikWZdaniu.txt",
    "tyv_MirvelGrupyZdan.txt",
};
// Fewest tokens of a content line, the item number's included, by group.
constexpr int kMinTokens[3] = { 2, 3, 1 };
// A line holds at most this many characters before its line feed.
constexpr int kMaxLine = 998;
// The empty-level flags follow the first this many levels of a text one by one.
constexpr int kTrackedLevels = 100;
constexpr int kSentences = 3;

// The text S a content line becomes: its tokens joined by one blank (and one after the last),
// TABs turned into blanks, the item number blanked out, leading blanks removed. The tokens have
// lost their first carriage return already.
AnsiString PrepareLine(const std::vector<AnsiString>& tokens)
{
    AnsiString s;
    for (const AnsiString& token : tokens) {
        s += token;
        s += ' ';
    }
    for (int i = 1; i <= s.Length(); ++i) {
        if (s[i] == '\t')
            s[i] = ' ';
    }
    // Up to and with the first "." or ",", or up to the first blank: a line without an item
    // number loses its first word.
    for (int i = 1; i <= s.Length(); ++i) {
        const char c = s[i];
        if (c == ' ')
            break;
        s[i] = ' ';
        if (c == '.' || c == ',')
            break;
    }
    return TrimLeft(s);
}

// The text between the first open and the first close mark (empty when either is missing in a
// way that leaves nothing between them).
AnsiString Between(const AnsiString& s, const char* open, const char* close)
{
    const int from = s.Pos(open);
    return s.SubString(from + 1, s.Pos(close) - from - 1);
}

AnsiString OrQuestionMark(const AnsiString& verb)
{
    return verb.IsEmpty() ? AnsiString("?") : verb;
}

AnsiString JoinedOf(const AnsiString& verb)
{
    return CLiterowanyWyraz(verb).Joined;
}

// The parse state of one exercise text.
class ExerciseText {
public:
    ExerciseText(int group, std::vector<CPoziom<CCwMirvel>>& levels)
        : m_group(group)
        , m_levels(levels)
    {
    }

    // Raises Exception for a line the format does not allow.
    void ReadLine(const AnsiString& line);
    // No level, or a level that received no item.
    bool Failed() const;

private:
    void OpenLevel();
    void ReadPhrase(const AnsiString& s);
    void ReadSentence(const AnsiString& s);
    void ReadGroupLine(const AnsiString& s);
    void Append(CCwMirvel& item);

    int m_group;
    std::vector<CPoziom<CCwMirvel>>& m_levels;
    int m_level { -1 };
    std::array<bool, kTrackedLevels> m_empty {};
    int m_groupLines { 0 };
    AnsiString m_picture { kNoPicture };
    AnsiString m_before[kSentences];
    AnsiString m_verb[kSentences];
    AnsiString m_after[kSentences];
};

void ExerciseText::ReadLine(const AnsiString& line)
{
    std::vector<AnsiString> tokens;
    CStringManipulator::tokenize(line, " ", tokens);
    if (tokens.empty())
        return;
    // The marker is looked for before the carriage returns go: "POZIOM\r" is no marker.
    bool marker = false;
    for (AnsiString& token : tokens) {
        marker = marker || token == kMarker;
        if (const int cr = token.Pos("\r"); cr > 0)
            token.Delete(cr, 1);
    }
    if (marker) {
        OpenLevel();
        return;
    }
    if (tokens[0].IsEmpty() || static_cast<int>(tokens.size()) < kMinTokens[m_group])
        return;
    const AnsiString s = PrepareLine(tokens);
    if (m_group == 0)
        ReadPhrase(s);
    else if (m_group == 1)
        ReadSentence(s);
    else
        ReadGroupLine(s);
}

bool ExerciseText::Failed() const
{
    if (m_level < 0)
        return true;
    for (int i = 0; i <= m_level; ++i) {
        if (m_empty[static_cast<size_t>(i)])
            return true;
    }
    return false;
}

void ExerciseText::OpenLevel()
{
    m_levels.emplace_back();
    if (m_level < kTrackedLevels - 1) {
        ++m_level;
        m_empty[static_cast<size_t>(m_level)] = true;
    }
}

// Group 0, for example "12. idzie do szkoły [iść]".
void ExerciseText::ReadPhrase(const AnsiString& s)
{
    const int blank = s.Pos(" ");
    const AnsiString verb = OrQuestionMark(s.SubString(1, blank - 1));
    const AnsiString phrase = Trim(s.SubString(blank, s.Pos("[") - blank));
    CCwMirvel item;
    item.addWord(verb);
    item.setRowWord(verb, 0);
    item.Question = kQuestion;
    item.Picture = Trim(verb + "_" + phrase);
    item.addBackDescr(phrase);
    item.addBezokolicznik(Between(s, "[", "]"));
    Append(item);
}

// Group 1, for example "7. Mama <gotuje> obiad w kuchni. [gotować] mama_gotuje".
void ExerciseText::ReadSentence(const AnsiString& s)
{
    const int open = s.Pos("<");
    const int close = s.Pos(">");
    const AnsiString verb = OrQuestionMark(Between(s, "<", ">"));
    CCwMirvel item;
    item.addWord(verb);
    item.setRowWord(JoinedOf(verb), 0);
    item.addInitDescr(s.SubString(1, open - 1));
    item.addBackDescr(Trim(s.SubString(close + 1, s.Pos("[") - close - 1)));
    item.addBezokolicznik(Between(s, "[", "]"));
    item.Picture = Trim(s.SubString(s.Pos("]") + 1, s.Length()));
    item.Question = AnsiString();
    Append(item);
}

// Group 2: three sentence lines ("3. Kot <pije> mleko.") and a closing line ("3. [pić]
// kot_pije"), counted through the whole text; level markers do not restart the count.
void ExerciseText::ReadGroupLine(const AnsiString& s)
{
    const int k = m_groupLines % (kSentences + 1);
    ++m_groupLines;
    if (k < kSentences) {
        m_before[k] = s.SubString(1, s.Pos("<") - 1);
        m_verb[k] = OrQuestionMark(Between(s, "<", ">"));
        m_after[k] = Trim(s.SubString(s.Pos(">") + 1, s.Length()));
        return;
    }
    const AnsiString rest = s.SubString(s.Pos("]") + 1, s.Length());
    if (!Trim(rest).IsEmpty())
        m_picture = rest;
    CCwMirvel item;
    item.Picture = Trim(m_picture);
    for (int row = 0; row < kSentences; ++row) {
        const AnsiString word = JoinedOf(m_verb[row]);
        if (!word.IsEmpty())
            item.addWord(word);
        item.setRowWord(word, row);
        item.addRowInitDescr(m_before[row], row);
        item.addRowBackDescr(m_after[row], row);
    }
    item.addBezokolicznik(Between(s, "[", "]"));
    item.Question = AnsiString();
    item.SecQuestion = AnsiString();
    Append(item);
}

void ExerciseText::Append(CCwMirvel& item)
{
    // An item before the first marker has no level to go into.
    if (m_level < 0)
        throw Exception("content before the first level marker");
    item.findPictures();
    m_levels.back().add(item);
    m_empty[static_cast<size_t>(m_level)] = false;
}

} // namespace

bool CThisScenario::LoadResources()
{
    // The entries of a data file cut short are missing from here on; the log says why, once.
    if (DataFile.EntriesPastEnd > 0)
        WriteLog(kLogTag, kFileIncomplete + IntToStr(DataFile.EntriesPastEnd) + ".");
    for (int group = 0; group < 3; ++group) {
        if (!loadResourceFile(kEntryNames[group], group))
            return false;
    }
    return true;
}

bool CThisScenario::loadResourceFile(const AnsiString& name, int group)
{
    Verify(group >= 0 && group < 3, "material group 0, 1 or 2");
    if (DataFile.findEntry(name) == -1) {
        WriteLog(kLogTag, kLoadFailed);
        return false;
    }
    WriteLog(kLogTag, kLoadStarted);
    bool failed = true;
    try {
        memistream text(DataFile, name, false);
        ExerciseText parser(group, Groups[group]);
        char line[kMaxLine + 1];
        // Any stream error ends the reading, not only the end of the text.
        while (text.Stream.good()) {
            text.Stream.getline(line, sizeof line);
            // Failing without reaching the end: the line did not fit.
            if (text.Stream.bad() || (text.Stream.fail() && !text.Stream.eof()))
                throw Exception("line longer than the format allows");
            // A NUL ends the line's text.
            parser.ReadLine(AnsiString(line));
        }
        failed = parser.Failed();
    } catch (...) {
        failed = true; // Any error fails the text; what was appended before stays.
    }
    WriteLog(kLogTag, failed ? kLoadFailed : kLoadDone);
    return !failed;
}

void CThisScenario::reportMissingPictures()
{
    // Gathered in a growing buffer: the report of a large material runs to megabytes, and
    // appending to a text copies all of it each time.
    std::string report;
    for (auto& levels : Groups) {
        for (size_t level = 0; level < levels.size(); ++level) {
            const CPoziom<CCwMirvel>& items = levels[level];
            for (int i = 0; i < items.count(); ++i) {
                const AnsiString first = "v:\\" + items.getItem(i).Picture + ".jpg";
                if (DataFile.findEntry(first) != -1)
                    continue;
                const AnsiString second = StringReplace(first, "v:\\", "fot\\", Replace::All);
                if (DataFile.findEntry(second) != -1)
                    continue;
                report += "\nPoziom: ";
                report += IntToStr(static_cast<int>(level) + 1).View();
                report += '\t';
                report += IntToStr(i + 1).View();
                report += ":\t";
                report += second.View();
            }
        }
    }
    WriteLog(kLogTag, "Lista brakujących zasobów:" + AnsiString(std::string_view(report)));
}
