// The steps a player takes in the city, applied by the client at once and kept by the local server as the
// client applied them: the client as it composes itself against the local servers over loopback, and the
// player's game read again after a reconnect.

#include <algorithm>
#include <memory>

#include "app/scenes/SceneManager.h"
#include "city/buildings/CastleModel.h"
#include "city/buildings/CityQueueAccess.h"
#include "city/buildings/SlotModels.h"
#include "city/queues/CityQueueProcessor.h"
#include "city/scene/CityScene.h"
#include "data/Item.h"
#include "data/ModifierTrait.h"
#include "data/Resource.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"

#include "tests/app/startup/StartupFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

class KeptStepsEndToEnd : public StartupFixture {
protected:
    KeptStepsEndToEnd() { returningPlayers = true; }

    void EnterCity() {
        Launch(true, true);
        ASSERT_TRUE(RunUntil([&] { return logins > 0; }));
        ASSERT_TRUE(RunUntil([&] { return City() != nullptr && City()->ReadyToHandler; }));
        RunFor(0.2f);
    }
    static Client::CityScene* City() {
        return Client::SceneManager::Verify()
                   ? Client::SceneManager::Instance()->SceneCast<Client::CityScene>()
                   : nullptr;
    }
    static Model::User& Player() { return *Game()->CurrentUser(); }
    static Client::CastleModel* Castle() {
        Client::SlotModels* slots = City() != nullptr ? City()->Slots() : nullptr;
        return slots != nullptr ? slots->GetBuildingModel<Client::CastleModel>(-1) : nullptr;
    }
    std::size_t Sent(std::string_view route) const {
        const auto requests = gameServer->Requests();
        return static_cast<std::size_t>(std::count_if(
            requests.begin(), requests.end(), [&](const auto& request) { return request.Route == route; }));
    }
};

// The construction speed-up that takes off the most time.
std::shared_ptr<const Model::Item> LongestSpeedUp() {
    std::shared_ptr<const Model::Item> best;
    if (const auto items = Model::Item::Get(Model::ModifierTrait::ShortenConstructionValue))
        for (const auto& item : *items)
            if (item && (!best || item->ModifierValue() > best->ModifierValue())) best = item;
    return best;
}

TEST_F(KeptStepsEndToEnd, ACastleUpgradeFinishedWithThreeSpeedUpsAndAFreeFinishStaysOverAReconnect) {
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    const auto speedUp = LongestSpeedUp();
    ASSERT_TRUE(speedUp) << "the sample tables hold a construction speed-up";
    const auto server = gameServer->Player(Player().ID());
    ASSERT_TRUE(server);
    // Both copies hold what the upgrade asks and three speed-ups, as a quest's rewards would have left them.
    for (Model::User* side : {&Player(), server.get()}) {
        for (const auto type : {Model::ResourceType::Food, Model::ResourceType::Wood,
                                Model::ResourceType::Iron, Model::ResourceType::Mana})
            side->Inventory().Resource().SetValue(type, 10'000'000);
        side->Inventory().AddItem(speedUp->ID(), 3);
    }
    Client::CastleModel* castle = Castle();
    ASSERT_NE(castle, nullptr);
    const int32_t key = castle->BuildingKey();
    const int32_t level = Player().City().CastleLevel();

    // The upgrade screen's start, the ring's speed-up with each item, then the free finish.
    City()->OnUpgradeBuilding(castle);
    ASSERT_TRUE(RunUntil([&] { return Sent("construction/Upgrade") == 1; }, std::chrono::seconds(5)));
    auto* queues = Client::CityQueueAccess::Current();
    ASSERT_NE(queues, nullptr);
    const auto job = std::dynamic_pointer_cast<Client::CityQueueProcessor>(queues->GetJob(key));
    ASSERT_TRUE(job) << "the upgrade runs in the city's queue";
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(job->Shorten(speedUp->ID(), 1));
        RunFor(0.05f);
    }
    ASSERT_LE(job->RemainTime(), job->FreeSeconds()) << "three speed-ups leave a free finish";
    queues->ShortenQueue(key);
    ASSERT_TRUE(
        RunUntil([&] { return Player().City().CastleLevel() == level + 1; }, std::chrono::seconds(10)))
        << "the finished upgrade completes";
    ASSERT_TRUE(RunUntil([&] { return Sent("construction/Complete") == 1; }, std::chrono::seconds(5)));
    RunFor(0.2f);
    EXPECT_EQ(Client::ClientWiring::Restarts(), 0) << "nothing was refused";
    EXPECT_EQ(server->City().CastleLevel(), level + 1) << "the server kept the upgrade";
    EXPECT_EQ(server->Inventory().GetItemCount(speedUp->ID()), 0) << "and took the speed-ups";
    EXPECT_EQ(server->Inventory().Gold(), Player().Inventory().Gold()) << "and no gold for the free finish";

    // A new run of the client logs in again and finds the castle where the player left it.
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    EXPECT_EQ(Player().City().CastleLevel(), level + 1);
    EXPECT_EQ(Player().Inventory().GetItemCount(speedUp->ID()), 0);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
