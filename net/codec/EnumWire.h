#pragma once

#include <cstdint>
#include <string_view>

namespace Tarnwick::Skarvo::Net {

// What the codec knows of an enumeration: its full name for error messages and the numbers it accepts on
// both sides. Specialised per enumeration (net/codec/EnumerationWire.h); an enumeration without one does
// not compile into a contract.
template <class E> struct EnumWire;

// The common case, a contiguous range of numbers.
template <int64_t Low, int64_t High> struct EnumRange {
    static constexpr bool Accepts(int64_t number) { return number >= Low && number <= High; }
};

} // namespace Tarnwick::Skarvo::Net
