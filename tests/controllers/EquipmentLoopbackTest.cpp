// The forge against the local server over loopback: a craft paid on both sides, finished for gold and
// collected as the server's item; the item reinforced, equipped and taken off; and the server's refusals.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

#include "controllers/EquipmentController.h"
#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "core/TimeHelper.h"
#include "core/scene/Scheduler.h"
#include "data/EquipmentRecipe.h"
#include "data/ItemCurrencyTrait.h"
#include "engine/GameObject.h"
#include "model/records/LoginResult.h"
#include "model/user/CityQueue.h"
#include "model/user/EquipmentItem.h"
#include "model/user/User.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "net/connection/NetController.h"
#include "net/connection/Routes.h"
#include "tests/controllers/LoopbackLoginFixture.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/MotorTest.h"
#include "tools/localserver/LocalGameServer.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using namespace std::chrono_literals;
using Client::Controller::GameController;
using Model::CraftMaterial;

// Sample recipe 2610201: 2500 iron, 100 of item 1700001, 3000 seconds.
constexpr int32_t Recipe = 2610201;
constexpr int32_t Material = 1700001;

class EquipmentLoopbackTest : public LoopbackLoginFixture {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LogIn("serial-forge");
        if (HasFatalFailure()) return;
        // The same holdings on both sides.
        OnBothCopies([](Model::User& side) {
            side.Inventory().IncreaseResource(Model::Resource(0, 0, 10'000, 0));
            side.Inventory().AddItem(Material, 300);
            side.Inventory().DepositGold(50'000, 0);
            side.Inventory().AddSubCurrency(Model::ItemCurrencyTrait::Zuvirurir, 100'000);
        });
        hub->Equipment().PlayEffect = [](std::string_view) {};
    }
};

TEST_F(EquipmentLoopbackTest, ACraftIsPaidFinishedCollectedReinforcedAndWornOnBothSides) {
    auto& forge = hub->Equipment();
    auto& client = *hub->CurrentUser();
    const int32_t held = Kept([&] { return serverPlayer->Inventory().GetItemCount(Material); });
    forge.StartCraft(Recipe, {CraftMaterial(0, 2, Material, 50)});
    ASSERT_TRUE(
        RunUntil([&] { return Kept([&] { return serverPlayer->Equipment().CraftQueue() != nullptr; }); }));
    OnServer([&] {
        EXPECT_EQ(held - 150, serverPlayer->Inventory().GetItemCount(Material));
        EXPECT_EQ(client.Inventory().GetItemCount(Material),
                  serverPlayer->Inventory().GetItemCount(Material));
        EXPECT_EQ(client.Inventory().Resource().Iron(), serverPlayer->Inventory().Resource().Iron());
    });

    forge.Shorten(0);
    ASSERT_TRUE(RunUntil(
        [&] { return Kept([&] { return serverPlayer->Inventory().Gold() == client.Inventory().Gold(); }); }));
    OnServer([&] {
        ASSERT_TRUE(serverPlayer->Equipment().CraftQueue());
        EXPECT_LE(serverPlayer->Equipment().CraftQueue()->GetRemainTime(serverPlayer->Time()), 0);
    });

    forge.CompleteCraft(0);
    ASSERT_TRUE(RunUntil([&] { return !client.Equipment().CraftQueue(); }));
    ASSERT_EQ(1, client.Equipment().Equipments().Count());
    const auto item = client.Equipment().Equipments().begin()->second;
    OnServer([&] {
        EXPECT_TRUE(serverPlayer->Equipment().Exist(item->ID()));
        EXPECT_FALSE(serverPlayer->Equipment().CraftQueue());
    });
    EXPECT_EQ(Recipe, item->Recipe());
    EXPECT_GE(item->Quality(), 1);

    std::optional<int32_t> reinforced;
    forge.Reinforce(item->ID(), {}, [&](std::optional<int32_t> id) { reinforced = id; });
    ASSERT_TRUE(RunUntil([&] { return reinforced.has_value(); }));
    EXPECT_EQ(item->ID(), *reinforced);
    OnServer([&] {
        const auto kept = serverPlayer->Equipment().GetEquipmentItem(item->ID());
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->Quality(), client.Equipment().GetEquipmentItem(item->ID())->Quality());
        EXPECT_EQ(client.Inventory().GetSubCurrency(Model::ItemCurrencyTrait::Zuvirurir),
                  serverPlayer->Inventory().GetSubCurrency(Model::ItemCurrencyTrait::Zuvirurir));
    });

    const auto slot = item->GetRecipe()->Slot();
    forge.Equip(slot, item->ID());
    ASSERT_TRUE(
        RunUntil([&] { return Kept([&] { return serverPlayer->Equipment().WearEquipment(item->ID()); }); }));
    forge.UnEquip(slot);
    ASSERT_TRUE(
        RunUntil([&] { return Kept([&] { return !serverPlayer->Equipment().WearEquipment(item->ID()); }); }));
    EXPECT_EQ(0, errors);
}

// The tutorial's free first craft names a material of its own: the piece it gives reads its abilities.
TEST_F(EquipmentLoopbackTest, TheTutorialsFirstCraftGivesAPieceWhoseAbilitiesRead) {
    auto& forge = hub->Equipment();
    auto& client = *hub->CurrentUser();
    forge.StartCraftFirstEquipment();
    ASSERT_TRUE(
        RunUntil([&] { return Kept([&] { return serverPlayer->Equipment().CraftQueue() != nullptr; }); }));
    forge.Shorten(0);
    ASSERT_TRUE(RunUntil(
        [&] { return Kept([&] { return serverPlayer->Inventory().Gold() == client.Inventory().Gold(); }); }));
    forge.CompleteCraft(0);
    ASSERT_TRUE(RunUntil([&] { return !client.Equipment().CraftQueue(); }));
    ASSERT_EQ(1, client.Equipment().Equipments().Count());
    const auto item = client.Equipment().Equipments().begin()->second;
    std::vector<Model::ModifierTrait> abilities;
    EXPECT_NO_THROW(abilities = item->Ability());
    EXPECT_EQ(1u, abilities.size());
    EXPECT_EQ(0, errors);
}

TEST_F(EquipmentLoopbackTest, TheServerRefusesACollectionBeforeTheEnd) {
    hub->Equipment().StartCraft(Recipe, {});
    ASSERT_TRUE(
        RunUntil([&] { return Kept([&] { return serverPlayer->Equipment().CraftQueue() != nullptr; }); }));
    // The client's own check passed (its clock moved past the end); the server's did not.
    auto queue = hub->CurrentUser()->Equipment().CraftQueue();
    queue->Shorten(queue->GetRemainTime(hub->CurrentUser()->Time()));
    hub->Equipment().CompleteCraft(0);
    ASSERT_TRUE(RunUntil([&] { return errors > 0; }));
    OnServer([&] {
        EXPECT_TRUE(serverPlayer->Equipment().CraftQueue());
        EXPECT_EQ(0, serverPlayer->Equipment().Equipments().Count());
    });
}

// One material named twice with counts whose sum does not fit 32 bits: refused, where the wrapped, negative
// total used to pass the check and pay the player for the craft.
TEST_F(EquipmentLoopbackTest, MaterialCountsWhoseSumWouldWrapAreRefused) {
    const int32_t held = Kept([&] { return serverPlayer->Inventory().GetItemCount(Material); });
    Client::Controller::Wire::Send(hub->Net(), Routes::Equipment::Craft, Recipe,
                                   std::vector<CraftMaterial>{CraftMaterial(0, 2, Material, INT32_MAX),
                                                              CraftMaterial(1, 2, Material, INT32_MAX)});
    ASSERT_TRUE(RunUntil([&] { return errors > 0; }));
    OnServer([&] {
        EXPECT_FALSE(serverPlayer->Equipment().CraftQueue());
        EXPECT_EQ(serverPlayer->Inventory().GetItemCount(Material), held);
    });
}

// The server's copy of the player used to keep the clock of its making, until a route of another kind (the
// lord's, the marches') brought it to now: the tutorial's craft then started far from the client's time, and
// a gold finish after such a route was priced at years of crafting and refused, which restarted the client.
TEST_F(EquipmentLoopbackTest, ACraftIsTimedOnTheServersClockAndItsGoldFinishPricedAlike) {
    auto& forge = hub->Equipment();
    auto& client = *hub->CurrentUser();
    forge.StartCraftFirstEquipment();
    ASSERT_TRUE(
        RunUntil([&] { return Kept([&] { return serverPlayer->Equipment().CraftQueue() != nullptr; }); }));
    EXPECT_NEAR(Kept([&] { return serverPlayer->Equipment().CraftQueue()->StartTime(); }),
                client.Equipment().CraftQueue()->StartTime(), 2);
    Client::Controller::Wire::Send(hub->Net(), Routes::Lord::ChangeIconIndex, int32_t{9400002});
    ASSERT_TRUE(
        RunUntil([&] { return Kept([&] { return serverPlayer->General().IconIndex() == 9400002; }); }));
    const int32_t gold = client.Inventory().Gold();
    forge.Shorten(0);
    EXPECT_LT(client.Inventory().Gold(), gold);
    ASSERT_TRUE(RunUntil(
        [&] { return Kept([&] { return serverPlayer->Inventory().Gold() == client.Inventory().Gold(); }); }));
    forge.CompleteCraft(0);
    ASSERT_TRUE(RunUntil([&] { return !client.Equipment().CraftQueue(); }));
    OnServer([&] {
        EXPECT_FALSE(serverPlayer->Equipment().CraftQueue());
        EXPECT_EQ(1, serverPlayer->Equipment().Equipments().Count());
    });
    EXPECT_EQ(0, errors);
}

// The client prices a gold finish at the moment it asks; the server takes the request a moment later, maybe
// past the minute at which the price steps down. It prices at the frame's stamp when the stamp is near its
// clock, at its clock otherwise; either way the craft ends on the server's clock.
TEST_F(EquipmentLoopbackTest, AGoldFinishIsPricedAtTheMomentTheClientAsked) {
    struct Case {
        const char* what;
        int64_t stampedSecondsAgo;
        int32_t price;
    };
    const std::size_t session = server->Requests().back().Session;
    const auto cost = Model::EquipmentRecipe::Get(Recipe)->CreatingCost();
    for (const Case& c : {Case{"stamped 4 s before: 62 s remained then", 4, 6},
                          Case{"stamped an hour before: too far from the server's clock", 3600, 3},
                          Case{"stamped now", 0, 3}}) {
        // A craft with 58 s left on the server's clock: 3 gold; 62 s, 4 s before: 6 gold.
        std::shared_ptr<Model::CityQueue> queue;
        int32_t gold = 0;
        OnServer([&] {
            queue =
                std::make_shared<Model::CityQueue>(serverPlayer->ReserveServerObjectID(), Recipe, 1,
                                                   TimeHelper::Second() - cost->Time() + 58, cost, 0, false);
            serverPlayer->Equipment().SetCraft(
                queue, std::make_shared<Model::UserComponents::UserEquipmentComponent::IngredientList>());
            gold = serverPlayer->Inventory().Gold();
        });
        Tools::ReceivedRequest request;
        request.Route = std::string(Routes::Equipment::Shorten.Name);
        request.Session = session;
        request.TimeStamp = static_cast<int32_t>(
            static_cast<uint64_t>(TimeHelper::UtcNow().AddSeconds(-c.stampedSecondsAgo).Ticks()) >> 13);
        OnServer([&] {
            const auto reply = server->Handle(request);
            EXPECT_NE(reply.What, Tools::ServerReply::Kind::Error) << c.what;
            EXPECT_EQ(gold - serverPlayer->Inventory().Gold(), c.price) << c.what;
            EXPECT_LE(queue->GetRemainTime(serverPlayer->Time()), 0) << c.what;
        });
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
