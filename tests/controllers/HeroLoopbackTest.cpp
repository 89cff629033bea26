// The hall of heroes against the local server over loopback: a summon paid on both sides, finished for gold
// and collected; a rank-up at once and a gem set and taken off; and the server's refusal of a collection
// before the end.

#include <gtest/gtest.h>

#include "controllers/GameController.h"
#include "controllers/HeroController.h"
#include "controllers/Wire.h"
#include "model/user/CityQueue.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/world/AreaSubscription.h"
#include "net/connection/Routes.h"
#include "tests/controllers/LoopbackLoginFixture.h"
#include "tools/localserver/LocalGameServer.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// Sample hero 1401002 starts at rank 1: 1200 food, 1200 wood, 10 of item 1700002, 600 seconds (a new
// player already has the hall's first hero, 1401001).
constexpr int32_t Brenna = 1401002;
constexpr int32_t SummonItem = 1700002;

class HeroLoopbackTest : public LoopbackLoginFixture {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LogIn("serial-heroes");
        if (HasFatalFailure()) return;
        OnBothCopies([](Model::User& side) {
            side.Inventory().IncreaseResource(Model::Resource(50'000, 50'000, 50'000, 50'000));
            side.Inventory().AddItem(SummonItem, 200);
            side.Inventory().DepositGold(50'000, 0);
        });
        hub->Hero().LoadCollectorEffect = [](Client::Controller::HeroEffectType, int32_t) {};
    }
};

TEST_F(HeroLoopbackTest, ASummonIsPaidFinishedAndCollectedOnBothSides) {
    auto& heroes = hub->Hero();
    auto& client = *hub->CurrentUser();
    heroes.StartSummon(Brenna);
    ASSERT_TRUE(RunUntil([&] { return Kept([&] { return serverPlayer->Hero().Queue() != nullptr; }); }));
    EXPECT_EQ(client.Inventory().GetItemCount(SummonItem),
              Kept([&] { return serverPlayer->Inventory().GetItemCount(SummonItem); }));
    EXPECT_EQ(client.Inventory().Resource().Food(),
              Kept([&] { return serverPlayer->Inventory().Resource().Food(); }));

    heroes.Shorten();
    ASSERT_TRUE(RunUntil(
        [&] { return Kept([&] { return serverPlayer->Inventory().Gold(); }) == client.Inventory().Gold(); }));
    heroes.CompleteSummon();
    ASSERT_TRUE(RunUntil([&] { return Kept([&] { return serverPlayer->Hero().Get(Brenna) != nullptr; }); }));
    EXPECT_FALSE(Kept([&] { return serverPlayer->Hero().Queue() != nullptr; }));

    heroes.InstantRankUp(Brenna);
    ASSERT_TRUE(
        RunUntil([&] { return Kept([&] { return serverPlayer->Hero().Get(Brenna)->Rank() == 2; }); }));
    EXPECT_EQ(client.Inventory().Gold(), Kept([&] { return serverPlayer->Inventory().Gold(); }));
    EXPECT_EQ(0, errors);
}

// A new player starts with the hall's first hero and a few experience potions: one potion levels it up
// on both sides.
TEST_F(HeroLoopbackTest, ANewPlayersStarterHeroLevelsUpWithAStartingPotion) {
    constexpr int32_t Aldric = 1401001;
    constexpr int32_t Potion = 1600012;
    auto& client = *hub->CurrentUser();
    ASSERT_NE(client.Hero().Get(Aldric), nullptr);
    ASSERT_EQ(5, client.Inventory().GetItemCount(Potion));
    const int32_t level = client.Hero().Get(Aldric)->Level();
    hub->Hero().FeedExpItem(Aldric, Potion, 1);
    ASSERT_TRUE(
        RunUntil([&] { return Kept([&] { return serverPlayer->Inventory().GetItemCount(Potion); }) == 4; }));
    EXPECT_EQ(level + 1, client.Hero().Get(Aldric)->Level());
    EXPECT_EQ(client.Hero().Get(Aldric)->Level(),
              Kept([&] { return serverPlayer->Hero().Get(Aldric)->Level(); }));
    EXPECT_EQ(4, client.Inventory().GetItemCount(Potion));
    EXPECT_EQ(0, errors);
}

TEST_F(HeroLoopbackTest, TheServerRefusesACollectionBeforeTheEnd) {
    hub->Hero().StartSummon(Brenna);
    ASSERT_TRUE(RunUntil([&] { return Kept([&] { return serverPlayer->Hero().Queue() != nullptr; }); }));
    // The client's own check passed (its queue was moved to its end); the server's did not.
    auto queue = hub->CurrentUser()->Hero().Queue();
    queue->Shorten(queue->GetRemainTime(hub->CurrentUser()->Time()));
    hub->Hero().CompleteSummon();
    ASSERT_TRUE(RunUntil([&] { return errors > 0; }));
    EXPECT_TRUE(Kept([&] { return serverPlayer->Hero().Queue() != nullptr; }));
    EXPECT_FALSE(Kept([&] { return serverPlayer->Hero().Get(Brenna) != nullptr; }));
}

// Request values at the ends of their range: the merge of gems names the next level by the next id (the
// largest id used to overflow) and a map area is answered in the version after the one held (the largest
// version likewise). They are refused with the game's codes, or answered, and the server goes on serving.
TEST_F(HeroLoopbackTest, RequestValuesAtTheEndsOfTheirRangeAreRefusedAndTheServerGoesOn) {
    auto area = std::make_shared<Model::World::AreaSubscription>();
    area->SetID(0);
    area->SetTileVersion(INT32_MAX);
    Client::Controller::Wire::Send(hub->Net(), Routes::World::JoinArea,
                                   std::vector<std::shared_ptr<Model::World::AreaSubscription>>{area});

    // The route merges five of an item into one of the next id; the sample items 1700001 and 1700002 do.
    constexpr int32_t Gem = 1700001;
    OnServer([&] { serverPlayer->Inventory().AddItem(Gem, 5); });
    const auto held = [&](int32_t item) {
        return Kept([&] { return serverPlayer->Inventory().GetItemCount(item); });
    };
    const int32_t gems = held(Gem);
    const int32_t merged = held(Gem + 1);
    struct Case {
        int32_t id;
        int32_t count;
    };
    const Case refused[] = {{INT32_MAX, 1}, {INT32_MIN, 1}, {Gem, INT32_MAX}, {Gem, INT32_MIN}, {Gem, 0}};
    for (const Case& c : refused) {
        const int before = errors;
        Client::Controller::Wire::Send(hub->Net(), Routes::Item::StrengthenGem, c.id, c.count);
        ASSERT_TRUE(RunUntil([&] { return errors > before; })) << c.id << " x" << c.count;
    }
    EXPECT_EQ(held(Gem), gems);
    Client::Controller::Wire::Send(hub->Net(), Routes::Item::StrengthenGem, Gem, 1);
    ASSERT_TRUE(RunUntil([&] { return held(Gem + 1) == merged + 1; }));
    EXPECT_EQ(held(Gem), gems - 5);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
