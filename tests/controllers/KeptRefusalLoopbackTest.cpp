// The steps the client applies at once and sends without waiting, refused by the local server's copy of the
// player over loopback: each kept route answers the code the client's own check of the broken rule
// throws (never nothing), leaves the server's copy as it was, and the client shows the refusal (a toast for
// a code of its table, else the error popup), knows the route it answered and restarts to read the server's
// copy again.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "controllers/ConstructionController.h"
#include "controllers/GameController.h"
#include "controllers/ItemController.h"
#include "controllers/QuestController.h"
#include "controllers/WorldController.h"
#include "core/ExceptionCode.h"
#include "core/TimeHelper.h"
#include "data/Building.h"
#include "data/BuildingSlot.h"
#include "data/Item.h"
#include "data/ModifierTrait.h"
#include "data/TextKey.h"
#include "model/common/UserAppearance.h"
#include "model/records/ServerRecords.h"
#include "model/user/CityQueue.h"
#include "model/user/TroopFormation.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserQuestComponent.h"
#include "model/world/March.h"
#include "net/codec/WorldMarchCodecs.h"
#include "net/connection/AppliedAhead.h"
#include "net/connection/NetController.h"
#include "net/connection/Routes.h"
#include "tests/controllers/LoopbackLoginFixture.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalRouteValues.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::Controller::NetController;
using enum ExceptionCode;

constexpr int32_t NoKey = 987654;

class KeptRefusalLoopbackTest : public LoopbackLoginFixture {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LogIn("serial-kept-refusals");
        if (HasFatalFailure()) return;
        hub->Presenter().ShowToast = [this](Model::ToastTrait, const std::string&, const std::string&,
                                            int32_t) { shown.push_back("toast"); };
        hub->Presenter().CreateErrorPopup = [this](const std::string& id, const std::string&, auto) {
            shown.push_back(id);
        };
        hub->Hooks().Restart = [this] { ++restarts; };
    }
    // The server's copy in its wire form, as a later login hands it out (encoded on the server's thread).
    std::vector<uint8_t> ServerCopy() {
        return FromServer<std::vector<uint8_t>>([&] { return Tools::RouteValues::Body(serverPlayer); });
    }
    std::vector<std::string> shown;
    int restarts = 0;
};

// One item of a kind (the speed-ups of the construction).
int32_t ItemOf(Model::ModifierTrait trait) {
    const auto items = Model::Item::Get(trait);
    return items && !items->empty() && items->front() ? items->front()->ID() : 0;
}

struct Refusal {
    std::string_view route;
    // Sends the step as the client sends it, its arguments naming what the server's copy does not hold.
    std::function<void(NetController&)> send;
    ExceptionCode code;
    // Run on the server's copy first.
    std::function<void(Model::User&)> before = {};
};

