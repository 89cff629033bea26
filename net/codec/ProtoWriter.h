#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "net/codec/WireType.h"

namespace Tarnwick::Skarvo::Net {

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

    std::size_t Position() const { return size; }
    std::span<const uint8_t> Bytes() const { return {data.get(), size}; }
    std::vector<uint8_t> ToVector() const { return {data.get(), data.get() + size}; }
    // Where the writer stands; Rollback drops everything written since (a failed write is taken back whole).
    struct Mark {
        std::size_t size;
        int32_t depth;
        int32_t recordDepth;
        std::size_t deepRecords;
    };
    Mark GetMark() const { return {size, depth, recordDepth, deepRecords.size()}; }
    void Rollback(const Mark& mark);

    void WriteTag(int32_t field, WireType type) {
        WriteVarint((static_cast<uint64_t>(static_cast<uint32_t>(field)) << 3) | static_cast<uint8_t>(type));
    }
    void WriteVarint(uint64_t value) {
        Reserve(10);
        uint8_t* p = data.get() + size;
        while (value >= 0x80) {
            *p++ = static_cast<uint8_t>(value) | 0x80;
            value >>= 7;
        }
        *p++ = static_cast<uint8_t>(value);
        size = static_cast<std::size_t>(p - data.get());
    }
    // Sign-extended: a negative value takes ten bytes.
    void WriteInt32(int32_t value) { WriteVarint(static_cast<uint64_t>(static_cast<int64_t>(value))); }
    void WriteInt64(int64_t value) { WriteVarint(static_cast<uint64_t>(value)); }
    void WriteUInt32(uint32_t value) { WriteVarint(value); }
    void WriteBool(bool value) { WriteVarint(value ? 1 : 0); }
    void WriteZigZag64(int64_t value) {
        WriteVarint((static_cast<uint64_t>(value) << 1) ^ static_cast<uint64_t>(value >> 63));
    }
    void WriteFixed32(uint32_t value) {
        Reserve(4);
        for (int i = 0; i < 4; ++i)
            data[size++] = static_cast<uint8_t>(value >> (8 * i));
    }
    void WriteFixed64(uint64_t value) {
        Reserve(8);
        for (int i = 0; i < 8; ++i)
            data[size++] = static_cast<uint8_t>(value >> (8 * i));
    }
    void WriteFloat(float value) {
        uint32_t bits;
        std::memcpy(&bits, &value, 4);
        WriteFixed32(bits);
    }
    void WriteDouble(double value) {
        uint64_t bits;
        std::memcpy(&bits, &value, 8);
        WriteFixed64(bits);
    }
    // Length and UTF-8 bytes.
    void WriteString(std::string_view text) {
        WriteVarint(text.size());
        WriteRaw(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    }
    void WriteRaw(const uint8_t* bytes, std::size_t count) {
        if (count == 0) return;
        Reserve(count);
        std::memcpy(data.get() + size, bytes, count);
        size += count;
    }

    // Opens a length-delimited scope (the key is already written); EndScope fills in its length.
    std::size_t BeginScope() {
        Reserve(1);
        data[size++] = 0;
        ++depth;
        return size;
    }
    void EndScope(std::size_t start) {
        --depth;
        const std::size_t length = size - start;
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
    void Reserve(std::size_t count) {
        if (capacity - size < count) Grow(count);
    }
    void Grow(std::size_t count);
    void EnterDeepRecord(const void* record, std::string_view typeName);
    void EndLongScope(std::size_t start, std::size_t length);

    std::unique_ptr<uint8_t[]> data;
    std::size_t size = 0;
    std::size_t capacity = 0;
    int32_t depth = 0;
    int32_t recordDepth = 0;
    std::vector<const void*> deepRecords;
};

} // namespace Tarnwick::Skarvo::Net
