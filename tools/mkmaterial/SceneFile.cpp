#include "tools/mkmaterial/SceneFile.h"

#include "platform/Cp1250.h"
#include "platform/Exceptions.h"
#include "platform/FileUtils.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <set>

namespace {

constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kTextStyle = 0xFE0E;
constexpr char32_t kEmojiStyle = 0xFE0F;

struct Range {
    char32_t First;
    char32_t Last;
};

// The pictographs a scene may use. Emoji that are letters or digits (the enclosed letters and
// ideographs, keycaps, the information sign, trade mark, "ABCD", "100", "BACK", ...) are left
// out on purpose.
constexpr Range kPictographs[] = {
    { 0x203C, 0x203C },
    { 0x2049, 0x2049 },
    { 0x2194, 0x2199 },
    { 0x21A9, 0x21AA },
    { 0x231A, 0x231B },
    { 0x23CF, 0x23CF },
    { 0x23E9, 0x23F3 },
    { 0x23F8, 0x23FA },
    { 0x25AA, 0x25AB },
    { 0x25B6, 0x25B6 },
    { 0x25C0, 0x25C0 },
    { 0x25FB, 0x25FE },
    { 0x2600, 0x2775 },
    { 0x2794, 0x27BF },
    { 0x2934, 0x2935 },
    { 0x2B05, 0x2B07 },
    { 0x2B1B, 0x2B1C },
    { 0x2B50, 0x2B50 },
    { 0x2B55, 0x2B55 },
    { 0x3030, 0x3030 },
    { 0x303D, 0x303D },
    { 0x1F004, 0x1F004 },
    { 0x1F0CF, 0x1F0CF },
    { 0x1F300, 0x1F4AE },
    { 0x1F4B0, 0x1F518 },
    { 0x1F525, 0x1F64F },
    { 0x1F680, 0x1F6FF },
    { 0x1F7E0, 0x1F7FF },
    { 0x1F900, 0x1F9FF },
    { 0x1FA70, 0x1FAFF },
};
// Pictographs among those that the font draws with letters, digits or ideographs on them.
constexpr char32_t kLettered[] = {
    0x1F004, // mahjong tile with an ideograph
    0x1F39F, // admission tickets
    0x1F3B0, // slot machine
    0x1F3B1, // billiard ball "8"
    0x1F3E3, // Japanese post office
    0x1F3E6, // bank
    0x1F3E7, // cash machine
    0x1F3E8, // hotel
    0x1F3E9, // love hotel
    0x1F3EA, // shop open "24" hours
    0x1F4C5, // calendar
    0x1F4C6, // tear-off calendar
    0x1F4DF, // pager showing digits
    0x1F5D3, // spiral calendar
    0x1F6BE, // water closet
    0x1F9E7, // red envelope with an ideograph
};
constexpr Range kSkinTones { 0x1F3FB, 0x1F3FF };
constexpr Range kFlagLetters { 0x1F1E6, 0x1F1FF }; // A pair of them is a country's flag.
constexpr Range kTags { 0xE0020, 0xE007F }; // The flags of England, Scotland and Wales.

std::string CodePointNames(const std::u32string& codes)
{
    std::string names;
    for (const char32_t c : codes) {
        char name[16];
        std::snprintf(
            name, sizeof name, "%sU+%04X", names.empty() ? "" : " ", static_cast<unsigned>(c));
        names += name;
    }
    return names;
}

bool In(const Range& range, char32_t c)
{
    return c >= range.First && c <= range.Last;
}

bool IsPictograph(char32_t c)
{
    if (std::find(std::begin(kLettered), std::end(kLettered), c) != std::end(kLettered))
        return false;
    return std::any_of(std::begin(kPictographs), std::end(kPictographs),
        [c](const Range& range) { return In(range, c); });
}

// The code points of a UTF-8 text; nothing when the bytes are no valid UTF-8.
std::optional<std::u32string> TryDecodeUtf8(std::string_view bytes)
{
    std::u32string out;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const int length = lead < 0x80 ? 1
            : lead >> 5 == 6           ? 2
            : lead >> 4 == 14          ? 3
            : lead >> 3 == 30          ? 4
                                       : 0;
        if (length == 0 || i + length > bytes.size())
            return std::nullopt;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if (next >> 6 != 2)
                return std::nullopt;
            c = c << 6 | (next & 0x3F);
        }
        out.push_back(c);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// Whether the code points make one emoji: pictographs joined by U+200D, each optionally
// followed by a style selector, a skin tone or tags; or one pair of flag letters.
bool IsEmojiSequence(const std::u32string& codes)
{
    if (codes.size() == 2 && In(kFlagLetters, codes[0]) && In(kFlagLetters, codes[1]))
        return true;
    bool wantBase = true;
    for (const char32_t c : codes) {
        if (wantBase) {
            if (!IsPictograph(c))
                return false;
            wantBase = false;
        } else if (c == kJoiner) {
            wantBase = true;
        } else if (c != kEmojiStyle && c != kTextStyle && !In(kSkinTones, c) && !In(kTags, c)) {
            return false;
        }
    }
    return !codes.empty() && !wantBase;
}

class LineError {
public:
    LineError(const std::string& fileName, int line)
        : m_where(AnsiString::FromUtf8(fileName + ":" + std::to_string(line) + ": "))
    {
    }
    [[noreturn]] void Raise(const std::string& utf8) const
    {
        throw Exception(m_where + AnsiString::FromUtf8(utf8));
    }

private:
    AnsiString m_where;
};

// A percentage of the form "12" or "12.5".
std::optional<double> TryPercent(std::string_view text)
{
    const bool plain = !text.empty() && text.front() != '.' && text.back() != '.'
        && std::count(text.begin(), text.end(), '.') <= 1
        && std::all_of(
            text.begin(), text.end(), [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
    double value = 0;
    if (!plain || std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
        return std::nullopt;
    return value;
}

Placement ParsePlacement(std::string_view text, const LineError& error)
{
    std::vector<double> numbers;
    for (std::size_t from = 0, comma = 0; comma != std::string_view::npos; from = comma + 1) {
        comma = text.find(',', from);
        const std::optional<double> value = TryPercent(text.substr(from, comma - from));
        if (!value) {
            numbers.clear(); // One part that is no number spoils the placement.
            break;
        }
        numbers.push_back(*value);
    }
    if (numbers.size() != 3)
        error.Raise("the placement \"@" + std::string(text) + "\" is not x,y,size");
    const Placement place { numbers[0], numbers[1], numbers[2] };
    if (place.X > 100 || place.Y > 100)
        error.Raise(
            "the centre in \"@" + std::string(text) + "\" lies outside the card (0 to 100)");
    if (place.Size <= 0 || place.Size > kLargestElementPercent) {
        error.Raise("the size in \"@" + std::string(text) + "\" must be above 0 and at most "
            + std::to_string(static_cast<int>(kLargestElementPercent)));
    }
    return place;
}

SceneElement ParseElement(const std::string& token, const LineError& error)
{
    const std::size_t at = token.find('@');
    SceneElement element { token.substr(0, at), std::nullopt };
    const std::optional<std::u32string> codes = TryDecodeUtf8(element.Emoji);
    if (!codes)
        error.Raise("the line is no valid UTF-8");
    if (!IsEmojiSequence(*codes)) {
        error.Raise("\"" + token + "\" (" + CodePointNames(*codes)
            + ") is no emoji: a scene is made of emoji only, never letters, digits or signs");
    }
    if (at != std::string::npos)
        element.Place = ParsePlacement(std::string_view(token).substr(at + 1), error);
    return element;
}

std::vector<std::string> SplitAtBlanks(const std::string& text)
{
    std::vector<std::string> tokens;
    std::size_t from = 0;
    while (from < text.size()) {
        if (text[from] == ' ' || text[from] == '\t') {
            ++from;
            continue;
        }
        const std::size_t end = std::min(text.find_first_of(" \t", from), text.size());
        tokens.push_back(text.substr(from, end - from));
        from = end;
    }
    return tokens;
}

} // namespace

std::vector<Scene> ParseScenes(const std::string& text, const std::string& fileName)
{
    std::vector<Scene> scenes;
    std::set<AnsiString> names;
    int lineNo = 0;
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        const std::string line = text.substr(from, end - from);
        from = end + 1;
        ++lineNo;
        const LineError error(fileName, lineNo);
        const std::vector<std::string> tokens = SplitAtBlanks(line);
        if (tokens.empty() || tokens.front().front() == '#')
            continue;
        if (line.find('\r') != std::string::npos)
            error.Raise("the line ends in CR LF; the file has LF line ends");
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos)
            error.Raise("no \":\" after the picture name");
        const std::vector<std::string> name = SplitAtBlanks(line.substr(0, colon));
        if (name.size() != 1)
            error.Raise("the picture name before \":\" must be one word, blanks written as \"_\"");
        // Bytes that are no UTF-8 become "?" on the way and fail the comparison too.
        if (Cp1250::ToUtf8(Cp1250::FromUtf8(name.front())) != name.front())
            error.Raise(
                "the picture name \"" + name.front() + "\" has letters outside Windows-1250");
        Scene scene { AnsiString::FromUtf8(name.front()), {}, lineNo };
        for (const std::string& token : SplitAtBlanks(line.substr(colon + 1)))
            scene.Elements.push_back(ParseElement(token, error));
        if (scene.Elements.empty())
            error.Raise("the scene of " + name.front() + " has no element");
        if (!names.insert(scene.Picture).second)
            error.Raise("a second scene for " + name.front());
        scenes.push_back(std::move(scene));
    }
    return scenes;
}

std::string CodePointNames(std::string_view utf8)
{
    const std::optional<std::u32string> codes = TryDecodeUtf8(utf8);
    return codes ? CodePointNames(*codes) : "invalid UTF-8";
}

std::vector<Scene> ReadSceneFile(const std::string& path)
{
    const std::optional<std::string> bytes = ReadFileBytes(AnsiString::FromUtf8(path));
    if (!bytes)
        throw Exception("cannot read " + AnsiString::FromUtf8(path));
    const std::size_t slash = path.find_last_of('/');
    return ParseScenes(*bytes, slash == std::string::npos ? path : path.substr(slash + 1));
}
