// The sample returning player's lord and chapter over loopback: the lord stands past its first levels with
// every level rewarded and a lord experience potion to use, whose level-up the reward request then rewards
// on both sides; the second chapter's quests are done and its claim is taken; his bag holds march speed-ups;
// his alliance's day of relation changes, once read, stands alike on both copies.

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "controllers/AllianceController.h"
#include "controllers/ItemController.h"
#include "controllers/LordController.h"
#include "controllers/QuestController.h"
#include "data/ChapterQuest.h"
#include "data/Item.h"
#include "data/ModifierTrait.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceDiplomacyComponent.h"
#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserQuestComponent.h"
#include "tests/controllers/LoopbackLoginFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

constexpr int32_t LordExpPotion = 1600010;
constexpr int32_t StaminaPotion = 1600011;
constexpr int32_t FiveMinutes = 1500001;

class ReturningPlayerLoopbackTest : public LoopbackLoginFixture {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        returningPlayers = true;
        LogIn("serial-returning-player");
    }
};

TEST_F(ReturningPlayerLoopbackTest, HisPotionLevelsTheLordUpAndTheLevelsAreRewardedOnBothSides) {
    if (HasFatalFailure()) return;
    auto& lord = hub->CurrentUser()->General();
    // Past the level whose reward starts the growth lesson, with nothing left to reward.
    EXPECT_EQ(lord.Level(), 3);
    EXPECT_EQ(lord.LastRewardedLevel(), lord.Level());
    ASSERT_EQ(hub->CurrentUser()->Inventory().GetItemCount(LordExpPotion), 1);

    ASSERT_TRUE(hub->Item().UseItem(LordExpPotion, 1, 0, Client::Controller::ItemModifier::Invalid));
    EXPECT_EQ(lord.Level(), 5) << "300 experience and the potion's 1,000";
    ASSERT_TRUE(RunUntil([&] { return Kept([&] { return serverPlayer->General().Level() == 5; }); }))
        << "the server's copy takes the potion alike";
    const auto keptCount = [&](int32_t item) {
        return Kept([&] { return serverPlayer->Inventory().GetItemCount(item); });
    };
    EXPECT_EQ(keptCount(LordExpPotion), 0);

    using RewardList = Client::Controller::LordController::RewardList;
    const RewardList perLevel{{StaminaPotion, 2}, {FiveMinutes, 2}};
    std::vector<std::pair<int64_t, int64_t>> before;
    for (const auto& entry : perLevel)
        before.emplace_back(hub->CurrentUser()->Inventory().GetItemCount(entry.first),
                            keptCount(entry.first));
    std::optional<RewardList> rewards;
    hub->Lord().RewardLevelup([&](const RewardList& list) { rewards = list; });
    ASSERT_TRUE(RunUntil([&] { return rewards.has_value(); }));
    // Two levels: a stamina potion and a five-minute speed-up for each, on both sides.
    EXPECT_EQ(*rewards, perLevel);
    for (std::size_t i = 0; i < perLevel.size(); ++i) {
        const auto [item, count] = perLevel[i];
        EXPECT_EQ(hub->CurrentUser()->Inventory().GetItemCount(item), before[i].first + count) << item;
        EXPECT_EQ(keptCount(item), before[i].second + count) << item;
    }
    EXPECT_EQ(lord.LastRewardedLevel(), 5);
    EXPECT_EQ(Kept([&] { return serverPlayer->General().LastRewardedLevel(); }), 5)
        << "a later login shows no level-up the player has seen";
    EXPECT_EQ(errors, 0);
}

TEST_F(ReturningPlayerLoopbackTest, HisSecondChapterIsDoneAndItsClaimIsTaken) {
    if (HasFatalFailure()) return;
    auto& quests = hub->CurrentUser()->Quest();
    ASSERT_EQ(quests.ChapterQuestIndex(), 2);
    const auto chapter = Model::ChapterQuest::Get(2);
    ASSERT_TRUE(chapter);
    EXPECT_NE(chapter->ClearDialogue(), 0) << "its claim plays a closing dialogue";
    for (const auto& quest : chapter->Quest())
        EXPECT_GE(quests.GetChapterSubProgress(quest->ID()), quest->Value()) << "quest " << quest->ID();

    hub->Quest().CompleteChapterQuest(2);
    ASSERT_TRUE(RunUntil(
        [&] { return Kept([&] { return serverPlayer->Quest().ChapterQuestIndex(); }) == 3 || errors > 0; }));
    EXPECT_EQ(errors, 0) << "the server takes the claim";
}

// The diplomacy screen reads the day's budget of relation changes, which starts the day on the reader's copy
// when its last change was not today: the alliance the login hands over has started it on the server's copy,
// so the reading leaves both copies alike.
TEST_F(ReturningPlayerLoopbackTest, HisAlliancesDayOfRelationChangesStandsAlikeOnBothCopiesOnceRead) {
    if (HasFatalFailure()) return;
    const auto& alliance = hub->Alliance().Alliance();
    ASSERT_TRUE(alliance) << "he comes into the sample alliance";
    int32_t remain = -1;
    alliance->Diplomacy().CheckRemainDailyAction(remain);
    EXPECT_EQ(remain, alliance->Diplomacy().ChangeMaxCount());
    const auto kept = Kept([&] {
        std::optional<int64_t> ticks;
        server->WithAllianceOf(serverPlayer->ID(), [&](Model::Alliance* held) {
            if (held) ticks = held->Diplomacy().LastRelationshipTime().Ticks();
        });
        return ticks;
    });
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(*kept, alliance->Diplomacy().LastRelationshipTime().Ticks());
    EXPECT_EQ(errors, 0);
}

TEST_F(ReturningPlayerLoopbackTest, HisBagHoldsMarchSpeedUpsOfEveryKind) {
    if (HasFatalFailure()) return;
    // No march speed-up is sold: a march's speed-up list offers only those the player holds.
    const auto speedUps = Model::Item::Get(Model::ModifierTrait::ShortenMarchRate);
    ASSERT_TRUE(speedUps && !speedUps->empty());
    for (const auto& item : *speedUps) {
        EXPECT_GT(hub->CurrentUser()->Inventory().GetItemCount(item->ID()), 0) << item->ID();
        EXPECT_EQ(hub->CurrentUser()->Inventory().GetItemCount(item->ID()),
                  Kept([&] { return serverPlayer->Inventory().GetItemCount(item->ID()); }))
            << "the server's copy holds them alike";
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
