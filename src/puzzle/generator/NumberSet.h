/*
 * Packs a set of small numbers into one 32-bit word, so that union, intersection, difference and
 * counting take a few bit operations and iterating needs no allocation.
 */
#pragma once

#include <bit>
#include <cstdint>

namespace Pellorin::Sudoku {

// A set of numbers from 0 to 30, held as a bit mask. Iterates in rising order.
class NumberSet {
public:
    struct Iterator {
        uint32_t remaining;

        int operator*() const { return std::countr_zero(remaining); }
        // Clears the lowest set bit: 0b10110 yields 1, 2 and 4, then reaches 0, which equals
        // end().
        void operator++() { remaining &= remaining - 1; }
        bool operator==(const Iterator&) const = default;
    };

    constexpr NumberSet() = default;
    static constexpr NumberSet Of(int number) { return NumberSet(1u << number); }
    // Below(4) is 0b1111, the numbers 0 to 3. The limit must stay under 32, as a wider shift is
    // undefined.
    static constexpr NumberSet Below(int limit) { return NumberSet((1u << limit) - 1); }

    bool IsEmpty() const { return bits == 0; }
    bool IsSingle() const { return bits != 0 && (bits & (bits - 1)) == 0; }
    bool Has(int number) const { return (bits >> number & 1) != 0; }
    bool Overlaps(NumberSet other) const { return (bits & other.bits) != 0; }
    int Count() const { return std::popcount(bits); }
    // An empty set gives 32, so check IsEmpty or IsSingle first.
    int Lowest() const { return std::countr_zero(bits); }

    void Add(int number) { bits |= 1u << number; }
    void Remove(int number) { bits &= ~(1u << number); }

    NumberSet operator|(NumberSet other) const { return NumberSet(bits | other.bits); }
    NumberSet operator&(NumberSet other) const { return NumberSet(bits & other.bits); }
    NumberSet operator-(NumberSet other) const { return NumberSet(bits & ~other.bits); }
    void operator|=(NumberSet other) { bits |= other.bits; }
    bool operator==(const NumberSet&) const = default;

    Iterator begin() const { return {bits}; }
    Iterator end() const { return {0}; }

private:
    constexpr explicit NumberSet(uint32_t mask) : bits(mask) {}

    uint32_t bits = 0;
};

}  // namespace Pellorin::Sudoku
