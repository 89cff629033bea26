// The steps a player takes in the city, applied by the client at once and kept by the local server as the
// client applied them: the client as it composes itself against the local servers over loopback, and the
// player's game read again after a reconnect.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/SceneManager.h"
#include "city/buildings/CastleModel.h"
#include "city/buildings/CityQueueAccess.h"
#include "city/buildings/SlotModels.h"
#include "city/queues/CityQueueManager.h"
#include "city/queues/CityQueueProcessor.h"
#include "city/scene/CityScene.h"
#include "city/screens/UICityHUD.h"
#include "controllers/BarterController.h"
#include "controllers/GameController.h"
#include "controllers/ItemController.h"
#include "controllers/MailController.h"
#include "controllers/WorldController.h"
#include "core/ExceptionCode.h"
#include "data/BarterItem.h"
#include "data/Building.h"
#include "data/BuildingSlot.h"
#include "data/GoalTrait.h"
#include "data/Item.h"
#include "data/ModifierTrait.h"
#include "data/Prerequisite.h"
#include "data/Quest.h"
#include "data/Resource.h"
#include "data/TextKey.h"
#include "data/ToastTrait.h"
#include "engine/Object.h"
#include "model/records/Mail.h"
#include "model/user/User.h"
#include "model/user/UserBarterComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserQuestComponent.h"
#include "model/user/UserWorldComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/UIManager.h"
#include "ui/popups/UIRewardPopup.h"

#include "net/connection/Routes.h"
#include "tools/localserver/LocalGameServer.h"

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
    const auto held = Player().Inventory().Resource().GetValue(Model::ResourceType::Food);
    const auto exp = Player().General().Exp();
    hud->TipButton()->OnClick();
    // A second tap while the claim waits asks nothing more.
    hud->TipButton()->OnClick();
    ASSERT_TRUE(RunUntil([&] { return !toasts.empty(); }, std::chrono::seconds(5)))
        << "the server's refusal reaches the player";
    RunFor(0.2f);
    EXPECT_EQ(Sent("quest/CompleteMain"), 1u);
    EXPECT_EQ(toasts, std::vector<Model::ToastTrait>{Model::ToastTrait::NoRewardAvailable});
    EXPECT_FALSE(rewardOnTop()) << "no reward is shown for a claim the server refused";
    EXPECT_EQ(Client::ClientWiring::Restarts(), 0);
    // Nor kept on the client: the quest is still open, its reward not granted.
    EXPECT_TRUE(Player().Quest().MainQuests().ContainsKey(quest->ID()));
    EXPECT_EQ(Player().Inventory().Resource().GetValue(Model::ResourceType::Food), held);
    EXPECT_EQ(Player().General().Exp(), exp);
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