TEST_F(KeptRefusalLoopbackTest, EveryKeptRouteRefusesWithTheClientsCodeChangesNothingAndTheClientShowsIt) {
    if (HasFatalFailure()) return;
    const int32_t speedUp = ItemOf(Model::ModifierTrait::ShortenConstructionValue);
    ASSERT_NE(speedUp, 0) << "the sample tables hold a construction speed-up";
    const auto noGold = [](Model::User& user) {
        user.Inventory().PayGold(user.Inventory().Gold(), false, false);
    };
    const auto key = [](const auto& route) {
        return [&route](NetController& net) { net.Send(route.Name, int32_t{NoKey}); };
    };
    const auto bare = [](const auto& route) {
        return [&route](NetController& net) { net.Send(route.Name); };
    };
    // A troop of the sample tables, more of it than lie wounded, and a troop the tables do not hold, past it
    // in the order of ids.
    constexpr int32_t Soldier = 4010101, Many = 1'000'000, NoTroop = 9999999;
    const auto heal = [](const auto& route, std::vector<std::pair<int32_t, int32_t>> troops) {
        return [&route, troops](NetController& net) {
            SortedDictionary<int32_t, int32_t> chosen;
            for (const auto& [troopID, count] : troops)
                chosen.Set(troopID, count);
            net.Send(route, std::make_shared<Model::TreatmentParameter>(chosen));
        };
    };
    namespace R = Routes;
    const std::vector<Refusal> table = {
        {R::Construction::Start.Name,
         [](NetController& n) { n.Send(R::Construction::Start.Name, NoKey, 1100100); }, CityInvalidSlotID},
        {R::Construction::Instant.Name,
         [](NetController& n) { n.Send(R::Construction::Instant.Name, NoKey, 1100100); }, CityInvalidSlotID},
        {R::Construction::Upgrade.Name, key(R::Construction::Upgrade), CityInvalidBuildingKey},
        {R::Construction::Demolition.Name, key(R::Construction::Demolition), CityInvalidBuildingKey},
        {R::Construction::Shorten.Name, key(R::Construction::Shorten), CityInvalidConstructionQueue},
        {R::Construction::Cancel.Name, key(R::Construction::Cancel), CityInvalidConstructionQueue},
        {R::Construction::Complete.Name, key(R::Construction::Complete), CityInvalidConstructionQueue},
        {R::Construction::Destroy.Name, key(R::Construction::Destroy), CityInvalidConstructionQueue},
        {R::Construction::InstantUpgrade.Name, key(R::Construction::InstantUpgrade), CityInvalidBuildingKey},
        {R::Construction::Collect.Name, key(R::Construction::Collect), CityInvalidBuildingKey},
        {R::Construction::OpenProductionBuildingSlot.Name,
         [](NetController& n) { n.Send(R::Construction::OpenProductionBuildingSlot.Name, int32_t{99}); },
         CityNotSatisfiedSlotsOpenCastleLevel},
        // A lack of gold is the toast of the client's table.
        {R::Item::BuyItem.Name,
         [speedUp](NetController& n) { n.Send(R::Item::BuyItem.Name, speedUp, int32_t{1}); },
         GeneralInsufficientCash, noGold},
        {R::Item::UseItem.Name,
         [speedUp](NetController& n) {
             n.Send(R::Item::UseItem.Name, speedUp, int32_t{1}, int64_t{NoKey}, int32_t{1});
         },
         GeneralInsufficientItem},
        {R::Item::BuyAndUse.Name,
         [speedUp](NetController& n) {
             n.Send(R::Item::BuyAndUse.Name, speedUp, int32_t{1}, int64_t{NoKey}, int32_t{1});
         },
         GeneralInsufficientCash, noGold},
        {R::Training::StartTraining.Name,
         [](NetController& n) { n.Send(R::Training::StartTraining.Name, NoKey, int32_t{1}, int32_t{1}); },
         TroopInvalidID},
        {R::Training::InstantTraining.Name,
         [](NetController& n) { n.Send(R::Training::InstantTraining.Name, NoKey, int32_t{1}, int32_t{1}); },
         TroopInvalidID},
        {R::Training::ShortenTraining.Name, key(R::Training::ShortenTraining), TrainingQueueInvalid},
        {R::Training::CompleteTraining.Name, key(R::Training::CompleteTraining), TrainingQueueInvalid},
        {R::Training::CancelTraining.Name, key(R::Training::CancelTraining), TrainingQueueInvalid},
        {R::Training::Retire.Name,
         [](NetController& n) { n.Send(R::Training::Retire.Name, int32_t{4010101}, int32_t{0}); },
         TroopInvalidCount},
        // Dismissing more troops than held, or a troop none of is held, as the army's own check refuses it.
        {R::Training::Retire.Name,
         [](NetController& n) { n.Send(R::Training::Retire.Name, int32_t{4010101}, int32_t{1'000'000}); },
         TroopInvalidCount, [](Model::User& user) { user.Army().AddTroops(4010101, 5); }},
        {R::Training::Retire.Name,
         [](NetController& n) { n.Send(R::Training::Retire.Name, int32_t{9999999}, int32_t{1}); },
         TroopEmpty},
        // Healing more troops than lie wounded; a troop not known is told first, whatever its place.
        {R::Treatment::Start.Name, heal(R::Treatment::Start, {{Soldier, Many}}), TreatmentInvalidCount},
        {R::Treatment::Instant.Name, heal(R::Treatment::Instant, {{Soldier, Many}}), TreatmentInvalidCount},
        {R::Treatment::Start.Name, heal(R::Treatment::Start, {{Soldier, Many}, {NoTroop, 1}}),
         TroopInvalidID},
        {R::Treatment::Instant.Name, heal(R::Treatment::Instant, {{Soldier, Many}, {NoTroop, 1}}),
         TroopInvalidID},
        {R::Treatment::Shorten.Name, bare(R::Treatment::Shorten), TreatmentInvalidQueue},
        {R::Treatment::Complete.Name, bare(R::Treatment::Complete), TreatmentInvalidQueue},
        {R::Study::Start.Name, key(R::Study::Start), ResearchInvalidID},
        {R::Study::Instant.Name, key(R::Study::Instant), ResearchInvalidID},
        {R::Study::Shorten.Name, bare(R::Study::Shorten), StudyQueueInvalid},
        {R::Study::Complete.Name, bare(R::Study::Complete), StudyQueueInvalid},
        {R::Study::StudyCancel.Name, bare(R::Study::StudyCancel), StudyQueueInvalid},
        // The first troops' wake-up that never started.
        {R::Wakeup::Complete.Name, bare(R::Wakeup::Complete), TrainingQueueInvalid},
        // An argument missing: the step cannot be read.
        {R::Preference::SaveBookmark.Name, bare(R::Preference::SaveBookmark), NetInvalidPacket},
        {R::TroopFormation::SetFormation.Name, bare(R::TroopFormation::SetFormation), NetInvalidPacket},
        {R::Preference::RemoveBookmark.Name, bare(R::Preference::RemoveBookmark), NetInvalidPacket},
        {R::Preference::RemoveBuff.Name, bare(R::Preference::RemoveBuff), NetInvalidPacket},
        {R::Treatment::Start.Name, bare(R::Treatment::Start), NetInvalidPacket},
        // A claim the server does not count done.
        {R::Quest::CompleteDaily.Name, key(R::Quest::CompleteDaily), QuestInvalidID},
        // A formation kept past the player's slots.
        {R::TroopFormation::SetFormation.Name,
         [](NetController& n) {
             n.Send(R::TroopFormation::SetFormation, int32_t{Model::TroopFormation::MaxFormationCount + 1},
                    std::make_shared<Model::TroopFormation>());
         },
         IncorrectFormationIdx},
        // A reinforcement the player does not hold sent back.
        {R::World::SendBack.Name, [](NetController& n) { n.Send(R::World::SendBack.Name, int64_t{NoKey}); },
         MarchInvalidID},
    };
    // The first request brings the server's copy to the server's clock; the rows compare from there.
    hub->Net().Send(Routes::Construction::Complete.Name, int32_t{NoKey});
    ASSERT_TRUE(RunUntil([&] { return !shown.empty(); }));
    for (const auto& row : table) {
        SCOPED_TRACE(std::string(row.route));
        if (row.before) OnServer([&] { row.before(*serverPlayer); });
        const auto copy = ServerCopy();
        shown.clear();
        restarts = 0;
        row.send(hub->Net());
        // A row whose step is not refused fails alone; the next rows still run.
        if (!RunUntil([&] { return !shown.empty(); })) {
            ADD_FAILURE() << "the client shows the refusal";
            continue;
        }
        const auto& refusal = hub->Net().LastRefusal();
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->Route, row.route) << "the refusal names the step it refused";
        EXPECT_EQ(refusal->Code, row.code);
        const bool toast = row.code == GeneralInsufficientCash;
        EXPECT_EQ(shown, std::vector<std::string>{toast ? "toast" : "ExceptionError"});
        // The step the client took is given up for the server's copy: at once after a toast, by the error
        // popup's close otherwise.
        EXPECT_EQ(restarts, toast ? 1 : 0);
        EXPECT_TRUE(ServerCopy() == copy) << "a refused step changes nothing on the server";
    }
}

