#pragma once

#include "platform/AnsiString.h"

#include <functional>
#include <vector>

// A list of texts, as combo boxes hold their items. OnChange tells the owner of the list.
class TStrings {
public:
    TStrings() = default;
    TStrings(const TStrings&) = delete;
    TStrings& operator=(const TStrings&) = delete;
    virtual ~TStrings() = default;

    int Add(const AnsiString& text); // Returns the new item's index.
    void Insert(int index, const AnsiString& text);
    void Delete(int index);
    void Clear();
    int IndexOf(const AnsiString& text) const; // Exact match; -1 when absent.
    void Assign(const TStrings& other);

    int Count() const { return static_cast<int>(m_items.size()); }
    // Raises ERangeError outside 0..Count()-1.
    const AnsiString& Strings(int index) const;
    void SetStrings(int index, const AnsiString& text);
    // The items joined by CR LF.
    AnsiString Text() const;

    std::function<void()> OnChange;

private:
    void CheckIndex(int index) const;
    void Changed();

    std::vector<AnsiString> m_items;
};

class TStringList : public TStrings { };
