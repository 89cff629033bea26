/*
 * Cuts the next value out of a received body for the header's templates, and raises their shared
 * type-mismatch error.
 */
#include "net/connection/WireValue.h"

#include <string>

namespace Tarnwick::Skarvo::Model::Net {

std::span<const uint8_t> BodyReader::ReadLengthPrefixed() {
    uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
        if (position >= body.size()) throw ProtocolException("End of body inside a value length");
        if (shift > 63) throw ProtocolException("A value length is longer than ten bytes");
        const uint8_t byte = body[position++];
        // Low seven bits come first: bytes AC 02 give 44 + (2 << 7) = 300.
        length |= static_cast<uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) break;
    }
    // Subtracting cannot wrap, as position never passes the size; adding a huge length to position
    // could.
    if (length > body.size() - position)
        throw ProtocolException("A value of " + std::to_string(length) + " bytes is longer than the body");
    // A view into the body's own bytes, valid only while they live.
    const auto value = body.subspan(position, static_cast<std::size_t>(length));
    position += static_cast<std::size_t>(length);
    return value;
}

namespace Detail {
// Declared noreturn, so it must throw on every path.
void FailUnexpected(std::string_view typeName) {
    throw ProtocolException("Type is not expected, and no contract can be inferred: " +
                            std::string(typeName));
}
} // namespace Detail

} // namespace Tarnwick::Skarvo::Model::Net
