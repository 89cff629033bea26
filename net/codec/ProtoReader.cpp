/*
 * Decodes protobuf-style message bodies from a byte span by moving one cursor, `position`, towards
 * `end`. Reading a key sets `field` and `wire`, and the value readers, Skip and the scope openers
 * then act on that pair, so a key must be read (or a wire type assumed) before its value. Opening
 * a length-delimited scope pulls `end` in to the nested body and closing it puts the outer `end`
 * back, so bounds checks need only look at `end`. Groups have no length and close on their end
 * key, but share the `depth` limit with scopes. Errors leave as a ProtocolException prefixed with
 * the contracts being read.
 */
#include "net/codec/ProtoReader.h"

#include <bit>
#include <cstring>
#include <limits>

#include "net/codec/ProtocolException.h"

namespace Tarnwick::Skarvo::Net {

// The bytes are viewed, not copied, so the body must outlive the reader. With no scope open yet,
// `end` is the end of the whole body.
ProtoReader::ProtoReader(std::span<const uint8_t> body)
    : begin(body.data()), position(body.data()), end(body.data() + body.size()),
      bodyEnd(body.data() + body.size()) {}

// EnterContract admits 65 names, an outermost contract and 64 nested ones, before it calls this.
void ProtoReader::FailNesting() const {
    Fail("Nesting deeper than " + std::to_string(MaxDepth) + " levels");
}

// Callers settle values up to 0xffffffff themselves, so only wider ones arrive. 0xffffffffffffffff
// is -1 as a signed number and passes; 0x100000000 is 4294967296 and fails.
int32_t ProtoReader::NarrowToInt32(uint64_t value) const {
    // The sign-extended ten-byte form and the five-byte form of a negative number both come back.
    const auto wide = static_cast<int64_t>(value);
    if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max())
        Fail("Arithmetic operation resulted in an overflow");
    return static_cast<int32_t>(wide);
}

std::string ProtoReader::ContractPath() const {
    std::string path;
    for (int32_t i = 0; i < contractDepth; ++i) {
        if (i != 0) path += " > ";
        path += contracts[i];
    }
    return path;
}

// Outside any contract the path is empty, and the message then goes out without the "path: "
// prefix.
void ProtoReader::Fail(const std::string& message) const {
    const std::string path = ContractPath();
    throw ProtocolException(path.empty() ? message : path + ": " + message);
}

void ProtoReader::FailWireType() const {
    Fail("Invalid wire-type " + std::string(WireTypeName(wire)) + " for field " + std::to_string(field));
}

// The offset counts from the start of the whole body, not of the open scope.
void ProtoReader::FailEnd() const {
    Fail("End of stream inside a field at byte " + std::to_string(position - begin));
}

namespace {

// The 7-bit groups of up to eight varint bytes (high bits cleared), packed into one number.
constexpr uint64_t PackGroups(uint64_t groups) {
    // Neighbouring groups are joined in three rounds: 7 bits into 14, 14 into 28, 28 into 56. The
    // bytes AC 02 arrive as 0x022c; this first round gives 0x100 | 0x2c = 300, and the later
    // rounds leave it alone.
    groups = ((groups & 0x7f007f007f007f00ULL) >> 1) | (groups & 0x007f007f007f007fULL);
    groups = ((groups & 0x3fff00003fff0000ULL) >> 2) | (groups & 0x00003fff00003fffULL);
    return ((groups & 0x0fffffff00000000ULL) >> 4) | (groups & 0x000000000fffffffULL);
}

} // namespace