TEST_F(KeptRefusalLoopbackTest, AStepTakenIsAnsweredDone) {
    if (HasFatalFailure()) return;
    // The day's attendance is always taken; its answer is an empty result, which the client's send ignores.
    Tools::ReceivedRequest request;
    request.Route = std::string(Routes::Attendance::Check.Name);
    request.UserID = serverPlayer->ID();
    const auto reply = FromServer<Tools::ServerReply>([&] { return server->Handle(request); });
    EXPECT_EQ(reply.What, Tools::ServerReply::Kind::Result);
    EXPECT_FALSE(reply.Result);
}

// The client reads its clock once a frame and the request's stamp is written as it is sent: a job started
// at the end of one second can stand on the server from the next. Its completion, sent in the second the
// client saw it end, is kept; one sent a second before that is still refused.
TEST_F(KeptRefusalLoopbackTest, AJobEndsWhenTheClientSawItEndThoughItsStartWasStampedASecondLater) {
    if (HasFatalFailure()) return;
    const std::size_t session = server->Requests().back().Session;
    const int32_t castle = FromServer<int32_t>([&] { return serverPlayer->City().CastleBuildingKey(); });
    const auto castleLevel = [&] {
        return FromServer<int32_t>([&] { return serverPlayer->City().CastleLevel(); });
    };
    struct Case {
        const char* what;
        int secondsBeforeTheServersEnd;
        bool kept;
    };
    for (const Case& c : {Case{"sent in the second before the server's end: the client's own end", 1, true},
                          Case{"sent two seconds before the server's end", 2, false}}) {
        SCOPED_TRACE(c.what);
        const int32_t level = castleLevel();
        // The job's end on the server, counted from the completion's stamp.
        const DateTime sent = TimeHelper::UtcNow();
        const int32_t end = TimeHelper::ToShort(sent) + c.secondsBeforeTheServersEnd;
        constexpr int32_t Work = 60;
        OnServer([&] {
            serverPlayer->City().AddQueue(
                std::make_shared<Model::CityQueue>(serverPlayer->ReserveServerObjectID(), castle, end - Work,
                                                   std::make_shared<Model::Cost>(Work, 0, 0, 0, 0), 0));
        });
        ASSERT_EQ(FromServer<int32_t>(
                      [&] { return serverPlayer->City().Constructions().TryGet(castle)->get()->EndTime(); }),
                  end);
        Tools::ReceivedRequest request;
        request.Route = std::string(Routes::Construction::Complete.Name);
        request.Session = session;
        request.UserID = serverPlayer->ID();
        request.Args = {Tools::RouteValues::Body(castle)};
        request.TimeStamp = static_cast<int32_t>(static_cast<uint64_t>(sent.Ticks()) >> 13);
        const auto reply = FromServer<Tools::ServerReply>([&] { return server->Handle(request); });
        if (c.kept) {
            EXPECT_NE(reply.What, Tools::ServerReply::Kind::Error);
            EXPECT_EQ(castleLevel(), level + 1);
        } else {
            EXPECT_EQ(reply.What, Tools::ServerReply::Kind::Error);
            EXPECT_EQ(reply.Code, static_cast<int32_t>(CityNotConstructed));
            OnServer([&] { serverPlayer->City().RemoveQueue(castle); });
        }
    }
}

