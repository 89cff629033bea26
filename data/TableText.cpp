/*
 * Writes and reads the length-prefixed bytes behind a table text; Own gives a text its own encoded
 * heap block, in the same form a view points at.
 */
#include "data/TableText.h"

#include <cstring>

namespace Tarnwick::Skarvo::Model {

void TableText::Encode(std::string_view text, uint8_t* out) noexcept {
    std::size_t size = text.size();
    // Each byte carries seven bits, lowest first, and its top bit says another follows: 300
    // becomes AC 02, read back as 44 + (2 << 7).
    while (size >= 0x80) {
        *out++ = static_cast<uint8_t>(size | 0x80);
        size >>= 7;
    }
    *out++ = static_cast<uint8_t>(size);
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!text.empty()) std::memcpy(out, text.data(), text.size());
}

TextView TableText::DecodeLong(const uint8_t* at) noexcept {
    std::size_t size = 0;
    int shift = 0;
    for (;; shift += 7) {
        const uint8_t part = *at++;
        size |= std::size_t{part & 0x7Fu} << shift;
        if ((part & 0x80) == 0) break;
    }
    return TextView(reinterpret_cast<const char*>(at), size);
}

void TableText::Own(std::string_view text) {
    auto* block = new uint8_t[EncodedSize(text.size())];
    Encode(text, block);
    bits_ = reinterpret_cast<std::uintptr_t>(block);
}

} // namespace Tarnwick::Skarvo::Model
