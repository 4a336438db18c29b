#pragma once

#include <type_traits>
#include <vector>

// A tree node holding a value and its children by value: copying a node copies its whole
// subtree. The settings panel keeps its level counts in one.
template <typename T> class CWezel {
public:
    CWezel() { clear(); }
    explicit CWezel(const T& value)
        : Value(value)
    {
    }

    // Removes every child; an int value returns to 0, any other value stays.
    void clear()
    {
        Children.clear();
        if constexpr (std::is_same_v<T, int>)
            Value = 0;
    }
    // Appends a copy of node, subtree included. References from getChild() may move then.
    void addChild(const CWezel& node) { Children.push_back(node); }

    // The child at index (from 0), or this node itself when there is no such child, so a
    // caller never reads past the children.
    CWezel& getChild(int index) { return hasChild(index) ? Children[index] : *this; }
    const CWezel& getChild(int index) const { return hasChild(index) ? Children[index] : *this; }
    int getChildCount() const { return static_cast<int>(Children.size()); }
    const T& getValue() const { return Value; }

    std::vector<CWezel> Children;
    T Value {};

private:
    bool hasChild(int index) const { return index >= 0 && index < getChildCount(); }
};
