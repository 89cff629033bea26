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

// The low-level writer of message bodies: field keys, varints, fixed values, strings and length-delimited
// scopes. A scope is written in place with one byte kept for its length. A body of 128 bytes or more needs a
// longer length: the writer notes it and carries on, and the bytes after each such length move once, when
// the body is taken out (Bytes, ToVector), instead of once for every long scope around them.
class ProtoWriter {
public:
    // Records nested deeper than this are remembered, so that a record holding itself is found.
    static constexpr int32_t RecursionCheckDepth = 25;

    ProtoWriter() = default;
    ProtoWriter(const ProtoWriter&) = delete;
    ProtoWriter& operator=(const ProtoWriter&) = delete;

    // Counted in the body's final bytes, every length at its full size.
    std::size_t Position() const { return size + widening; }
    // The finished body (no scope open): the long lengths are put in place first.
    std::span<const uint8_t> Bytes() {
        Flatten();
        return {data.get(), size};
    }
    std::vector<uint8_t> ToVector() const;
    // Where the writer stands; Rollback drops everything written since (a failed write is taken back whole).
    struct Mark {
        std::size_t size;
        std::size_t widening;
        std::size_t longScopes;
        int32_t depth;
        int32_t recordDepth;
        std::size_t deepRecords;
    };
    Mark GetMark() const {
        return {size, widening, longScopes.size(), depth, recordDepth, deepRecords.size()};
    }
    void Rollback(const Mark& mark);

    [[gnu::always_inline]] void WriteTag(int32_t field, WireType type) {
        WriteVarint((static_cast<uint64_t>(static_cast<uint32_t>(field)) << 3) | static_cast<uint8_t>(type));
    }
    [[gnu::always_inline]] void WriteVarint(uint64_t value) {
        // One and two bytes (most numbers and lengths, every key up to field 2047) are written here.
        if (value < 0x4000 && capacity - size >= 2) {
            if (value < 0x80) {
                data[size++] = static_cast<uint8_t>(value);
                return;
            }
            data[size] = static_cast<uint8_t>(value) | 0x80;
            data[size + 1] = static_cast<uint8_t>(value >> 7);
            size += 2;
            return;
        }
        WriteLongVarint(value);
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
        Reserve(count);
        uint8_t* out = data.get() + size;
        // Short texts (names, keys) are copied with two overlapping moves of fixed size, not a call.
        if (count >= 8 && count <= 16) {
            std::memcpy(out, bytes, 8);
            std::memcpy(out + count - 8, bytes + count - 8, 8);
        } else if (count >= 4 && count < 8) {
            std::memcpy(out, bytes, 4);
            std::memcpy(out + count - 4, bytes + count - 4, 4);
        } else if (count < 4) {
            for (std::size_t i = 0; i < count; ++i)
                out[i] = bytes[i];
        } else {
            std::memcpy(out, bytes, count);
        }
        size += count;
    }

    // Opens a length-delimited scope (the key is already written); EndScope fills in its length.
    std::size_t BeginScope() {
        Reserve(1);
        data[size++] = 0;
        if (depth < TrackedDepth) opened[depth] = {longScopes.size(), widening};
        ++depth;
        return size;
    }
    void EndScope(std::size_t start) {
        --depth;
        // Fewer than 128 bytes here cannot hold a long scope, so the bytes here are the final ones.
        const std::size_t length = size - start;
        if (length < 0x80) {
            data[start - 1] = static_cast<uint8_t>(length);
            return;
        }
        EndLongScope(start, length);
    }

    // The bytes of a varint of two bytes or more, written from `out` on (ten bytes must be free there).
    static std::size_t PutLongVarint(uint8_t* out, uint64_t value) {
        if constexpr (std::endian::native == std::endian::little) {
            // The 7-bit groups of the low 56 bits spread into eight bytes at once, every byte but the last
            // of the varint with its high bit set.
            const uint64_t groups = SpreadGroups(value & 0x00ffffffffffffffULL);
            if (value < (uint64_t{1} << 56)) {
                const auto count = static_cast<std::size_t>((70 - std::countl_zero(value)) / 7);
                const uint64_t more = 0x8080808080808080ULL & ((uint64_t{1} << (8 * (count - 1))) - 1);
                const uint64_t word = groups | more;
                std::memcpy(out, &word, sizeof word);
                return count;
            }
            const uint64_t word = groups | 0x8080808080808080ULL;
            std::memcpy(out, &word, sizeof word);
            const auto high = static_cast<uint8_t>(value >> 56);
            if (high < 0x80) {
                out[8] = high;
                return 9;
            }
            out[8] = static_cast<uint8_t>(high | 0x80);
            out[9] = 1;
            return 10;
        } else {
            std::size_t count = 0;
            while (value >= 0x80) {
                out[count++] = static_cast<uint8_t>(value) | 0x80;
                value >>= 7;
            }
            out[count++] = static_cast<uint8_t>(value);
            return count;
        }
    }
    static std::size_t VarintSize(uint64_t value) {
        return static_cast<std::size_t>((70 - std::countl_zero(value | 1)) / 7);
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
    void WriteLongVarint(uint64_t value);
    void EndLongScope(std::size_t start, std::size_t length);
    // Puts every long length in place: the bytes after each move up by its extra length bytes, once.
    void Flatten();

    // The seven-bit groups of a number below 2^56, one to a byte, lowest first.
    static constexpr uint64_t SpreadGroups(uint64_t value) {
        value = ((value & 0x00fffffff0000000ULL) << 4) | (value & 0x000000000fffffffULL);
        value = ((value & 0x0fffc0000fffc000ULL) << 2) | (value & 0x00003fff00003fffULL);
        return ((value & 0x3f803f803f803f80ULL) << 1) | (value & 0x007f007f007f007fULL);
    }

    // A scope whose length takes more than the one byte kept for it: where that byte is, and the final
    // length.
    struct LongScope {
        std::size_t at;
        std::size_t length;
    };

    std::unique_ptr<uint8_t[]> data;
    std::size_t size = 0;
    std::size_t capacity = 0;
    // The extra length bytes of the long scopes noted so far, not yet in `data`.
    std::size_t widening = 0;
    // In the order of their length bytes in the body.
    std::vector<LongScope> longScopes;
    // For each open scope up to this depth: how many long scopes came before it (the ones inside it are the
    // entries from there on) and the extra bytes so far (every long scope that closes while it is open lies
    // inside it).
    struct Opened {
        std::size_t longScopes;
        std::size_t widening;
    };
    static constexpr int32_t TrackedDepth = 32;
    Opened opened[TrackedDepth];
    int32_t depth = 0;
    int32_t recordDepth = 0;
    std::vector<const void*> deepRecords;
};

} // namespace Tarnwick::Skarvo::Net
