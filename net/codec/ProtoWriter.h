#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "net/codec/WireType.h"

namespace Tarnwick::Skarvo::Net {

// The bytes of a varint holding `value` (1 to 10).
constexpr std::size_t VarintSize(uint64_t value) {
    return static_cast<std::size_t>((std::bit_width(value | 1) * 9 + 64) / 64);
}

// The low-level writer of message bodies: field keys, varints, fixed values, strings and length-delimited
// scopes. A scope is written in place: one byte is kept for its length, and the body moves only when its
// length needs more than one byte.
class ProtoWriter {
public:
    // Records nested deeper than this are remembered, so that a record holding itself is found.
    static constexpr int32_t RecursionCheckDepth = 25;

    ProtoWriter() = default;
    ProtoWriter(const ProtoWriter&) = delete;
    ProtoWriter& operator=(const ProtoWriter&) = delete;

    std::size_t Position() const { return static_cast<std::size_t>(cursor - data); }
    std::span<const uint8_t> Bytes() const { return {data, Position()}; }
    std::vector<uint8_t> ToVector() const { return {data, cursor}; }
    // Where the writer stands; Rollback drops everything written since (a failed write is taken back whole).
    struct Mark {
        std::size_t size;
        int32_t depth;
        int32_t recordDepth;
        std::size_t deepRecords;
    };
    Mark GetMark() const { return {Position(), depth, recordDepth, deepRecords.size()}; }
    void Rollback(const Mark& mark);

    [[gnu::always_inline]] void WriteTag(int32_t field, WireType type) {
        WriteVarint((static_cast<uint64_t>(static_cast<uint32_t>(field)) << 3) | static_cast<uint8_t>(type));
    }
    // Values of up to three bytes (keys, lengths, ids, most amounts) are written inline, each call site with
    // a branch of its own to predict; longer ones by a call that takes no branch on their length.
    [[gnu::always_inline]] void WriteVarint(uint64_t value) {
        Reserve(10);
        uint8_t* p = cursor;
        if (value < 0x80) {
            *p = static_cast<uint8_t>(value);
            cursor = p + 1;
        } else if (value < 0x4000) {
            p[0] = static_cast<uint8_t>(value) | 0x80;
            p[1] = static_cast<uint8_t>(value >> 7);
            cursor = p + 2;
        } else if (value < 0x200000) {
            p[0] = static_cast<uint8_t>(value) | 0x80;
            p[1] = static_cast<uint8_t>(value >> 7) | 0x80;
            p[2] = static_cast<uint8_t>(value >> 14);
            cursor = p + 3;
        } else {
            cursor = WriteLongVarint(p, value);
        }
    }
    // Sign-extended: a negative value takes ten bytes.
    [[gnu::always_inline]] void WriteInt32(int32_t value) {
        WriteVarint(static_cast<uint64_t>(static_cast<int64_t>(value)));
    }
    [[gnu::always_inline]] void WriteInt64(int64_t value) { WriteVarint(static_cast<uint64_t>(value)); }
    [[gnu::always_inline]] void WriteUInt32(uint32_t value) { WriteVarint(value); }
    [[gnu::always_inline]] void WriteBool(bool value) { WriteVarint(value ? 1 : 0); }
    [[gnu::always_inline]] void WriteZigZag64(int64_t value) {
        WriteVarint((static_cast<uint64_t>(value) << 1) ^ static_cast<uint64_t>(value >> 63));
    }
    [[gnu::always_inline]] void WriteFixed32(uint32_t value) {
        Reserve(4);
        uint8_t* p = cursor;
        for (int i = 0; i < 4; ++i)
            p[i] = static_cast<uint8_t>(value >> (8 * i));
        cursor = p + 4;
    }
    [[gnu::always_inline]] void WriteFixed64(uint64_t value) {
        Reserve(8);
        uint8_t* p = cursor;
        for (int i = 0; i < 8; ++i)
            p[i] = static_cast<uint8_t>(value >> (8 * i));
        cursor = p + 8;
    }
    [[gnu::always_inline]] void WriteFloat(float value) {
        uint32_t bits;
        std::memcpy(&bits, &value, 4);
        WriteFixed32(bits);
    }
    [[gnu::always_inline]] void WriteDouble(double value) {
        uint64_t bits;
        std::memcpy(&bits, &value, 8);
        WriteFixed64(bits);
    }
    // Length and UTF-8 bytes.
    [[gnu::always_inline]] void WriteString(std::string_view text) {
        WriteVarint(text.size());
        WriteRaw(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    }
    void WriteRaw(const uint8_t* bytes, std::size_t count) {
        if (count == 0) return;
        Reserve(count);
        uint8_t* p = cursor;
        std::memcpy(p, bytes, count);
        cursor = p + count;
    }

    // Opens a length-delimited scope (the key is already written); EndScope fills in its length.
    [[gnu::always_inline]] std::size_t BeginScope() {
        Reserve(1);
        *cursor++ = 0;
        ++depth;
        return Position();
    }
    [[gnu::always_inline]] void EndScope(std::size_t start) {
        --depth;
        const std::size_t length = Position() - start;
        if (length < 0x80) {
            data[start - 1] = static_cast<uint8_t>(length);
            return;
        }
        EndLongScope(start, length);
    }

    int32_t Depth() const { return depth; }
    // Called by a record writer before it opens its own body; fails when the record is one of the records
    // that enclose it (checked once the nesting is deep).
    void EnterRecord(const void* record, std::string_view typeName) {
        if (++recordDepth > RecursionCheckDepth) EnterDeepRecord(record, typeName);
    }
    void LeaveRecord() {
        if (recordDepth > RecursionCheckDepth && !deepRecords.empty()) deepRecords.pop_back();
        --recordDepth;
    }

private:
    [[gnu::always_inline]] void Reserve(std::size_t count) {
        if (static_cast<std::size_t>(limit - cursor) < count) Grow(count);
    }
    void Grow(std::size_t count);
    void EnterDeepRecord(const void* record, std::string_view typeName);
    void EndLongScope(std::size_t start, std::size_t length);
    // A varint of three bytes or more at `p`, with ten bytes of room; returns where it ends.
    static uint8_t* WriteLongVarint(uint8_t* p, uint64_t value);

    // The bytes, held in `owned`.
    uint8_t* data = nullptr;
    uint8_t* cursor = nullptr;
    uint8_t* limit = nullptr;
    std::unique_ptr<uint8_t[]> owned;
    int32_t depth = 0;
    int32_t recordDepth = 0;
    std::vector<const void*> deepRecords;
};

} // namespace Tarnwick::Skarvo::Net
