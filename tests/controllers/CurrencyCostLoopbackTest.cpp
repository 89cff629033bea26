// Costs in soul shards, torches and the warriors' spirit, and the dungeon's march limit, against the local
// server over loopback: a cost held is taken on both sides, a cost the server's copy cannot pay is refused
// there with the game's code and changes nothing; the sample world's dungeon beside the castle takes one
// exploring hero, who stays exploring, and a second dungeon march is refused with the limit's popup.

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "controllers/HeroController.h"
#include "controllers/MailController.h"
#include "controllers/StudyController.h"
#include "controllers/Wire.h"
#include "controllers/WorldController.h"
#include "data/HeroFamily.h"
#include "data/Item.h"
#include "data/ItemCurrencyTrait.h"
#include "model/common/UserAppearance.h"
#include "model/records/BattleReport.h"
#include "model/records/Mail.h"
#include "model/records/MailContent.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserAppearanceExtension.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserResearchComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/AreaHistory.h"
#include "model/world/March.h"
#include "model/world/MarchParameter.h"
#include "model/world/Tile.h"
#include "model/world/WorldMap.h"
#include "net/connection/Routes.h"
#include "tests/controllers/LoopbackLoginFixture.h"
#include "tools/localserver/LocalWorldAreas.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// The sample's fallen rare hero revives at once for soul shards; the military tree's first study asks
// torches (the warriors' spirit a study asks is taken by the same rule, behind the academy's second level).
constexpr int32_t RareHero = 1401003;
constexpr int32_t SoulShard = 1750001;
constexpr int32_t TorchStudies = 301100; // the family: its first level, 301101, asks 5 torches
constexpr int32_t StarterHero = 1401001;

class CurrencyCostLoopbackTest : public LoopbackLoginFixture {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LogIn("serial-currency-costs");
        if (HasFatalFailure()) return;
        OnBothCopies([](Model::User& side) {
            side.Hero().Add(std::make_shared<Model::Hero>(Model::HeroFamily::Get(RareHero),
                                                          Model::HeroStatus::Dead, &side));
        });
        hub->Hero().LoadCollectorEffect = [](Client::Controller::HeroEffectType, int32_t) {};
    }
    Model::User& Mine() { return *hub->CurrentUser(); }
};

// A cost one of the client's controllers takes: the item it asks, the step, and whether a copy of the
// player shows the step kept.
struct CurrencyCost {
    const char* what;
    int32_t item;
    int32_t held;
    void (*step)(Client::Controller::GameController&);
    bool (*kept)(Model::User&);
};

int32_t Torch() {
    return Model::Item::GetCurrency(Model::ItemCurrencyTrait::Torch)->ID();
}

const CurrencyCost Costs[] = {
    {"a rare hero's revival at once", SoulShard, 40,
     [](Client::Controller::GameController& hub) { hub.Hero().InstantRevive(RareHero); },
     [](Model::User& u) { return u.Hero().Get(RareHero)->Status() == Model::HeroStatus::Normal; }},
    {"a study in torches", 0, 5,
     [](Client::Controller::GameController& hub) { hub.Study().Start(TorchStudies); },
     [](Model::User& u) { return u.Research().Study() != nullptr; }},
    {"a study in torches finished at once", 0, 5,
     [](Client::Controller::GameController& hub) { hub.Study().Instant(TorchStudies); },
     [](Model::User& u) { return u.Research().GetResearch(TorchStudies) == TorchStudies + 1; }},
};

class CurrencyCostCaseTest : public CurrencyCostLoopbackTest,
                             public testing::WithParamInterface<std::size_t> {
protected:
    const CurrencyCost& Cost() const { return Costs[GetParam()]; }
    int32_t Item() const { return Cost().item != 0 ? Cost().item : Torch(); }
};

TEST_P(CurrencyCostCaseTest, HeldItIsTakenOnBothSides) {
    OnBothCopies([&](Model::User& side) { side.Inventory().AddItem(Item(), Cost().held); });
    Cost().step(*hub);
    ASSERT_TRUE(RunUntil([&] { return Kept([&] { return Cost().kept(*serverPlayer); }); })) << Cost().what;
    EXPECT_TRUE(Cost().kept(Mine()));
    const auto [held, gold] = Kept([&] {
        return std::pair(serverPlayer->Inventory().GetItemCount(Item()), serverPlayer->Inventory().Gold());
    });
    EXPECT_LT(held, Cost().held);
    EXPECT_EQ(Mine().Inventory().GetItemCount(Item()), held);
    EXPECT_EQ(Mine().Inventory().Gold(), gold);
    EXPECT_EQ(0, errors);
}

// The client's copy holds the items (its own check passes); the server's does not, and refuses.
TEST_P(CurrencyCostCaseTest, TheServerRefusesItUnheldAndKeepsItsCopy) {
    Mine().Inventory().AddItem(Item(), Cost().held);
    const auto gold = [&] { return Kept([&] { return serverPlayer->Inventory().Gold(); }); };
    const int32_t before = gold();
    Cost().step(*hub);
    ASSERT_TRUE(RunUntil([&] { return errors > 0; })) << Cost().what;
    EXPECT_FALSE(Kept([&] { return Cost().kept(*serverPlayer); }));
    EXPECT_EQ(before, gold());
}

INSTANTIATE_TEST_SUITE_P(Costs, CurrencyCostCaseTest, testing::Range<std::size_t>(0, std::size(Costs)));