uint64_t ProtoReader::ReadLongVarint() {
    if constexpr (std::endian::native == std::endian::little) {
        // `end` is the end of the open scope, so a varint near the end of a nested body goes to
        // the byte loop even when more of the outer body follows.
        if (end - position >= 10) {
            // Ten bytes are there: the first eight are read at once, and the byte that ends the varint is
            // the lowest one with its high bit clear. The same values and the same overflow rule as below.
            uint64_t word;
            std::memcpy(&word, position, sizeof word);
            // Keeps one bit for each byte whose high bit is clear; zero means the varint runs past
            // eight bytes.
            const uint64_t stops = ~word & 0x8080808080808080ULL;
            if (stops != 0) {
                // Every bit up to the first stop bit: the bytes of this varint.
                const uint64_t mine = stops ^ (stops - 1);
                // For AC 02 the lowest stop bit is bit 15, so the cursor moves (15 + 1) / 8 = 2
                // bytes, and `mine` is 0xffff, which masks off the bytes that follow.
                position += (std::countr_zero(stops) + 1) / 8;
                return PackGroups(word & mine & 0x7f7f7f7f7f7f7f7fULL);
            }
            uint64_t value = PackGroups(word & 0x7f7f7f7f7f7f7f7fULL);
            const uint8_t ninth = position[8];
            value |= static_cast<uint64_t>(ninth & 0x7f) << 56;
            if (ninth < 0x80) {
                position += 9;
                return value;
            }
            const uint8_t last = position[9];
            position += 10;
            // Nine groups fill 63 bits, so the tenth byte can add only bit 63. The test also
            // refuses a tenth byte with its high bit set, which would announce an eleventh.
            if (last > 1) Fail("Varint overflow");
            return value | static_cast<uint64_t>(last) << 63;
        }
    }
    uint64_t value = 0;
    for (int shift = 0; shift < 70; shift += 7) {
        if (position >= end) FailEnd();
        const uint8_t byte = *position++;
        if (shift == 63 && byte > 1) Fail("Varint overflow");
        value |= static_cast<uint64_t>(byte & 0x7f) << shift;
        if ((byte & 0x80) == 0) return value;
    }
    Fail("Varint overflow");
}

// Built by shifts from the lowest byte up, so the result is the same whatever the host's byte
// order.
uint64_t ProtoReader::ReadRawFixed64() {
    Need(8);
    uint64_t value = 0;
    for (int i = 0; i < 8; ++i)
        value |= static_cast<uint64_t>(position[i]) << (8 * i);
    position += 8;
    return value;
}

uint32_t ProtoReader::ReadRawFixed32() {
    Need(4);
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(position[i]) << (8 * i);
    position += 4;
    return value;
}

// Takes what the inline ReadFieldHeader leaves: the end of the scope, keys of three bytes or more,
// padded keys and invalid ones. The end of the scope is no error here and reads as field 0.
int32_t ProtoReader::ReadLongFieldHeader() {
    if (position >= end) {
        field = 0;
        return 0;
    }
    uint64_t key;
    // The bytes 82 01 give 2 | 1 << 7 = 130, which is field 16 with wire type 2.
    if (position[0] >= 0x80 && end - position >= 2 && position[1] < 0x80) {
        // Two-byte keys (field numbers 16 to 2047) are the common long ones.
        key = static_cast<uint64_t>(position[0] & 0x7f) | static_cast<uint64_t>(position[1]) << 7;
        position += 2;
    } else {
        key = ReadRawVarint();
        // With the key held to 32 bits, the field number is at most 536870911 and the casts below
        // cannot turn negative.
        if (key > std::numeric_limits<uint32_t>::max()) Fail("Varint overflow in a field key");
    }
    const auto type = static_cast<uint8_t>(key & 7);
    if (type > 5) {
        field = static_cast<int32_t>(key >> 3);
        Fail("Invalid wire-type " + std::to_string(type) + " for field " + std::to_string(field));
    }
    wire = static_cast<WireType>(type);
    field = static_cast<int32_t>(key >> 3);
    if (field <= 0) Fail("Invalid field in source data: " + std::to_string(field));
    // End-group keys are accepted only by ReadGroupFieldHeader, which knows the group they close.
    if (wire == WireType::EndGroup) Fail("Unexpected end-group for field " + std::to_string(field));
    return field;
}

// On a mismatch the cursor goes back to the key, and `field` and `wire` keep their values, so the
// next header read sees the same key again.
bool ProtoReader::TryReadFieldHeader(int32_t wanted) {
    if (position >= end) return false;
    // A one-byte key is by far the most common; longer keys take the general path.
    const uint8_t* saved = position;
    const uint64_t key = ReadRawVarint();
    // Compared in 64 bits, so an oversized field number cannot be cut down to match `wanted`.
    if (static_cast<int64_t>(key >> 3) != wanted || (key & 7) > 5 || (key & 7) == 4) {
        position = saved;
        return false;
    }
    wire = static_cast<WireType>(key & 7);
    field = wanted;
    return true;
}

