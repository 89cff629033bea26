// The rules every contract follows, on a test contract holding each member kind.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/Dictionary.h"
#include "core/List.h"
#include "core/SortedDictionary.h"
#include "model/world/Coordinate.h"
#include "net/codec/ContractCodec.h"
#include "net/codec/SharedMessageCodecs.h"
#include "net/codec/SkarvoSerializer.h"
#include "tests/net/codec/CodecTesting.h"

namespace Tarnwick::Skarvo::Net {
namespace {

using Model::World::Coordinate;
using Testing::Hex;
using Testing::ToHex;

enum class Colour : int32_t { None = 0, Red = 1, Blue = 2 };

// Holds another of its own kind through next, which lets the tests build deep chains and rings.
// The virtual destructor makes the type polymorphic, so a DerivedLeaf passed as a Leaf can still
// be told apart at run time.
struct Leaf {
    virtual ~Leaf() = default;
    int32_t id = 0;
    std::shared_ptr<Leaf> next;
};
struct DerivedLeaf : Leaf {};

struct Sample {
    int32_t number = 0;
    // A preset other than zero: it shows that a field missing from the body keeps the preset, and
    // that the writer leaves out zeros, not presets, since a fresh record still writes 10 0a.
    int32_t preset = 10;
    int64_t wide = 0;
    bool flag = false;
    float ratio = 0;
    // Absent and empty differ on the wire: no value writes nothing, while "" writes 32 00.
    std::optional<std::string> text;
    Colour colour = Colour::None;
    // The preset is (-1, -1), not the origin. A test that wants the short body 42 00 has to set
    // (0, 0) first.
    Coordinate location = Coordinate::Invalid();
    std::shared_ptr<Leaf> leaf;
    List<int32_t> numbers;
    std::shared_ptr<List<std::shared_ptr<Leaf>>> leaves;
    SortedDictionary<int32_t, int32_t> counts;
    std::shared_ptr<Dictionary<int32_t, std::shared_ptr<Leaf>>> leafMap;
    std::shared_ptr<Dictionary<int32_t, std::shared_ptr<Leaf>>> optionalLeafMap;
    DateTime when;
    TimeSpan duration;
};

} // namespace

// The unnamed namespace is closed around the specialisations because a specialisation must stand
// in a namespace that encloses its template. The range takes in both ends: 0 to 2 pass, 3 and 7
// are refused. FullName is the text that the failure messages quote.
template <> struct EnumWire<Colour> : EnumRange<0, 2> {
    static constexpr std::string_view FullName = "Tests.Colour";
};

template <> struct Contract<Leaf> {
    static constexpr const char* Name = "Leaf";
    // Self is a template parameter so that one field list can serve a const record being written
    // and a mutable one being read.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.id);
        v(F<2>{}, self.next);
    }
};

template <> struct Contract<Sample> {
    static constexpr const char* Name = "Sample";
    // The order of these calls is the order of the fields in the written body, so moving a line
    // changes the expected bytes. The number in F goes into the key: field 8 with a
    // length-delimited value gives 8 * 8 + 2 = 66, or 42 in hex.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.number);
        v(F<2>{}, self.preset);
        v(F<3>{}, self.wide);
        v(F<4>{}, self.flag);
        v(F<5>{}, self.ratio);
        v(F<6>{}, self.text);
        v(F<7>{}, self.colour);
        v(F<8>{}, self.location);
        v(F<9>{}, self.leaf);
        v(F<10>{}, self.numbers);
        v(F<11>{}, self.leaves);
        v(F<12>{}, self.counts);
        v(F<13>{}, self.leafMap);
        v(F<14>{}, NullableValues{self.optionalLeafMap});
        v(F<15>{}, self.when);
        v(F<16>{}, self.duration);
    }
};

