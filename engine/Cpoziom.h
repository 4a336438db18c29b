#pragma once

#include <cstddef>
#include <vector>

// One difficulty level: an ordered list of items held by value.
template <class T> class CPoziom {
public:
    CPoziom() = default;

    void clear() { m_items.clear(); }
    void add(const T& item) { m_items.push_back(item); } // Appends a copy.

    int count() const { return static_cast<int>(m_items.size()); }
    // 0 <= i < count().
    T& itemAt(int i) { return m_items[static_cast<std::size_t>(i)]; }
    const T& itemAt(int i) const { return m_items[static_cast<std::size_t>(i)]; }
    // The first item x from the start with x == itemAt(i); itemAt(i) itself when no earlier one
    // equals it. An earlier equal item may differ in what equality leaves out (its rows), and
    // then that item is the one the task shows. 0 <= i < count().
    T& getItem(int i)
    {
        const T& wanted = m_items[static_cast<std::size_t>(i)];
        for (T& x : m_items) {
            if (x == wanted)
                return x;
        }
        return m_items[static_cast<std::size_t>(i)];
    }

private:
    std::vector<T> m_items;
};