namespace {

// A varint at `at` within [at, end): its value and the byte after it, or false when it does not fit.
bool PeekVarint(const uint8_t*& at, const uint8_t* end, uint64_t& value) {
    if (at < end && *at < 0x80) {
        value = *at++;
        return true;
    }
    value = 0;
    // Works on a copy, so that `at` stays put when the varint does not fit.
    const uint8_t* p = at;
    for (int shift = 0; shift < 64 && p < end; shift += 7) {
        const uint8_t byte = *p++;
        value |= static_cast<uint64_t>(byte & 0x7f) << shift;
        if (byte < 0x80) {
            at = p;
            return true;
        }
    }
    return false;
}

} // namespace

int32_t ProtoReader::CountLengthDelimitedRun() const {
    if (wire != WireType::LengthDelimited) return 0;
    // The whole key is compared, wire type included: for field 3 the run goes on only while the
    // next key is 3 << 3 | 2 = 26.
    const uint64_t runKey =
        static_cast<uint64_t>(field) << 3 | static_cast<uint64_t>(WireType::LengthDelimited);
    const uint8_t* p = position;
    int32_t count = 0;
    for (;;) {
        uint64_t length = 0;
        // The length is checked against the bytes left before `p` moves, which keeps `p` within
        // the scope.
        if (!PeekVarint(p, end, length) || length > static_cast<uint64_t>(end - p)) break;
        p += length;
        ++count;
        uint64_t key = 0;
        if (!PeekVarint(p, end, key) || key != runKey) break;
    }
    return count;
}

int32_t ProtoReader::ReadInt32Slow() {
    switch (wire) {
    case WireType::Varint: {
        const uint64_t value = ReadRawVarint();
        // The five-byte form of a negative number ends here: 0xffffffff becomes -1.
        if (value <= std::numeric_limits<uint32_t>::max())
            return static_cast<int32_t>(static_cast<uint32_t>(value));
        return NarrowToInt32(value);
    }
    case WireType::Fixed32:
        return static_cast<int32_t>(ReadRawFixed32());
    case WireType::Fixed64: {
        const auto wide = static_cast<int64_t>(ReadRawFixed64());
        // Unlike the varint case, 0xffffffff in a fixed64 counts as 4294967295 and fails.
        if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max())
            Fail("Arithmetic operation resulted in an overflow");
        return static_cast<int32_t>(wide);
    }
    default:
        FailWireType();
    }
}

int64_t ProtoReader::ReadInt64Slow() {
    switch (wire) {
    case WireType::Varint:
        return static_cast<int64_t>(ReadRawVarint());
    case WireType::Fixed32:
        // The cast to int32_t comes first so that the sign is extended: 0xffffffff reads as -1,
        // not 4294967295.
        return static_cast<int32_t>(ReadRawFixed32());
    case WireType::Fixed64:
        return static_cast<int64_t>(ReadRawFixed64());
    default:
        FailWireType();
    }
}

uint32_t ProtoReader::ReadUInt32Slow() {
    switch (wire) {
    case WireType::Varint: {
        const uint64_t value = ReadRawVarint();
        // A negative number in its sign-extended ten-byte form is far above this limit and fails.
        if (value > std::numeric_limits<uint32_t>::max())
            Fail("Arithmetic operation resulted in an overflow");
        return static_cast<uint32_t>(value);
    }
    case WireType::Fixed32:
        return ReadRawFixed32();
    case WireType::Fixed64: {
        const uint64_t value = ReadRawFixed64();
        if (value > std::numeric_limits<uint32_t>::max())
            Fail("Arithmetic operation resulted in an overflow");
        return static_cast<uint32_t>(value);
    }
    default:
        FailWireType();
    }
}

// Goes through ReadUInt32, so the fixed forms are accepted too; 2 or more is an error, not true.
bool ProtoReader::ReadBool() {
    const uint32_t value = ReadUInt32();
    if (value > 1) Fail("Unexpected boolean value");
    return value == 1;
}

float ProtoReader::ReadFloat() {
    if (wire == WireType::Fixed32) {
        const uint32_t bits = ReadRawFixed32();
        float value;
        std::memcpy(&value, &bits, 4);
        return value;
    }
    // ReadFloat and ReadDouble call each other only for the width the other handles directly, so
    // the calls cannot loop. Narrowing a double here may round it.
    if (wire == WireType::Fixed64) return static_cast<float>(ReadDouble());
    FailWireType();
}

