/*
 * Converts between bytes and Base64 text by packing three bytes into a 24-bit group and cutting it
 * into four 6-bit indices, or the reverse. Both directions rest on the one Alphabet string: Encode
 * indexes it directly, while Decode uses a reverse table built from it at compile time, so the two
 * cannot drift apart.
 */
#include "core/Base64.h"

#include <array>

#include "core/FormatException.h"

namespace Tarnwick::Skarvo {

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps each of the 256 byte values to its 6-bit index, 'A' to 0 and '/' to 63, with -1 for bytes
// outside the alphabet. The cast to uint8_t matters because a plain char may be negative.
constexpr std::array<int8_t, 256> DecodeTable() {
    std::array<int8_t, 256> table{};
    for (auto& entry : table) entry = -1;
    for (std::size_t i = 0; i < Alphabet.size(); ++i) table[static_cast<uint8_t>(Alphabet[i])] = static_cast<int8_t>(i);
    return table;
}

constexpr auto Table = DecodeTable();

[[noreturn]] void Invalid(std::string_view why) {
    throw FormatException("The input is not a valid Base-64 string: " + std::string(why));
}

} // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string text;
    // Exact output size, rounded up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // "Man" is 0x4D616E, which splits into 19, 22, 5, 46 and so "TWFu". The top index needs no
        // mask, as the group has just 24 bits.
        const uint32_t group = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        text += Alphabet[group >> 18];
        text += Alphabet[(group >> 12) & 63];
        text += Alphabet[(group >> 6) & 63];
        text += Alphabet[group & 63];
    }
    const std::size_t rest = bytes.size() - i;
    // One byte left fills two characters: "M" becomes "TQ==". Two bytes fill three: "Ma" becomes
    // "TWE=".
    if (rest == 1) {
        const uint32_t group = uint32_t{bytes[i]} << 16;
        text += Alphabet[group >> 18];
        text += Alphabet[(group >> 12) & 63];
        text += "==";
    } else if (rest == 2) {
        const uint32_t group = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8);
        text += Alphabet[group >> 18];
        text += Alphabet[(group >> 12) & 63];
        text += Alphabet[(group >> 6) & 63];
        text += '=';
    }
    return text;
}

std::vector<uint8_t> Base64::Decode(std::string_view text) {
    // Empty text passes this test and decodes to an empty vector.
    if (text.size() % 4 != 0) Invalid("its length is not a multiple of four");
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int padding = 0;
        uint32_t group = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const char c = text[i + j];
            if (c == '=') {
                // Padding only in the last two places of the last group, and nothing but padding after it.
                if (!last || j < 2) Invalid("misplaced padding");
                ++padding;
                // Padding still shifts the group, so the data bytes sit at the same bit positions
                // as in a full group.
                group <<= 6;
                continue;
            }
            if (padding > 0) Invalid("data after padding");
            const int8_t value = Table[static_cast<uint8_t>(c)];
            if (value < 0) Invalid("a character outside the alphabet");
            group = (group << 6) | static_cast<uint32_t>(value);
        }
        // With one '=' the low 8 bits are 6 from padding and 2 unused; with two, 12 from padding
        // and 4 unused. "TWF=" is refused because its last index, 5, leaves the unused bits at 01.
        // Without this test several texts would decode to the same bytes.
        if ((padding == 1 && (group & 0xFF) != 0) || (padding == 2 && (group & 0xFFFF) != 0)) {
            Invalid("non-zero unused bits");
        }
        bytes.push_back(static_cast<uint8_t>(group >> 16));
        if (padding < 2) bytes.push_back(static_cast<uint8_t>(group >> 8));
        if (padding < 1) bytes.push_back(static_cast<uint8_t>(group));
    }
    return bytes;
}

} // namespace Tarnwick::Skarvo
