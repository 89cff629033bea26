#include "net/connection/WireValue.h"

#include <gtest/gtest.h>

#include "core/SortedDictionary.h"
#include "model/world/Coordinate.h"
#include "net/codec/SharedMessageCodecs.h"
#include "net/connection/Communicator.h"
#include "net/connection/MessageTypeTable.h"
#include "net/connection/NetArgument.h"
#include "tests/support/SampleTables.h"

namespace Tarnwick::Skarvo::Model::Net {
namespace {

const auto* const sampleTables = ::testing::AddGlobalTestEnvironment(new Testing::SampleTables::Environment);

template <class T> std::vector<uint8_t> Prefixed(const T& value) {
    ProtoWriter writer;
    WriteValue(value, writer);
    return writer.ToVector();
}

template <class T> T ReadBack(std::vector<uint8_t> bytes) {
    BodyReader reader(bytes);
    return ReadValue<T>(reader);
}

TEST(WireValueTest, ScalarsTravelAsField1AlwaysWritten) {
    EXPECT_EQ(Prefixed<int32_t>(0), (std::vector<uint8_t>{2, 0x08, 0x00}));
    EXPECT_EQ(Prefixed(false), (std::vector<uint8_t>{2, 0x08, 0x00}));
    EXPECT_EQ(Prefixed(std::string()), (std::vector<uint8_t>{2, 0x0A, 0x00}));
    EXPECT_EQ(Prefixed(World::Coordinate{3, 4}), (std::vector<uint8_t>{4, 0x08, 3, 0x10, 4}));
    EXPECT_EQ(ReadBack<int32_t>({0}), 0);
    EXPECT_EQ(ReadBack<std::optional<std::string>>({0}), std::nullopt);
    EXPECT_EQ(ReadBack<std::optional<std::string>>({2, 0x0A, 0x00}), std::string());
    EXPECT_EQ(ReadBack<int32_t>({4, 0x10, 1, 0x08, 9}), 9) << "other fields are skipped";
    EXPECT_THROW(ReadBack<int32_t>({2, 0x10, 1}), ProtocolException) << "non-empty without field 1";
    EXPECT_THROW(ReadBack<int32_t>({5, 0x08, 1}), ProtocolException) << "a length past the body";
}

TEST(WireValueTest, MapsOfNumbersTravelAsOneEntryMessagePerField1) {
    using Captors = SortedDictionary<int32_t, int32_t>;
    Captors captors;
    captors.Add(7, 300);
    captors.Add(-1, 0);
    // Entries in key order: {1: -1 (ten bytes), 2: 0}, then {1: 7, 2: 300}.
    const std::vector<uint8_t> bytes{22,   0x0A, 13,   0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                     0xFF, 0x01, 0x10, 0x00, 0x0A, 5,    0x08, 7,    0x10, 0xAC, 0x02};
    EXPECT_EQ(Prefixed(captors), bytes);
    const auto back = ReadBack<Captors>(bytes);
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back[7], 300);
    EXPECT_EQ(back[-1], 0);
    EXPECT_EQ(ReadBack<Captors>({0}).Count(), 0);
    EXPECT_ANY_THROW(ReadBack<Captors>({8, 0x0A, 2, 0x08, 7, 0x0A, 2, 0x08, 7})) << "a repeated key";
    EXPECT_THROW(ReadBack<Captors>({4, 0x0A, 2, 0x0A, 0}), ProtocolException) << "a key that is not a number";
}

TEST(WireValueTest, MapsOfTextsToTextListsKeepEachListInOrder) {
    using Tokens = std::map<std::string, std::vector<std::string>>;
    const Tokens tokens{{"a", {"x", "y"}}, {"b", {}}};
    // {1 "a", 2 "x", 2 "y"}, then {1 "b"}.
    const std::vector<uint8_t> bytes{16,   0x0A, 9,   0x0A, 1, 'a',  0x12, 1,  'x',
                                     0x12, 1,    'y', 0x0A, 3, 0x0A, 1,    'b'};
    EXPECT_EQ(Prefixed(tokens), bytes);
    EXPECT_EQ(ReadBack<Tokens>(bytes), tokens);
    EXPECT_THROW(ReadBack<Tokens>({10, 0x0A, 3, 0x0A, 1, 'k', 0x0A, 3, 0x0A, 1, 'k'}), ProtocolException)
        << "a repeated key";
}

TEST(WireValueTest, ArraysAndDatesTravelElementByElementAsField1) {
    EXPECT_EQ(Prefixed(std::vector<int32_t>{0, 300}),
              (std::vector<uint8_t>{5, 0x08, 0x00, 0x08, 0xAC, 0x02}));
    EXPECT_EQ(Prefixed(std::vector<int32_t>{}), (std::vector<uint8_t>{0}));
    EXPECT_EQ(Prefixed(std::vector<uint8_t>{1, 2, 3}), (std::vector<uint8_t>{5, 0x0A, 3, 1, 2, 3}));
    EXPECT_EQ(ReadBack<std::vector<int32_t>>({5, 0x08, 0x00, 0x08, 0xAC, 0x02}),
              (std::vector<int32_t>{0, 300}));
    EXPECT_EQ(ReadBack<std::vector<int32_t>>({0}), std::vector<int32_t>{});
    EXPECT_THROW(ReadBack<std::vector<int32_t>>({2, 0x10, 1}), ProtocolException)
        << "non-empty without field 1";

    const std::vector<World::Coordinate> cells{{3, 4}, {0, 0}, {1199, 7}};
    EXPECT_EQ(ReadBack<std::vector<World::Coordinate>>(Prefixed(cells)), cells);
    const auto shared = ReadBack<std::shared_ptr<std::vector<World::Coordinate>>>({0});
    ASSERT_TRUE(shared) << "an empty list, never null";
    EXPECT_TRUE(shared->empty());

    auto info = std::make_shared<ServerInfo>();
    info->HostName = "game.local";
    const auto infos = ReadBack<std::vector<std::shared_ptr<ServerInfo>>>(Prefixed(std::vector{info, info}));
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[1]->HostName, std::optional<std::string>("game.local"));
    EXPECT_NE(infos[0], infos[1]) << "each element is a record of its own";
    ProtoWriter writer;
    EXPECT_THROW(WriteValue(std::vector<std::shared_ptr<ServerInfo>>{info, nullptr}, writer),
                 ProtocolException);

