#include "net/codec/ProtoWriter.h"

#include <algorithm>
#include <bit>
#include <string>

#include "net/codec/ProtocolException.h"

namespace Tarnwick::Skarvo::Net {

void ProtoWriter::Rollback(const Mark& mark) {
    if (mark.size < Position()) cursor = data + mark.size;
    depth = mark.depth;
    recordDepth = mark.recordDepth;
    if (mark.deepRecords < deepRecords.size()) deepRecords.resize(mark.deepRecords);
}

void ProtoWriter::Grow(std::size_t count) {
    const std::size_t size = Position();
    const auto capacity = static_cast<std::size_t>(limit - data);
    std::size_t wanted = std::max<std::size_t>(capacity * 4, 4096);
    while (wanted - size < count)
        wanted *= 4;
    // Left uninitialised: every byte below the cursor is written before it is read.
    std::unique_ptr<uint8_t[]> bigger(new uint8_t[wanted]);
    if (size != 0) std::memcpy(bigger.get(), data, size);
    owned = std::move(bigger);
    data = owned.get();
    cursor = data + size;
    limit = data + wanted;
}

// Numbers of every length come mixed in a body, so that a loop over the bytes mispredicts its end at almost
// every value: all ten bytes are built at once and written whole (the room is reserved), and the cursor moves
// by the varint's own length.
uint8_t* ProtoWriter::WriteLongVarint(uint8_t* p, uint64_t value) {
    const std::size_t count = VarintSize(value);
    if constexpr (std::endian::native == std::endian::little) {
        // The first eight groups of seven bits, one a byte.
        const uint64_t low = (value & 0x7fULL) | (value << 1 & 0x7f00ULL) | (value << 2 & 0x7f0000ULL) |
                             (value << 3 & 0x7f000000ULL) | (value << 4 & 0x7f00000000ULL) |
                             (value << 5 & 0x7f0000000000ULL) | (value << 6 & 0x7f000000000000ULL) |
                             (value << 7 & 0x7f00000000000000ULL);
        // The high bit on every byte but the last.
        const uint64_t more = count > 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * (count - 1))) - 1;
        const uint64_t bytes = low | (more & 0x8080808080808080ULL);
        std::memcpy(p, &bytes, sizeof bytes);
        p[8] = static_cast<uint8_t>((value >> 56 & 0x7f) | (count > 9 ? 0x80 : 0));
        p[9] = static_cast<uint8_t>(value >> 63);
    } else {
        for (std::size_t i = 0; i + 1 < count; ++i)
            p[i] = static_cast<uint8_t>(value >> (7 * i)) | 0x80;
        p[count - 1] = static_cast<uint8_t>(value >> (7 * (count - 1)));
    }
    return p + count;
}

void ProtoWriter::EndLongScope(std::size_t start, std::size_t length) {
    uint8_t prefix[10];
    std::size_t count = 0;
    uint64_t value = length;
    while (value >= 0x80) {
        prefix[count++] = static_cast<uint8_t>(value) | 0x80;
        value >>= 7;
    }
    prefix[count++] = static_cast<uint8_t>(value);
    Reserve(count - 1);
    uint8_t* body = data + start;
    std::memmove(body + count - 1, body, length);
    std::memcpy(body - 1, prefix, count);
    cursor += count - 1;
}

void ProtoWriter::EnterDeepRecord(const void* record, std::string_view typeName) {
    const auto found = std::find(deepRecords.begin(), deepRecords.end(), record);
    if (found != deepRecords.end()) {
        const auto offset = deepRecords.end() - found;
        --recordDepth;
        throw ProtocolException("Possible recursion detected (offset: " + std::to_string(offset) +
                                " level(s)): " + std::string(typeName));
    }
    deepRecords.push_back(record);
}

} // namespace Tarnwick::Skarvo::Net
