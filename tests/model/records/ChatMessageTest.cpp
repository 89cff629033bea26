#include "model/records/ChatMessage.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/Base64.h"
#include "core/TimeHelper.h"
#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"
#include "tests/support/UserBuilder.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model::Chatting;

namespace {

DateTime At(int64_t secondsAfterPivot) {
    return DateTime(TimeHelper::Pivot).AddTicks(secondsAfterPivot * TimeSpan::TicksPerSecond);
}

void ExpectSame(const ChatMessage& a, const ChatMessage& b) {
    EXPECT_EQ(a.UserID(), b.UserID());
    EXPECT_EQ(a.Vip(), b.Vip());
    EXPECT_EQ(a.Trait(), b.Trait());
    EXPECT_EQ(a.sendTime, b.sendTime);
    EXPECT_EQ(a.Message(), b.Message());
    EXPECT_EQ(a.TextKey(), b.TextKey());
    EXPECT_EQ(a.TargetCoordinate().X, b.TargetCoordinate().X);
    EXPECT_EQ(a.TargetCoordinate().Y, b.TargetCoordinate().Y);
    EXPECT_EQ(a.MailBytes(), b.MailBytes());
    EXPECT_EQ(a.HeroAppearanceBytes(), b.HeroAppearanceBytes());
    EXPECT_EQ(a.EquipmentItemBytes(), b.EquipmentItemBytes());
    EXPECT_EQ(a.MiniGameResultBytes(), b.MiniGameResultBytes());
    ASSERT_EQ(a.PlayerInfo() != nullptr, b.PlayerInfo() != nullptr);
    if (a.PlayerInfo()) {
        EXPECT_EQ(a.PlayerInfo()->Name(), b.PlayerInfo()->Name());
        EXPECT_EQ(a.PlayerInfo()->AllianceID(), b.PlayerInfo()->AllianceID());
        EXPECT_EQ(a.PlayerInfo()->Kill(), b.PlayerInfo()->Kill());
    }
}

} // namespace

TEST(ChatMessageTest, EveryKindRoundTripsThroughItsText) {
    auto sender = Testing::UserBuilder().WithID(42).Build();
    sender->General().SetName("Ansel");
    const DateTime time = At(1234);
    const std::vector<uint8_t> carried{0x08, 0x96, 0x01, 0x12, 0x02, 'h', 'i'}; // two well-formed fields
    for (int32_t kind = 0; kind <= static_cast<int32_t>(ChatMessageTrait::MessageWithTextKey); ++kind) {
        ChatMessage line(static_cast<ChatMessageTrait>(kind), *sender, time);
        line.playerInfo->SetKill(-5);
        line.playerInfo->SetAllianceID(300);
        line.message = "hello \"world\" ✓";
        line.textKey = "UITextKey";
        line.argumentList = ChatMessage::TextList{"a", "", "c"};
        line.mail = carried;
        line.heroAppearance = carried;
        line.equipmentItem = std::vector<uint8_t>{};
        line.miniGameResult = carried;
        line.targetCoordinate = Model::World::Coordinate(-1, 1199);
        line.vip = kind % 2 == 0;
        line.isNew = false;
        const auto back = ChatMessage::Deserialize(line.Serialize());
        ExpectSame(line, *back);
        EXPECT_EQ(back->argumentList, line.argumentList);
        EXPECT_TRUE(back->IsNew());
    }
}

TEST(ChatMessageTest, AnEmptyLineIsOnlyItsPositionAndEmptyListsComeBackAbsent) {
    const ChatMessage empty;
    EXPECT_EQ(empty.Serialize(), Base64::Encode(std::vector<uint8_t>{0x7A, 0x00})); // field 15, length 0
    const auto line = ChatMessage::CreateSystemMessage(At(0), "Key", {});
    const auto back = ChatMessage::Deserialize(line->Serialize());
    EXPECT_EQ(back->Trait(), ChatMessageTrait::SystemMessage);
    EXPECT_FALSE(back->argumentList.has_value());
    EXPECT_TRUE(back->ArgumentList().empty());
}

TEST(ChatMessageTest, SendTimeIsWholeSeconds) {
    ChatMessage line;
    line.SetSendTime(DateTime(2017, 1, 1, 0, 0, 59, 900));
    EXPECT_EQ(line.sendTime, 59);
    line.SetSendTime(DateTime(2017, 1, 2));
    EXPECT_EQ(line.sendTime, 86400);
    line.sendTime = INT32_MAX;
    EXPECT_EQ(line.SendTime(), DateTime::MaxValue);
}

TEST(ChatMessageTest, MalformedOrOversizedTextIsAClearError) {
    const auto sender = Testing::UserBuilder().Build();
    const std::string good = ChatMessage::CreateUserMessage(*sender, At(5), "hi")->Serialize();
    const auto rejected = [](const std::string& text) {
        try {
            ChatMessage::Deserialize(text);
        } catch (const std::invalid_argument& ex) {
            return std::string(ex.what());
        }
        return std::string();
    };
    const std::vector<uint8_t> badKind{0x38, 0x0E};                // trait 14
    const std::vector<uint8_t> runsPast{0x4A, 0x05, 'a'};          // a text longer than the bytes
    const std::vector<uint8_t> endless{0x08, 0xFF, 0xFF};          // a number without its end
    const std::vector<uint8_t> wrongWire{0x4A - 2, 0x01};          // field 9 sent as a number
    const std::vector<uint8_t> badCarried{0x62, 0x02, 0x0A, 0x05}; // a mail whose inner field runs past
    for (const std::string& text :
         {good.substr(1), std::string("@@@@"), good.substr(0, good.size() - 1) + "*", std::string("QQ=A"),
          Base64::Encode(badKind), Base64::Encode(runsPast), Base64::Encode(endless),
          Base64::Encode(wrongWire), Base64::Encode(badCarried),
          std::string(ChatMessage::MaxTextLength + 4, 'A')}) {
        EXPECT_NE(rejected(text), "") << text.substr(0, 40);
    }
    EXPECT_EQ(ChatMessage::Deserialize(good)->Message(), "hi");
}

TEST(ChatMessageTest, ArgumentsAreTranslatedIntoACopy) {
    const auto line = ChatMessage::CreateSystemMessage(At(1), "Key", {"Text_Food", "plain"});
    EXPECT_EQ(line->ArgumentList(), (ChatMessage::TextList{"Food", "plain"}));
    // The stored list keeps its keys, so a second read translates the key again, not its translation.
    EXPECT_EQ(line->argumentList, (ChatMessage::TextList{"Text_Food", "plain"}));
    EXPECT_EQ(line->ArgumentList(), (ChatMessage::TextList{"Food", "plain"}));
}

TEST(ChatMessageTest, FactoriesFillTheirKind) {
    const auto sender = Testing::UserBuilder().WithID(9).Build();
    const auto target = ChatMessage::CreateMessageSharingTarget(*sender, At(3), 10, 20);
    EXPECT_EQ(target->Trait(), ChatMessageTrait::WorldTargetSharing);
    EXPECT_EQ(target->TargetCoordinate().Y, 20);
    const auto keyed = ChatMessage::CreateMessageWithTextKey(*sender, At(3), "K", {"x"});
    EXPECT_EQ(keyed->Trait(), ChatMessageTrait::Message);
    EXPECT_EQ(keyed->UserID(), 9);
    EXPECT_EQ(ChatMessage::CreateSystemMessage(At(3), "K", {})->UserID(), 0);
    EXPECT_EQ(ChatMessage::CreateSystemMessage(At(3), "K", {})->PlayerInfo(), nullptr);
}
