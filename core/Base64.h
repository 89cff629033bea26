#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Skarvo {

// Standard Base64 (RFC 4648 alphabet, padded, no line breaks).
struct Base64 {
    static std::string Encode(std::span<const uint8_t> bytes);
    // Strict: the length is a multiple of four, only the alphabet, padding only at the end, and the unused
    // bits of the last group zero. Anything else throws FormatException; nothing is returned half-decoded.
    static std::vector<uint8_t> Decode(std::string_view text);
};

} // namespace Tarnwick::Skarvo