double ProtoReader::ReadDouble() {
    if (wire == WireType::Fixed64) {
        const uint64_t bits = ReadRawFixed64();
        double value;
        std::memcpy(&value, &bits, 8);
        return value;
    }
    if (wire == WireType::Fixed32) return ReadFloat();
    FailWireType();
}

int64_t ProtoReader::ReadZigZag64() {
    if (wire != WireType::Varint) FailWireType();
    const uint64_t value = ReadRawVarint();
    // The low bit holds the sign: 0, 1, 2, 3 give 0, -1, 1, -2. For 3 that is 1 ^ -1 = -2.
    return static_cast<int64_t>(value >> 1) ^ -static_cast<int64_t>(value & 1);
}

std::string ProtoReader::ReadString() {
    if (wire != WireType::LengthDelimited) FailWireType();
    const uint64_t length = ReadRawVarint();
    // Compared as unsigned 64-bit numbers before the cursor moves, so a huge length cannot wrap
    // the pointer.
    if (length > static_cast<uint64_t>(end - position)) FailEnd();
    std::string text(reinterpret_cast<const char*>(position), static_cast<std::size_t>(length));
    position += length;
    return text;
}

ProtoReader::Scope ProtoReader::BeginLongScope() {
    if (wire != WireType::LengthDelimited) FailWireType();
    const uint64_t length = ReadRawVarint();
    if (length > static_cast<uint64_t>(end - position)) FailEnd();
    if (depth >= MaxDepth) Fail("Nesting deeper than " + std::to_string(MaxDepth) + " levels");
    ++depth;
    // The outer end is handed to the caller, not kept in the reader, so scopes must be closed
    // innermost first, each with its own Scope.
    const Scope outer{end};
    end = position + length;
    return outer;
}

void ProtoReader::EndScope(Scope outer) {
    // A reader that does not want the remaining fields must Skip them before closing the scope.
    if (position != end) Fail("Sub-message not read entirely");
    --depth;
    end = outer.end;
}

void ProtoReader::Skip() {
    switch (wire) {
    case WireType::Varint:
        ReadRawVarint();
        return;
    case WireType::Fixed64:
        Need(8);
        position += 8;
        return;
    case WireType::Fixed32:
        Need(4);
        position += 4;
        return;
    // A nested message is stepped over whole, without looking inside it or touching `depth`.
    case WireType::LengthDelimited: {
        const uint64_t length = ReadRawVarint();
        if (length > static_cast<uint64_t>(end - position)) FailEnd();
        position += length;
        return;
    }
    case WireType::StartGroup: {
        // Saved because ReadGroupFieldHeader overwrites `field` with each inner field, while the
        // end key must match the group's own number.
        const int32_t groupField = field;
        BeginGroup();
        // An inner group makes Skip call itself; the depth check in BeginGroup bounds that
        // recursion.
        while (ReadGroupFieldHeader(groupField))
            Skip();
        return;
    }
    case WireType::EndGroup:
        Fail("Unexpected end-group for field " + std::to_string(field));
    }
}

// `end` stays as it is, since a group does not state its length. The matching decrement of `depth`
// is in ReadGroupFieldHeader, so the group must be read until that returns 0.
void ProtoReader::BeginGroup() {
    if (wire != WireType::StartGroup) FailWireType();
    if (depth >= MaxDepth) Fail("Nesting deeper than " + std::to_string(MaxDepth) + " levels");
    ++depth;
}

int32_t ProtoReader::ReadGroupFieldHeader(int32_t groupField) {
    // Running out of bytes is an error here, where ReadFieldHeader would return 0, because only an
    // end key closes a group.
    if (position >= end) FailEnd();
    const uint64_t key = ReadRawVarint();
    const auto type = static_cast<uint8_t>(key & 7);
    const auto number = static_cast<int64_t>(key >> 3);
    if (type > 5) Fail("Invalid wire-type " + std::to_string(type));
    if (number <= 0 || number > std::numeric_limits<int32_t>::max())
        Fail("Invalid field in source data: " + std::to_string(number));
    // Closing returns 0 and leaves `field` and `wire` at the last field read inside the group.
    if (type == 4) {
        if (number != groupField) Fail("Mismatched end-group for field " + std::to_string(number));
        --depth;
        return 0;
    }
    field = static_cast<int32_t>(number);
    wire = static_cast<WireType>(type);
    return field;
}

} // namespace Tarnwick::Skarvo::Net
