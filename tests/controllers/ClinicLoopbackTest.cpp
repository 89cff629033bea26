// The clinic of a new player of the local world over loopback: the clinic on the first free town plot, the
// wounded of a first battle waiting for it within its capacity, and a treatment of some of them reaching
// the server with the troops chosen.

#include <gtest/gtest.h>

#include <map>

#include "controllers/GameController.h"
#include "controllers/TreatmentController.h"
#include "data/Building.h"
#include "data/BuildingSlot.h"
#include "data/ModifierTrait.h"
#include "model/records/ServerRecords.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserTreatmentComponent.h"
#include "net/connection/Routes.h"
#include "tests/controllers/LoopbackLoginFixture.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalRouteValues.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

class ClinicLoopbackTest : public LoopbackLoginFixture {
protected:
    static constexpr int32_t ClinicFamily = 1101100;
    void SetUp() override {
        EngineTest::SetUp();
        LogIn("serial-clinic");
    }
};

TEST_F(ClinicLoopbackTest, ANewPlayersClinicStandsOnATownPlotAndHealsTheWoundedItHolds) {
    if (HasFatalFailure()) return;
    auto& client = *hub->CurrentUser();
    // The clinic at level 1 on a town plot of its own, beside the alley, forge and hall of heroes.
    int32_t slotID = 0;
    for (const auto& [slot, key] : client.City().Slots())
        if (const auto building = client.City().GetBuilding(key);
            building && Model::Building::GetFamilyID(building->ID()) == ClinicFamily)
            slotID = slot;
    ASSERT_NE(slotID, 0) << "no clinic in the city";
    const auto plot = Model::BuildingSlot::Get(slotID);
    ASSERT_TRUE(plot);
    EXPECT_EQ(plot->Category(), Model::BuildingSlotCategory::City);
    EXPECT_TRUE(plot->Constructible(*Model::Building::GetFirstLevel(ClinicFamily)));

    // Wounded of more than one kind, all within the clinic's capacity, alike on both sides.
    std::map<int32_t, int32_t> wounded;
    for (const auto& [troop, count] : client.Army().WoundedTroops())
        wounded[troop] = count;
    ASSERT_GE(wounded.size(), 2u);
    const auto onServer = Kept([&] {
        std::map<int32_t, int32_t> held;
        for (const auto& [troop, count] : serverPlayer->Army().WoundedTroops())
            held[troop] = count;
        return held;
    });
    EXPECT_EQ(onServer, wounded);
    EXPECT_GE(client.Status().GetFinalValue(Model::ModifierTrait::CapacityWoundedValue),
              client.Army().TotalWoundedTroopCount());

    // One kind healed, paid in resources: the server hears the troops chosen.
    client.Inventory().IncreaseResource(Model::Resource(50'000, 50'000, 50'000, 50'000));
    const auto [troop, count] = *wounded.begin();
    Client::Controller::TreatmentController::TroopMap chosen;
    chosen.Set(troop, count);
    hub->Treatment().Start(chosen);
    ASSERT_TRUE(RunUntil([&] {
        for (const auto& request : server->Requests())
            if (request.Route == Routes::Treatment::Start.Name) return true;
        return false;
    }));
    std::optional<Tools::ReceivedRequest> start;
    for (const auto& request : server->Requests())
        if (request.Route == Routes::Treatment::Start.Name) start = request;
    const auto parameter = Tools::RouteValues::Arg<std::shared_ptr<Model::TreatmentParameter>>(*start, 0);
    ASSERT_TRUE(parameter && *parameter);
    ASSERT_EQ((*parameter)->Troops().Count(), 1);
    EXPECT_EQ((*parameter)->Troops()[troop], count);
    EXPECT_EQ(client.Army().GetWoundedTroopCount(troop), 0);
    EXPECT_NE(client.Treatment().Queue(), nullptr);
    EXPECT_EQ(0, errors);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
