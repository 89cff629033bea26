// The hall of heroes' jobs through the city's queue manager and the hero job kinds: the summon road from
// the queued start to the collection (the scheduler run to the job's end), a queued start while the
// finished hero waits, the adoption of a stored job, and the kinds that watch the same queue.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "city/queues/CityQueueManager.h"
#include "controllers/HeroController.h"
#include "data/HeroFamily.h"
#include "heroes/hall/HeroQueueProcessors.h"
#include "hud/HeroHall.h"
#include "model/user/CityQueue.h"
#include "model/user/Hero.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "net/connection/Routes.h"
#include "tests/city/CityQueueFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::HeroJobKind;
using Strings = std::vector<std::string>;

// Sample hero 1401001 (icon "Hero_Aldric") starts at rank 1: 1000 food, 1000 wood, 10 of item 1700002,
// 600 seconds.
constexpr int32_t Aldric = 1401001;
constexpr int32_t Brenna = 1401002;
constexpr int32_t SummonItem = 1700002;
constexpr int32_t Hall = 91;

class HeroHallJobsTest : public CityQueueFixture {
protected:
    void SetUp() override {
        CityQueueFixture::SetUp();
        if (HasFatalFailure()) return;
        Client::RegisterHeroJobs();
        user->Inventory().AddItem(SummonItem, 100);
        game->Hero().LoadCollectorEffect = [this](Client::Controller::HeroEffectType, int32_t id) {
            effects.push_back(id);
        };
    }
    void TearDown() override {
        game->Hero().LoadCollectorEffect = nullptr;
        CityQueueFixture::TearDown();
    }
    void Start(ViewLog& view, HeroJobKind kind, int32_t target) {
        manager->StartHeroJob(&view, static_cast<int32_t>(kind), target);
    }
    std::vector<int32_t> effects;
};

TEST_F(HeroHallJobsTest, ASummonRunsFromTheQueuedStartToTheCollectedHero) {
    ViewLog view(Hall);
    const int32_t food = user->Inventory().Resource().Food();
    Start(view, HeroJobKind::Summon, Aldric);
    EXPECT_EQ(Strings{std::string(Routes::Hero::StartSummon.Name)}, Routes());
    EXPECT_EQ(food - 1000, user->Inventory().Resource().Food()) << "the cost is paid";
    EXPECT_EQ(90, user->Inventory().GetItemCount(SummonItem));
    EXPECT_EQ(Strings{"QueueStart 91"}, hooks->events);
    EXPECT_EQ(Strings{"start"}, view.calls);
    const auto processor = manager->GetProcessor(Hall);
    ASSERT_TRUE(processor);
    EXPECT_EQ(user->Hero().Queue(), processor->Queue());
    ASSERT_TRUE(processor->TryGetBuildingGaugeIconInfos());
    EXPECT_EQ("Hero_Aldric", processor->TryGetBuildingGaugeIconInfos()->Icon);

    hooks->events.clear();
    front->Clear();
    Pass(599);
    EXPECT_TRUE(processor->IsQueueing());
    Pass(2);
    EXPECT_FALSE(processor->IsQueueing());
    EXPECT_EQ((Strings{"AttachHeroCollector", "QueueFinish 91"}), hooks->events);
    EXPECT_EQ(processor, manager->GetProcessor(Hall)) << "the entry waits for the collection";
    EXPECT_TRUE(Routes().empty());

    // A queued start meanwhile makes nothing, sends nothing and charges nothing; the view still hears it.
    const int32_t items = user->Inventory().GetItemCount(SummonItem);
    Start(view, HeroJobKind::Summon, Brenna);
    EXPECT_TRUE(Routes().empty());
    EXPECT_EQ(items, user->Inventory().GetItemCount(SummonItem));
    EXPECT_EQ(Aldric, user->Hero().Queue()->TargetID());

    hooks->events.clear();
    manager->CompleteQueue(Hall);
    EXPECT_EQ(Strings{std::string(Routes::Hero::CompleteSummon.Name)}, Routes());
    EXPECT_TRUE(user->Hero().Get(Aldric));
    EXPECT_FALSE(user->Hero().Queue());
    EXPECT_EQ(std::vector<int32_t>{Aldric}, effects) << "the hero-gained effect";
    EXPECT_EQ(Strings{"QueueComplete 91"}, hooks->events);
    EXPECT_FALSE(manager->GetProcessor(Hall));
    EXPECT_EQ((Strings{"start", "finish", "start", "complete"}), view.calls);
}

TEST_F(HeroHallJobsTest, AStoredJobIsAdoptedWithoutARequestAndTheKindDecidesItsSteps) {
    // A rank-up stored in the player's state, adopted when the city loads.
    user->Hero().Add(
        std::make_shared<Model::Hero>(Model::HeroFamily::Get(Aldric), Model::HeroStatus::Normal, user.get()));
    game->Hero().StartRankUp(Aldric);
    front->Clear();
    ViewLog view(Hall);
    Start(view, HeroJobKind::RankUp, 0);
    EXPECT_TRUE(Routes().empty()) << "target 0 sends nothing";
    const auto processor = manager->GetProcessor(Hall);
    ASSERT_TRUE(processor);
    EXPECT_TRUE(processor->IsQueueing());

    // The gold finish pays, ends the job now and the next scheduler run finishes it.
    const int32_t gold = user->Inventory().Gold();
    manager->ShortenQueue(Hall);
    Pass(1);
    EXPECT_LT(user->Inventory().Gold(), gold);
    EXPECT_FALSE(processor->IsQueueing());
    front->Clear();
    manager->CompleteQueue(Hall);
    EXPECT_EQ(Strings{std::string(Routes::Hero::CompleteRankUp.Name)}, Routes());
    EXPECT_EQ(2, user->Hero().Get(Aldric)->Rank());
}

TEST_F(HeroHallJobsTest, ACancelRefundsHalfAndDropsTheEntry) {
    ViewLog view(Hall);
    Start(view, HeroJobKind::Summon, Aldric);
    const int32_t items = user->Inventory().GetItemCount(SummonItem);
    front->Clear();
    manager->CancelQueue(Hall);
    EXPECT_EQ(Strings{std::string(Routes::Hero::Cancel.Name)}, Routes());
    EXPECT_EQ(items + 5, user->Inventory().GetItemCount(SummonItem));
    EXPECT_FALSE(manager->GetProcessor(Hall));
    EXPECT_FALSE(user->Hero().Queue());
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