// A reinforcement the embassy sends back is gone from both copies.
TEST_F(KeptRefusalLoopbackTest, AReinforcementSentBackLeavesBothCopies) {
    if (HasFatalFailure()) return;
    constexpr int64_t MarchID = 4242;
    OnBothCopies([](Model::User& side) {
        auto march = std::make_shared<Model::World::March>();
        march->SetID(MarchID);
        march->SetTrait(Model::World::MarchTrait::SupportUser);
        march->SetStatus(Model::World::MarchStatus::Reinforcing);
        march->SetUserAppearance(std::make_shared<Model::UserAppearance>());
        side.Army().AddReinforcement(march);
    });
    const std::size_t sent = server->Requests().size();
    hub->World().SendBack(MarchID);
    ASSERT_TRUE(server->WaitForRequests(sent + 1, std::chrono::seconds(5)));
    const auto settled = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
    RunUntil([&] { return std::chrono::steady_clock::now() > settled; });
    EXPECT_EQ(hub->Net().Refusals(), 0u);
    EXPECT_FALSE(hub->CurrentUser()->Army().Reinforcements().ContainsKey(MarchID));
    EXPECT_FALSE(
        FromServer<bool>([&] { return serverPlayer->Army().Reinforcements().ContainsKey(MarchID); }));
}

