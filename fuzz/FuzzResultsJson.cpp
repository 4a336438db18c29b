// The host's JSON line of a results record: the input is the record's bytes up to its first text,
// then its Script and Props texts, separated by a NUL byte. Every line must be one JSON object.
#include "fuzz/FuzzCheck.h"
#include "host/ResultsRecord.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// A reader of the JSON the writer may produce: an object of named strings, numbers and nulls.
class JsonReader {
public:
    explicit JsonReader(std::string_view text)
        : m_text(text)
    {
    }

    bool IsOneObject()
    {
        if (!Take('{'))
            return false;
        do {
            if (!String() || !Take(':') || !Value())
                return false;
        } while (Take(','));
        return Take('}') && m_at == m_text.size();
    }

private:
    bool Take(char c)
    {
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }
    bool Value()
    {
        if (m_text.substr(m_at, 4) == "null") {
            m_at += 4;
            return true;
        }
        return m_at < m_text.size() && m_text[m_at] == '"' ? String() : Number();
    }
    bool String()
    {
        if (!Take('"'))
            return false;
        while (m_at < m_text.size()) {
            const unsigned char c = static_cast<unsigned char>(m_text[m_at++]);
            if (c == '"')
                return true;
            if (c < 0x20)
                return false;
            if (c == '\\') {
                if (m_at >= m_text.size())
                    return false;
                const char escaped = m_text[m_at++];
                if (escaped == 'u') {
                    for (int i = 0; i < 4; ++i, ++m_at) {
                        if (m_at >= m_text.size()
                            || !std::isxdigit(static_cast<unsigned char>(m_text[m_at])))
                            return false;
                    }
                } else if (std::string_view("\"\\/bfnrt").find(escaped) == std::string_view::npos) {
                    return false;
                }
            }
        }
        return false;
    }
    bool Number()
    {
        const std::size_t start = m_at;
        Take('-');
        while (m_at < m_text.size()
            && std::string_view("0123456789.eE+-").find(m_text[m_at]) != std::string_view::npos)
            ++m_at;
        return m_at > start && std::isdigit(static_cast<unsigned char>(m_text[m_at - 1]));
    }

    std::string_view m_text;
    std::size_t m_at { 0 };
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t kNumbers = offsetof(TRN_RESULTS, Script);
    if (size < kNumbers)
        return 0;
    HostResults results;
    std::memcpy(static_cast<void*>(&results.Record), data, kNumbers);
    const std::string texts(reinterpret_cast<const char*>(data + kNumbers), size - kNumbers);
    const std::size_t cut = texts.find('\0');
    results.Script = texts.substr(0, cut);
    results.Props = cut == std::string::npos ? std::string() : texts.substr(cut + 1);

    const std::string line = ResultsJsonLine(results);

    Require(line.find('\n') == std::string::npos, "a record is one line");
    Require(JsonReader(line).IsOneObject(), "a record is one JSON object");
    return 0;
}
