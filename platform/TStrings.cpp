/*
 * Keeps the texts in a vector and calls OnChange after an edit is complete, so a handler sees the
 * new contents. Methods that take an index check it before touching the vector.
 */
#include "platform/TStrings.h"

#include "platform/Exceptions.h"

int TStrings::Add(const AnsiString& text)
{
    m_items.push_back(text);
    Changed();
    return Count() - 1;
}

void TStrings::Insert(int index, const AnsiString& text)
{
    // An index equal to Count() is allowed here and appends; elsewhere it raises ERangeError.
    if (index != Count())
        CheckIndex(index);
    m_items.insert(m_items.begin() + index, text);
    Changed();
}

void TStrings::Delete(int index)
{
    CheckIndex(index);
    m_items.erase(m_items.begin() + index);
    Changed();
}

void TStrings::Clear()
{
    if (m_items.empty())
        return;
    m_items.clear();
    Changed();
}

int TStrings::IndexOf(const AnsiString& text) const
{
    for (int i = 0; i < Count(); ++i)
        if (m_items[static_cast<size_t>(i)] == text)
            return i;
    return -1;
}

void TStrings::Assign(const TStrings& other)
{
    if (&other == this)
        return;
    // Copies the items only; this list keeps its own OnChange.
    m_items = other.m_items;
    Changed();
}

const AnsiString& TStrings::Strings(int index) const
{
    CheckIndex(index);
    // The reference points into the vector, so a later Add(), Insert() or Delete() can invalidate
    // it.
    return m_items[static_cast<size_t>(index)];
}

void TStrings::SetStrings(int index, const AnsiString& text)
{
    CheckIndex(index);
    m_items[static_cast<size_t>(index)] = text;
    Changed();
}

AnsiString TStrings::Text() const
{
    AnsiString result;
    for (const AnsiString& item : m_items) {
        result += item;
        // The last item gets its line end too: "a" and "b" give "a\r\nb\r\n".
        result += "\r\n";
    }
    return result;
}

void TStrings::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        throw ERangeError("List index out of bounds (" + AnsiString(index) + ")");
}

void TStrings::Changed()
{
    if (OnChange)
        OnChange();
}