// A timed revival takes only resources: its cancel gives back half of them on both sides, and no soul shard.
TEST_F(CurrencyCostLoopbackTest, ATimedRevivalsCancelGivesBackNoSoulShard) {
    hub->Hero().StartRevive(RareHero);
    const auto reviving = [&] { return Kept([&] { return serverPlayer->Hero().Queue() != nullptr; }); };
    ASSERT_TRUE(RunUntil(reviving));
    hub->Hero().Cancel();
    ASSERT_TRUE(RunUntil([&] { return !reviving(); }));
    EXPECT_EQ(Mine().Inventory().GetItemCount(SoulShard), 0);
    const auto [shards, food, mana] = Kept([&] {
        const auto& held = serverPlayer->Inventory();
        return std::tuple(held.GetItemCount(SoulShard), held.Resource().Food(), held.Resource().Mana());
    });
    EXPECT_EQ(shards, 0);
    EXPECT_EQ(Mine().Inventory().Resource().Food(), food);
    EXPECT_EQ(Mine().Inventory().Resource().Mana(), mana);
}

// The dungeons beside the castle: the starter hero explores one alone, and while he is out a march to the
// other finds the dungeon marches full on the server too.
TEST_F(CurrencyCostLoopbackTest, TheSampleDungeonsTakeOneExplorerAndRefuseASecondAtTheLimit) {
    const Model::World::Coordinate castle = Mine().World().CityLocation();
    const Model::World::Coordinate at[2] = {Tools::LocalWorldAreas::DungeonLocation(castle, 0),
                                            Tools::LocalWorldAreas::DungeonLocation(castle, 1)};
    const Model::UserAppearance owner =
        Kept([&] { return Model::UserAppearanceExtension::From(*serverPlayer); });
    const auto area =
        Tools::LocalWorldAreas::Area(Model::World::WorldMap::GetAreaIndex(castle), 1, &owner, castle);
    ASSERT_TRUE(area && area->Whole());
    for (const Model::World::Coordinate& place : at) {
        std::shared_ptr<Model::World::Tile> dungeon;
        for (const auto& tile : *area->Whole())
            if (tile && tile->Coordinate() == place) dungeon = tile;
        EXPECT_TRUE(dungeon && dungeon->Dungeon()) << "no dungeon at " << place.ToString();
    }

    auto exploration = [] {
        auto heroes = std::make_shared<Model::World::MarchParameter::HeroIdList>();
        heroes->Add(StarterHero);
        return std::make_shared<Model::World::MarchParameter>(
            Model::World::MarchTrait::Dungeon, std::make_shared<Model::World::MarchParameter::TroopMap>(),
            heroes);
    };
    std::shared_ptr<Model::World::March> sent;
    hub->World().BeginMarch(at[0], exploration(),
                            [&](std::shared_ptr<Model::World::March> march) { sent = march; });
    ASSERT_TRUE(RunUntil([&] { return sent != nullptr; }));
    ASSERT_TRUE(Kept([&] { return serverPlayer->World().GetMarch(sent->ID()) != nullptr; }));
    EXPECT_TRUE(Mine().World().IsMarchFull(Model::World::MarchTrait::Dungeon));
    EXPECT_TRUE(Kept([&] { return serverPlayer->World().IsMarchFull(Model::World::MarchTrait::Dungeon); }));

    std::vector<std::string> popups;
    hub->Presenter().CreateBasicPopup = [&](const std::string& id, std::function<void()>) {
        popups.push_back(id);
    };
    Client::Controller::Wire::Send(hub->Net(), Routes::World::BeginMarch, at[1], exploration());
    ASSERT_TRUE(RunUntil([&] { return !popups.empty(); }));
    EXPECT_EQ(popups, std::vector<std::string>{"WorldHeroDungeonMarchLimitSoft"});
    EXPECT_EQ(Kept([&] { return serverPlayer->World().Marches().Count(); }), 1);

    // Arrived, the hero explores the dungeon for a while before he comes home.
    const auto exploring = [&] {
        const auto mine = Mine().World().GetMarch(sent->ID());
        return mine && mine->Status() == Model::World::MarchStatus::Exploring;
    };
    for (int waits = 0; waits < 3 && !exploring(); ++waits)
        RunUntil(exploring); // the way there takes some fifteen seconds
    ASSERT_TRUE(exploring());
    EXPECT_EQ(Kept([&] {
                  const auto kept = serverPlayer->World().GetMarch(sent->ID());
                  return kept ? std::optional(kept->Status()) : std::nullopt;
              }),
              Model::World::MarchStatus::Exploring);

    // The stay over, the hero comes home and the dungeon's report is in the box: the dungeon, its place
    // and the monster he met there.
    const auto home = [&] { return !Mine().World().GetMarch(sent->ID()); };
    for (int waits = 0; waits < 4 && !home(); ++waits)
        RunUntil(home);
    ASSERT_TRUE(home());
    std::optional<Client::Controller::MailController::MailList> listed;
    hub->Mail().UpdateCategoryMails(Model::Mails::MailCategory::Dungeon, [&](auto list) { listed = list; });
    ASSERT_TRUE(RunUntil([&] { return listed.has_value(); }));
    std::shared_ptr<Model::Mails::DungeonReport> report;
    for (const auto& mail : *listed)
        if (mail && mail->Content() && mail->Content()->DungeonReport())
            report = mail->Content()->DungeonReport();
    ASSERT_NE(report, nullptr) << "the exploration ended without a report";
    EXPECT_EQ(report->Coordinate(), at[0]);
    EXPECT_GT(report->DungeonID(), 0);
    EXPECT_EQ(report->MonsterBattleCount(), 1);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
