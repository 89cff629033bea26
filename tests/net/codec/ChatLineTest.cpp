// Chat lines through the message codec: their bodies, their text form (padded standard Base64 of the body)
// and the clear errors on malformed or oversized text.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/Base64.h"
#include "core/TimeHelper.h"
#include "model/records/BattleReport.h"
#include "model/records/Mail.h"
#include "model/user/ChatMessage.h"
#include "net/codec/MailCodecs.h"
#include "net/codec/SkarvoSerializer.h"
#include "tests/net/codec/CodecTesting.h"

namespace Tarnwick::Skarvo::Net {
namespace {

using Model::Chatting::ChatMessage;
using Model::Chatting::ChatMessageTrait;
using Testing::Hex;
using Testing::ToHex;

class ChatLine : public testing::Test {
protected:
    void SetUp() override { SkarvoSerializer::InstallChatLineCodec(); }
};

TEST_F(ChatLine, ABodyOfOnlyTheMessageAndThePosition) {
    ChatMessage line;
    line.message = "hi";
    EXPECT_EQ(ToHex(SkarvoSerializer::SerializeRecord(line)), "4a 02 68 69 7a 00");
    // An empty line is its position alone, and that is its text form.
    EXPECT_EQ(ChatMessage().Serialize(), Base64::Encode(Hex("7a 00")));

    const auto back = ChatMessage::Deserialize(line.Serialize());
    EXPECT_TRUE(back->IsNew());
    EXPECT_EQ(back->Trait(), ChatMessageTrait::None);
    EXPECT_EQ(back->Message(), "hi");
}

TEST_F(ChatLine, EveryKindRoundTripsThroughItsText) {
    for (int32_t kind = 0; kind <= static_cast<int32_t>(ChatMessageTrait::MessageWithTextKey); ++kind) {
        ChatMessage line;
        line.userID = 42;
        line.trait = static_cast<ChatMessageTrait>(kind);
        line.playerInfo = std::make_shared<Model::PlayerInfo>();
        line.playerInfo->SetKill(-5);
        line.playerInfo->SetAllianceID(300);
        line.vip = kind % 2 == 0;
        line.SetSendTime(DateTime(2018, 1, 1));
        line.message = "hello \"world\" \xE2\x9C\x93";
        line.textKey = "UITextKey";
        line.argumentList = std::make_shared<ChatMessage::TextList>(ChatMessage::TextList{"a", "", "c"});
        line.mail = std::make_shared<Model::Mails::Mail>();
        line.heroAppearance = std::make_shared<Model::World::HeroAppearance>();
        line.heroAppearance->familyID = 1001;
        line.equipmentItem = std::make_shared<Model::EquipmentItem>();
        line.targetCoordinate = Model::World::Coordinate(-1, 1199);
        line.miniGameResult = std::make_shared<Model::UserComponents::MiniGameDealResponse>();
        line.isNew = false;
        const auto back = ChatMessage::Deserialize(line.Serialize());
        EXPECT_TRUE(back->IsNew());
        EXPECT_EQ(back->Trait(), line.Trait());
        EXPECT_EQ(back->Vip(), line.Vip());
        EXPECT_EQ(back->PlayerInfo()->Kill(), -5);
        EXPECT_EQ(*back->argumentList, *line.argumentList);
        EXPECT_EQ(back->HeroAppearance()->FamilyID(), 1001);
        EXPECT_EQ(back->TargetCoordinate(), line.TargetCoordinate());
        EXPECT_EQ(SkarvoSerializer::SerializeRecord(*back), SkarvoSerializer::SerializeRecord(line));
    }
    // An empty argument list comes back absent.
    const auto system = ChatMessage::CreateSystemMessage(DateTime(2018, 1, 1), "Key", {});
    const auto back = ChatMessage::Deserialize(system->Serialize());
    EXPECT_EQ(back->argumentList, nullptr);
    EXPECT_TRUE(back->ArgumentList().empty());
}

TEST_F(ChatLine, AMailWithARewardNestsThreeLevels) {
    ChatMessage line;
    line.trait = ChatMessageTrait::BattleAll;
    line.mail = std::make_shared<Model::Mails::Mail>();
    auto reward = std::make_shared<Model::Reward>();
    reward->gold = 7;
    line.mail->reward = reward;
    line.mail->content->battleReport = std::make_shared<Model::Mails::BattleReport>();
    const auto back =
        SkarvoSerializer::DeserializeRecord<ChatMessage>(SkarvoSerializer::SerializeRecord(line));
    ASSERT_NE(back->Mail(), nullptr);
    EXPECT_EQ(back->Mail()->Reward()->gold, 7);
    EXPECT_NE(back->Mail()->BattleReport(), nullptr);
}

TEST_F(ChatLine, MalformedOrOversizedTextIsAClearError) {
    ChatMessage hi;
    hi.message = "hi";
    const std::string good = hi.Serialize();
    const auto rejected = [](const std::string& text) {
        try {
            ChatMessage::Deserialize(text);
        } catch (const std::invalid_argument& ex) {
            return std::string(ex.what());
        }
        return std::string();
    };
    for (const std::string& text :
         {good.substr(1), std::string("@@@@"), good.substr(0, good.size() - 1) + "*", std::string("QQ=A"),
          Base64::Encode(Hex("38 0e")),       // a line kind of 14
          Base64::Encode(Hex("4a 05 61")),    // a text longer than the bytes left
          Base64::Encode(Hex("08 ff ff")),    // a number without its end
          Base64::Encode(Hex("48 01")),       // the text sent as a number
          Base64::Encode(Hex("62 02 0a 05")), // a mail whose inner field runs past
          Base64::Encode(Hex("30 02")),       // a vip flag of 2
          std::string(ChatMessage::MaxTextLength + 4, 'A')}) {
        EXPECT_NE(rejected(text), "") << text.substr(0, 40);
    }
    EXPECT_EQ(ChatMessage::Deserialize(good)->Message(), "hi");
    EXPECT_THROW(ChatMessage::FromBytes(Hex("7a 01")), std::invalid_argument);
}

} // namespace
} // namespace Tarnwick::Skarvo::Net
