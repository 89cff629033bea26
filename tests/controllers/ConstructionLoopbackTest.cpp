// The city's construction steps taken through the client over loopback, read back off the local server's
// copy of the player by the figures the city's tables set: a cancel gives back half of the resources, an
// instant building pays gold for the resources it lacks, the named castle level ends the beginner's
// protection and a collection pays the throne's tax as the client pays it. The copies agreeing is not
// enough: one rule wrong on both would agree too.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "controllers/AllianceController.h"
#include "controllers/ConstructionController.h"
#include "controllers/GameController.h"
#include "controllers/ThroneController.h"
#include "core/TimeHelper.h"
#include "data/Building.h"
#include "data/BuildingSlot.h"
#include "data/Cost.h"
#include "data/ModifierTrait.h"
#include "data/Resource.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/common/SimpleQueue.h"
#include "model/records/GameStates.h"
#include "model/user/User.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserProductionBuilding.h"
#include "model/world/Throne.h"
#include "net/connection/NetController.h"
#include "tests/controllers/LoopbackLoginFixture.h"
#include "tests/support/ModelTesting.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

class ConstructionLoopbackTest : public LoopbackLoginFixture {
protected:
    // The sample farm: its first level costs 300 wood and takes 120 s, within the free seconds.
    static constexpr int32_t SampleFarm = 1120100;

