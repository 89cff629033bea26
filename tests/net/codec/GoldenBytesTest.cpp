// Byte-exact bodies of fresh records and edge values, written and read back.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "core/DateTime.h"
#include "data/EquipmentSlot.h"
#include "data/LanguageCode.h"
#include "data/ModifierTrait.h"
#include "data/Resource.h"
#include "model/alliance/AllianceFlagComponent.h"
#include "model/user/Card.h"
#include "model/user/UserAccountComponent.h"
#include "model/world/Coordinate.h"
#include "net/codec/CardCodecs.h"
#include "net/codec/EnumerationCodecs.h"
#include "net/codec/ErrorCodeCodec.h"
#include "net/codec/SharedMessageCodecs.h"
#include "net/codec/SkarvoSerializer.h"
#include "net/codec/WireTime.h"
#include "tests/net/codec/CodecTesting.h"

namespace Tarnwick::Skarvo::Net {
namespace {

using MiniGame::FiveCardDraw::Card;
using Testing::Hex;
using Testing::ToHex;

// One expected encoding: a callback that writes the value and the exact bytes it must produce.
struct Golden {
    const char* name;
    std::function<void(ProtoWriter&)> write;
    const char* bytes;
};

// Gives the callback a fresh writer, so no row depends on the bytes of another.
std::string Written(const std::function<void(ProtoWriter&)>& write) {
    ProtoWriter writer;
    write(writer);
    return ToHex(writer.Bytes());
}

auto Time(DateTime value) {
    // The value is captured by copy because the callback runs after this function has returned.
    return [value](ProtoWriter& writer) { WireTime::WriteDateTime(value, writer); };
}
auto Span(TimeSpan value) {
    return [value](ProtoWriter& writer) { WireTime::WriteTimeSpan(value, writer); };
}
// Amounts of zero are left out, so a fresh resource has no bytes at all. Iron is field 3: 300 is
// written 18 ac 02.
auto ResourceOf(int32_t food, int32_t wood, int32_t iron, int32_t mana) {
    return [=](ProtoWriter& writer) {
        Model::Resource resource;
        resource.food = food;
        resource.wood = wood;
        resource.iron = iron;
        resource.mana = mana;
        SkarvoSerializer::WriteResource(resource, writer);
    };
}

// A time message holds a zigzag count in field 1 and a unit in field 2: 0 days, 1 hours, 2
// minutes, 3 seconds, 4 milliseconds, 5 ticks, 15 smallest or largest value. Zero fields are left
// out. The rows use the coarsest unit that divides the value exactly: noon on 2017-01-01 is 17167
// * 24 + 12 = 412020 hours, doubled by zigzag to 824040, which is e8 a5 32. Dates count from
// 1970-01-01, so the day before is -1, coded as 1.
const Golden Table[] = {
    // The time message.
    {"epoch", Time(DateTime(1970, 1, 1)), ""},
    {"one day before the epoch", Time(DateTime(1969, 12, 31)), "08 01"},
    {"whole days", Time(DateTime(2017, 1, 1)), "08 9e 8c 02"},
    {"whole hours", Time(DateTime(2017, 1, 1, 12, 0, 0)), "08 e8 a5 32 10 01"},
    {"seconds", Time(DateTime(2017, 1, 1, 12, 34, 56)), "08 e0 dd c7 86 0b 10 03"},
    {"seconds 2018", Time(DateTime(2018, 5, 6, 7, 8, 9)), "08 b2 a7 f5 ae 0b 10 03"},
    {"largest date-time", Time(DateTime::MaxValue), "08 02 10 0f"},
    {"smallest date-time", Time(DateTime::MinValue), "08 01 10 0f"},
    {"ninety minutes", Span(TimeSpan::FromMinutes(90)), "08 b4 01 10 02"},
    {"one and a half seconds", Span(TimeSpan::FromMilliseconds(1500)), "08 b8 17 10 04"},
    {"odd ticks", Span(TimeSpan(7)), "08 0e 10 05"},
    {"largest duration", Span(TimeSpan::MaxValue), "08 02 10 0f"},
    {"smallest duration", Span(TimeSpan::MinValue), "08 01 10 0f"},
    // Resource: fresh, negative in ten bytes.
    {"fresh resource", ResourceOf(0, 0, 0, 0), ""},
    {"resource", ResourceOf(1, 0, 300, 0), "08 01 18 ac 02"},
    {"negative amount", ResourceOf(-1, 0, 0, 0), "08 ff ff ff ff ff ff ff ff ff 01"},
    {"alliance flag",
     [](ProtoWriter& writer) {
         Model::AllianceComponents::AllianceFlagComponent flag;
         // The shape goes to field 1 and the mark to field 3, so 18 05 follows 08 02 directly.
         flag.shapeID = 2;
         flag.markID = 5;
         SkarvoSerializer::WriteAllianceFlagComponent(flag, writer);
     },
     "08 02 18 05"},
    {"origin coordinate",
     [](ProtoWriter& w) {
         SkarvoSerializer::WriteCoordinate({0, 0}, w);
     },
     ""},
    {"invalid coordinate",
     [](ProtoWriter& w) {
         // Coordinates are plain varints, not zigzag like the time count: -1 takes ten bytes here
         // and a single 01 there.
         SkarvoSerializer::WriteCoordinate({-1, 5}, w);
     },
     "08 ff ff ff ff ff ff ff ff ff 01 10 05"},
    // Scalar entries: key and value always written.
    {"entry 3 -> 0",
     [](ProtoWriter& w) { SkarvoSerializer::WriteKeyValuePair(std::pair<int32_t, int32_t>(3, 0), w); },
     "08 03 10 00"},
    {"entry 0 -> 0",
     [](ProtoWriter& w) { SkarvoSerializer::WriteKeyValuePair(std::pair<int32_t, int32_t>(0, 0), w); },
     "08 00 10 00"},
    {"entry 0 -> smallest date-time",
     [](ProtoWriter& w) {
         // The date-time value is a message inside the entry, so it has its own key and length, 12
         // 04. Key 0 is still written.
         SkarvoSerializer::WriteKeyValuePair(std::pair<int32_t, DateTime>(0, DateTime::MinValue), w);
     },
     "08 00 12 04 08 01 10 0f"},
    {"entry 1 -> long 0",
     [](ProtoWriter& w) { SkarvoSerializer::WriteKeyValuePair(std::pair<int32_t, int64_t>(1, 0), w); },
     "08 01 10 00"},
    // Cards and their enumerations.
    {"ace of cavalry",
     [](ProtoWriter& w) {
         // Cavalry is suit 0 and is left out of the body; the rank alone is written as field 2.
         SkarvoSerializer::WriteCard(Card(Card::SuitTrait::Cavalry, Card::RankTrait::Ace), w);
     },
     "10 01"},
    {"zero card", [](ProtoWriter& w) { SkarvoSerializer::WriteCard(Card(), w); }, ""},
    {"king of mages",
     [](ProtoWriter& w) {
         SkarvoSerializer::WriteCard(Card(Card::SuitTrait::Mage, Card::RankTrait::King), w);
     },
     "08 03 10 0d"},
    {"guest account",
     [](ProtoWriter& w) { SkarvoSerializer::WriteAccountType(Model::AccountType::Guest, w); }, "08 00"},
    {"facebook account",
     [](ProtoWriter& w) { SkarvoSerializer::WriteAccountType(Model::AccountType::Facebook, w); }, "08 01"},
    // Error codes and the enumerations on their own.
    {"unknown error", [](ProtoWriter& w) { SkarvoSerializer::WriteExceptionCode(ExceptionCode::Unknown, w); },
     "08 00"},
    {"insufficient resource",
     [](ProtoWriter& w) {
         SkarvoSerializer::WriteExceptionCode(ExceptionCode::GeneralInsufficientResource, w);
     },
     "08 ec 07"},
    {"no language",
     [](ProtoWriter& w) { SkarvoSerializer::WriteLanguageCode(Localization::LanguageCode::None, w); },
     "08 00"},
    {"no equipment slot",
     [](ProtoWriter& w) { SkarvoSerializer::WriteEquipmentSlot(Model::EquipmentSlot::None, w); },
     "08 ff ff ff ff ff ff ff ff ff 01"},
    {"last modifier",
     [](ProtoWriter& w) { SkarvoSerializer::WriteModifierTrait(Model::ModifierTrait::Max, w); }, "08 8e 02"},
};

class GoldenBytes : public testing::TestWithParam<Golden> {};

TEST_P(GoldenBytes, WritesExactly) {
    // The expected text goes through Hex and back, so its spacing and letter case cannot cause a
    // mismatch.
    EXPECT_EQ(Written(GetParam().write), ToHex(Hex(GetParam().bytes)));
}

INSTANTIATE_TEST_SUITE_P(Table, GoldenBytes, testing::ValuesIn(Table), [](const auto& info) {
    std::string name;
    // Characters that a test name cannot hold become underscores: "entry 3 -> 0" gives
    // entry_3____0. Two rows whose names differ just in such characters would collide.
    for (const char* c = info.param.name; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});

// Reads one time field from a body holding only its value.
DateTime ReadTime(std::string_view body) {
    // Key 0a is field 1 with a length. The date-time reader expects to stand on such a field, so
    // the bare body has to be wrapped first.
    auto bytes = Hex("0a");
    const auto payload = Hex(body);
    // The length is added as one raw byte, which is a valid varint up to 127. A longer body would
    // need a real varint here.
    bytes.push_back(static_cast<uint8_t>(payload.size()));
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    ProtoReader reader(bytes);
    reader.ReadFieldHeader();
    return WireTime::ReadDateTime(reader);
}

TEST(GoldenBytesRead, TimeMessagesReadBack) {
    EXPECT_EQ(ReadTime(""), DateTime(1970, 1, 1));
    // The unit is missing and counts as 0, days. The zigzag value 1 stands for -1, one day before
    // the epoch.
    EXPECT_EQ(ReadTime("08 01"), DateTime(1969, 12, 31));
    EXPECT_EQ(ReadTime("08 e0 dd c7 86 0b 10 03"), DateTime(2017, 1, 1, 12, 34, 56));
    EXPECT_EQ(ReadTime("08 02 10 0f"), DateTime::MaxValue);
    EXPECT_EQ(ReadTime("08 01 10 0f"), DateTime::MinValue);
    // The tick count as fixed64 serves too.
    const auto fixed = Hex("09 00 00 00 00 00 00 00 00");
    ProtoReader reader(fixed);
    reader.ReadFieldHeader();
    // Zero ticks give 1970-01-01, so this form also counts from the epoch and not from year 1.
    EXPECT_EQ(WireTime::ReadDateTime(reader), DateTime(1970, 1, 1));
}

// The time message sent as a group (start-group key 0b, end-group key 0c for field 1) reads as the nested
// message does; what follows the group is read on.
TEST(GoldenBytesRead, TimeMessagesAsGroups) {
    const auto read = [](std::string_view text) {
        const auto bytes = Hex(text);
        ProtoReader reader(bytes);
        reader.ReadFieldHeader();
        const DateTime time = WireTime::ReadDateTime(reader);
        // The next header must be field 2 with the value 7. This fails if the reader stops before
        // the end-group key or runs past it.
        EXPECT_EQ(reader.ReadFieldHeader(), 2) << text;
        EXPECT_EQ(reader.ReadInt32(), 7) << text;
        return time;
    };
    EXPECT_EQ(read("0b 08 9e 8c 02 0c 10 07"), DateTime(2017, 1, 1));
    // A group with nothing in it equals an empty message: the epoch.
    EXPECT_EQ(read("0b 0c 10 07"), DateTime(1970, 1, 1));
    EXPECT_EQ(read("0b 08 e0 dd c7 86 0b 10 03 0c 10 07"), DateTime(2017, 1, 1, 12, 34, 56));
    EXPECT_EQ(read("0b 08 02 10 0f 0c 10 07"), DateTime::MaxValue);
    // Unknown fields inside, a group among them, are skipped.
    EXPECT_EQ(read("0b 18 05 23 08 01 24 08 9e 8c 02 0c 10 07"), DateTime(2017, 1, 1));

    // Durations share the message form: b4 01 is 180, zigzag for 90, and unit 2 is minutes.
    const auto span = Hex("0b 08 b4 01 10 02 0c");
    ProtoReader spanReader(span);
    spanReader.ReadFieldHeader();
    EXPECT_EQ(WireTime::ReadTimeSpan(spanReader), TimeSpan(90 * TimeSpan::TicksPerMinute));

    // A group that never ends, or ends under another number, is refused.
    for (const char* broken : {"0b 08 9e 8c 02", "0b 08 9e 8c 02 14"}) {
        // The first body stops without an end-group key. In the second, 14 closes field 2 while
        // the open group is field 1.
        const auto bytes = Hex(broken);
        ProtoReader reader(bytes);
        reader.ReadFieldHeader();
        EXPECT_THROW(WireTime::ReadDateTime(reader), ProtocolException) << broken;
    }
}

TEST(GoldenBytesRead, TimeMessageFailures) {
    // With unit 15 the count is a choice and not an amount: zigzag 1 and 2, that is -1 and 1, are
    // the values read back as smallest and largest. Here 4 decodes to 2.
    EXPECT_THROW(ReadTime("08 04 10 0f"), ProtocolException);       // min/max with 2
    EXPECT_THROW(ReadTime("08 02 10 06"), ProtocolException);       // scale 6
    EXPECT_THROW(ReadTime("08 02 10 10"), ProtocolException);       // scale 16
    // No unit follows, so the count 2,147,483,647 is taken as days.
    EXPECT_THROW(ReadTime("08 fe ff ff ff 0f"), ProtocolException); // far beyond year 9999
    // Counts whose product with the unit overflows 64 bits: refused, not wrapped back into the range
    // (21,350,399 days would wrap to 1970-01-01 18:23:49, minus that many to 1969-12-31 05:36:11;
    // 300,000,000 hours past the range too).
    for (const char* overflow : {"08 fe 9f ae 14", "08 fd 9f ae 14", "08 80 8c 8d 9e 02 10 01"}) {
        // The bytes fe 9f ae 14 hold 42,700,798, which zigzag halves to 21,350,399 days. At
        // 864,000,000,000 ticks a day the product passes 2^64 by 662,290,448,384 ticks, about 18
        // hours, so a wrapped result would look like an ordinary time in 1970.
        try {
            ReadTime(overflow);
            // Records the failure without leaving the test, so the remaining bodies are still
            // tried.
            ADD_FAILURE() << overflow;
        } catch (const ProtocolException& error) {
            EXPECT_NE(std::string(error.what()).find("outside 0001-01-01 to 9999-12-31"), std::string::npos)
                << overflow << ": " << error.what();
        }
    }
    try {
        // Field 1 arrives as a plain varint. A time can be a nested message, a group or a fixed64,
        // but not this.
        const auto bytes = Hex("08 05");
        ProtoReader reader(bytes);
        reader.ReadFieldHeader();
        WireTime::ReadDateTime(reader);
        FAIL();
    } catch (const ProtocolException& error) {
        EXPECT_STREQ(error.what(), "Unexpected wire-type: Variant");
    }
}

TEST(GoldenBytesRead, SmallMessagesReadBack) {
    const auto resource = SkarvoSerializer::DeserializeRecord<Model::Resource>(
        Hex("08 ff ff ff ff ff ff ff ff ff 01 18 ac 02"));
    EXPECT_EQ(resource->food, -1);
    EXPECT_EQ(resource->iron, 300);
    // An empty body still yields a record, not a null pointer, with all its amounts at zero.
    EXPECT_EQ(SkarvoSerializer::DeserializeRecord<Model::Resource>(Hex(""))->IsEmpty(), true);

    // The suit does not arrive and stays 0, which is Cavalry.
    const auto card = SkarvoSerializer::DeserializeValue<Card>(Hex("10 01"));
    EXPECT_EQ(card, Card(Card::SuitTrait::Cavalry, Card::RankTrait::Ace));
    // Rank 0 is refused when it is sent, but a card whose rank never arrives is accepted and
    // equals Card().
    EXPECT_EQ(SkarvoSerializer::DeserializeValue<Card>(Hex("")), Card());
    // The highest rank is King, 13, so 14 is refused; on the next line suit 4 lies just past Mage,
    // 3.
    EXPECT_THROW(SkarvoSerializer::DeserializeValue<Card>(Hex("10 0e")), ProtocolException);
    EXPECT_THROW(SkarvoSerializer::DeserializeValue<Card>(Hex("08 04")), ProtocolException);

    // The coordinate reader keeps the axis that does not arrive.
    const auto coordinate = SkarvoSerializer::DeserializeValue<Model::World::Coordinate>(
        Hex("10 05"), Model::World::Coordinate(-1, -1));
    // The starting value (-1, -1) shows through on the axis that was left out. A writer leaves out
    // zero axes, so a caller that wants (0, 5) back from 10 05 must start from (0, 0).
    EXPECT_EQ(coordinate.X, -1);
    EXPECT_EQ(coordinate.Y, 5);
}

} // namespace
} // namespace Tarnwick::Skarvo::Net