// A new player's first steps as the first hour takes them, each kept by the server as the client took it:
// the farm built and finished within the free time, its quest claimed; the castle upgraded, shortened by
// three speed-ups of the farm quest's kind and finished for free, its quest claimed. Nothing is refused and
// both copies read the same after every step.
TEST_F(KeptRefusalLoopbackTest, ANewPlayersFirstStepsAreKeptAsTheClientTookThem) {
    if (HasFatalFailure()) return;
    auto& client = *hub->CurrentUser();
    // The client's model clock runs on with the frames, as the scheduler sets it.
    const auto step = [&](const std::function<void()>& action) {
        client.SetNow(TimeHelper::Now());
        const std::size_t sent = server->Requests().size();
        action();
        ASSERT_TRUE(server->WaitForRequests(sent + 1, std::chrono::seconds(5)));
        const auto settled = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
        RunUntil([&] { return std::chrono::steady_clock::now() > settled; });
    };
    const auto agree = [&](const char* after) {
        SCOPED_TRACE(after);
        const auto& refusal = hub->Net().LastRefusal();
        EXPECT_EQ(hub->Net().Refusals(), 0u)
            << "refused: " << (refusal ? NetController::Describe(*refusal) : std::string());
        OnServer([&] {
            SCOPED_TRACE(after);
            EXPECT_EQ(serverPlayer->City().CastleLevel(), client.City().CastleLevel());
            EXPECT_EQ(serverPlayer->City().Buildings().Count(), client.City().Buildings().Count());
            EXPECT_EQ(serverPlayer->City().Constructions().Count(), client.City().Constructions().Count());
            EXPECT_EQ(serverPlayer->Inventory().Gold(), client.Inventory().Gold());
            EXPECT_EQ(serverPlayer->General().Exp(), client.General().Exp());
            EXPECT_EQ(serverPlayer->Quest().MainQuests().Count(), client.Quest().MainQuests().Count());
            for (const auto& [id, baseline] : client.Quest().MainQuests())
                EXPECT_TRUE(serverPlayer->Quest().MainQuests().ContainsKey(id)) << "quest " << id;
        });
    };
    constexpr int32_t Farm = 1120100, FarmQuest = 2000001, CastleQuest = 2000002;
    const auto farm = Model::Building::GetFirstLevel(Farm);
    ASSERT_TRUE(farm);
    int32_t slotID = 0;
    for (const auto& slot : Model::BuildingSlot::All())
        if (slot && !slotID && slot->Constructible(*farm) && !client.City().Slots().TryGet(slot->ID()))
            slotID = slot->ID();
    ASSERT_NE(slotID, 0) << "a free slot takes the farm";

    // The farm, finished by its free bubble and completed; its quest's claim.
    int32_t farmKey = 0;
    step([&] { farmKey = hub->Construction().StartFirstLevel(slotID, Farm)->TargetID(); });
    step([&] { hub->Construction().Shorten(farmKey); });
    step([&] { hub->Construction().Complete(farmKey); });
    agree("the farm");
    step([&] { hub->Quest().CompleteMain(FarmQuest); });
    agree("the farm's quest");

    // The castle: its upgrade, the speed-up the farm's quest gave and two more held on both sides, the free
    // finish, the completion and its quest's claim.
    const auto speedUp = Model::Item::Get(1500001);
    ASSERT_TRUE(speedUp);
    OnBothCopies([&](Model::User& side) { side.Inventory().AddItem(speedUp->ID(), 2); });
    const int32_t castle = client.City().CastleBuildingKey();
    step([&] { hub->Construction().Upgrade(castle); });
    for (int i = 0; i < 3; ++i)
        step([&] {
            hub->Item().UseItem(speedUp->ID(), 1, castle,
                                Client::Controller::ItemModifier::ShortenConstruction);
        });
    agree("the speed-ups");
    const auto& queue = *client.City().Constructions().TryGet(castle);
    ASSERT_LE(queue->GetRemainTime(client.Time()), client.City().GetFreeConstructionSecond())
        << "three speed-ups leave a free finish";
    step([&] { hub->Construction().Shorten(castle); });
    step([&] { hub->Construction().Complete(castle); });
    agree("the castle");
    step([&] { hub->Quest().CompleteMain(CastleQuest); });
    agree("the castle's quest");
}

// Every request the client applies ahead, refused, gives its step up for the server's copy as a refused send
// does: shown (a toast of the client's table here), then restarted. A request that waits for its answer is
// only shown.
TEST_F(KeptRefusalLoopbackTest, ARefusedRequestAppliedAheadRestartsAndOneThatWaitsIsOnlyShown) {
    if (HasFatalFailure()) return;
    using Client::Controller::AppliedAhead;
    std::vector<std::string_view> routes;
    for (const auto& step : Client::Controller::AppliedAheadRequests)
        routes.push_back(step.Route);
    routes.push_back(Routes::Barter::GetDailyPickItem.Name);
    for (const auto route : routes) {
        SCOPED_TRACE(std::string(route));
        server->SetRoute(std::string(route), [](const Tools::ReceivedRequest&) {
            return Tools::ServerReply::Error(static_cast<int32_t>(GeneralInsufficientCash));
        });
        shown.clear();
        restarts = 0;
        hub->Net().RequestWithParams<int32_t>(route, Model::Net::Args());
        ASSERT_TRUE(RunUntil([&] { return !shown.empty(); }));
        const auto settled = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
        RunUntil([&] { return std::chrono::steady_clock::now() > settled; });
        EXPECT_EQ(shown, std::vector<std::string>{"toast"});
        EXPECT_EQ(restarts, AppliedAhead(route, false) ? 1 : 0);
    }
}