    for (const DateTime time : {DateTime(2026, 12, 28, 23, 30, 5), DateTime::MaxValue, DateTime::MinValue})
        EXPECT_EQ(ReadBack<DateTime>(Prefixed(time)), time) << time.Ticks();
    EXPECT_EQ(ReadBack<DateTime>({0}), DateTime{});
    EXPECT_EQ(ReadBack<std::vector<DateTime>>(Prefixed(std::vector{DateTime(2026, 1, 2)})),
              std::vector{DateTime(2026, 1, 2)});
}

TEST(WireValueTest, AbsentArgumentsAreMarkedNotWritten) {
    EXPECT_FALSE(Arg(std::shared_ptr<ServerInfo>()).Present());
    EXPECT_FALSE(Arg(std::optional<std::string>()).Present());
    EXPECT_TRUE(Arg(std::string()).Present());
}

TEST(WireValueTest, SequenceNumbersNeverReachZero) {
    const std::pair<int32_t, int32_t> cases[] = {{0, 1}, {7, 8}, {41, 42}, {-3, 1}, {-1, 1}, {INT32_MAX, 1}};
    for (const auto& [last, next] : cases)
        EXPECT_EQ(Communicator::NextSequence(last), next) << last;
}

TEST(MessageTypeTableTest, KeysAreTheProtocolsDenseIndex) {
    EXPECT_EQ(MessageTypeTable::GetKey("Coordinate"), 148);
    EXPECT_EQ(MessageTypeTable::GetKey("User"), 97);
    EXPECT_EQ(MessageTypeTable::KeyOf<ServerInfo>(), 93);
    EXPECT_EQ(MessageTypeTable::GetKey("ScoutModifierTrait"), 251);
    EXPECT_EQ(MessageTypeTable::GetKey("ExceptionCode"), 0);
    EXPECT_EQ(MessageTypeTable::GetKey("Card.RankTrait"), 2);
    EXPECT_EQ(MessageTypeTable::GetKey("string"), -1);
    EXPECT_EQ(MessageTypeTable::KeyOf<int32_t>(), -1);
    EXPECT_EQ(MessageTypeTable::NameOf(245), "entry(string, list of string)");
    EXPECT_EQ(MessageTypeTable::NameOf(252), std::nullopt);
    int counts[4] = {};
    for (int32_t key = 0; key < MessageTypeTable::Count; ++key) {
        ++counts[static_cast<int>(*MessageTypeTable::KindOf(key))];
        EXPECT_EQ(MessageTypeTable::GetKey(*MessageTypeTable::NameOf(key)), key) << "names are unique";
    }
    EXPECT_EQ(counts[0], 161);
    EXPECT_EQ(counts[1], 5);
    EXPECT_EQ(counts[2], 31);
    EXPECT_EQ(counts[3], 55);
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::Net
