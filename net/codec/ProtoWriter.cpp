#include "net/codec/ProtoWriter.h"

#include <algorithm>
#include <string>

#include "net/codec/ProtocolException.h"

namespace Tarnwick::Skarvo::Net {

void ProtoWriter::Rollback(const Mark& mark) {
    if (mark.size < size) size = mark.size;
    widening = mark.widening;
    if (mark.longScopes < longScopes.size()) longScopes.resize(mark.longScopes);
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

void ProtoWriter::WriteLongVarint(uint64_t value) {
    Reserve(10);
    if (value < 0x80) {
        data[size++] = static_cast<uint8_t>(value);
        return;
    }
    size += PutLongVarint(data.get() + size, value);
}

void ProtoWriter::EndLongScope(std::size_t start, std::size_t length) {
    // The long scopes inside this one lie after its length byte, and so after every long scope that came
    // before it opened: the entries from the first one inside on. Their extra bytes belong to its length.
    std::size_t inside;
    if (depth < TrackedDepth) {
        inside = opened[depth].longScopes;
        length += widening - opened[depth].widening;
    } else {
        inside = static_cast<std::size_t>(
            std::partition_point(longScopes.begin(), longScopes.end(),
                                 [&](const LongScope& scope) { return scope.at < start; }) -
            longScopes.begin());
        for (std::size_t i = inside; i < longScopes.size(); ++i)
            length += VarintSize(longScopes[i].length) - 1;
    }
    // Placed before the ones inside it, so the list stays in body order.
    longScopes.insert(longScopes.begin() + static_cast<std::ptrdiff_t>(inside), {start - 1, length});
    widening += VarintSize(length) - 1;
}

void ProtoWriter::Flatten() {
    if (longScopes.empty()) return;
    Reserve(widening);
    // From the end: each stretch after a length byte moves up by the extra bytes of the lengths before it.
    uint8_t* bytes = data.get();
    std::size_t from = size;
    std::size_t to = size + widening;
    for (auto scope = longScopes.rbegin(); scope != longScopes.rend(); ++scope) {
        const std::size_t stretch = from - (scope->at + 1);
        to -= stretch;
        std::memmove(bytes + to, bytes + scope->at + 1, stretch);
        uint8_t prefix[16];
        const std::size_t count = PutLongVarint(prefix, scope->length);
        to -= count;
        std::memcpy(bytes + to, prefix, count);
        from = scope->at;
    }
    size += widening;
    widening = 0;
    longScopes.clear();
}

std::vector<uint8_t> ProtoWriter::ToVector() const {
    const uint8_t* bytes = data.get();
    std::vector<uint8_t> body;
    body.reserve(size + widening);
    std::size_t from = 0;
    for (const LongScope& scope : longScopes) {
        body.insert(body.end(), bytes + from, bytes + scope.at);
        uint8_t prefix[16];
        body.insert(body.end(), prefix, prefix + PutLongVarint(prefix, scope.length));
        from = scope.at + 1;
    }
    body.insert(body.end(), bytes + from, bytes + size);
    return body;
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