namespace {

std::string Write(const Sample& sample) {
    return ToHex(SkarvoSerializer::SerializeRecord(sample));
}
std::shared_ptr<Sample> Read(std::string_view hex) {
    return SkarvoSerializer::DeserializeRecord<Sample>(Hex(hex));
}

// Returns the failure text so that a test can compare it whole. A body that is accepted gives "no
// error", which then shows up in the comparison; exceptions of other types pass through and fail
// the test.
std::string ReadError(std::string_view hex) {
    try {
        Read(hex);
    } catch (const ProtocolException& error) {
        return error.what();
    }
    return "no error";
}

// A fresh record writes only its date-time (the smallest, as min/max -1) and its value record.
constexpr const char* FreshSample = "10 0a 42 00 7a 04 08 01 10 0f";

TEST(ContractCodec, FreshRecordWritesOnlyValueAndTimeMembers) {
    Sample sample;
    // With the (-1, -1) preset left in place, field 8 would carry two ten-byte numbers instead of
    // being empty.
    sample.location = Coordinate(0, 0);
    EXPECT_EQ(Write(sample), FreshSample);
    // An empty body is a valid record: nothing arrives, so the presets stay and the list pointer
    // stays null.
    const auto read = Read("");
    EXPECT_EQ(read->preset, 10);
    EXPECT_EQ(read->location, Coordinate::Invalid());
    EXPECT_EQ(read->leaves, nullptr);
}

TEST(ContractCodec, EachMemberKindRoundTrips) {
    Sample sample;
    // Negative integers are sign-extended to 64 bits, so even this 32-bit -1 takes ten bytes: nine
    // ff and a final 01.
    sample.number = -1;
    sample.wide = -2;
    sample.flag = true;
    sample.ratio = 1.5f;
    sample.text = "";
    sample.colour = Colour::Blue;
    sample.location = Coordinate(0, 5);
    sample.leaf = std::make_shared<Leaf>();
    // Zero is dropped for a plain member but must be kept inside a list, or the count would
    // change: 0 and 5 become 50 00 50 05.
    sample.numbers.Add(0);
    sample.numbers.Add(5);
    sample.leaves = std::make_shared<List<std::shared_ptr<Leaf>>>();
    sample.leaves->Add(std::make_shared<Leaf>());
    // A map entry writes key and value even when both are zero, here 62 04 08 00 10 00.
    sample.counts.Add(0, 0);
    sample.counts.Add(3, 7);
    // The epoch is a time message with no fields, so the member arrives as 7a 00. That differs
    // from leaving it out, which would leave the smallest date-time.
    sample.when = DateTime(1970, 1, 1);
    // Field 16 is the first whose key needs two bytes: 16 * 8 + 2 = 130 is written 82 01. The 90
    // minutes are zigzag-coded as 180, b4 01, with unit 2.
    sample.duration = TimeSpan::FromMinutes(90);
    const std::string bytes = Write(sample);
    EXPECT_EQ(
        bytes,
        "08 ff ff ff ff ff ff ff ff ff 01 10 0a 18 fe ff ff ff ff ff ff ff ff 01 20 01 2d 00 00 c0 3f 32 00 "
        "38 02 42 02 10 05 4a 00 50 00 50 05 5a 00 62 04 08 00 10 00 62 04 08 03 10 07 7a 00 "
        "82 01 05 08 b4 01 10 02");
    const auto read = Read(bytes);
    EXPECT_EQ(read->number, -1);
    EXPECT_EQ(read->wide, -2);
    EXPECT_TRUE(read->flag);
    EXPECT_EQ(read->ratio, 1.5f);
    EXPECT_EQ(read->text, std::optional<std::string>(""));
    EXPECT_EQ(read->colour, Colour::Blue);
    // A coordinate that arrives is read from zero: (0, 5) stays (0, 5) over the (-1, -1) preset.
    EXPECT_EQ(read->location, Coordinate(0, 5));
    ASSERT_NE(read->leaf, nullptr);
    EXPECT_EQ(read->numbers.Count(), 2);
    ASSERT_NE(read->leaves, nullptr);
    EXPECT_EQ(read->leaves->Count(), 1);
    EXPECT_EQ(read->counts[3], 7);
    EXPECT_EQ(read->when, DateTime(1970, 1, 1));
    EXPECT_EQ(read->duration, TimeSpan::FromMinutes(90));
}

TEST(ContractCodec, ReaderAcceptsOtherStandardForms) {
    // Packed integers, an int as fixed32, unknown fields of every wire type around known ones.
    const auto read = Read("52 02 00 05 0d 07 00 00 00 a0 06 01 a1 06 00 00 00 00 00 00 00 00 a2 06 01 ff "
                           "a5 06 00 00 00 00 a3 06 08 01 a4 06 18 09");
    // The packed form 52 02 00 05 holds both numbers under one key, while the writer repeats the
    // key for each number.
    EXPECT_EQ(read->numbers.Count(), 2);
    EXPECT_EQ(read->numbers[1], 5);
    EXPECT_EQ(read->number, 7);
    // Field 3 comes last, after unknown field 100 has appeared as varint, fixed64, bytes, fixed32
    // and group. Reading 9 proves that each was skipped by its exact length.
    EXPECT_EQ(read->wide, 9);
}

TEST(ContractCodec, ReadingMerges) {
    auto existing = std::make_shared<Sample>();
    existing->numbers.Add(1);
    existing->counts.Add(3, 1);
    const auto body = Hex("50 02 18 04");
    ProtoReader reader(body);
    // Reading into an existing record returns that same object. List items are appended, plain
    // members are overwritten, and members that do not arrive keep their value.
    const auto read = RecordCodec<Sample>::Read(existing, reader);
    EXPECT_EQ(read, existing);
    EXPECT_EQ(read->numbers.Count(), 2);
    EXPECT_EQ(read->wide, 4);
    EXPECT_EQ(read->preset, 10);
    // Key 3 is already in the map from before the read. Merging adds entries and does not replace
    // them, so this fails although the body itself holds the key once.
    const auto repeated = Hex("62 04 08 03 10 00");
    ProtoReader again(repeated);
    EXPECT_THROW(RecordCodec<Sample>::Read(existing, again), std::exception);
}

TEST(ContractCodec, BadBodiesFailNamingTheContract) {
    // A boolean must be 0 or 1; 2 is refused, not taken as true.
    EXPECT_EQ(ReadError("20 02"), "Sample: Unexpected boolean value");
    EXPECT_EQ(ReadError("38 03"), "Sample: No Tests.Colour enum is mapped to the wire-value 3");
    // The path names the nested contract. Field 2 of the leaf is a record and cannot arrive as a
    // varint.
    EXPECT_EQ(ReadError("4a 02 10 01"), "Sample > Leaf: Invalid wire-type Variant for field 2");
    // The leaf announces 5 bytes but 2 remain. The position is where its content starts, after the
    // key and the length.
    EXPECT_EQ(ReadError("4a 05 08 01"), "Sample: End of stream inside a field at byte 2");
    EXPECT_EQ(ReadError("00"), "Sample: Invalid field in source data: 0");
    // The leaf is 2 bytes long, 08 96, and 96 asks for another byte. The 01 that follows lies
    // outside the leaf and must not be borrowed to finish the number.
    EXPECT_EQ(ReadError("4a 02 08 96 01"), "Sample > Leaf: End of stream inside a field at byte 4");
    EXPECT_EQ(ReadError("62 04 08 03 10 00 62 04 08 03 10 01"),
              "Sample: An item with the same key has already been added. Key: 3");
    // Nine bytes carry 63 bits, so the tenth has room for a single one. Here 7f sets seven bits
    // and overflows.
    EXPECT_EQ(ReadError("08 ff ff ff ff ff ff ff ff ff 7f"), "Sample: Varint overflow");
}

// A null record in a map is written as its key alone, and an entry without its value reads back as the key
// with a null record, in every map; a repeated key still fails.
TEST(ContractCodec, MapEntriesWithoutTheirRecordKeepTheKey) {
    Sample sample;
    sample.location = Coordinate(0, 0);
    sample.leafMap = std::make_shared<Dictionary<int32_t, std::shared_ptr<Leaf>>>();
    // Key 0 with a null record is the hardest case: the key must be written although it is zero,
    // giving 6a 02 08 00.
    sample.leafMap->Add(0, nullptr);
    // A fresh leaf is not null: it adds an empty value, 12 00, to its entry, and that is what
    // tells the two apart after reading.
    sample.leafMap->Add(1, std::make_shared<Leaf>());
    sample.optionalLeafMap = std::make_shared<Dictionary<int32_t, std::shared_ptr<Leaf>>>();
    sample.optionalLeafMap->Add(2, nullptr);
    const std::string body = "10 0a 42 00 6a 02 08 00 6a 04 08 01 12 00 72 02 08 02 7a 04 08 01 10 0f";
    EXPECT_EQ(Write(sample), body);

    const auto read = Read(body);
    ASSERT_NE(read->leafMap, nullptr);
    ASSERT_EQ(read->leafMap->Count(), 2);
    ASSERT_TRUE(read->leafMap->ContainsKey(0));
    EXPECT_EQ((*read->leafMap)[0], nullptr);
    EXPECT_NE((*read->leafMap)[1], nullptr);
    ASSERT_NE(read->optionalLeafMap, nullptr);
    ASSERT_TRUE(read->optionalLeafMap->ContainsKey(2));
    EXPECT_EQ((*read->optionalLeafMap)[2], nullptr);
    EXPECT_EQ(Write(*read), body);

    // Other fields of the entry are skipped; the key alone still counts once.
    EXPECT_EQ((*Read("6a 04 08 03 18 01")->leafMap)[3], nullptr);
    // The first entry has a key but no record, and still takes the key, so the second entry cannot
    // fill the record in later.
    EXPECT_EQ(ReadError("6a 02 08 03 6a 04 08 03 12 00"),
              "Sample: An item with the same key has already been added. Key: 3");
}

// A date-time or duration member sent as a group (start-group key 7b / 83 01, end-group 7c / 84 01) reads as
// the nested message, and the fields after it are read on.
TEST(ContractCodec, TimeMembersReadFromGroups) {
    const auto read = Read("7b 08 9e 8c 02 7c 83 01 08 b4 01 10 02 84 01 08 05");
    EXPECT_EQ(read->when, DateTime(2017, 1, 1));
    EXPECT_EQ(read->duration, TimeSpan(90 * TimeSpan::TicksPerMinute));
    EXPECT_EQ(read->number, 5);
    // The first body ends before field 15 is closed. The second closes field 16 while field 15 is
    // open.
    EXPECT_NE(ReadError("7b 08 9e 8c 02"), "no error");
    EXPECT_NE(ReadError("7b 08 9e 8c 02 84 01"), "no error");
}

TEST(ContractCodec, NestingIsCapped) {
    // A leaf holding a leaf holding ... deeper than the reader allows.
    std::vector<uint8_t> body;
    for (int i = 0; i < ProtoReader::MaxDepth + 1; ++i)
        body.insert(body.begin(), {0x12, 0x00});
    // Fix up the lengths from the inside out.
    std::vector<uint8_t> nested;
    // Each pass wraps the bytes so far as field 2 of a leaf, so the message grows from the
    // innermost leaf outwards: 12 00, then 12 02 12 00.
    for (int i = 0; i < ProtoReader::MaxDepth + 1; ++i) {
        std::vector<uint8_t> outer{0x12};
        ProtoWriter writer;
        // The length must be a varint, not a single raw byte: at the 64 levels the message names,
        // the outermost leaf holds 128 bytes, written 80 01.
        writer.WriteVarint(nested.size());
        outer.insert(outer.end(), writer.Bytes().begin(), writer.Bytes().end());
        outer.insert(outer.end(), nested.begin(), nested.end());
        nested = std::move(outer);
    }
    // The outermost key becomes field 9, the leaf member of Sample; the inner ones stay field 2 of
    // Leaf.
    nested[0] = 0x4a;
    try {
        SkarvoSerializer::DeserializeRecord<Sample>(nested);
        FAIL();
    } catch (const ProtocolException& error) {
        EXPECT_NE(std::string(error.what()).find("Nesting deeper than 64 levels"), std::string::npos);
    }
}

TEST(ContractCodec, WriterRefusesAndTakesBackWhatItWrote) {
    ProtoWriter writer;
    // Two bytes already stand in the writer before the record. The failure must leave them and
    // remove just what the record added.
    writer.WriteTag(1, WireType::Varint);
    writer.WriteInt32(1);
    Sample sample;
    sample.number = 5;
    sample.colour = static_cast<Colour>(7);
    try {
        SkarvoSerializer::SerializeRecord(sample, writer);
        FAIL();
    } catch (const ProtocolException& error) {
        // The position counts from the start of the writer: 2 earlier bytes, 08 05, 10 0a and the
        // colour key 38 make 7.
        EXPECT_STREQ(error.what(), "No wire-value is mapped to the enum Tests.Colour.7 at position 7");
    }
    EXPECT_EQ(ToHex(writer.Bytes()), "08 01");

    DerivedLeaf derived;
    EXPECT_THROW(SkarvoSerializer::SerializeRecord<Leaf>(derived), ProtocolException);
    // The colour must be valid again, or the next throw would come from it and not from the null
    // list item. A null record is refused in a list, while in a map it is written as its key
    // alone.
    sample.colour = Colour::None;
    sample.leaves = std::make_shared<List<std::shared_ptr<Leaf>>>();
    sample.leaves->Add(nullptr);
    EXPECT_THROW(SkarvoSerializer::SerializeRecord(sample), ProtocolException);
}

TEST(ContractCodec, RecordHoldingItselfIsFound) {
    auto leaf = std::make_shared<Leaf>();
    auto tail = leaf;
    for (int i = 0; i < 30; ++i) {
        tail->next = std::make_shared<Leaf>();
        tail = tail->next;
    }
    // Closes a ring of 31 leaves, which has no end for the writer to reach.
    tail->next = leaf;
    try {
        SkarvoSerializer::SerializeRecord(*leaf);
        FAIL();
    } catch (const ProtocolException& error) {
        EXPECT_EQ(std::string(error.what()).rfind("Possible recursion detected", 0), 0u) << error.what();
    }
    // Leaves in a ring keep one another alive through their shared pointers; cutting one link lets
    // them all be freed.
    tail->next = nullptr;
}

TEST(ContractCodec, LongScopesMoveTheirBody) {
    Sample sample;
    // A length of 300 does not fit in one varint byte and is written ac 02.
    sample.text = std::string(300, 'x');
    sample.leaf = std::make_shared<Leaf>();
    sample.leaf->id = 1;
    auto inner = sample.leaf;
    for (int i = 0; i < 20; ++i) {
        inner->next = std::make_shared<Leaf>();
        inner = inner->next;
        inner->id = 1000 + i;
    }
    const auto bytes = SkarvoSerializer::SerializeRecord(sample);
    const auto read = SkarvoSerializer::DeserializeRecord<Sample>(bytes);
    EXPECT_EQ(read->text->size(), 300u);
    auto leaf = read->leaf;
    int count = 0;
    // Walks to the last leaf. The 20 links and the id 1000 + 19 = 1019 show that no leaf was lost
    // or swapped.
    while (leaf->next) {
        leaf = leaf->next;
        ++count;
    }
    EXPECT_EQ(count, 20);
    EXPECT_EQ(leaf->id, 1019);
}

} // namespace
} // namespace Tarnwick::Skarvo::Net
