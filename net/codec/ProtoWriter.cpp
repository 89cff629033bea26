#include "net/codec/ProtoWriter.h"

#include <algorithm>
#include <string>

#include "net/codec/ProtocolException.h"

namespace Tarnwick::Skarvo::Net {

void ProtoWriter::Rollback(const Mark& mark) {
    if (mark.size < size) size = mark.size;
    depth = mark.depth;
    recordDepth = mark.recordDepth;
    if (mark.deepRecords < deepRecords.size()) deepRecords.resize(mark.deepRecords);
}

void ProtoWriter::Grow(std::size_t count) {
    std::size_t wanted = std::max<std::size_t>(capacity * 4, 4096);
    while (wanted - size < count)
        wanted *= 4;
    // Left uninitialised: every byte below `size` is written before it is read.
    std::unique_ptr<uint8_t[]> bigger(new uint8_t[wanted]);
    if (size != 0) std::memcpy(bigger.get(), data.get(), size);
    data = std::move(bigger);
    capacity = wanted;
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
    uint8_t* body = data.get() + start;
    std::memmove(body + count - 1, body, length);
    std::memcpy(body - 1, prefix, count);
    size += count - 1;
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
