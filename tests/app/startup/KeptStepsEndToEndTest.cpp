// The steps a player takes in the city, applied by the client at once and kept by the local server as the
// client applied them: the client as it composes itself against the local servers over loopback, and the
// player's game read again after a reconnect.

#include <algorithm>
#include <memory>

#include "app/scenes/SceneManager.h"
#include "city/buildings/CastleModel.h"
#include "city/buildings/CityQueueAccess.h"
#include "city/buildings/SlotModels.h"
#include "city/queues/CityQueueManager.h"
#include "city/queues/CityQueueProcessor.h"
#include "city/scene/CityScene.h"
#include "city/screens/UICityHUD.h"
#include "controllers/ItemController.h"
#include "data/Building.h"
#include "data/BuildingSlot.h"
#include "data/GoalTrait.h"
#include "data/Item.h"
#include "data/ModifierTrait.h"
#include "data/Prerequisite.h"
#include "data/Quest.h"
#include "data/Resource.h"
#include "data/ToastTrait.h"
#include "engine/Object.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserQuestComponent.h"
#include "ui/controls/Button.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/UIManager.h"
#include "ui/popups/UIRewardPopup.h"

#include "tests/app/startup/StartupFixture.h"
#include "tests/copies/CopiesCheck.h"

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

// The construction speed-up of which three leave a job of `remaining` seconds running, within its free
// seconds, and two leave it beyond them: the three go in and the free finish ends it.
std::shared_ptr<const Model::Item> SpeedUpFor(int32_t remaining, int32_t free) {
    // The speed-ups of every job (the first hour's quests give them) and those of the construction.
    for (const auto trait :
         {Model::ModifierTrait::ShortenAllValue, Model::ModifierTrait::ShortenConstructionValue})
        if (const auto items = Model::Item::Get(trait))
            for (const auto& item : *items)
                if (item && remaining - 3 * item->ModifierValue() <= free &&
                    remaining - 3 * item->ModifierValue() > 0 && remaining - 2 * item->ModifierValue() > free)
                    return item;
    return nullptr;
}

TEST_F(KeptStepsEndToEnd, ACastleUpgradeFinishedWithThreeSpeedUpsAndAFreeFinishStaysOverAReconnect) {
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    const auto server = gameServer->Player(Player().ID());
    ASSERT_TRUE(server);
    // Both copies hold what the upgrade asks.
    for (Model::User* side : {&Player(), server.get()})
        for (const auto type : {Model::ResourceType::Food, Model::ResourceType::Wood,
                                Model::ResourceType::Iron, Model::ResourceType::Mana})
            side->Inventory().Resource().SetValue(type, 10'000'000);
    Client::CastleModel* castle = Castle();
    ASSERT_NE(castle, nullptr);
    const int32_t key = castle->BuildingKey();
    // The castle at its first level, as a new player's first upgrade finds it (twenty minutes, of which three
    // five-minute speed-ups leave the five free minutes).
    constexpr int32_t FirstCastle = 1100101;
    for (Model::User* side : {&Player(), server.get()})
        side->City().SetBuilding(key, FirstCastle);
    const int32_t level = Player().City().CastleLevel();
    // What the castle's next level asks stands in both copies under the same keys.
    const auto next = Player().City().GetBuilding(key)->NextBuilding();
    ASSERT_TRUE(next);
    int32_t spare = 9100;
    for (const int32_t needed : next->Prerequisite()->Buildings()) {
        if (Player().City().HasBuilding(needed)) continue;
        const auto row = Model::Building::Get(needed);
        ASSERT_TRUE(row);
        for (const auto& slot : Model::BuildingSlot::All()) {
            if (!slot || !slot->Constructible(*row) || Player().City().Slots().TryGet(slot->ID()) ||
                server->City().Slots().TryGet(slot->ID()))
                continue;
            for (Model::User* side : {&Player(), server.get()}) {
                side->City().SetSlot(slot->ID(), ++spare);
                side->City().SetBuilding(spare, needed);
                --spare;
            }
            ++spare;
            break;
        }
        ASSERT_TRUE(Player().City().HasBuilding(needed));
    }

    // The upgrade screen's start, the ring's speed-up with each item, then the free finish.
    City()->OnUpgradeBuilding(castle);
    ASSERT_TRUE(RunUntil([&] { return Sent("construction/Upgrade") == 1; }, std::chrono::seconds(5)));
    auto* queues = Client::CityQueueAccess::Current();
    ASSERT_NE(queues, nullptr);
    const auto job = std::dynamic_pointer_cast<Client::CityQueueProcessor>(queues->GetJob(key));
    ASSERT_TRUE(job) << "the upgrade runs in the city's queue";
    // Three speed-ups held on both sides, as a quest's rewards would have left them.
    const auto speedUp = SpeedUpFor(job->RemainTime(), job->FreeSeconds());
    ASSERT_TRUE(speedUp) << "the sample tables hold a speed-up for " << job->RemainTime() << " s, "
                         << job->FreeSeconds() << " s free";
    const int32_t held = Player().Inventory().GetItemCount(speedUp->ID());
    ASSERT_EQ(server->Inventory().GetItemCount(speedUp->ID()), held);
    for (Model::User* side : {&Player(), server.get()})
        side->Inventory().AddItem(speedUp->ID(), 3);
    for (int i = 0; i < 3; ++i) {
        Client::CityQueueManager::Instance()->ShortenQueue(key, speedUp->ID(), 1);
        RunFor(0.05f);
        ASSERT_EQ(Player().Inventory().GetItemCount(speedUp->ID()), held + 2 - i) << "speed-up " << i;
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
    EXPECT_EQ(server->Inventory().GetItemCount(speedUp->ID()), held) << "and took the speed-ups";
    EXPECT_EQ(server->Inventory().Gold(), Player().Inventory().Gold()) << "and no gold for the free finish";

    // A new run of the client logs in again and finds the castle where the player left it.
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    EXPECT_EQ(Player().City().CastleLevel(), level + 1);
    EXPECT_EQ(Player().Inventory().GetItemCount(speedUp->ID()), held);
}

TEST_F(KeptStepsEndToEnd, TheQuestTipShowsAClaimsRewardOnlyOnceTheServerHasKeptTheClaim) {
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    Client::UICityHUD* hud = City()->CityHUD();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->CurrentQuestFactor()) << "the tip shows a quest";
    std::shared_ptr<const Model::Quest> quest;
    for (const auto& [id, baseline] : Player().Quest().MainQuests())
        if (auto row = Model::Quest::Get(id); row && row->Desc() == hud->CurrentQuestFactor()->Desc)
            quest = row;
    ASSERT_TRUE(quest);
    ASSERT_EQ(quest->GoalTrait(), Model::GoalTrait::BuildingCount)
        << "the tip's first quest counts buildings";
    // The client's copy holds the buildings the quest counts, the server's does not: the claim the tip
    // offers is one the server refuses.
    const auto first = Model::Building::GetFirstLevel(quest->Key());
    ASSERT_TRUE(first);
    int32_t placed = 0;
    for (const auto& slot : Model::BuildingSlot::All()) {
        if (placed >= quest->Value()) break;
        if (!slot || !slot->Constructible(*first) || Player().City().Slots().TryGet(slot->ID())) continue;
        const int32_t key = Player().ReserveClientObjectID();
        Player().City().SetSlot(slot->ID(), key);
        Player().City().SetBuilding(key, first->ID());
        ++placed;
    }
    City()->UpdateTip();
    ASSERT_TRUE(hud->CurrentQuestFactor() && hud->CurrentQuestFactor()->IsCompleted());
    // The popups of the entry (the day's attendance reward) are closed first.
    Client::UIManager::Instance()->CloseCommonPopups();
    RunFor(0.2f);
    const auto rewardOnTop = [] {
        Client::CommonPopupBase* top = Client::UIManager::Instance()->StackTop();
        return dynamic_cast<Client::UIRewardPopup*>(top) != nullptr && top->IsOpen;
    };
    ASSERT_FALSE(rewardOnTop());
    std::vector<Model::ToastTrait> toasts;
    Game()->Presenter().ShowToast = [&](Model::ToastTrait kind, const std::string&, const std::string&,
                                        int32_t) { toasts.push_back(kind); };

    ASSERT_NE(hud->TipButton(), nullptr);
    hud->TipButton()->OnClick();
    ASSERT_TRUE(RunUntil([&] { return !toasts.empty(); }, std::chrono::seconds(5)))
        << "the server's refusal reaches the player";
    RunFor(0.2f);
    EXPECT_EQ(toasts, std::vector<Model::ToastTrait>{Model::ToastTrait::NoRewardAvailable});
    EXPECT_FALSE(rewardOnTop()) << "no reward is shown for a claim the server refused";
    EXPECT_EQ(Client::ClientWiring::Restarts(), 0);
}

