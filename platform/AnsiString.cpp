#include "platform/AnsiString.h"

#include "platform/Cp1250.h"
#include "platform/Exceptions.h"

#include <atomic>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <ostream>

struct AnsiString::Header {
    std::atomic<int> refs;
    int length;
};

namespace {

bool IsTrimmed(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

} // namespace

// Valid only while m_data is not null; the callers test that first.
AnsiString::Header* AnsiString::header() const
{
    return reinterpret_cast<Header*>(m_data) - 1;
}

// Hands back a block with a count of one, owned by the caller, its characters still unset except
// for the closing NUL. A text of 5 characters takes the Header plus 6 bytes.
char* AnsiString::Allocate(int length)
{
    auto* block
        = static_cast<Header*>(std::malloc(sizeof(Header) + static_cast<size_t>(length) + 1));
    if (!block)
        throw std::bad_alloc();
    new (block) Header { { 1 }, length };
    char* data = reinterpret_cast<char*>(block + 1);
    data[length] = '\0';
    return data;
}

void AnsiString::Release()
{
    // fetch_sub gives the count before the subtraction, so 1 means this was the last holder.
    if (m_data && header()->refs.fetch_sub(1) == 1) {
        header()->~Header();
        std::free(header());
    }
    m_data = nullptr;
}

void AnsiString::MakeUnique()
{
    if (m_data && header()->refs.load() > 1) {
        const int length = header()->length;
        char* copy = Allocate(length);
        std::memcpy(copy, m_data, static_cast<size_t>(length));
        Release();
        m_data = copy;
    }
}

AnsiString::AnsiString(const char* text)
    : AnsiString(text, text ? static_cast<int>(std::strlen(text)) : 0)
{
}

AnsiString::AnsiString(const char* text, int length)
{
    if (text && length > 0) {
        m_data = Allocate(length);
        std::memcpy(m_data, text, static_cast<size_t>(length));
    }
}

AnsiString::AnsiString(std::string_view text)
    : AnsiString(text.data(), static_cast<int>(text.size()))
{
}

AnsiString::AnsiString(char c)
    : AnsiString(&c, 1)
{
}

AnsiString::AnsiString(int value)
{
    // The longest int, -2147483648, takes 11 characters. to_chars adds no NUL, so the length comes
    // from the end it returns.
    char buffer[16];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    *this = AnsiString(buffer, static_cast<int>(result.ptr - buffer));
}

AnsiString::AnsiString(const AnsiString& other)
    : m_data(other.m_data)
{
    if (m_data)
        header()->refs.fetch_add(1);
}

AnsiString::AnsiString(AnsiString&& other) noexcept
    : m_data(other.m_data)
{
    other.m_data = nullptr;
}

AnsiString& AnsiString::operator=(const AnsiString& other)
{
    // The same block on both sides, self-assignment included, needs no work. Otherwise the new
    // block is counted before the old one is released.
    if (m_data != other.m_data) {
        if (other.m_data)
            other.header()->refs.fetch_add(1);
        Release();
        m_data = other.m_data;
    }
    return *this;
}

AnsiString& AnsiString::operator=(AnsiString&& other) noexcept
{
    if (this != &other) {
        Release();
        m_data = other.m_data;
        other.m_data = nullptr;
    }
    return *this;
}

AnsiString::~AnsiString()
{
    Release();
}

AnsiString& AnsiString::operator+=(const AnsiString& other)
{
    if (other.IsEmpty())
        return *this;
    if (IsEmpty())
        return *this = other;
    const AnsiString keep = other; // The other text may be this one.
    const int oldLength = Length();
    const int addLength = keep.Length();
    char* joined = Allocate(oldLength + addLength);
    std::memcpy(joined, m_data, static_cast<size_t>(oldLength));
    std::memcpy(joined + oldLength, keep.m_data, static_cast<size_t>(addLength));
    Release();
    m_data = joined;
    return *this;
}

AnsiString& AnsiString::operator+=(const char* other)
{
    return *this += AnsiString(other);
}

AnsiString& AnsiString::operator+=(char c)
{
    return *this += AnsiString(c);
}

AnsiString& AnsiString::Delete(int index, int count)
{
    const int length = Length();
    if (count <= 0 || index < 1 || index > length)
        return *this;
    // From a 5-character text, Delete(4, 10) is cut to 2 characters, which keeps index + count at
    // 6, just past the end, and stops a huge count from overflowing that sum.
    if (count > length - index + 1)
        count = length - index + 1;
    *this = SubString(1, index - 1) + SubString(index + count, length);
    return *this;
}

AnsiString& AnsiString::Insert(const AnsiString& text, int index)
{
    // Only the lower bound needs care: with an index past the end, SubString gives the whole text
    // and then an empty rest, so the new text is appended.
    if (index < 1)
        index = 1;
    *this = SubString(1, index - 1) + text + SubString(index, Length());
    return *this;
}

void AnsiString::SetLength(int length)
{
    if (length <= 0) {
        Release();
        return;
    }
    const int old = Length();
    if (length == old)
        return;
    char* data = Allocate(length);
    // A longer text gets NUL bytes behind the old characters; c_str() below also covers an empty
    // old text, where m_data is null.
    std::memset(data, 0, static_cast<size_t>(length));
    std::memcpy(data, c_str(), static_cast<size_t>(old < length ? old : length));
    Release();
    m_data = data;
}

int AnsiString::Length() const
{
    return m_data ? header()->length : 0;
}

const char* AnsiString::c_str() const
{
    return m_data ? m_data : "";
}

char AnsiString::operator[](int index) const
{
    if (index < 1 || index > Length())
        throw ERangeError("Index poza zakresem");
    return m_data[index - 1];
}

char& AnsiString::operator[](int index)
{
    if (index < 1 || index > Length())
        throw ERangeError("Index poza zakresem");
    // The caller may write through the reference, so a shared block is copied first. Merely
    // reading a non-const text through this operator can therefore copy too.
    MakeUnique();
    return m_data[index - 1];
}

AnsiString AnsiString::SubString(int from, int count) const
{
    const int length = Length();
    if (from < 1)
        from = 1;
    if (count <= 0 || from > length)
        return {};
    // With 5 characters, SubString(4, 10) gives the last 2.
    if (count > length - from + 1)
        count = length - from + 1;
    // The whole text shares the block instead of copying it.
    if (from == 1 && count == length)
        return *this;
    return AnsiString(m_data + from - 1, count);
}

int AnsiString::Pos(const AnsiString& text) const
{
    // find would report an empty text at 0, which would become position 1.
    if (text.IsEmpty() || IsEmpty())
        return 0;
    const auto at = View().find(text.View());
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

AnsiString AnsiString::Trim() const
{
    return TrimLeft().TrimRight();
}

AnsiString AnsiString::TrimLeft() const
{
    int first = 1;
    // An all-blank text leaves first at Length() + 1, and SubString then gives the empty text.
    while (first <= Length() && IsTrimmed(m_data[first - 1]))
        ++first;
    return SubString(first, Length());
}

AnsiString AnsiString::TrimRight() const
{
    int last = Length();
    while (last >= 1 && IsTrimmed(m_data[last - 1]))
        --last;
    return SubString(1, last);
}

AnsiString AnsiString::LowerCase() const
{
    // Built from the view, not copied from *this, so the block is its own and can be written
    // without MakeUnique.
    AnsiString out(View());
    for (int i = 0; i < out.Length(); ++i)
        out.m_data[i] = static_cast<char>(Cp1250::Lower(static_cast<unsigned char>(out.m_data[i])));
    return out;
}

AnsiString AnsiString::UpperCase() const
{
    AnsiString out(View());
    for (int i = 0; i < out.Length(); ++i)
        out.m_data[i] = static_cast<char>(Cp1250::Upper(static_cast<unsigned char>(out.m_data[i])));
    return out;
}

int AnsiString::ToInt() const
{
    const std::string_view text = View();
    int value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+')
        ++first;
    // from_chars takes a minus of its own: after the plus it would be a second sign.
    const bool secondSign = first != text.data() && first != last && *first == '-';
    auto result = std::from_chars(first, last, value);
    if (text.empty() || secondSign || result.ec != std::errc() || result.ptr != last
        || first == last)
        throw EConvertError("'" + *this + "' nie jest poprawną liczbą całkowitą");
    return value;
}

int AnsiString::ToIntDef(int fallback) const
{
    try {
        return ToInt();
    } catch (const EConvertError&) {
        return fallback;
    }
}

std::string AnsiString::ToUtf8() const
{
    return Cp1250::ToUtf8(View());
}

AnsiString AnsiString::FromUtf8(std::string_view utf8)
{
    return AnsiString(std::string_view(Cp1250::FromUtf8(utf8)));
}

bool operator==(const AnsiString& a, const AnsiString& b)
{
    return a.View() == b.View();
}

std::strong_ordering operator<=>(const AnsiString& a, const AnsiString& b)
{
    // std::string_view compares through char_traits<char>, which orders as unsigned char.
    const int c = a.View().compare(b.View());
    return c < 0 ? std::strong_ordering::less
                 : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
}

AnsiString operator+(const AnsiString& a, const AnsiString& b)
{
    AnsiString out = a;
    out += b;
    return out;
}

AnsiString operator+(const AnsiString& a, const char* b)
{
    return a + AnsiString(b);
}

AnsiString operator+(const char* a, const AnsiString& b)
{
    return AnsiString(a) + b;
}

AnsiString operator+(const AnsiString& a, char b)
{
    return a + AnsiString(b);
}

bool operator==(const AnsiString& a, const char* b)
{
    return a.View() == std::string_view(b ? b : "");
}

std::ostream& operator<<(std::ostream& out, const AnsiString& text)
{
    return out << text.ToUtf8();
}
