#pragma once

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

// 8-bit text in Windows-1250, reference-counted and copied on write. The object is one pointer
// wide: it points at NUL-terminated characters with the length and the count kept in front of
// them, and an empty text is a null pointer. Characters are counted from 1, as in the material's
// own arithmetic; comparison is byte by byte on unsigned bytes, so a prefix sorts first.
class AnsiString {
public:
    AnsiString() = default;
    AnsiString(const char* text); // NOLINT: literals convert, as they do everywhere in the module.
    AnsiString(const char* text, int length);
    explicit AnsiString(std::string_view text);
    explicit AnsiString(char c);
    explicit AnsiString(int value); // Decimal.
    AnsiString(const AnsiString& other);
    AnsiString(AnsiString&& other) noexcept;
    AnsiString& operator=(const AnsiString& other);
    AnsiString& operator=(AnsiString&& other) noexcept;
    ~AnsiString();

    AnsiString& operator+=(const AnsiString& other);
    AnsiString& operator+=(const char* other);
    AnsiString& operator+=(char c);

    // Removes count characters from index on; nothing when count <= 0 or index is out of range.
    AnsiString& Delete(int index, int count);
    // Inserts text before index (1-based); an index past the end appends.
    AnsiString& Insert(const AnsiString& text, int index);
    void SetLength(int length); // Cuts, or pads with NUL bytes.

    int Length() const;
    bool IsEmpty() const { return m_data == nullptr; }
    const char* c_str() const; // Never null: "" for the empty text.
    std::string_view View() const { return { c_str(), static_cast<size_t>(Length()) }; }
    std::string ToStdString() const { return std::string(View()); }

    // 1-based; an index outside 1..Length() raises ERangeError.
    char operator[](int index) const;
    char& operator[](int index);

    // from < 1 counts as 1; empty when count <= 0 or from lies past the end.
    AnsiString SubString(int from, int count) const;
    int Pos(const AnsiString& text) const; // 1-based, 0 when absent.

    // The trims remove bytes 0 to 32 only; the Polish letters (128 and up) always stay.
    AnsiString Trim() const;
    AnsiString TrimLeft() const;
    AnsiString TrimRight() const;
    AnsiString LowerCase() const; // Windows-1250 mapping, as AnsiLowerCase.
    AnsiString UpperCase() const;

    int ToInt() const; // Raises EConvertError on a text that is not a whole number.
    int ToIntDef(int fallback) const;

    // Screen and console text: converts to and from UTF-8.
    std::string ToUtf8() const;
    static AnsiString FromUtf8(std::string_view utf8);

    friend bool operator==(const AnsiString& a, const AnsiString& b);
    friend std::strong_ordering operator<=>(const AnsiString& a, const AnsiString& b);

private:
    struct Header;
    Header* header() const;
    static char* Allocate(int length);
    void Release();
    void MakeUnique();

    char* m_data { nullptr };
};

AnsiString operator+(const AnsiString& a, const AnsiString& b);
AnsiString operator+(const AnsiString& a, const char* b);
AnsiString operator+(const char* a, const AnsiString& b);
AnsiString operator+(const AnsiString& a, char b);
bool operator==(const AnsiString& a, const char* b);

// Lets GoogleTest and streams print a text (as UTF-8).
std::ostream& operator<<(std::ostream& out, const AnsiString& text);
