#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "net/codec/WireType.h"

namespace Tarnwick::Skarvo::Net {

class ReadArena;

// The low-level reader of message bodies. Every length is checked against the bytes left in the open
// scope, varints are at most ten bytes, and scopes (nested messages and groups) nest at most MaxDepth deep.
// The reader keeps the names of the contracts it is reading inside, so that an error can name them.
class ProtoReader {
public:
    static constexpr int32_t MaxDepth = 64;

    explicit ProtoReader(std::span<const uint8_t> body);

    // The next field's number, or 0 at the end of the open scope (or of the body). Field number 0 fails.
    int32_t ReadFieldHeader() {
        // A one-byte key of a valid wire type, with a field number of at least 1, takes the short path.
        if (position < end && *position < 0x80 && (*position & 7) != 4 && (*position & 7) < 6 &&
            *position >= 8) {
            const uint8_t key = *position++;
            wire = static_cast<WireType>(key & 7);
            field = key >> 3;
            return field;
        }
        // Two-byte keys (fields 16 to 2047) of a valid wire type too.
        if (end - position >= 2 && position[0] >= 0x80 && position[1] < 0x80 && position[1] != 0 &&
            (position[0] & 7) != 4 && (position[0] & 7) < 6) {
            wire = static_cast<WireType>(position[0] & 7);
            field = (position[0] & 0x7f) >> 3 | position[1] << 4;
            position += 2;
            return field;
        }
        return ReadLongFieldHeader();
    }
    // Takes the next key only when it carries this field number (continuing a repeated run).
    bool TryReadFieldHeader(int32_t field);
    // How many length-delimited fields of the current number follow one another in the open scope from the
    // current one (whose key was read) on, counting it: 0 when the current field is not length-delimited.
    // The count stops at the first other key or at a length that does not fit; nothing is consumed.
    int32_t CountLengthDelimitedRun() const;
    int32_t Field() const { return field; }
    WireType Wire() const { return wire; }

    // Values of the current field. Numbers accept the varint and the fixed forms.
    int32_t ReadInt32() {
        if (wire == WireType::Varint) {
            const uint64_t value = ReadRawVarint();
            if (value <= 0xffffffffULL) return static_cast<int32_t>(static_cast<uint32_t>(value));
            return NarrowToInt32(value);
        }
        return ReadInt32Slow();
    }
    int64_t ReadInt64() {
        if (wire == WireType::Varint) return static_cast<int64_t>(ReadRawVarint());
        return ReadInt64Slow();
    }
    uint32_t ReadUInt32() {
        if (wire == WireType::Varint && position < end && *position < 0x80) return *position++;
        return ReadUInt32Slow();
    }
    bool ReadBool();
    float ReadFloat();
    double ReadDouble();
    std::string ReadString();
    int64_t ReadZigZag64();
    uint64_t ReadRawVarint() {
        // One-byte values (small numbers, most keys and lengths) take the short path.
        if (position < end && *position < 0x80) return *position++;
        return ReadLongVarint();
    }
    uint64_t ReadRawFixed64();
    uint32_t ReadRawFixed32();

    // Opens the current length-delimited field as a scope; EndScope checks it was read to its end.
    struct Scope {
        const uint8_t* end;
    };
    Scope BeginScope() {
        // A body shorter than 128 bytes that fits in the open scope takes the short path.
        if (wire == WireType::LengthDelimited && depth < MaxDepth && position < end && *position < 0x80 &&
            *position < end - position) {
            const uint8_t length = *position++;
            ++depth;
            const Scope outer{end};
            end = position + length;
            return outer;
        }
        return BeginLongScope();
    }
    void EndScope(Scope outer);
    bool HasMoreInScope() const { return position < end; }
    // Inside a packed run each value is read as if it had come with its own key of this wire type.
    void AssumeWire(WireType type) { wire = type; }

    // Skips the current field's value, whatever its wire type.
    void Skip();

    // Opens the current start-group field; ReadGroupFieldHeader then gives the group's fields one by one and
    // 0 at the end-group of the same field number, which closes it.
    void BeginGroup();
    int32_t ReadGroupFieldHeader(int32_t groupField);

    // The contract being read, for error messages.
    void EnterContract(const char* name) {
        if (contractDepth > MaxDepth) FailNesting();
        contracts[contractDepth++] = name;
    }
    void LeaveContract() { --contractDepth; }

    // Where the records of this read are cut from; none (the heap) unless a reader of a large reply set one.
    ReadArena* Arena() const { return arena; }
    void UseArena(ReadArena* records) { arena = records; }
    // The contracts being read, outermost first: "Alliance > AllianceMemberComponent".
    std::string ContractPath() const;

    [[noreturn]] void Fail(const std::string& message) const;
    [[noreturn]] void FailWireType() const;

    std::size_t Consumed() const { return static_cast<std::size_t>(position - begin); }

private:
    void Need(std::size_t count) const {
        if (static_cast<std::size_t>(end - position) < count) FailEnd();
    }
    [[noreturn]] void FailEnd() const;
    [[noreturn]] void FailNesting() const;
    // A varint beyond 32 bits: the sign-extended form of a negative number, or a failure.
    int32_t NarrowToInt32(uint64_t value) const;
    uint64_t ReadLongVarint();
    int32_t ReadLongFieldHeader();
    int32_t ReadInt32Slow();
    int64_t ReadInt64Slow();
    uint32_t ReadUInt32Slow();
    Scope BeginLongScope();

    const uint8_t* begin;
    const uint8_t* position;
    const uint8_t* end;
    const uint8_t* bodyEnd;
    int32_t field = 0;
    WireType wire = WireType::Varint;
    int32_t depth = 0;
    int32_t contractDepth = 0;
    ReadArena* arena = nullptr;
    const char* contracts[MaxDepth + 2] = {};
};

} // namespace Tarnwick::Skarvo::Net
