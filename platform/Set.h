#pragma once

#include <cstdint>
#include <initializer_list>

// A set of the values of a small enumeration (at most 32 of them), as the component library's
// sets: TShiftState, TMsgDlgButtons. Built with braces or with <<, tested with Contains().
template <typename E> class Set {
public:
    constexpr Set() = default;
    constexpr Set(std::initializer_list<E> values)
    {
        for (E v : values)
            m_bits |= Bit(v);
    }

    constexpr Set& operator<<(E v)
    {
        m_bits |= Bit(v);
        return *this;
    }
    constexpr Set& operator>>(E v)
    {
        m_bits &= ~Bit(v);
        return *this;
    }
    constexpr bool Contains(E v) const { return (m_bits & Bit(v)) != 0; }
    constexpr bool Empty() const { return m_bits == 0; }
    constexpr std::uint32_t Bits() const { return m_bits; }

    friend constexpr bool operator==(Set a, Set b) { return a.m_bits == b.m_bits; }
    friend constexpr Set operator+(Set a, Set b) { return FromBits(a.m_bits | b.m_bits); }
    friend constexpr Set operator*(Set a, Set b) { return FromBits(a.m_bits & b.m_bits); }
    friend constexpr Set operator-(Set a, Set b) { return FromBits(a.m_bits & ~b.m_bits); }

private:
    static constexpr std::uint32_t Bit(E v) { return std::uint32_t { 1 } << static_cast<int>(v); }
    static constexpr Set FromBits(std::uint32_t bits)
    {
        Set s;
        s.m_bits = bits;
        return s;
    }

    std::uint32_t m_bits { 0 };
};
