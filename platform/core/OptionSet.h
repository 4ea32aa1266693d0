/*
 * Stores a set of enumeration cases as the bits of one integer, with set operations as bit
 * operations.
 */
#pragma once

#include <initializer_list>
#include <type_traits>

namespace orvane {

/// A set of the cases of an enumeration whose values are single bits.
template <class Option>
class OptionSet {
public:
    using RawValue = std::underlying_type_t<Option>;

    constexpr OptionSet() = default;
    // Implicit, so a single case can stand wherever a set is expected.
    constexpr OptionSet(Option option) : bits_(static_cast<RawValue>(option)) {}
    constexpr OptionSet(std::initializer_list<Option> options) {
        for (const Option option : options)
            bits_ |= static_cast<RawValue>(option);
    }

    constexpr RawValue rawValue() const { return bits_; }
    constexpr bool isEmpty() const { return bits_ == 0; }
    // True only if all of other is present: 3 contains 2, but 1 doesn't contain 3. Every set
    // contains the empty one.
    constexpr bool contains(OptionSet other) const { return (bits_ & other.bits_) == other.bits_; }
    constexpr OptionSet operator|(OptionSet other) const { return static_cast<Option>(bits_ | other.bits_); }
    constexpr OptionSet operator&(OptionSet other) const { return static_cast<Option>(bits_ & other.bits_); }
    // Bits that aren't in this set are ignored: 3 - 6 is 1.
    constexpr OptionSet operator-(OptionSet other) const { return static_cast<Option>(bits_ & ~other.bits_); }
    constexpr bool operator==(const OptionSet&) const = default;

private:
    RawValue bits_ = 0;
};

} // namespace orvane