    // The player reigns: the throne is the sample alliance's, so an alliance of his own pays its tax.
    void SetUp() override {
        EngineTest::SetUp();
        LogIn("serial-construction-loopback", false, true);
        if (HasFatalFailure()) return;
        OnBothCopies([](Model::User& side) { side.Inventory().DepositGold(100'000, 0); });
    }

    // Takes a step through the client at the client's clock and waits until the server has taken it.
    void Step(const std::function<void()>& action) {
        StepTaken(action);
        if (HasFatalFailure()) return;
        const auto& refusal = hub->Net().LastRefusal();
        ASSERT_EQ(hub->Net().Refusals(), 0u)
            << "refused: " << (refusal ? Client::Controller::NetController::Describe(*refusal) : "");
    }

    // The same wood on both copies.
    void SetWood(int32_t wood) {
        OnBothCopies([wood](Model::User& side) {
            auto& inventory = side.Inventory();
            inventory.DecreaseResource(Model::Resource(0, inventory.Resource().wood, 0, 0));
            inventory.IncreaseResource(Model::Resource(0, wood, 0, 0));
        });
    }

    // A free slot of the client's city the farm may stand on.
    int32_t FreeFarmSlot() {
        const auto farm = Model::Building::GetFirstLevel(SampleFarm);
        for (const auto& slot : Model::BuildingSlot::All()) {
            const int32_t* taken = slot ? hub->CurrentUser()->City().Slots().TryGet(slot->ID()) : nullptr;
            if (slot && farm && slot->Constructible(*farm) && !(taken && *taken != 0)) return slot->ID();
        }
        return 0;
    }

    // A farm built at once on both copies; its key.
    int32_t InstantFarm() {
        int32_t key = 0;
        const int32_t slot = FreeFarmSlot();
        EXPECT_NE(slot, 0) << "a free slot takes the farm";
        Step([&] { key = hub->Construction().Instant(slot, SampleFarm); });
        return key;
    }

    // `use` with the server's copy, on its thread.
    void OnKept(const std::function<void(Model::User&)>& use) {
        OnServer([&] { use(*serverPlayer); });
    }
};

TEST_F(ConstructionLoopbackTest, ACancelGivesBackHalfAndAnInstantBuildingPaysGoldForTheWoodItLacks) {
    if (HasFatalFailure()) return;
    const auto first = Model::Building::GetFirstLevel(SampleFarm);
    ASSERT_TRUE(first);
    std::shared_ptr<Model::Cost> cost;
    int32_t free = 0;
    OnKept([&](Model::User& kept) {
        cost = kept.City().GetConstructCost(*first);
        free = kept.City().GetFreeConstructionSecond();
    });
    ASSERT_TRUE(cost);
    const int32_t wood = cost->Resource()->wood;
    ASSERT_GT(wood, 201) << "an odd half and a lack of 200 wood";
    ASSERT_LE(cost->Time(), free) << "the time itself costs nothing";

    // A first construction and its cancel: half of the wood comes back, rounded down, and the slot is free.
    constexpr int32_t Held = 1'001;
    SetWood(Held);
    const int32_t slot = FreeFarmSlot();
    ASSERT_NE(slot, 0);
    int32_t key = 0;
    ASSERT_NO_FATAL_FAILURE(
        Step([&] { key = hub->Construction().StartFirstLevel(slot, SampleFarm)->TargetID(); }));
    OnKept([&](Model::User& kept) {
        EXPECT_EQ(kept.Inventory().Resource().wood, Held - wood);
        EXPECT_TRUE(kept.City().Constructions().ContainsKey(key));
    });
    ASSERT_NO_FATAL_FAILURE(Step([&] { hub->Construction().Cancel(key); }));
    OnKept([&](Model::User& kept) {
        EXPECT_EQ(kept.Inventory().Resource().wood, Held - wood + wood / 2);
        EXPECT_EQ(kept.City().Slots().TryGet(slot), nullptr) << "the slot is free again";
        EXPECT_FALSE(kept.City().Buildings().ContainsKey(key));
    });

    // 200 wood short at 100 wood a gold: the wood held is taken and 2 gold pay for the rest.
    SetWood(wood - 200);
    const int32_t gold = Kept([&] { return serverPlayer->Inventory().Gold(); });
    ASSERT_NO_FATAL_FAILURE(Step([&] { key = hub->Construction().Instant(slot, SampleFarm); }));
    OnKept([&](Model::User& kept) {
        EXPECT_EQ(kept.Inventory().Gold(), gold - 2);
        EXPECT_EQ(kept.Inventory().Resource().wood, 0);
        const int32_t* built = kept.City().Buildings().TryGet(key);
        ASSERT_TRUE(built);
        EXPECT_EQ(*built, SampleFarm + 1);
    });
}

TEST_F(ConstructionLoopbackTest, TheNamedCastleLevelEndsTheBeginnersProtectionOnTheServersCopy) {
    if (HasFatalFailure()) return;
    ScopedConstants constants({{"magic.InitValue.RemoveBeginnerShieldByLv", 2}});
    SetWood(100'000);
    InstantFarm(); // the castle's next level asks for a farm
    ASSERT_FALSE(HasFatalFailure());
    const DateTime now = TimeHelper::Now();
    OnBothCopies([&](Model::User& side) {
        if (!side.Buff().CityBuffs().ContainsKey(Model::ModifierTrait::BeginnerProtectCity))
            side.Buff().AddCityBuff(Model::ModifierTrait::BeginnerProtectCity,
                                    std::make_shared<Model::SimpleQueue>(
                                        0, now, DateTime(now.Ticks() + 3600 * TimeSpan::TicksPerSecond)));
    });
    ASSERT_EQ(Kept([&] { return serverPlayer->City().CastleLevel(); }), 1);
    const int32_t castle = Kept([&] { return serverPlayer->City().CastleBuildingKey(); });
    ASSERT_NO_FATAL_FAILURE(Step([&] { hub->Construction().InstantUpgrade(castle); }));
    OnKept([&](Model::User& kept) {
        EXPECT_EQ(kept.City().CastleLevel(), 2);
        EXPECT_FALSE(kept.Buff().CityBuffs().ContainsKey(Model::ModifierTrait::BeginnerProtectCity));
    });
}

TEST_F(ConstructionLoopbackTest, TheMasterOfAnotherAllianceThanTheThronesPaysItsTaxOnTheServersCopyToo) {
    if (HasFatalFailure()) return;
    std::optional<bool> founded;
    hub->Alliance().Create(Model::AllianceCreateParameter("Ravens", "RVN", "Hello"),
                           [&](bool ok) { founded = ok; });
    ASSERT_TRUE(RunUntil([&] { return founded.has_value(); }));
    ASSERT_TRUE(*founded);
    ASSERT_NE(hub->CurrentAlliance()->ID(), hub->GameStates()->Throne->ConqueredAllianceID());
    ASSERT_NO_FATAL_FAILURE(Step([&] { hub->WarOfThrone().SetWorld("Skarvo", true, 1, 10); }));
    SetWood(100'000);
    const int32_t key = InstantFarm();
    ASSERT_FALSE(HasFatalFailure());
    // A full stock of 95: nothing more comes in while the step travels.
    OnBothCopies([&](Model::User& side) {
        const auto farm = *side.City().ProductionBuildings().TryGet(key);
        farm->SetCapacity(95);
        farm->storedAmount = 95;
        farm->updateTime = side.Time();
    });
    const auto type = (*hub->CurrentUser()->City().ProductionBuildings().TryGet(key))->ResourceType();
    const auto keptHeld = [&] {
        return Kept([&] { return serverPlayer->Inventory().Resource().GetValue(type); });
    };
    const int32_t held = keptHeld();
    ASSERT_NO_FATAL_FAILURE(Step([&] { hub->Construction().Collect(key); }));
    EXPECT_EQ(keptHeld(), held + 85) << "a tax of 10 of 95, rounded up";
    EXPECT_EQ(hub->CurrentUser()->Inventory().Resource().GetValue(type), held + 85);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
