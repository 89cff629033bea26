#include "model/user/ChatMessage.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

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

} // namespace

TEST(ChatMessageTest, TheTextFormNeedsTheMessageCodec) {
    // These records sit below the codec, which installs itself as the lines' body codec; without it a line
    // has no text form, and says so instead of writing something else.
    const ChatMessage line;
    EXPECT_THROW(line.Serialize(), std::logic_error);
    EXPECT_THROW(ChatMessage::Deserialize("egA="), std::logic_error);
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

TEST(ChatMessageTest, ArgumentsAreTranslatedIntoACopy) {
    const auto line = ChatMessage::CreateSystemMessage(At(1), "Key", {"Text_Food", "plain"});
    EXPECT_EQ(line->ArgumentList(), (ChatMessage::TextList{"Food", "plain"}));
    // The stored list keeps its keys, so a second read translates the key again, not its translation.
    EXPECT_EQ(*line->argumentList, (ChatMessage::TextList{"Text_Food", "plain"}));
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

    // What each sharing factory carries, and the kind it gives.
    auto hero = std::make_shared<Model::World::HeroAppearance>();
    EXPECT_EQ(ChatMessage::CreateHeroAcquired(*sender, At(3), hero)->HeroAppearance(), hero);
    EXPECT_EQ(ChatMessage::CreateHeroRankUp(*sender, At(3), hero)->Trait(), ChatMessageTrait::HeroRankUp);
    auto mail = std::make_shared<Model::Mails::Mail>();
    EXPECT_EQ(ChatMessage::CreateBattleReport(*sender, At(3), mail)->Trait(), ChatMessageTrait::BattleAll);
    EXPECT_EQ(ChatMessage::CreateBattleAlliance(*sender, At(3), mail)->Trait(),
              ChatMessageTrait::BattleAlliance);
    const auto scout = ChatMessage::CreateScoutReport(*sender, At(3), mail);
    EXPECT_EQ(scout->Trait(), ChatMessageTrait::Scout);
    EXPECT_EQ(scout->Mail(), mail);
    auto deal = std::make_shared<Model::UserComponents::MiniGameDealResponse>();
    EXPECT_EQ(ChatMessage::CreateMiniGameResult(*sender, At(3), deal)->MiniGameResult(), deal);

    // A crafted item is copied: changing the item later leaves the line as it was.
    Model::EquipmentItem item;
    item.quality = 3;
    const auto crafted = ChatMessage::CreateItemCraft(*sender, At(3), item);
    item.quality = 4;
    EXPECT_EQ(crafted->Trait(), ChatMessageTrait::ItemCraft);
    EXPECT_EQ(crafted->EquipmentItem()->quality, 3);
    EXPECT_EQ(ChatMessage::CreateItemReinforce(*sender, At(3), item)->EquipmentItem()->quality, 4);
}