// A step the client took at once and the server refused (its copy of the player lacks the gold the client's
// copy held): the player is told by the code's toast, and the client's copy is the server's again, through
// the restart's login.
TEST_F(KeptStepsEndToEnd, AStepTheServerRefusesIsShownAndLeavesTheClientWithTheServersCopy) {
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    const int32_t id = Player().ID();
    const auto server = gameServer->Player(id);
    ASSERT_TRUE(server);
    const auto items = Model::Item::Get(Model::ModifierTrait::ShortenConstructionValue);
    ASSERT_TRUE(items && !items->empty() && items->front());
    const auto item = items->front();
    ASSERT_GT(item->Cash(), 0);
    if (Player().Inventory().Gold() < item->Cash()) Player().Inventory().DepositGold(item->Cash(), 0);
    server->Inventory().PayGold(server->Inventory().Gold(), false, false);
    const int32_t held = server->Inventory().GetItemCount(item->ID());
    std::vector<Model::ToastTrait> toasts;
    Game()->Presenter().ShowToast = [&](Model::ToastTrait kind, const std::string&, const std::string&,
                                        int32_t) { toasts.push_back(kind); };

    Game()->Item().BuyItem(item->ID(), 1);
    ASSERT_TRUE(RunUntil([&] { return !toasts.empty(); }, std::chrono::seconds(5)))
        << "the server's refusal reaches the player";
    EXPECT_EQ(toasts, std::vector<Model::ToastTrait>{Model::ToastTrait::NoResource});
    ASSERT_TRUE(RunUntil([&] { return logins > 1 && City() != nullptr && City()->ReadyToHandler; }))
        << "the client reads the server's copy of the player again";
    RunFor(0.2f);
    EXPECT_EQ(Client::ClientWiring::Restarts(), 1);
    EXPECT_EQ(Player().Inventory().Gold(), 0);
    EXPECT_EQ(Player().Inventory().GetItemCount(item->ID()), held);
    const auto differences =
        Copies::Differences(Copies::WireForm(Player()), Copies::ServerWireForm(*gameServer, id));
    EXPECT_TRUE(differences.empty()) << ::testing::PrintToString(differences);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
