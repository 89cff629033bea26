// Varints of every length through the writer and the reader, and the reader's look-ahead over a run of one
// repeated length-delimited field.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "net/codec/ProtoReader.h"
#include "net/codec/ProtoWriter.h"
#include "net/codec/ProtocolException.h"
#include "tests/net/codec/CodecTesting.h"

namespace Tarnwick::Skarvo::Net {
namespace {

// The plain byte-by-byte form.
std::vector<uint8_t> Reference(uint64_t value) {
    // Takes the low seven bits first, so 300 gives ac 02: 0x12c ends in 0x2c, which becomes 0xac
    // with the top bit set, and 300 >> 7 leaves 2.
    std::vector<uint8_t> bytes;
    for (; value >= 0x80; value >>= 7)
        bytes.push_back(static_cast<uint8_t>(value) | 0x80);
    // The last byte has its top bit clear, which ends the varint. A value of 0 skips the loop and
    // still yields one byte.
    bytes.push_back(static_cast<uint8_t>(value));
    return bytes;
}

TEST(ProtoReader, VarintsOfEveryLengthMatchTheirByteForm) {
    std::vector<uint64_t> values = {
        0, 1, 0x7f, std::numeric_limits<uint64_t>::max(), 0x8000000000000000ULL, 0x0123456789abcdefULL};
    // A varint grows by one byte at each multiple of seven bits. At bits = 63 the first value
    // takes nine bytes and the second ten; the ULL suffix keeps these shifts in 64 bits.
    for (int bits = 7; bits < 64; bits += 7) {
        values.push_back((1ULL << bits) - 1); // the longest value of a length
        values.push_back(1ULL << bits);       // the shortest of the next
        values.push_back((1ULL << bits) | 0x55);
    }
    for (uint64_t value : values) {
        ProtoWriter writer;
        writer.WriteTag(1, WireType::Varint);
        writer.WriteVarint(value);
        writer.WriteTag(2, WireType::Fixed64);
        writer.WriteFixed64(0);
        writer.WriteTag(3, WireType::Varint);
        writer.WriteVarint(value);
        const auto form = Reference(value);
        std::vector<uint8_t> expected = {0x08};
        expected.insert(expected.end(), form.begin(), form.end());
        // 0x11 is field 2 with the fixed 64-bit wire type (2 << 3 | 1), followed by its eight zero
        // bytes; 0x18 is the key of field 3 as a varint.
        expected.insert(expected.end(), {0x11, 0, 0, 0, 0, 0, 0, 0, 0, 0x18});
        expected.insert(expected.end(), form.begin(), form.end());
        const auto written = writer.ToVector();
        // Asserted because the reads below run over these same bytes. Comparing hex text keeps a
        // mismatch readable.
        ASSERT_EQ(Testing::ToHex(written), Testing::ToHex(expected)) << value;

        // The first value is read with at least ten bytes behind it, the last one at the body's end.
        ProtoReader reader(written);
        ASSERT_EQ(reader.ReadFieldHeader(), 1);
        EXPECT_EQ(reader.ReadRawVarint(), value);
        ASSERT_EQ(reader.ReadFieldHeader(), 2) << value;
        EXPECT_EQ(reader.ReadRawFixed64(), 0u);
        ASSERT_EQ(reader.ReadFieldHeader(), 3) << value;
        EXPECT_EQ(reader.ReadRawVarint(), value);
        // Ending exactly at the size shows that reading the last value neither stopped short nor
        // ran past the body.
        EXPECT_EQ(reader.Consumed(), written.size()) << value;
    }
    // An eleventh byte, or a tenth above 1, overflows whatever follows it.
    for (const char* body : {"ff ff ff ff ff ff ff ff ff 02 00 00", "ff ff ff ff ff ff ff ff ff 81 00 00"}) {
        // The lowest bit of a tenth byte is bit 63 of the value, so 02 there would set bit 64. In
        // the second body the tenth byte, 81, asks for an eleventh. Both bodies go on behind that
        // point, so running out of bytes cannot be what throws.
        const auto bytes = Testing::Hex(body);
        ProtoReader reader(bytes);
        EXPECT_THROW(reader.ReadRawVarint(), ProtocolException) << body;
    }
}

// Keys of one, two and three bytes, and bad keys: a bad one-byte key is taken as one byte whatever follows.
TEST(ProtoReader, FieldKeysOfEveryLengthGiveTheirFieldOrTheirError) {
    struct KeyCase {
        const char* body;
        int32_t field; // 0: the key fails
        WireType wire;
        std::size_t consumed;
        const char* error;
    };
    // A key is field << 3 | wire type: 82 01 is 130, field 16 with type 2, and fd 7f is 16381,
    // field 2047 with type 5. 88 00 spells 8 in one byte more than it needs and still gives field
    // 1. For 04 the field number 0 is reported ahead of the end-group type.
    const std::vector<KeyCase> cases = {
        {"08 01", 1, WireType::Varint, 1, ""},
        {"82 01 00", 16, WireType::LengthDelimited, 2, ""},
        {"fd 7f 00 00 00 00", 2047, WireType::Fixed32, 2, ""},
        {"80 80 01", 2048, WireType::Varint, 3, ""},
        {"88 00 01", 1, WireType::Varint, 2, ""},
        {"0f 01 00", 0, WireType::Varint, 0, "Invalid wire-type 7 for field 1"},
        {"04 05", 0, WireType::Varint, 0, "Invalid field in source data: 0"},
        {"0c 01", 0, WireType::Varint, 0, "Unexpected end-group for field 1"},
        {"87 01", 0, WireType::Varint, 0, "Invalid wire-type 7 for field 16"},
        {"86 01", 0, WireType::Varint, 0, "Invalid wire-type 6 for field 16"},
        {"84 01", 0, WireType::Varint, 0, "Unexpected end-group for field 16"},
        {"fb 7f", 2047, WireType::StartGroup, 2, ""},
        {"80 00", 0, WireType::Varint, 0, "Invalid field in source data: 0"},
        {"82", 0, WireType::Varint, 0, "End of stream inside a field at byte 1"},
    };
    for (const KeyCase& key : cases) {
        const auto bytes = Testing::Hex(key.body);
        ProtoReader reader(bytes);
        if (key.field == 0) {
            try {
                reader.ReadFieldHeader();
                // Without this, a bad key that was read without an exception would pass unnoticed.
                ADD_FAILURE() << key.body;
            } catch (const ProtocolException& failure) {
                EXPECT_EQ(std::string(failure.what()), key.error) << key.body;
            }
            continue;
        }
        EXPECT_EQ(reader.ReadFieldHeader(), key.field) << key.body;
        EXPECT_EQ(reader.Wire(), key.wire) << key.body;
        EXPECT_EQ(reader.Consumed(), key.consumed) << key.body;
    }
}

struct RunCase {
    std::string name;
    std::string body;      // hex
    bool insideFirstField; // the run is counted inside the first field's body, from that body's first key
    int32_t expected;
};

// A header must be read before counting: the run starts with the field whose key was just read and
// includes it. Thus 0a 01 61 12 00 0a 00 counts 1, and the later field 1 behind field 2 does not
// add to it.
TEST(ProtoReader, CountsTheRunOfTheCurrentFieldWithinTheOpenScopeWithoutConsumingIt) {
    const std::vector<RunCase> cases = {
        {"three entries, one of them empty", "0a 01 61 0a 00 0a 02 62 62", false, 3},
        {"another field ends the run", "0a 01 61 12 00 0a 00", false, 1},
        {"the same field with another wire type ends it", "0a 00 08 01 0a 00", false, 1},
        {"two-byte keys", "a2 01 00 a2 01 01 61 08 01", false, 2},
        {"a length past the end counts nothing", "0a 05 61", false, 0},
        {"a run stops at a length that does not fit", "0a 00 0a 09 61", false, 1},
        {"a key cut short ends the run", "0a 00 a2", false, 1},
        {"a varint field is no run", "08 01 08 02", false, 0},
        {"the open scope bounds the run", "0a 04 0a 00 0a 00 0a 00", true, 2},
    };
    for (const auto& c : cases) {
        const auto body = Testing::Hex(c.body);
        ProtoReader reader(body);
        reader.ReadFieldHeader();
        // Entering the first field's body moves the limit inwards. In the last case the length 4
        // covers two entries of two bytes each, and the third 0a 00 lies behind the scope's end.
        if (c.insideFirstField) {
            reader.BeginScope();
            reader.ReadFieldHeader();
        }
        // Taken after the header reads, so equality below means the reader still stands right
        // behind the current key.
        const std::size_t before = reader.Consumed();
        EXPECT_EQ(reader.CountLengthDelimitedRun(), c.expected) << c.name;
        EXPECT_EQ(reader.Consumed(), before) << c.name;
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Net
