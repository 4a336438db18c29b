#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

// One difficulty level: an ordered list of items held by value.
//
// T provides equalityHash(), the same for any two items x and y with x == y, so that the first
// equal item of every position can be found in one pass instead of a scan per position.
template <class T> class CPoziom {
public:
    CPoziom() = default;

    void clear()
    {
        m_items.clear();
        m_firstEqualKnown = false;
    }
    void add(const T& item) // Appends a copy.
    {
        m_items.push_back(item);
        m_firstEqualKnown = false;
    }

    int count() const { return static_cast<int>(m_items.size()); }
    // 0 <= i < count(). The item may be changed through the mutable reference, so getItem
    // finds its answers again after it.
    T& itemAt(int i)
    {
        m_firstEqualKnown = false;
        return m_items[static_cast<std::size_t>(i)];
    }
    const T& itemAt(int i) const { return m_items[static_cast<std::size_t>(i)]; }
    // The first item x from the start with x == itemAt(i); itemAt(i) itself when no earlier one
    // equals it. An earlier equal item may differ in what equality leaves out (its rows), and
    // then that item is the one the task shows. 0 <= i < count(). The answers of all positions
    // are found together on the first call after a change: each later call costs nothing.
    const T& getItem(int i) const
    {
        if (!m_firstEqualKnown)
            FindFirstEqual();
        return m_items[static_cast<std::size_t>(m_firstEqual[static_cast<std::size_t>(i)])];
    }

private:
    void FindFirstEqual() const
    {
        // Positions by hash, in order: an equal item can only be in the bucket of the same hash,
        // and the first one there that equals is the first of the level.
        std::unordered_map<std::size_t, std::vector<int>> buckets;
        buckets.reserve(m_items.size());
        m_firstEqual.assign(m_items.size(), 0);
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            std::vector<int>& bucket = buckets[m_items[i].equalityHash()];
            bucket.push_back(static_cast<int>(i));
            for (const int j : bucket) {
                if (m_items[static_cast<std::size_t>(j)] == m_items[i]) {
                    m_firstEqual[i] = j; // At the latest i itself.
                    break;
                }
            }
        }
        m_firstEqualKnown = true;
    }

    std::vector<T> m_items;
    // getItem's answer for each position, valid while m_firstEqualKnown.
    mutable std::vector<int> m_firstEqual;
    mutable bool m_firstEqualKnown { false };
};