// The steps the player takes that the server refuses, one row each: the player reads why (the code's toast,
// its popup, or the notice that the game is catching up with the server), and afterwards the client's copy
// of the player is the server's. A step applied ahead ends in the restart's login, also when a scene change
// sweeps its popup away; a step that waits for the server's answer changes nothing on either copy.
TEST_F(KeptStepsEndToEnd, AStepAppliedAheadAndRefusedLeavesTheCopiesAlike) {
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    const int32_t id = Player().ID();
    auto server = gameServer->Player(id);
    ASSERT_TRUE(server);
    const auto differences = [&] {
        return Copies::Differences(Copies::WireForm(Player()), Copies::ServerWireForm(*gameServer, id));
    };
    ASSERT_EQ(differences(), std::vector<std::string>{}) << "the copies agree at the login";

    // Both copies hold what the steps ask: gold, resources and medals for every barter offer.
    const auto stock = [&] {
        for (Model::User* side : {&Player(), server.get()}) {
            auto& inventory = side->Inventory();
            inventory.DepositGold(100'000 - inventory.Gold(), 0);
            for (const auto type : {Model::ResourceType::Food, Model::ResourceType::Wood,
                                    Model::ResourceType::Iron, Model::ResourceType::Mana})
                inventory.Resource().SetValue(type, 10'000'000);
        }
    };
    const auto speedUps = Model::Item::Get(Model::ModifierTrait::ShortenConstructionValue);
    ASSERT_TRUE(speedUps && !speedUps->empty() && speedUps->front());
    const int32_t item = speedUps->front()->ID();

    // The quest tip shows a finished quest: its buildings stand in the server's copy, and the client's next
    // run reads them from its login.
    Client::UICityHUD* hud = City()->CityHUD();
    ASSERT_TRUE(hud != nullptr && hud->CurrentQuestFactor());
    std::shared_ptr<const Model::Quest> quest;
    for (const auto& [questID, baseline] : Player().Quest().MainQuests())
        if (auto row = Model::Quest::Get(questID); row && row->Desc() == hud->CurrentQuestFactor()->Desc)
            quest = row;
    ASSERT_TRUE(quest && quest->GoalTrait() == Model::GoalTrait::BuildingCount);
    const auto first = Model::Building::GetFirstLevel(quest->Key());
    ASSERT_TRUE(first);
    int32_t key = 9300;
    for (const auto& slot : Model::BuildingSlot::All()) {
        if (server->Quest().GetMainProgress(quest->ID()) >= quest->Value()) break;
        if (!slot || !slot->Constructible(*first) || server->City().Slots().TryGet(slot->ID())) continue;
        server->City().SetSlot(slot->ID(), ++key);
        server->City().SetBuilding(key, first->ID());
        // With its effects and production record, as a building the server's rules finished.
        server->City().UpdateModifier(key, *first, true);
    }
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    server = gameServer->Player(id);
    ASSERT_TRUE(server);
    hud = City()->CityHUD();
    ASSERT_NE(hud, nullptr);
    City()->UpdateTip();
    ASSERT_TRUE(hud->CurrentQuestFactor() && hud->CurrentQuestFactor()->IsCompleted());

    // The mail the server's box holds unread.
    int64_t mailID = 0;
    Game()->Mail().UpdateUnreadMails([&](const auto& mails) {
        for (const auto& mail : mails)
            if (mail && !mailID) mailID = mail->ID();
    });
    ASSERT_TRUE(RunUntil([&] { return mailID != 0; }, std::chrono::seconds(5)))
        << "the box holds unread mail";

    std::vector<Model::ToastTrait> toasts;
    const auto toasted = [&](Model::ToastTrait kind) {
        return [&toasts, kind] { return toasts == std::vector<Model::ToastTrait>{kind}; };
    };
    const auto topPopup = [] {
        Client::CommonPopupBase* top =
            Client::UIManager::Verify() ? Client::UIManager::Instance()->StackTop() : nullptr;
        return top != nullptr && top->IsOpen ? top : nullptr;
    };
    const auto popupSays = [&](std::string text) {
        return [topPopup, text] {
            Client::CommonPopupBase* top = topPopup();
            return top != nullptr && top->MessageLabel() != nullptr && top->MessageLabel()->Text() == text;
        };
    };
    namespace R = Routes;
    using Code = ExceptionCode;
    struct Row {
        const char* step;
        std::string_view route;
        ExceptionCode code;
        std::function<void()> take;
        // The player has read why.
        std::function<bool()> told;
        // What the player (or the game) does next with what he reads.
        std::function<void()> then;
        bool appliedAhead;
        // What the copies check may not compare yet.
        std::function<void()> alike = [] {};
    };
    const auto offers = [](Model::User& side) {
        std::vector<int32_t> ids;
        for (const int32_t offer : side.Barter().BarterItemIds())
            ids.push_back(offer);
        return ids;
    };
    const auto barterAlike = [&] {
        EXPECT_EQ(Player().Inventory().Gold(), server->Inventory().Gold());
        EXPECT_EQ(offers(Player()), offers(*server)) << "the offers";
        for (const int32_t offer : offers(Player())) {
            if (const auto row = Model::BarterItem::Get(offer)) {
                EXPECT_EQ(Player().Inventory().GetItemCount(row->ItemID()),
                          server->Inventory().GetItemCount(row->ItemID()));
            }
        }
    };
    const std::vector<Row> table = {
        {"the quest tip's claim", R::Quest::CompleteMain.Name, Code::QuestNotCompleted,
         [&] { hud->TipButton()->OnClick(); }, toasted(Model::ToastTrait::NoRewardAvailable), [] {}, false,
         [&] {
             EXPECT_TRUE(Player().Quest().MainQuests().ContainsKey(quest->ID())) << "the quest is still open";
         }},
        {"the barter's buy", R::Barter::Buy.Name, Code::GeneralInsufficientCash,
         [&] { Game()->Barter().Buy(0); }, toasted(Model::ToastTrait::NoResource), [] {}, true, barterAlike},
        {"the barter's refresh", R::Barter::Refresh.Name, Code::GeneralInsufficientCash,
         [&] { Game()->Barter().Refresh(); }, toasted(Model::ToastTrait::NoResource), [] {}, true,
         barterAlike},
        {"the teleport", R::World::MoveCity.Name, Code::WorldFaildMoveCityOnBattle,
         [&] {
             const auto at = Player().World().CityLocation();
             Game()->World().MoveCity(Model::World::Coordinate(at.X + 3, at.Y + 3));
         },
         toasted(Model::ToastTrait::NoTeleportInBattle), [] {}, true},
        {"mail read", R::Mail::ReadList.Name, Code::AllianceAccessDenied,
         [&] { Game()->Mail().ReadList({mailID}); }, toasted(Model::ToastTrait::InsufficientGrade), [] {},
         false,
         [&] {
             const auto mail = Game()->Mail().Find(mailID);
             ASSERT_TRUE(mail);
             EXPECT_EQ(mail->ReceiverStatus(), Model::Mails::MailStatus::None) << "the mail is still unread";
             bool unread = false, answered = false;
             Game()->Mail().UpdateUnreadMails([&](const auto& mails) {
                 answered = true;
                 for (const auto& held : mails)
                     unread = unread || (held && held->ID() == mailID);
             });
             ASSERT_TRUE(RunUntil([&] { return answered; }, std::chrono::seconds(5)));
             EXPECT_TRUE(unread) << "and unread in the server's box";
         }},
        {"a send refused with a code shown as nothing", R::Item::BuyItem.Name, Code::MarchNotMarching,
         [&] { Game()->Item().BuyItem(item, 1); }, popupSays(TextKey::Get("CatchingUpWithServer")),
         [&] { topPopup()->InvokeOkCallback(); }, true},
        // The code's own popup, which the popup table lacks: the notice stands in for it.
        {"a send refused with a code whose popup the tables lack", R::Item::BuyItem.Name,
         Code::AllianceBuildingAlreadyConstructing, [&] { Game()->Item().BuyItem(item, 1); },
         popupSays(TextKey::Get("CatchingUpWithServer")), [&] { topPopup()->InvokeOkCallback(); }, true},
        {"a refusal's popup swept by a scene change", R::Item::BuyItem.Name, Code::WorldHeroMarchSoftLimit,
         [&] { Game()->Item().BuyItem(item, 1); }, [&] { return topPopup() != nullptr; },
         [] { Client::SceneManager::Instance()->ChangeScene<Client::CityScene>(); }, true},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.step);
        stock();
        ASSERT_EQ(differences(), std::vector<std::string>{});
        const auto kept = gameServer->Handler(std::string(row.route));
        gameServer->SetRoute(std::string(row.route), [code = row.code](const Tools::ReceivedRequest&) {
            return Tools::ServerReply::Error(static_cast<int32_t>(code));
        });
        Client::UIManager::Instance()->CloseCommonPopups();
        toasts.clear();
        Game()->Presenter().ShowToast = [&](Model::ToastTrait kind, const std::string&, const std::string&,
                                            int32_t) { toasts.push_back(kind); };
        const int restarts = Client::ClientWiring::Restarts();
        const int before = logins;

        row.take();
        const bool told = RunUntil(row.told, std::chrono::seconds(5));
        EXPECT_TRUE(told) << "the player reads why";
        if (told) row.then();
        if (row.appliedAhead) {
            EXPECT_TRUE(RunUntil([&] {
                return logins > before && City() != nullptr && City()->ReadyToHandler;
            })) << "the client reads the server's copy again";
            RunFor(0.2f);
            EXPECT_EQ(Client::ClientWiring::Restarts(), restarts + 1);
            hud = City() != nullptr ? City()->CityHUD() : nullptr;
            server = gameServer->Player(id);
            ASSERT_TRUE(server);
        } else {
            RunFor(0.5f);
            EXPECT_EQ(Client::ClientWiring::Restarts(), restarts) << "nothing to take back";
        }
        gameServer->SetRoute(std::string(row.route), kept);
        EXPECT_EQ(differences(), std::vector<std::string>{});
        row.alike();
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