// A refused step of a code the error table shows as nothing (a march no longer marching, a full grade):
// the player reads that the game is catching up with the server, and its close restarts.
TEST_F(KeptRefusalLoopbackTest, ARefusedStepOfACodeShownAsNothingTellsThePlayerBeforeTheRestart) {
    if (HasFatalFailure()) return;
    std::string message;
    std::function<void()> close;
    hub->Presenter().CreateErrorPopup = [&](const std::string& id, const std::string& text,
                                            std::function<void()> closed) {
        shown.push_back(id);
        message = text;
        close = std::move(closed);
    };
    for (const ExceptionCode code : {MarchNotMarching, AllianceGradeFull}) {
        SCOPED_TRACE(ToString(code));
        server->SetRoute(std::string(Routes::Construction::Complete.Name),
                         [code](const Tools::ReceivedRequest&) {
                             return Tools::ServerReply::Error(static_cast<int32_t>(code));
                         });
        shown.clear();
        restarts = 0;
        close = nullptr;
        hub->Net().Send(Routes::Construction::Complete.Name, int32_t{NoKey});
        ASSERT_TRUE(RunUntil([&] { return !shown.empty(); }));
        EXPECT_EQ(shown, std::vector<std::string>{"ExceptionError"});
        EXPECT_EQ(message, TextKey::Get("CatchingUpWithServer"));
        EXPECT_EQ(restarts, 0) << "the player reads it first";
        ASSERT_TRUE(close);
        close();
        EXPECT_EQ(restarts, 1);
    }
}

// The same refused step restarts a few times in a row, then the game stays where the player is and says so;
// another step still restarts.
TEST_F(KeptRefusalLoopbackTest, TheSameRefusedStepRestartsAFewTimesInARowThenTheGameStaysAndSaysSo) {
    if (HasFatalFailure()) return;
    const int32_t speedUp = ItemOf(Model::ModifierTrait::ShortenConstructionValue);
    ASSERT_NE(speedUp, 0);
    OnServer([&] { serverPlayer->Inventory().PayGold(serverPlayer->Inventory().Gold(), false, false); });
    std::vector<std::string> warnings;
    hub->Presenter().CreateWarning = [&](const std::string& text) { warnings.push_back(text); };
    const auto refuse = [&](std::string_view route) {
        shown.clear();
        if (route == Routes::Item::BuyItem.Name)
            hub->Net().Send(route, speedUp, int32_t{1});
        else
            hub->Net().Send(route, speedUp, int32_t{1}, int64_t{NoKey}, int32_t{1});
        ASSERT_TRUE(RunUntil([&] { return !shown.empty(); }));
    };
    constexpr int Bound = NetController::MaxRestartsInARow;
    for (int i = 0; i < Bound; ++i)
        ASSERT_NO_FATAL_FAILURE(refuse(Routes::Item::BuyAndUse.Name));
    EXPECT_EQ(restarts, Bound);
    EXPECT_TRUE(warnings.empty());
    ASSERT_NO_FATAL_FAILURE(refuse(Routes::Item::BuyAndUse.Name));
    EXPECT_EQ(restarts, Bound) << "no restart past the bound";
    EXPECT_EQ(warnings, std::vector<std::string>{TextKey::Get("RestartsStopped")});
    EXPECT_EQ(shown, std::vector<std::string>{"toast"}) << "the refusal itself is still shown";
    ASSERT_NO_FATAL_FAILURE(refuse(Routes::Item::BuyItem.Name));
    EXPECT_EQ(restarts, Bound + 1) << "another step restarts";

    // A step refused with a code outside the client's table: the error popup's close restarts, as often.
    std::function<void()> close;
    hub->Presenter().CreateErrorPopup = [&](const std::string& id, const std::string&,
                                            std::function<void()> closed) {
        shown.push_back(id);
        close = std::move(closed);
    };
    restarts = 0;
    warnings.clear();
    for (int i = 0; i <= Bound; ++i) {
        shown.clear();
        close = nullptr;
        hub->Net().Send(Routes::Construction::Complete.Name, int32_t{NoKey});
        ASSERT_TRUE(RunUntil([&] { return !shown.empty(); }));
        ASSERT_TRUE(close);
        close();
    }
    EXPECT_EQ(restarts, Bound);
    EXPECT_EQ(warnings, std::vector<std::string>{TextKey::Get("RestartsStopped")});
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
