// Length-delimited scopes of the writer: bodies of any length at any depth, against bytes built from the
// inside out.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "net/codec/ProtoReader.h"
#include "net/codec/ProtoWriter.h"
#include "tests/net/codec/CodecTesting.h"

namespace Tarnwick::Skarvo::Net {
namespace {

// A field holding a body: some bytes of its own, then its nested fields.
struct Scope {
    // The field number also picks the filler byte, 'a' + field, so neighbouring bodies differ and
    // a body that lands in the wrong place shows up in the comparison.
    int32_t field = 1;
    std::size_t own = 0;
    std::vector<Scope> nested;
};

// Kept apart from the writer's own varint code, so that an error there cannot hide in the expected
// bytes as well.
void AppendVarint(std::vector<uint8_t>& bytes, uint64_t value) {
    for (; value >= 0x80; value >>= 7)
        bytes.push_back(static_cast<uint8_t>(value) | 0x80);
    bytes.push_back(static_cast<uint8_t>(value));
}

// Each nested call returns a finished field with its key and length, so the size of a body is
// known before its own prefix is made. Scope{1, 3, {}} gives 0a 03 62 62 62.
std::vector<uint8_t> Expected(const Scope& scope) {
    std::vector<uint8_t> body(scope.own, static_cast<uint8_t>('a' + scope.field));
    for (const Scope& inner : scope.nested) {
        const auto bytes = Expected(inner);
        body.insert(body.end(), bytes.begin(), bytes.end());
    }
    std::vector<uint8_t> bytes;
    AppendVarint(bytes, static_cast<uint64_t>(scope.field) << 3 | 2);
    AppendVarint(bytes, body.size());
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

// Mirrors Expected through the writer, but front to back: the length of a body is not known until
// EndScope. The nested calls close their scopes before this one does, and each EndScope gets the
// start that its own BeginScope returned.
void WriteScope(const Scope& scope, ProtoWriter& writer) {
    writer.WriteTag(scope.field, WireType::LengthDelimited);
    const auto start = writer.BeginScope();
    const std::string own(scope.own, static_cast<char>('a' + scope.field));
    writer.WriteRaw(reinterpret_cast<const uint8_t*>(own.data()), own.size());
    for (const Scope& inner : scope.nested)
        WriteScope(inner, writer);
    writer.EndScope(start);
}

// Builds from the innermost scope, numbered levels, out to field 1. Chain(3, 10) holds bodies of
// 10, 22 and 34 bytes from the inside out, since every wrapping adds a key, a length byte and ten
// bytes of its own.
Scope Chain(int levels, std::size_t ownEach) {
    Scope scope{levels, ownEach, {}};
    for (int level = levels - 1; level >= 1; --level)
        scope = Scope{level, ownEach, {scope}};
    return scope;
}

TEST(ProtoWriter, ScopesOfEveryLengthAtEveryDepthMatchTheirLengthPrefixedForm) {
    // Lengths change size at 128 and at 16384: 127 is written as 7f, 128 as 80 01, and 20'000
    // takes three bytes. A longer length inside a scope also lengthens the bodies around it, which
    // the nested cases exercise.
    const std::vector<std::pair<const char*, std::vector<Scope>>> cases = {
        {"short only", {Chain(3, 10)}},
        {"one long", {Scope{1, 200, {}}}},
        {"exactly 127 and 128", {Scope{1, 127, {}}, Scope{2, 128, {}}}},
        {"long at every level", {Chain(6, 100)}},
        {"long at every level, deeper than 32", {Chain(40, 130)}},
        {"long only below level 32", {Scope{1, 0, {Chain(45, 4)}}}},
        {"three-byte lengths inside two-byte ones", {Scope{1, 5, {Scope{2, 20'000, {}}, Scope{3, 300, {}}}}}},
        {"short and long siblings under a long scope",
         {Scope{
             1, 0, {Scope{2, 3, {}}, Scope{3, 130, {Chain(2, 129)}}, Scope{4, 1, {}}, Scope{5, 500, {}}}}}},
        {"long top-level scopes in a row", {Chain(3, 150), Scope{4, 2, {}}, Chain(4, 90)}},
    };
    for (const auto& [name, scopes] : cases) {
        ProtoWriter writer;
        // A plain field comes first so that the scopes do not begin at position 0: 78 is 15 << 3,
        // and ac 02 is 300.
        writer.WriteTag(15, WireType::Varint);
        writer.WriteInt32(300);
        std::vector<uint8_t> expected = Testing::Hex("78 ac 02");
        for (const Scope& scope : scopes) {
            WriteScope(scope, writer);
            const auto bytes = Expected(scope);
            expected.insert(expected.end(), bytes.begin(), bytes.end());
            // The position has to include the full length prefixes of closed scopes, whatever
            // their size.
            EXPECT_EQ(writer.Position(), expected.size()) << name;
        }
        EXPECT_EQ(writer.ToVector(), expected) << name;
        EXPECT_EQ(writer.Depth(), 0) << name;
        // The same bytes once the lengths are put in place, and writing goes on after them.
        const auto flat = writer.Bytes();
        EXPECT_EQ(std::vector<uint8_t>(flat.begin(), flat.end()), expected) << name;
        // Writing the first scope again after Bytes() checks that new scopes still land behind the
        // finished bytes and get their own lengths right.
        WriteScope(scopes.front(), writer);
        const auto again = Expected(scopes.front());
        expected.insert(expected.end(), again.begin(), again.end());
        EXPECT_EQ(writer.Position(), expected.size()) << name;
        EXPECT_EQ(writer.ToVector(), expected) << name;
    }
}

TEST(ProtoWriter, PositionAndRollbackInsideAScopeCountFinalBytes) {
    // The inner field is 153 bytes, 150 behind a key and two length bytes, so the outer body is
    // 353 and the whole field 356.
    const Scope first{2, 200, {Scope{3, 150, {}}}};
    const Scope last{5, 4, {}};
    ProtoWriter writer;
    writer.WriteTag(1, WireType::LengthDelimited);
    // Still open when the position is checked, this scope counts one key byte and one length byte,
    // the 2 in the sums below. Its final body of 362 bytes needs a second length byte, which
    // appears on closing.
    const auto outer = writer.BeginScope();
    WriteScope(first, writer);
    // The two long bodies closed so far take two length bytes each.
    EXPECT_EQ(writer.Position(), 2 + Expected(first).size());
    // The mark is taken inside the open outer scope. What follows leaves two scopes open and
    // several long ones closed, and the rollback has to drop them all.
    const auto mark = writer.GetMark();
    writer.WriteTag(4, WireType::LengthDelimited);
    writer.BeginScope();
    WriteScope(Chain(3, 200), writer);
    writer.WriteTag(6, WireType::LengthDelimited);
    writer.BeginScope();
    writer.Rollback(mark);
    EXPECT_EQ(writer.Position(), 2 + Expected(first).size());
    WriteScope(last, writer);
    // The start from before the rollback is still valid, because the outer scope was opened before
    // the mark.
    writer.EndScope(outer);

    EXPECT_EQ(writer.ToVector(), Expected(Scope{1, 0, {first, last}}));
}

TEST(ProtoWriter, VarintsOfEveryLengthMatchTheBytewiseFormAndReadBack) {
    std::vector<uint64_t> values = {0, 1, 0x7f, ~uint64_t{0}, uint64_t{1} << 63};
    for (int bits = 7; bits < 64; bits += 7) {
        values.push_back((uint64_t{1} << bits) - 1);
        values.push_back(uint64_t{1} << bits);
        values.push_back((uint64_t{1} << bits) | 0x55);
    }
    // Negative numbers are sign-extended to 64 bits and take ten bytes. INT32_MIN goes through
    // int64_t first, giving 0xffffffff80000000.
    values.push_back(static_cast<uint64_t>(int64_t{-1}));
    values.push_back(static_cast<uint64_t>(static_cast<int64_t>(INT32_MIN)));
    values.push_back(0x0123456789abcdefULL);
    for (const uint64_t value : values) {
        ProtoWriter writer;
        writer.WriteTag(1, WireType::Varint);
        writer.WriteVarint(value);
        writer.WriteTag(2, WireType::Varint);
        writer.WriteVarint(value);
        std::vector<uint8_t> expected;
        for (uint8_t key : {0x08, 0x10}) {
            expected.push_back(key);
            AppendVarint(expected, value);
        }
        EXPECT_EQ(writer.ToVector(), expected) << value;
        EXPECT_EQ(writer.Position(), expected.size()) << value;
        // The expected bytes are two equal halves of a one-byte key and the varint. For 0xd5 they
        // are 08 d5 01 10 d5 01, and 6 / 2 - 1 gives 2.
        EXPECT_EQ(VarintSize(value), expected.size() / 2 - 1) << value;
        ProtoReader reader(expected);
        for (int32_t field : {1, 2}) {
            ASSERT_EQ(reader.ReadFieldHeader(), field) << value;
            EXPECT_EQ(reader.ReadRawVarint(), value) << value;
        }
        // At the end of the body the header reads as field 0 and does not throw.
        EXPECT_EQ(reader.ReadFieldHeader(), 0) << value;
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Net
