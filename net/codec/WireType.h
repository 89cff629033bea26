/*
 * Defines the numbers that tell a reader how a field's value is encoded, and their names for error
 * texts.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace Tarnwick::Skarvo::Net {

// The wire types of a message field key.
enum class WireType : uint8_t {
    Varint = 0,
    Fixed64 = 1,
    LengthDelimited = 2,
    StartGroup = 3,
    EndGroup = 4,
    Fixed32 = 5,
};

constexpr std::string_view WireTypeName(WireType type) {
    switch (type) {
    case WireType::Varint:
        // The text need not match the enumerator: LengthDelimited, for instance, gives "String".
        return "Variant";
    case WireType::Fixed64:
        return "Fixed64";
    case WireType::LengthDelimited:
        return "String";
    case WireType::StartGroup:
        return "StartGroup";
    case WireType::EndGroup:
        return "EndGroup";
    case WireType::Fixed32:
        return "Fixed32";
    }
    // Reached by a value outside the enumerators, such as 6 cast to WireType.
    return "Unknown";
}

} // namespace Tarnwick::Skarvo::Net
