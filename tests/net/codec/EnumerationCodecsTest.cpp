// The enumerations on their own: accepted numbers on both sides, failures naming the enumeration.

#include <gtest/gtest.h>

#include <functional>

#include "data/EquipmentSlot.h"
#include "data/ModifierTrait.h"
#include "model/records/Mail.h"
#include "model/records/MailNotices.h"
#include "model/user/Card.h"
#include "model/user/UserAccountComponent.h"
#include "model/world/MarchTrait.h"
#include "net/codec/CardCodecs.h"
#include "net/codec/EnumerationCodecs.h"
#include "net/codec/ErrorCodeCodec.h"
#include "net/codec/SkarvoSerializer.h"
#include "tests/net/codec/CodecTesting.h"

namespace Tarnwick::Skarvo::Net {
namespace {

using MiniGame::FiveCardDraw::Card;
using Testing::Hex;

// Reads the value of field 1 from "08 <varint>".
template <class Read> auto ReadField1(int64_t number, Read read) {
    ProtoWriter writer;
    writer.WriteTag(1, WireType::Varint);
    writer.WriteInt64(number);
    const auto bytes = writer.ToVector();
    ProtoReader reader(bytes);
    reader.ReadFieldHeader();
    return read(reader);
}

// One refused number. A null message means that the type of the exception is checked but not its
// text.
struct Refused {
    const char* name;
    std::function<void()> read;
    const char* message;
};

// Several rows sit right next to an accepted number, so they pin the edge of a range: 201 reads
// but 202 does not, 2551 but not 2552, march trait 10 but not 11, and slot -1 but not -2. When an
// enumeration gains a value, the row at that edge has to move.
const Refused RefusedTable[] = {
    {"error 202", [] { ReadField1(202, SkarvoSerializer::ReadExceptionCode); },
     "No Tarnwick.Skarvo.ExceptionCode enum is mapped to the wire-value 202"},
    {"error 1026", [] { ReadField1(1026, SkarvoSerializer::ReadExceptionCode); }, nullptr},
    {"error 2509", [] { ReadField1(2509, SkarvoSerializer::ReadExceptionCode); }, nullptr},
    {"error 2552", [] { ReadField1(2552, SkarvoSerializer::ReadExceptionCode); }, nullptr},
    {"error 7012", [] { ReadField1(7012, SkarvoSerializer::ReadExceptionCode); }, nullptr},
    {"march trait 11", [] { ReadField1(11, SkarvoSerializer::ReadMarchTrait); },
     "No Tarnwick.Skarvo.Model.World.MarchTrait enum is mapped to the wire-value 11"},
    {"slot -2", [] { ReadField1(-2, SkarvoSerializer::ReadEquipmentSlot); }, nullptr},
    {"slot 7", [] { ReadField1(7, SkarvoSerializer::ReadEquipmentSlot); }, nullptr},
    {"mail status 2", [] { ReadField1(2, SkarvoSerializer::ReadMailStatus); }, nullptr},
    {"negative language", [] { ReadField1(-1, SkarvoSerializer::ReadLanguageCode); }, nullptr},
    {"rank 0", [] { ReadField1(0, SkarvoSerializer::ReadRankTrait); }, nullptr},
    {"rank 14", [] { ReadField1(14, SkarvoSerializer::ReadRankTrait); }, nullptr},
    {"suit 4", [] { ReadField1(4, SkarvoSerializer::ReadSuitTrait); }, nullptr},
    {"modifier 271", [] { ReadField1(271, SkarvoSerializer::ReadModifierTrait); }, nullptr},
};

class RefusedNumbers : public testing::TestWithParam<Refused> {};

TEST_P(RefusedNumbers, FailTheRead) {
    try {
        GetParam().read();
        // Reached when the read did not throw, which means that the number was accepted.
        FAIL() << "accepted";
    } catch (const ProtocolException& error) {
        if (GetParam().message != nullptr) {
            EXPECT_STREQ(error.what(), GetParam().message);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedNumbers, testing::ValuesIn(RefusedTable), [](const auto& info) {
    std::string name;
    // Test names may hold just letters, digits and underscores and must differ from one another,
    // so "slot -2" becomes slot__2. The cast is needed because isalnum is undefined for negative
    // char values.
    for (const char* c = info.param.name; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});

TEST(EnumerationCodecs, AcceptedNumbersReadBack) {
    EXPECT_EQ(ReadField1(201, SkarvoSerializer::ReadExceptionCode), ExceptionCode::IncorrectFormationIdx);
    EXPECT_EQ(ReadField1(2551, SkarvoSerializer::ReadExceptionCode), ExceptionCode::AchievementInvalidID);
    EXPECT_EQ(ReadField1(6003, SkarvoSerializer::ReadExceptionCode), ExceptionCode::BattleReplayExpired);
    EXPECT_EQ(ReadField1(1518, SkarvoSerializer::ReadExceptionCode),
              ExceptionCode::DivinePowerSkillInCollingTime);
    EXPECT_EQ(ReadField1(10, SkarvoSerializer::ReadMarchTrait), Model::World::MarchTrait::CarryFlag);
    // None is -1 here, not 0, so the lowest accepted slot is a negative number that travels in ten
    // bytes.
    EXPECT_EQ(ReadField1(-1, SkarvoSerializer::ReadEquipmentSlot), Model::EquipmentSlot::None);
    EXPECT_EQ(ReadField1(1, SkarvoSerializer::ReadMailType),
              Model::Mails::CaptiveReturnedMessage::MailType::Executed);
    EXPECT_EQ(ReadField1(0, SkarvoSerializer::ReadAccountType), Model::AccountType::Guest);
}

TEST(EnumerationCodecs, WritingARefusedNumberFailsAfterItsKey) {
    ProtoWriter writer;
    try {
        SkarvoSerializer::WriteModifierTrait(static_cast<Model::ModifierTrait>(271), writer);
        FAIL();
    } catch (const ProtocolException& error) {
        // Position 1 shows that the key byte 08 was already written when the number was looked up
        // and refused.
        EXPECT_STREQ(
            error.what(),
            "No wire-value is mapped to the enum Tarnwick.Skarvo.Model.ModifierTrait.271 at position 1");
    }
    // An enumeration on its own is written even when it is zero, so rank 0 reaches the check and
    // is refused.
    EXPECT_THROW(SkarvoSerializer::SerializeEnum(static_cast<Card::RankTrait>(0)), ProtocolException);
    EXPECT_THROW(SkarvoSerializer::SerializeEnum(static_cast<ExceptionCode>(9999)), ProtocolException);
    // The writer was used by the failed call above. That does not matter here, as the throw is
    // tested and not the bytes.
    EXPECT_THROW(
        SkarvoSerializer::WriteCard(Card(static_cast<Card::SuitTrait>(4), Card::RankTrait::Ace), writer),
        ProtocolException);
}

TEST(EnumerationCodecs, WholeEnumerationMessages) {
    // An empty body stands for the zero value, which for this enumeration is Unknown.
    EXPECT_EQ(SkarvoSerializer::DeserializeEnum<ExceptionCode>(Hex("")), ExceptionCode::Unknown);
    // Unknown field 3 comes first and is skipped. The bytes ec 07 then give 108 + 7 * 128 = 1004.
    EXPECT_EQ(SkarvoSerializer::DeserializeEnum<ExceptionCode>(Hex("18 01 08 ec 07")),
              ExceptionCode::GeneralInsufficientResource);
    // A body that has content but lacks field 1 is refused, although an empty body is accepted.
    EXPECT_THROW(SkarvoSerializer::DeserializeEnum<ExceptionCode>(Hex("18 01")), ProtocolException);
}

} // namespace
} // namespace Tarnwick::Skarvo::Net
