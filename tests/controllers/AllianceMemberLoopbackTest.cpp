// The alliance's members and gifts against the local server over loopback: the logged-in player founds an
// alliance that a second player (a bare connection front) joins; grades, grade names, the hand-over, the
// expulsion and the settings change on the server and reach the other member, and a gift opens into both
// sides' inventories. The members' marches and rallies are set up with the alliance's speed-up and rally
// room, and paid for, alike on both copies. A player without an alliance joins one by its invitation mail,
// and is refused an open one's join while a march of his is out.

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "controllers/AllianceController.h"
#include "controllers/ConstructionController.h"
#include "controllers/GameController.h"
#include "controllers/MailController.h"
#include "controllers/Wire.h"
#include "controllers/WorldController.h"
#include "core/TimeHelper.h"
#include "data/Building.h"
#include "data/BuildingSlot.h"
#include "data/HellGate.h"
#include "data/Item.h"
#include "data/ItemCurrencyTrait.h"
#include "data/ModifierTrait.h"
#include "data/TileFamily.h"
#include "data/ToastTrait.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceConfigParameter.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceGeneralComponent.h"
#include "model/alliance/AllianceLeaflet.h"
#include "model/alliance/AllianceMarchRates.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceMemberGradeParameter.h"
#include "model/alliance/AllianceMemberParameter.h"
#include "model/alliance/AllianceMembersParameter.h"
#include "model/alliance/AlliancePreferenceData.h"
#include "model/alliance/AlliancePreferencesParameter.h"
#include "model/alliance/AllianceStatusComponent.h"
#include "model/alliance/AllianceWorldComponent.h"
#include "model/common/SimpleQueue.h"
#include "model/records/BattleReport.h"
#include "model/records/LoginParameter.h"
#include "model/records/LoginResult.h"
#include "model/records/Mail.h"
#include "model/records/MailCategory.h"
#include "model/user/AllianceGift.h"
#include "model/user/GameStatistics.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/BattleResult.h"
#include "model/world/March.h"
#include "model/world/MarchParameter.h"
#include "model/world/WarRally.h"
#include "net/codec/AllianceAggregateCodecs.h"
#include "net/codec/AllianceCodecs.h"
#include "net/codec/AllianceMemberContracts.h"
#include "net/codec/AllianceParameterCodecs.h"
#include "net/codec/LoginContracts.h"
#include "net/codec/MailCodecs.h"
#include "net/codec/ReportCodecs.h"
#include "net/codec/WorldMarchCodecs.h"
#include "net/connection/AccountController.h"
#include "net/connection/GameHooks.h"
#include "net/connection/MainThreadQueue.h"
#include "net/connection/NetController.h"
#include "net/connection/Routes.h"
#include "tests/controllers/LoopbackLoginFixture.h"
#include "tools/localserver/LocalBattleLogs.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalRouteValues.h"
#include "tools/localserver/LocalWorldAreas.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::Controller::Wire::OnComplete;
using Client::Controller::Wire::Register;
using Client::Controller::Wire::Request;
using Model::AllianceMemberGrade;
using MembersPtr = std::shared_ptr<Model::AllianceMembersParameter>;

// A second player on his own connection front, with the notices that reached him.
struct OtherPlayer {
    Client::Controller::MainThreadQueue queue;
    Client::Controller::GameHooks hooks;
    std::unique_ptr<Client::Controller::NetController> net;
    std::unique_ptr<Client::Controller::AccountController> account;
    bool connected = false;
    std::shared_ptr<Model::User> user;
    int32_t userID = 0;
    std::vector<int32_t> errors;
    std::vector<int32_t> masters;
    std::vector<std::shared_ptr<Model::AllianceMember>> updated;
    std::vector<std::shared_ptr<Model::AllianceConfigParameter>> configs;
    std::vector<std::shared_ptr<Model::World::BattleResult>> results;
    int left = 0;

    OtherPlayer() {
        hooks.SetConnected = [this](bool value) { connected = value; };
        hooks.ProcessClientException = [this](ExceptionCode code) {
            errors.push_back(static_cast<int32_t>(code));
        };
        hooks.Restarting = [] { return false; };
        // The player of his login, as a hub holds it: his notices reach their handlers once he is in.
        hooks.CompleteLogin = [this](std::shared_ptr<Model::LoginResult> result) {
            if (!result || !result->User) return;
            user = result->User;
            userID = user->ID();
        };
        hooks.CurrentUser = [this] { return user; };
        net = std::make_unique<Client::Controller::NetController>(queue, hooks, [] {
            return Client::Controller::NetController::LoadKeyAsset(SKARVO_SAMPLE_ASSETS_DIR);
        });
        account = std::make_unique<Client::Controller::AccountController>(*net, hooks);
        net->SetAccountController(account.get());
        Register(*net, Notices::Alliance::ChangeMaster,
                 [this](int32_t master) { masters.push_back(master); });
        Register(*net, Notices::Alliance::UpdateMember,
                 [this](const std::shared_ptr<Model::AllianceMember>& member) { updated.push_back(member); });
        Register(*net, Notices::Alliance::Update,
                 [this](const std::shared_ptr<Model::AllianceConfigParameter>& config) {
                     configs.push_back(config);
                 });
        Register(*net, Notices::Alliance::Left, [this] { ++left; });
        Register(
            *net, Notices::World::ProcessAfterBattle,
            [this](const std::shared_ptr<Model::World::BattleResult>& result) { results.push_back(result); });
        Register(*net, Notices::Alliance::Joined, [](const std::shared_ptr<Model::Alliance>&, bool) {});
    }
    ~OtherPlayer() {
        if (net) net->Stop();
    }
};

class AllianceMemberLoopbackTest : public LoopbackLoginFixture {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LogIn("serial-alliance-members", false, reigning);
        if (HasFatalFailure()) return;
        hub->Hooks().Restarting = [] { return false; };
        hub->Presenter().ShowToast = [this](Model::ToastTrait kind, const std::string&, const std::string&,
                                            int32_t) { toasts.push_back(kind); };
        hub->Presenter().CreateErrorPopup = [this](const std::string& id, const std::string&, auto) {
            popups.push_back(id);
        };
        OnBothCopies([](Model::User& side) { side.Inventory().DepositGold(100'000, 0); });
        std::optional<bool> founded;
        hub->Alliance().Create(Model::AllianceCreateParameter("Ravens", "RVN", "Hello"),
                               [&](bool ok) { founded = ok; });
        ASSERT_TRUE(RunUntil([&] { return founded.has_value(); }));
        ASSERT_TRUE(*founded);
        allianceID = hub->Alliance().Alliance()->ID();
    }
    void TearDown() override {
        other.reset();
        LoopbackLoginFixture::TearDown();
    }

    // Both fronts stepped until done (true) or five seconds passed.
    bool RunBoth(const std::function<bool()>& done) {
        return RunUntil([&] {
            if (other) other->queue.RunPending();
            return done();
        });
    }

    // The second player logs in and joins the open alliance; the Master's client hears of him.
    void SecondJoins() {
        other = std::make_unique<OtherPlayer>();
        other->net->SetGameServerEndPoint({"127.0.0.1", Model::ServerEndPoint::Family::IPv4, server->Port()});
        other->net->SetAccount(std::make_shared<Model::LoginParameter>(
            "serial-alliance-second", "token", 0, Model::ClientMarket::GoogleStore, "14", "KR", "ko"));
        other->net->Start();
        ASSERT_TRUE(RunBoth([&] { return other->connected; }));
        other->net->Login();
        ASSERT_TRUE(RunBoth([&] { return other->userID != 0; }));
        bool applied = false;
        OnComplete<std::shared_ptr<Model::AllianceLeaflet>>(
            Request(*other->net, Routes::Alliance::Apply, allianceID), [&](auto) { applied = true; });
        ASSERT_TRUE(RunBoth([&] { return applied && Mine().Member().Get(other->userID) != nullptr; }))
            << "the Master's client hears of the new member";
    }

    Model::Alliance& Mine() { return *hub->Alliance().Alliance(); }
    // `change` on the Master's client, then on the server's thread on his copy and the second member's.
    void OnEveryCopy(const std::shared_ptr<Model::User>& second,
                     const std::function<void(Model::User&)>& change) {
        change(*hub->CurrentUser());
        OnServer([&] {
            change(*serverPlayer);
            change(*second);
        });
    }
    // A march's troops: that many of one kind.
    static std::shared_ptr<Model::World::MarchParameter::TroopMap> TroopsOf(int32_t kind, int32_t count) {
        auto map = std::make_shared<Model::World::MarchParameter::TroopMap>();
        map->Set(kind, count);
        return map;
    }
    // The master declares a rally of the troops on his neighbour's castle, gathering for 3 minutes; its id
    // once both sides hold it, 0 when none came.
    int64_t
    DeclareRallyOnTheNeighbour(std::shared_ptr<Model::World::MarchParameter::TroopMap> troops,
                               std::shared_ptr<Model::World::MarchParameter::HeroIdList> heroes = {}) {
        const auto target =
            Tools::LocalWorldAreas::NeighbourLocation(hub->CurrentUser()->World().CityLocation());
        hub->World().DeclareRally(
            target,
            std::make_shared<Model::World::MarchParameter>(Model::World::MarchTrait::AttackUser,
                                                           std::move(troops), std::move(heroes)),
            3);
        if (!RunBoth([&] { return Mine().World().CurrentRallies().Count() == 1; })) return 0;
        return Mine().World().CurrentRallies().begin()->first;
    }

    // The server's member list of the alliance.
    MembersPtr Members() {
        MembersPtr got;
        bool answered = false;
        hub->Alliance().GetMembers(allianceID, [&](MembersPtr reply) {
            got = std::move(reply);
            answered = true;
        });
        EXPECT_TRUE(RunBoth([&] { return answered; }));
        return got;
    }
    static std::shared_ptr<const Model::AllianceMemberParameter> Find(const MembersPtr& list,
                                                                      int32_t userID) {
        if (list)
            for (const auto& member : list->Members())
                if (member && member->UserID() == userID) return member;
        return nullptr;
    }

    // Whether the logged-in player reigns over the sample throne; set before the set-up.
    bool reigning = false;
    int32_t allianceID = 0;
    std::unique_ptr<OtherPlayer> other;
    std::vector<Model::ToastTrait> toasts;
    std::vector<std::string> popups;
};

// A second member joins the Master's rally: his march heads for the Master's city and the Master's client
// hears of him; while he is in it the Master cannot expel him (the server answers no, shown as
// "CantLeaveAllianceMarch"), a second join is refused with a code the client shows, and once he leaves the
// rally the Master hears of that too.
TEST_F(AllianceMemberLoopbackTest, ASecondMemberJoinsAndLeavesTheMastersRallyWhichKeepsHimInTheAlliance) {
    ASSERT_NO_FATAL_FAILURE(SecondJoins());
    static constexpr int32_t Infantry = 4010101;
    const auto second = server->Player(other->userID);
    ASSERT_TRUE(second);
    OnEveryCopy(second, [](Model::User& side) {
        side.Army().AddTroops(Infantry, 100);
        // The rally's limits a first obelisk gives.
        side.Status().UpdateValue(Model::ModifierTrait::MaxRallyLordsValue, 1, 5);
        side.Status().UpdateValue(Model::ModifierTrait::MaxRallyTroopValue, 1, 2000);
    });
    auto troops = [] { return TroopsOf(Infantry, 50); };
    const int64_t rallyID = DeclareRallyOnTheNeighbour(troops());
    ASSERT_NE(rallyID, 0) << "no rally";

    auto join = [&] {
        std::optional<bool> answered;
        OnComplete<std::shared_ptr<Model::World::March>>(
            Request(*other->net, Routes::World::JoinRally, rallyID,
                    std::make_shared<Model::World::MarchParameter>(Model::World::MarchTrait::JoinRally,
                                                                   troops(), nullptr)),
            [&](std::shared_ptr<Model::World::March> march) { answered = march != nullptr; });
        RunBoth([&] { return answered.has_value() || !other->errors.empty(); });
        return answered.value_or(false);
    };
    ASSERT_TRUE(join()) << ::testing::PrintToString(other->errors);
    ASSERT_TRUE(RunBoth([&] {
        const auto& rallies = Mine().World().CurrentRallies();
        return rallies.ContainsKey(rallyID) && rallies[rallyID]->Participants().ContainsKey(other->userID);
    })) << "the Master's client did not hear of the join";
    OnServer([&] {
        const auto joined = second->World().Marches();
        ASSERT_EQ(joined.Count(), 1);
        EXPECT_EQ(joined.begin()->second->Trait(), Model::World::MarchTrait::JoinRally);
        EXPECT_EQ(joined.begin()->second->Destination(), hub->CurrentUser()->World().CityLocation());
    });
    ASSERT_FALSE(HasFatalFailure());

    // Joined already: refused with the rally's own code, not an alliance's join.
    EXPECT_FALSE(join());
    EXPECT_EQ(other->errors,
              std::vector<int32_t>{static_cast<int32_t>(ExceptionCode::AllianceRallyAlreadyJoin)});

    std::vector<std::string> basics;
    hub->Presenter().CreateBasicPopup = [&](const std::string& id, auto) { basics.push_back(id); };
    hub->Alliance().Kick(other->userID, nullptr);
    ASSERT_TRUE(RunBoth([&] { return !basics.empty(); })) << "the kick was not answered";
    EXPECT_EQ(basics, std::vector<std::string>{"CantLeaveAllianceMarch"});
    EXPECT_NE(Mine().Member().Get(other->userID), nullptr) << "a member in the rally was expelled";

    Client::Controller::Wire::Send(*other->net, Routes::World::LeaveRally, rallyID);
    ASSERT_TRUE(RunBoth([&] {
        const auto& rallies = Mine().World().CurrentRallies();
        return rallies.ContainsKey(rallyID) && !rallies[rallyID]->Participants().ContainsKey(other->userID);
    })) << "the Master's client did not hear of the leave";
    OnServer([&] {
        EXPECT_EQ(second->World().Marches().begin()->second->Status(),
                  Model::World::MarchStatus::Withdrawing);
    });
}

// The second member's march waits at the Master's city when the rally sets off: both marches fight the
// castle's garrison, and each of the two books his own losses from the battle's log: a tenth of his troops
// fell (half of them wounded), his march goes home without them, his result comes to his client, and his
// copy counts the rally he joined and the attack he won.
TEST_F(AllianceMemberLoopbackTest, EachFighterOfARallyBooksHisOwnLossesFromItsBattle) {
    ASSERT_NO_FATAL_FAILURE(SecondJoins());
    static constexpr int32_t Infantry = 4010101, Sent = 50;
    const auto second = server->Player(other->userID);
    ASSERT_TRUE(second);
    OnEveryCopy(second, [](Model::User& side) {
        side.Army().AddTroops(Infantry, 100);
        side.Status().UpdateValue(Model::ModifierTrait::MaxRallyLordsValue, 1, 5);
        side.Status().UpdateValue(Model::ModifierTrait::MaxRallyTroopValue, 1, 2000);
    });
    const int32_t wounded =
        FromServer<int32_t>([&] { return second->Army().GetWoundedTroopCount(Infantry); });
    auto troops = [] { return TroopsOf(Infantry, Sent); };
    // The host leads his troops with his starter hero.
    static constexpr int32_t StarterHero = 1401001;
    auto heroes = std::make_shared<Model::World::MarchParameter::HeroIdList>();
    heroes->Add(StarterHero);
    const int64_t rallyID = DeclareRallyOnTheNeighbour(troops(), heroes);
    ASSERT_NE(rallyID, 0) << "no rally";
    std::optional<bool> answered;
    OnComplete<std::shared_ptr<Model::World::March>>(
        Request(*other->net, Routes::World::JoinRally, rallyID,
                std::make_shared<Model::World::MarchParameter>(Model::World::MarchTrait::JoinRally, troops(),
                                                               nullptr)),
        [&](std::shared_ptr<Model::World::March> march) { answered = march != nullptr; });
    ASSERT_TRUE(RunBoth([&] { return answered.has_value(); }));
    ASSERT_TRUE(*answered) << ::testing::PrintToString(other->errors);
    ASSERT_EQ(FromServer<int32_t>([&] { return second->World().Marches().Count(); }), 1);
    const int64_t joinedID = FromServer<int64_t>([&] { return second->World().Marches().begin()->first; });
    // The way to the Master's city and his waiting time cut short: a march speed-up (held by neither) makes
    // the server take each march's next turn at once.
    const auto speedUps = Model::Item::Get(Model::ModifierTrait::ShortenMarchRate);
    ASSERT_TRUE(speedUps && !speedUps->empty());
    const int32_t speedUp = speedUps->front()->ID();
    OnServer([&] { second->World().GetMarch(joinedID)->SetEndTime(TimeHelper::UtcNow()); });
    Client::Controller::Wire::Send(*other->net, Routes::Item::BuyAndUse, speedUp, 1, joinedID, 0);
    ASSERT_TRUE(RunBoth([&] {
        return FromServer<bool>([&] {
            return second->World().GetMarch(joinedID)->Status() == Model::World::MarchStatus::Preparing;
        });
    })) << "the member's march does not wait at the rally";
    OnServer([&] { serverPlayer->World().GetMarch(rallyID)->SetEndTime(TimeHelper::UtcNow()); });
    Client::Controller::Wire::Send(hub->Net(), Routes::Item::BuyAndUse, speedUp, 1, rallyID, 0);

    // The way to the castle.
    const int32_t fallen = Sent / 10;
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 40s;
    while (other->results.empty() && std::chrono::steady_clock::now() < deadline)
        RunBoth([&] { return !other->results.empty(); });
    ASSERT_EQ(other->results.size(), 1u) << "the member's client heard of no battle";
    const auto& result = *other->results.front();
    EXPECT_TRUE(result.Won());
    EXPECT_EQ(result.MarchID(), joinedID);
    EXPECT_EQ(result.TotalTroopCount(), Sent);
    EXPECT_EQ(result.WoundedCount() + result.DeadCount(), fallen);
    EXPECT_GT(result.KilledCount(), 0);
    OnServer([&] {
        const auto joined = second->World().GetMarch(joinedID);
        ASSERT_TRUE(joined);
        EXPECT_EQ(joined->GetTroopCount(Infantry), Sent - fallen) << "the member's march carries its fallen";
        EXPECT_EQ(second->Army().GetWoundedTroopCount(Infantry), wounded + fallen / 2);
        EXPECT_EQ(second->Statistics().Get(Model::GameStatistics::JoinRally), 1);
        EXPECT_EQ(second->Statistics().Get(Model::GameStatistics::PVPAttackWin), 1);
    });
    ASSERT_FALSE(HasFatalFailure());
    // The host booked his own share, not the member's.
    ASSERT_TRUE(RunBoth([&] {
        const auto host = hub->CurrentUser()->World().GetMarch(rallyID);
        return host && host->GetTroopCount(Infantry) == Sent - fallen;
    })) << "the host's march carries its fallen";
    OnServer([&] {
        const auto hosting = serverPlayer->World().GetMarch(rallyID);
        ASSERT_TRUE(hosting);
        EXPECT_EQ(hosting->GetTroopCount(Infantry), Sent - fallen);
    });

    // The host's battle report, as his mail box lists it: sent as the battle was fought and dated by it (a
    // fresh report reads as just now), the hero who led the host's troops among the attackers' heroes, and
    // each side's kills counted.
    std::shared_ptr<Model::Mails::Mail> reported;
    bool listed = false;
    hub->Mail().UpdateCategoryMails(Model::Mails::MailCategory::Battle, [&](auto list) {
        for (const auto& mail : list)
            if (mail && mail->BattleReport() && mail->BattleReport()->BattleID() != Tools::SampleBattleID)
                reported = mail;
        listed = true;
    });
    ASSERT_TRUE(RunBoth([&] { return listed; }));
    ASSERT_TRUE(reported) << "the host has no report of the rally's battle";
    const auto& report = reported->BattleReport();
    // The clock the client's model clock follows each frame (no frame runs here).
    const DateTime now = TimeHelper::Now();
    EXPECT_LT(std::abs((now - reported->SendTime()).TotalSeconds()), 5.0) << "the mail's send time";
    EXPECT_LT(std::abs((reported->SendTime() - report->BattleTime()).TotalSeconds()), 1.0)
        << "the battle's time";
    const auto host = report->GetUser(hub->CurrentUser()->ID());
    ASSERT_TRUE(host);
    ASSERT_TRUE(host->Heroes());
    EXPECT_EQ(host->Heroes()->Count(), 1);
    EXPECT_TRUE(host->Heroes()->ContainsKey(StarterHero));
    const auto member = report->GetUser(other->userID);
    ASSERT_TRUE(member);
    EXPECT_EQ(member->Heroes() ? member->Heroes()->Count() : 0, 0) << "the member sent no hero";
    for (const auto& fighter : {host, member}) {
        int32_t killed = 0;
        for (const auto& [troop, count] : *fighter->Killed())
            killed += count;
        EXPECT_GT(killed, 0) << fighter->userID << " felled none";
    }
}

// The Master joins the second member's rally, which its host alone fills (or whose troops leave no room for
// his): the server refuses with the rally's own code and the Master's client shows the rally's own popup,
// not the alliance join's, nor the error that restarts it; no march is kept, nor an id taken, on either side.
TEST_F(AllianceMemberLoopbackTest, AJoinOfAFullRallyShowsTheRallysOwnRefusal) {
    ASSERT_NO_FATAL_FAILURE(SecondJoins());
    static constexpr int32_t Infantry = 4010101;
    const auto second = server->Player(other->userID);
    ASSERT_TRUE(second);
    std::vector<std::string> shown;
    hub->Presenter().CreateBasicPopup = [&](const std::string& id, auto) { shown.push_back(id); };
    hub->Presenter().CreateRefusalPopup = [&](const std::string& id, auto, auto) { shown.push_back(id); };
    struct Case {
        const char* what;
        int32_t lords, troops, joining;
    };
    const Case cases[] = {{"a rally its host fills", 1, 2000, 50}, {"a rally without room", 5, 60, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OnEveryCopy(second, [&](Model::User& side) {
            side.Army().AddTroops(Infantry, 100);
            side.Status().UpdateValue(Model::ModifierTrait::MaxRallyLordsValue, 1, c.lords);
            side.Status().UpdateValue(Model::ModifierTrait::MaxRallyTroopValue, 1, c.troops);
        });
        auto troops = [](int32_t count) {
            auto map = std::make_shared<Model::World::MarchParameter::TroopMap>();
            map->Set(Infantry, count);
            return map;
        };
        const auto target = Tools::LocalWorldAreas::NeighbourLocation(
            FromServer<Model::World::Coordinate>([&] { return second->World().CityLocation(); }));
        std::optional<bool> declared;
        OnComplete<std::shared_ptr<Model::World::March>>(
            Request(*other->net, Routes::World::DeclareRally, target,
                    std::make_shared<Model::World::MarchParameter>(Model::World::MarchTrait::AttackUser,
                                                                   troops(50), nullptr),
                    3),
            [&](std::shared_ptr<Model::World::March> march) { declared = march != nullptr; });
        ASSERT_TRUE(RunBoth([&] { return declared.has_value(); })) << ::testing::PrintToString(other->errors);
        ASSERT_TRUE(*declared);
        ASSERT_TRUE(RunBoth([&] { return Mine().World().CurrentRallies().Count() == 1; })) << "no rally";
        const int64_t rallyID = Mine().World().CurrentRallies().begin()->first;

        shown.clear();
        popups.clear();
        hub->World().JoinRally(rallyID, std::make_shared<Model::World::MarchParameter>(
                                            Model::World::MarchTrait::JoinRally, troops(c.joining), nullptr));
        ASSERT_TRUE(RunBoth([&] { return !shown.empty() || !popups.empty(); }))
            << "the join was not answered";
        // The rally's refusal is outside the client's table: the error that connects again.
        EXPECT_TRUE(shown.empty()) << ::testing::PrintToString(shown);
        EXPECT_EQ(popups, std::vector<std::string>{"ExceptionError"});
        EXPECT_EQ(hub->CurrentUser()->World().Marches().Count(), 0);
        OnServer([&] {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(serverPlayer->World().Marches().Count(), 0);
            EXPECT_EQ(serverPlayer->ClientObjectID(), hub->CurrentUser()->ClientObjectID())
                << "the refused join took an id";
        });

        // The host calls it off for the next case.
        Client::Controller::Wire::Send(*other->net, Routes::World::DisbandRally, rallyID);
        ASSERT_TRUE(RunBoth([&] { return Mine().World().CurrentRallies().Count() == 0; })) << "not disbanded";
        ASSERT_TRUE(RunBoth([&] {
            return FromServer<int32_t>([&] { return second->World().Marches().Count(); }) == 0;
        })) << "the host's march is still out";
    }
}

// The alliance's march speed-up (as a throne post gives it) and its rally room count in the set-up of its
// members' marches on the server as on the client: the player's march, his rally's host march and a
// member's join go at the speed the player's own rates and his alliance's give, and end when the client's
// model says; the rally's troop room is the alliance's, so that a member joins with the troops the
// composer lets him take.
TEST_F(AllianceMemberLoopbackTest, TheAlliancesMarchSpeedAndRallyRoomSetUpEveryMarchAlikeOnBothCopies) {
    ASSERT_NO_FATAL_FAILURE(SecondJoins());
    using Model::ModifierTrait;
    using Model::World::March;
    using Model::World::MarchParameter;
    using Model::World::MarchTrait;
    static constexpr int32_t Infantry = 4010101;
    constexpr int32_t PostSource = 6600699, SpeedUp = 500, AllianceRoom = 1000, OwnRoom = 100;
    Model::User& client = *hub->CurrentUser();
    const auto second = server->Player(other->userID);
    ASSERT_TRUE(second);
    OnEveryCopy(second, [&](Model::User& side) {
        side.Army().AddTroops(Infantry, 500);
        side.Status().UpdateValue(ModifierTrait::MaxRallyLordsValue, 1, 5);
        side.Status().UpdateValue(ModifierTrait::MaxRallyTroopValue, 1, OwnRoom);
    });
    auto buff = [&](Model::Alliance& alliance) {
        alliance.Status().UpdateValue(ModifierTrait::SpeedupMarchRate, PostSource, SpeedUp);
        alliance.Status().UpdateValue(ModifierTrait::MaxRallyTroopValue, PostSource, AllianceRoom);
    };
    buff(Mine());
    OnServer([&] {
        server->WithAllianceOf(client.ID(), [&](Model::Alliance* alliance) {
            ASSERT_NE(alliance, nullptr);
            buff(*alliance);
        });
    });
    auto parameter = [](MarchTrait trait, int32_t count) {
        auto troops = std::make_shared<MarchParameter::TroopMap>();
        troops->Set(Infantry, count);
        return std::make_shared<MarchParameter>(trait, troops, nullptr);
    };
    // The march as the owner's model sets it up with the alliance: its speed and its time on the way.
    auto expectSetUp = [&](const Model::User& owner, const March& made, const MarchParameter& asked) {
        const float speed = March::CalculateMarchSpeed(owner, Model::AllianceRates(&Mine()), asked.Trait(),
                                                       &*asked.troops, &asked);
        ASSERT_GT(speed, March::CalculateMarchSpeed(owner, {}, asked.Trait(), &*asked.troops, &asked))
            << "the alliance's speed-up takes no part";
        EXPECT_FLOAT_EQ(made.Speed(), speed);
        if (made.Status() == Model::World::MarchStatus::Marching) {
            EXPECT_EQ(made.EndTime() - made.UpdateTime(),
                      March::CalculateMarchTime(made.Origin(), made.Destination(), speed));
        }
    };
    auto same = [](const March& mine, const March& kept) {
        EXPECT_FLOAT_EQ(mine.Speed(), kept.Speed());
        EXPECT_EQ(mine.EndTime(), kept.EndTime());
        EXPECT_EQ(mine.OriginalEndTime(), kept.OriginalEndTime());
    };
    const auto target = Tools::LocalWorldAreas::NeighbourLocation(client.World().CityLocation());

    // His own march.
    const auto attack = parameter(MarchTrait::AttackUser, 50);
    int64_t marchID = 0;
    hub->World().BeginMarch(target, attack, [&](std::shared_ptr<March> march) { marchID = march->ID(); });
    ASSERT_TRUE(RunBoth([&] { return marchID != 0; })) << ::testing::PrintToString(popups);
    OnServer([&] {
        const auto kept = serverPlayer->World().GetMarch(marchID);
        ASSERT_TRUE(kept);
        expectSetUp(client, *kept, *attack);
        same(*client.World().GetMarch(marchID), *kept);
    });
    ASSERT_FALSE(HasFatalFailure());
    // Home at once on both copies: he has room for one march.
    OnBothCopies([&](Model::User& side) { side.World().ReturnMarch(marchID); });

    // His rally: the host's march, and the rally's room on both copies of the alliance.
    const auto host = parameter(MarchTrait::AttackUser, 50);
    hub->World().DeclareRally(target, host, 3);
    ASSERT_TRUE(RunBoth([&] { return Mine().World().CurrentRallies().Count() == 1; }))
        << ::testing::PrintToString(popups);
    const int64_t rallyID = Mine().World().CurrentRallies().begin()->first;
    OnServer([&] {
        const auto hosting = serverPlayer->World().GetMarch(rallyID);
        ASSERT_TRUE(hosting && client.World().GetMarch(rallyID));
        expectSetUp(client, *hosting, *host);
        same(*client.World().GetMarch(rallyID), *hosting);
    });
    ASSERT_FALSE(HasFatalFailure());
    const int32_t room = Mine().Status().GetFinalValue(ModifierTrait::MaxRallyTroopValue, OwnRoom);
    ASSERT_GT(room, OwnRoom);
    EXPECT_EQ(Mine().World().CurrentRallies()[rallyID]->MaxTroopCount(), room);
    OnServer([&] {
        server->WithAllianceOf(client.ID(), [&](Model::Alliance* alliance) {
            ASSERT_TRUE(alliance && alliance->World().CurrentRallies().ContainsKey(rallyID));
            EXPECT_EQ(alliance->World().CurrentRallies()[rallyID]->MaxTroopCount(), room);
        });
    });

    // A member joins with more troops than the host's own room leaves, within the alliance's.
    const auto joining = parameter(MarchTrait::JoinRally, OwnRoom);
    std::optional<bool> joined;
    OnComplete<std::shared_ptr<March>>(Request(*other->net, Routes::World::JoinRally, rallyID, joining),
                                       [&](std::shared_ptr<March> march) { joined = march != nullptr; });
    ASSERT_TRUE(RunBoth([&] { return joined.has_value() || !other->errors.empty(); }));
    ASSERT_TRUE(joined.value_or(false)) << ::testing::PrintToString(other->errors);
    OnServer([&] {
        ASSERT_EQ(second->World().Marches().Count(), 1);
        expectSetUp(*second, *second->World().Marches().begin()->second, *joining);
    });
}

// A rally's march costs the player a hell gate's torches, or on a castle his running shield: the client
// and the server spend them alike on a join or declaration the server keeps, and a join the server refuses
// (the rally full) gives back on the client what it spent ahead of the answer, so the two copies of the
// player agree after each step. A member without the torches is refused by the server with the torch's
// code and spends nothing.
TEST_F(AllianceMemberLoopbackTest, ARallysTorchesAndShieldAreSpentAlikeOnBothCopiesAndGivenBackOnARefusal) {
    ASSERT_NO_FATAL_FAILURE(SecondJoins());
    using Model::ItemCurrencyTrait;
    using Model::World::MarchTrait;
    using Tools::LocalWorldAreas;
    static constexpr int32_t Infantry = 4010101;
    const auto second = server->Player(other->userID);
    ASSERT_TRUE(second);
    const auto family = Model::TileFamily::Get(LocalWorldAreas::HellGateFamily);
    const auto gate = family ? Model::HellGate::Get(family->HellGateID()) : nullptr;
    ASSERT_TRUE(gate);
    const int32_t ticket = gate->TicketCount();
    ASSERT_GT(ticket, 0);
    Model::User& client = *hub->CurrentUser();
    auto troops = [] {
        auto map = std::make_shared<Model::World::MarchParameter::TroopMap>();
        map->Set(Infantry, 50);
        return map;
    };
    auto setTorches = [](Model::User& side, int32_t count) {
        side.Inventory().AddSubCurrency(ItemCurrencyTrait::Torch,
                                        count - side.Inventory().GetSubCurrency(ItemCurrencyTrait::Torch));
    };
    auto torches = [](const Model::User& side) {
        return side.Inventory().GetSubCurrency(ItemCurrencyTrait::Torch);
    };
    auto shielded = [](const Model::User& side) { return side.Now() < side.Buff().GetShieldTime(); };
    // The second member's rally, answered: its host march's id, or 0 with the refusal's code.
    auto declareBySecond = [&](bool onGate, std::optional<MarchTrait> trait = std::nullopt) {
        const auto city =
            FromServer<Model::World::Coordinate>([&] { return second->World().CityLocation(); });
        std::optional<int64_t> declared;
        other->errors.clear();
        OnComplete<std::shared_ptr<Model::World::March>>(
            Request(*other->net, Routes::World::DeclareRally,
                    onGate ? LocalWorldAreas::HellGateLocation(city)
                           : LocalWorldAreas::NeighbourLocation(city),
                    std::make_shared<Model::World::MarchParameter>(
                        trait.value_or(onGate ? MarchTrait::AttackHellGate : MarchTrait::AttackUser),
                        troops(), nullptr),
                    3),
            [&](std::shared_ptr<Model::World::March> march) { declared = march ? march->ID() : 0; });
        EXPECT_TRUE(RunBoth([&] { return declared.has_value() || !other->errors.empty(); }));
        return std::make_pair(declared.value_or(0), other->errors.empty() ? 0 : other->errors.front());
    };
    auto refusal = [](ExceptionCode code) { return std::make_pair(int64_t{0}, static_cast<int32_t>(code)); };

    // The second member's copy is the server's alone.
    const auto secondsMarches = [&] {
        return FromServer<int32_t>([&] { return second->World().Marches().Count(); });
    };
    const auto secondsTorches = [&] { return FromServer<int32_t>([&] { return torches(*second); }); };
    const auto setSecondsTorches = [&](int32_t count) { OnServer([&] { setTorches(*second, count); }); };

    // The server's own torch check: a member without them is refused and keeps no march.
    OnEveryCopy(second, [](Model::User& side) { side.Army().AddTroops(Infantry, 500); });
    setSecondsTorches(ticket - 1);
    EXPECT_EQ(declareBySecond(true), refusal(ExceptionCode::AllianceRallyInsufficientTorch));
    EXPECT_EQ(secondsMarches(), 0);
    EXPECT_EQ(secondsTorches(), ticket - 1);
    // A hell gate is rallied on as the gate's attack, not a castle's.
    setSecondsTorches(ticket);
    EXPECT_EQ(declareBySecond(true, MarchTrait::AttackUser), refusal(ExceptionCode::MarchInvalidTrait));
    EXPECT_EQ(secondsTorches(), ticket);

    std::vector<std::string> shown;
    hub->Presenter().CreateBasicPopup = [&](const std::string& id, auto) { shown.push_back(id); };
    hub->Presenter().CreateRefusalPopup = [&](const std::string& id, auto, auto) { shown.push_back(id); };
    struct Case {
        const char* what;
        bool onGate;
        int32_t lords; // the rally's member limit: the host alone fills a rally of 1
        bool kept;
    };
    const Case cases[] = {{"a hell gate's rally that is full", true, 1, false},
                          {"a hell gate's rally", true, 5, true},
                          {"a castle's rally that is full", false, 1, false},
                          {"a castle's rally", false, 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto shieldEnd = TimeHelper::UtcNow() + TimeSpan::FromHours(1);
        OnEveryCopy(second, [&](Model::User& side) {
            side.Status().UpdateValue(Model::ModifierTrait::MaxRallyLordsValue, 1, c.lords);
            side.Status().UpdateValue(Model::ModifierTrait::MaxRallyTroopValue, 1, 2000);
        });
        OnBothCopies([&](Model::User& side) {
            setTorches(side, ticket);
            side.Buff().AddCityBuff(Model::ModifierTrait::ProtectCity,
                                    std::make_shared<Model::SimpleQueue>(0, TimeHelper::UtcNow(), shieldEnd));
        });
        setSecondsTorches(ticket);
        const auto declared = declareBySecond(c.onGate);
        const int64_t rallyID = declared.first;
        ASSERT_NE(rallyID, 0) << declared.second;
        ASSERT_TRUE(RunBoth([&] { return Mine().World().CurrentRallies().ContainsKey(rallyID); }))
            << "no rally";
        EXPECT_EQ(secondsTorches(), c.onGate ? 0 : ticket) << "the host's torches";

        const auto serversMarches = [&] {
            return FromServer<int32_t>([&] { return serverPlayer->World().Marches().Count(); });
        };
        const int32_t marches = serversMarches();
        const int32_t clientMarches = client.World().Marches().Count();
        popups.clear();
        shown.clear();
        hub->World().JoinRally(rallyID, std::make_shared<Model::World::MarchParameter>(MarchTrait::JoinRally,
                                                                                       troops(), nullptr));
        ASSERT_TRUE(RunBoth([&] {
            return c.kept ? client.World().Marches().Count() > clientMarches && serversMarches() > marches
                          : !shown.empty() || !popups.empty();
        })) << "the join was not answered";
        EXPECT_TRUE(shown.empty()) << ::testing::PrintToString(shown);
        EXPECT_EQ(popups, c.kept ? std::vector<std::string>{} : std::vector<std::string>{"ExceptionError"});
        EXPECT_EQ(torches(client), c.kept && c.onGate ? 0 : ticket);
        EXPECT_EQ(shielded(client), !(c.kept && !c.onGate));
        OnServer([&] {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(serverPlayer->World().Marches().Count(), marches + (c.kept ? 1 : 0));
            EXPECT_EQ(torches(*serverPlayer), torches(client)) << "the torches differ";
            EXPECT_EQ(shielded(*serverPlayer), shielded(client)) << "the shields differ";
        });

        Client::Controller::Wire::Send(*other->net, Routes::World::DisbandRally, rallyID);
        ASSERT_TRUE(RunBoth([&] { return !Mine().World().CurrentRallies().ContainsKey(rallyID); }))
            << "not disbanded";
        if (c.kept) {
            // The player's march, sent home by the disbanding, is home at once on both copies: he has room
            // for one march.
            ASSERT_TRUE(RunBoth([&] {
                const auto mine = client.World().Marches();
                return mine.Count() == 1 &&
                       mine.begin()->second->Status() == Model::World::MarchStatus::Withdrawing;
            })) << "the march was not sent home";
            const int64_t marchID = client.World().Marches().begin()->first;
            OnBothCopies([&](Model::User& side) { side.World().ReturnMarch(marchID); });
        }
    }

    // The player's own rallies: the gate's takes his torches, the castle's his shield, on both copies.
    for (const bool onGate : {true, false}) {
        SCOPED_TRACE(onGate ? "his hell gate's rally" : "his castle's rally");
        OnBothCopies([&](Model::User& side) {
            setTorches(side, ticket);
            side.Buff().AddCityBuff(
                Model::ModifierTrait::ProtectCity,
                std::make_shared<Model::SimpleQueue>(0, TimeHelper::UtcNow(),
                                                     TimeHelper::UtcNow() + TimeSpan::FromHours(1)));
        });
        const auto city = client.World().CityLocation();
        const int32_t marches = client.World().Marches().Count();
        hub->World().DeclareRally(
            onGate ? LocalWorldAreas::HellGateLocation(city) : LocalWorldAreas::NeighbourLocation(city),
            std::make_shared<Model::World::MarchParameter>(
                onGate ? MarchTrait::AttackHellGate : MarchTrait::AttackUser, troops(), nullptr),
            3);
        ASSERT_TRUE(RunBoth([&] { return client.World().Marches().Count() > marches; }))
            << ::testing::PrintToString(popups);
        EXPECT_EQ(torches(client), onGate ? 0 : ticket);
        EXPECT_EQ(shielded(client), onGate);
        OnServer([&] {
            SCOPED_TRACE(onGate ? "his hell gate's rally" : "his castle's rally");
            EXPECT_EQ(torches(*serverPlayer), torches(client)) << "the torches differ";
            EXPECT_EQ(shielded(*serverPlayer), shielded(client)) << "the shields differ";
        });
        if (onGate) {
            // A member short of the gate's torches is refused his join and spends nothing.
            ASSERT_TRUE(RunBoth([&] { return Mine().World().CurrentRallies().Count() == 1; }));
            setSecondsTorches(ticket - 1);
            std::optional<bool> joined;
            other->errors.clear();
            OnComplete<std::shared_ptr<Model::World::March>>(
                Request(
                    *other->net, Routes::World::JoinRally, Mine().World().CurrentRallies().begin()->first,
                    std::make_shared<Model::World::MarchParameter>(MarchTrait::JoinRally, troops(), nullptr)),
                [&](std::shared_ptr<Model::World::March> march) { joined = march != nullptr; });
            ASSERT_TRUE(RunBoth([&] { return joined.has_value() || !other->errors.empty(); }));
            EXPECT_EQ(other->errors, std::vector<int32_t>{static_cast<int32_t>(
                                         ExceptionCode::AllianceRallyInsufficientTorch)});
            EXPECT_EQ(secondsMarches(), 0);
            EXPECT_EQ(secondsTorches(), ticket - 1);
        }

        hub->World().DisbandRally(client.World().Marches().begin()->first);
        ASSERT_TRUE(RunBoth([&] {
            return client.World().Marches().Count() == 0 &&
                   FromServer<int32_t>([&] { return serverPlayer->World().Marches().Count(); }) == 0;
        })) << "not disbanded";
    }
}

TEST_F(AllianceMemberLoopbackTest, GradesTheirNamesAndTheHandOverChangeOnTheServerAndReachTheMember) {
    SecondJoins();
    if (HasFatalFailure()) return;
    const int32_t me = hub->CurrentUser()->ID();

    hub->Alliance().ChangeGrade(other->userID, AllianceMemberGrade::Elder);
    ASSERT_TRUE(RunBoth([&] { return !other->updated.empty(); }));
    EXPECT_EQ(other->updated.back()->UserID(), other->userID);
    EXPECT_EQ(other->updated.back()->Grade(), AllianceMemberGrade::Elder);

    // A grade that is not the asker's to give: refused, and the asker's copy is set back.
    hub->Alliance().ChangeGrade(other->userID, AllianceMemberGrade::Master);
    ASSERT_TRUE(RunBoth([&] {
        return !toasts.empty() && Mine().Member().Get(other->userID)->Grade() == AllianceMemberGrade::Elder;
    }));
    EXPECT_EQ(toasts.back(), Model::ToastTrait::InsufficientGrade);
    EXPECT_EQ(other->updated.size(), 1u) << "the member heard of no refused change";
    toasts.clear();

    hub->Alliance().ChangeGradeName(AllianceMemberGrade::Elder, "Wardens");
    auto list = Members();
    ASSERT_TRUE(list);
    ASSERT_TRUE(Find(list, other->userID));
    EXPECT_EQ(Find(list, other->userID)->Grade(), AllianceMemberGrade::Elder);
    ASSERT_TRUE(list->Grades().ContainsKey(AllianceMemberGrade::Elder));
    EXPECT_EQ(list->Grades()[AllianceMemberGrade::Elder]->Name, std::optional<std::string>("Wardens"));

    // The hand-over: the old Master takes the new one's grade.
    hub->Alliance().ChangeMaster(other->userID);
    ASSERT_TRUE(RunBoth([&] { return !other->masters.empty(); }));
    EXPECT_EQ(other->masters.back(), other->userID);
    list = Members();
    ASSERT_TRUE(list && list->Master());
    EXPECT_EQ(list->Master()->UserID(), other->userID);
    ASSERT_TRUE(Find(list, me));
    EXPECT_EQ(Find(list, me)->Grade(), AllianceMemberGrade::Elder);
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(popups.empty());
    EXPECT_TRUE(other->errors.empty());
}

// A member's record follows his figures: the Master builds a farm at once, his power rises, and the other
// member is sent his record once, with the new power the server's record and the Master's own copy of the
// alliance hold too; a request that changes none of his figures sends nothing.
TEST_F(AllianceMemberLoopbackTest, AMembersRisenPowerReachesTheOtherMemberOnceAndAnUnchangedOneNotAtAll) {
    SecondJoins();
    if (HasFatalFailure()) return;
    const int32_t me = hub->CurrentUser()->ID();
    constexpr int32_t SampleFarm = 1120100;
    const auto farm = Model::Building::GetFirstLevel(SampleFarm);
    ASSERT_TRUE(farm);
    int32_t slot = 0;
    for (const auto& at : Model::BuildingSlot::All()) {
        const int32_t* taken = at ? hub->CurrentUser()->City().Slots().TryGet(at->ID()) : nullptr;
        if (at && at->Constructible(*farm) && !(taken && *taken != 0)) {
            slot = at->ID();
            break;
        }
    }
    ASSERT_NE(slot, 0) << "a free slot takes the farm";
    const int64_t before = hub->CurrentUser()->TotalPower();
    const auto told = [&] {
        std::size_t count = 0;
        for (const auto& member : other->updated)
            if (member && member->UserID() == me) ++count;
        return count;
    };
    ASSERT_EQ(told(), 0u);

    hub->Construction().Instant(slot, SampleFarm);
    ASSERT_TRUE(RunBoth([&] { return told() > 0; })) << "the member hears nothing of the Master's power";
    const int64_t after = FromServer<int64_t>([&] { return serverPlayer->TotalPower(); });
    ASSERT_GT(after, before) << "the farm adds its power";
    EXPECT_EQ(other->updated.back()->BattlePower(), after);
    EXPECT_EQ(FromServer<int32_t>([&] {
                  int32_t power = -1;
                  server->WithAllianceOf(me, [&](Model::Alliance* alliance) {
                      if (alliance != nullptr && alliance->Member().Get(me))
                          power = alliance->Member().Get(me)->BattlePower();
                  });
                  return power;
              }),
              after)
        << "the server's record";
    ASSERT_TRUE(RunBoth([&] { return Mine().Member().Get(me)->BattlePower() == after; }))
        << "the Master's own copy of the alliance";

    // Asking for the member list changes no figure: no record is sent again. The other member's own answer,
    // sent after anything the server had for him, closes the wait.
    ASSERT_TRUE(Members());
    bool answered = false;
    OnComplete<MembersPtr>(Request(*other->net, Routes::Alliance::GetMembers, allianceID),
                           [&](const MembersPtr&) { answered = true; });
    ASSERT_TRUE(RunBoth([&] { return answered; }));
    EXPECT_EQ(told(), 1u);
    EXPECT_TRUE(other->errors.empty());
}

// The throne's holder keeps his alliance: his client refuses to hand it over or disband it, and the server
// refuses the same requests sent anyway with the codes of those rules, the alliance and its Master as they
// were. (The sample reign crowns the newest login: the founder alone, so no second player joins.)
class ReigningAllianceLoopbackTest : public AllianceMemberLoopbackTest {
protected:
    ReigningAllianceLoopbackTest() { reigning = true; }
};

TEST_F(ReigningAllianceLoopbackTest, TheThroneHolderNeitherHandsOverNorDisbandsHisAlliance) {
    const int32_t me = hub->CurrentUser()->ID();
    std::vector<int32_t> codes;
    const auto refusal = [&](const std::shared_ptr<Model::Net::NetRequest>& request) {
        request->AddExceptionOccur([&](Model::Net::NetRequest&, const SkarvoException& error) {
            codes.push_back(static_cast<int32_t>(error.Code()));
        });
    };
    // A route without an answer: the request waits for the refusal only.
    constexpr int32_t Someone = 92001;
    refusal(Request<bool>(hub->Net(), Routes::Alliance::ChangeMaster.Name, Someone));
    ASSERT_TRUE(RunUntil([&] { return codes.size() == 1; })) << "the hand-over is refused";
    EXPECT_EQ(codes[0], static_cast<int32_t>(ExceptionCode::AllianceMemberCanNotChangeGradeHasKing));

    refusal(Request(hub->Net(), Routes::Alliance::Destroy));
    ASSERT_TRUE(RunUntil([&] { return codes.size() == 2; })) << "the disbanding is refused";
    EXPECT_EQ(codes[1], static_cast<int32_t>(ExceptionCode::AllianceCanNotDestroyHasKing));
    const auto list = Members();
    ASSERT_TRUE(list && list->Master());
    EXPECT_EQ(list->Master()->UserID(), me);
    EXPECT_EQ(FromServer<int32_t>([&] { return serverPlayer->Alliance().AllianceID(); }), allianceID);
}

TEST_F(AllianceMemberLoopbackTest, AnExpelledMemberIsToldAndOnlyAHigherGradeMayExpel) {
    SecondJoins();
    if (HasFatalFailure()) return;
    const int32_t me = hub->CurrentUser()->ID();

    // The Intern tries to expel the Master: refused, nothing changes.
    Request(*other->net, Routes::Alliance::Kick, me);
    ASSERT_TRUE(RunBoth([&] { return !other->errors.empty(); }));
    EXPECT_EQ(other->errors.back(), static_cast<int32_t>(ExceptionCode::AllianceAccessDenied));
    EXPECT_TRUE(Find(Members(), me));

    bool kicked = false;
    hub->Alliance().Kick(other->userID, [&] { kicked = true; });
    ASSERT_TRUE(RunBoth([&] { return kicked && other->left == 1; }));
    EXPECT_FALSE(Mine().Member().Get(other->userID));
    const auto list = Members();
    ASSERT_TRUE(list);
    EXPECT_FALSE(Find(list, other->userID));
    EXPECT_EQ(list->Members().Count(), 1);
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(popups.empty());
}

TEST_F(AllianceMemberLoopbackTest, ARenamingIsPaidOnBothSidesAndATakenNameIsRefused) {
    SecondJoins();
    if (HasFatalFailure()) return;
    const auto& general = Mine().General();
    const auto settings = [&](std::string name) {
        return Model::AllianceConfigParameter(std::move(name), general.ShortName(), general.Notice(),
                                              general.LanguageCode(), general.RequireApproval(),
                                              general.RequiredPower(), general.RequiredCastleLevel());
    };
    const auto serversGold = [&] {
        return FromServer<int32_t>([&] { return serverPlayer->Inventory().Gold(); });
    };
    const int32_t gold = serversGold();

    std::optional<bool> renamed;
    hub->Alliance().SetConfig(settings("Crows"), [&](bool ok) { renamed = ok; });
    ASSERT_TRUE(RunBoth([&] { return renamed.has_value() && !other->configs.empty(); }));
    EXPECT_TRUE(*renamed);
    EXPECT_EQ(general.Name(), std::optional<std::string>("Crows"));
    EXPECT_EQ(other->configs.back()->Name, std::optional<std::string>("Crows"));
    const int32_t price = gold - serversGold();
    EXPECT_GT(price, 0);
    EXPECT_EQ(hub->CurrentUser()->Inventory().Gold(), serversGold());

    // Another alliance's name, in another case: refused, nothing paid.
    std::shared_ptr<Model::AllianceLeaflet> standing;
    bool listed = false;
    hub->Alliance().GetRecommendedJoinList(0, [&](auto list) {
        for (const auto& leaflet : list ? *list : std::vector<std::shared_ptr<Model::AllianceLeaflet>>{})
            if (leaflet->AllianceID != allianceID) standing = leaflet;
        listed = true;
    });
    ASSERT_TRUE(RunBoth([&] { return listed; }));
    ASSERT_TRUE(standing && standing->AllianceName);
    std::string taken = *standing->AllianceName;
    for (char& c : taken)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::optional<bool> again;
    hub->Alliance().SetConfig(settings(taken), [&](bool ok) { again = ok; });
    ASSERT_TRUE(RunBoth([&] { return again.has_value(); }));
    EXPECT_FALSE(*again);
    EXPECT_EQ(general.Name(), std::optional<std::string>("Crows"));
    EXPECT_EQ(gold - price, serversGold());
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(popups.empty());
}

// Every alliance text a client sends is held to one rule: bytes no client writes (ill-formed UTF-8, control
// characters) are refused in a grade name, the settings and a founding alike, and nothing is stored.
TEST_F(AllianceMemberLoopbackTest, EveryAllianceTextRefusesBytesNoClientWrites) {
    const std::size_t session = server->Requests().back().Session;
    const auto handle = [&](std::string_view route, std::vector<Tools::ValueBody> args) {
        Tools::ReceivedRequest request;
        request.Route = std::string(route);
        request.Session = session;
        request.Args = std::move(args);
        // The session's player is the server's thread's: its routes run there as the network's do.
        return FromServer<Tools::ServerReply>([&] { return server->Handle(request); });
    };
    using Tools::RouteValues::Body;
    const auto invalid = static_cast<int32_t>(ExceptionCode::GeneralMessageInvalidCharacter);
    const auto tooLong = static_cast<int32_t>(ExceptionCode::GeneralMessageTooLong);
    const auto elder = static_cast<int32_t>(AllianceMemberGrade::Elder);
    struct Case {
        const char* what;
        std::string name;
        int32_t code; // 0: stored
    };
    const Case gradeNames[] = {
        {"ill-formed bytes", "\xff\xfe", invalid},
        {"a cut sequence", "Ward\xc3", invalid},
        {"a control character",
         "War\x01"
         "dens",
         invalid},
        {"a lone surrogate", "\xed\xa0\x80", invalid},
        {"17 bytes", std::string(17, 'a'), tooLong},
        {"words with a space", "Vice Wardens", 0},
    };
    for (const auto& each : gradeNames) {
        const auto reply = handle(Routes::Alliance::ChangeGradeName.Name, {Body(elder), Body(each.name)});
        EXPECT_EQ(reply.Code, each.code) << each.what;
    }
    auto list = Members();
    ASSERT_TRUE(list && list->Grades().ContainsKey(AllianceMemberGrade::Elder));
    EXPECT_EQ(list->Grades()[AllianceMemberGrade::Elder]->Name, std::optional<std::string>("Vice Wardens"));

    const auto& general = Mine().General();
    auto config = std::make_shared<Model::AllianceConfigParameter>(
        std::string("Cr\xffws"), general.ShortName(), general.Notice(), general.LanguageCode(),
        general.RequireApproval(), general.RequiredPower(), general.RequiredCastleLevel());
    EXPECT_EQ(handle(Routes::Alliance::SetConfig.Name, {Body(config)}).Code, invalid);
    config->Name = "Crows";
    config->Notice = std::string("Hi \xc0\xaf");
    EXPECT_EQ(handle(Routes::Alliance::SetConfig.Name, {Body(config)}).Code, invalid);
    EXPECT_EQ(handle(Routes::Alliance::Create.Name, {Body(std::make_shared<Model::AllianceCreateParameter>(
                                                        std::string("Ro\xffks"), "ROK", "Hello"))})
                  .Code,
              invalid);
    EXPECT_EQ(FromServer<int32_t>([&] { return serverPlayer->Alliance().AllianceID(); }), allianceID)
        << "nothing founded";
}

// Every label names an alliance by its public record: the server answers it for the alliances it holds,
// one by one and as a table (an unknown id without a record).
TEST_F(AllianceMemberLoopbackTest, AnAlliancesPublicRecordNamesItOneByOneAndInATable) {
    std::shared_ptr<Model::AlliancePreferenceData> one, none;
    bool oneAnswered = false, noneAnswered = false;
    hub->Alliance().UpdatePreference(allianceID, [&](auto record) { one = record, oneAnswered = true; });
    hub->Alliance().UpdatePreference(allianceID + 1000,
                                     [&](auto record) { none = record, noneAnswered = true; });
    std::shared_ptr<Model::AlliancePreferencesParameter> table;
    hub->Alliance().UpdatePreferenceList({allianceID, allianceID + 1000}, [&](auto reply) { table = reply; });
    ASSERT_TRUE(RunUntil([&] { return oneAnswered && noneAnswered && table; }));
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->AllianceID, allianceID);
    EXPECT_EQ(one->AllianceName, std::optional<std::string>("Ravens"));
    EXPECT_EQ(one->ShortName, std::optional<std::string>("RVN"));
    EXPECT_EQ(none, nullptr);
    ASSERT_TRUE(table->Table().ContainsKey(allianceID));
    ASSERT_NE(table->Table()[allianceID], nullptr);
    EXPECT_EQ(table->Table()[allianceID]->ShortName, std::optional<std::string>("RVN"));
    ASSERT_TRUE(table->Table().ContainsKey(allianceID + 1000));
    EXPECT_EQ(table->Table()[allianceID + 1000], nullptr);
    EXPECT_TRUE(popups.empty());
}

TEST_F(AllianceMemberLoopbackTest, AGiftOpensIntoBothInventoriesOnceAndIsClearedOnBothSides) {
    // A box that pays all its entries: 1500001 x2 and 1700001 x10.
    constexpr int32_t Box = 3000003;
    // The founder joined a day and a minute ago, longer than a new member waits to open gifts: both clocks
    // move on by that much (the server's copy keeps its clock when it is ahead of the server's).
    struct Later {
        TimeSpan before = TimeHelper::Latency();
        ~Later() { TimeHelper::SetLatency(before); }
    } later;
    const TimeSpan on = TimeSpan::FromSeconds(Model::Alliance::GiftOpenableTime() + 60);
    TimeHelper::SetLatency(later.before + on);
    OnServer([&] { serverPlayer->SetNow(TimeHelper::UtcNow() + on); });
    scheduler.Update();
    OnBothCopies([](Model::User& side) {
        side.Alliance().AddGift(1, Box);
        side.Alliance().AddGift(2, Box);
    });
    const auto serversItems = [&](int32_t item) {
        return FromServer<int32_t>([&] { return serverPlayer->Inventory().GetItemCount(item); });
    };
    const int32_t first = serversItems(1500001);
    const int32_t second = serversItems(1700001);
    ASSERT_EQ(first, hub->CurrentUser()->Inventory().GetItemCount(1500001));
    hub->Alliance().OpenGift(1);
    ASSERT_TRUE(RunUntil([&] { return hub->CurrentUser()->Alliance().Gifts()[1]->IsOpen(); }));
    const auto opened = [&](const Model::User& side) {
        EXPECT_EQ(side.Inventory().GetItemCount(1500001), first + 2);
        EXPECT_EQ(side.Inventory().GetItemCount(1700001), second + 10);
    };
    opened(*hub->CurrentUser());
    OnServer([&] {
        opened(*serverPlayer);
        EXPECT_TRUE(serverPlayer->Alliance().Gifts()[1]->IsOpen());
    });

    EXPECT_EQ(toasts, std::vector<Model::ToastTrait>{Model::ToastTrait::AllianceGiftReceived});

    // The client holds a second opening back; sent anyway, the server refuses it and pays nothing.
    Client::Controller::Wire::Send(hub->Net(), Routes::Alliance::OpenGift, 1);
    ASSERT_TRUE(RunUntil([&] { return toasts.size() == 2; }));
    EXPECT_EQ(toasts.back(), Model::ToastTrait::AllianceGiftReceived) << "the already-open gift's toast";
    EXPECT_EQ(serversItems(1500001), first + 2);

    hub->Alliance().ClearUnopenableGifts();
    hub->Alliance().RemoveGift(2);
    ASSERT_TRUE(RunUntil(
        [&] { return FromServer<int32_t>([&] { return serverPlayer->Alliance().Gifts().Count(); }) == 0; }));
    EXPECT_EQ(hub->CurrentUser()->Alliance().Gifts().Count(), 0);
    EXPECT_TRUE(popups.empty());
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

namespace Tarnwick::Skarvo::Testing {
namespace {

// A player without an alliance answers invitation mails: the returning player outside the sample alliance,
// whose sample box holds an invitation.
class InvitationLoopbackTest : public LoopbackLoginFixture {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        returningPlayers = true;
        configure = [](Tools::LocalGameServer::Options& options) { options.SampleAlliance = false; };
        LogIn("serial-alliance-invitation");
        if (HasFatalFailure()) return;
        hub->Presenter().ShowToast = [this](Model::ToastTrait kind, const std::string&, const std::string&,
                                            int32_t) { toasts.push_back(kind); };
    }
    // The ids of the invitation mails in the server's box.
    std::vector<int64_t> Invitations() {
        using MailList = std::vector<std::shared_ptr<Model::Mails::Mail>>;
        std::vector<int64_t> ids;
        bool answered = false;
        OnComplete<MailList>(Request(hub->Net(), Routes::Mail::GetList,
                                     static_cast<int32_t>(Model::Mails::MailCategory::Alliance)),
                             [&](MailList list) {
                                 for (const auto& mail : list)
                                     if (mail && mail->AllianceInvitationNotice()) ids.push_back(mail->ID());
                                 answered = true;
                             });
        EXPECT_TRUE(RunUntil([&] { return answered; }));
        return ids;
    }
    std::vector<Model::ToastTrait> toasts;
};

TEST_F(InvitationLoopbackTest, AnAcceptedInvitationJoinsTheStandingAllianceAndLeavesTheBox) {
    std::shared_ptr<Model::AllianceLeaflet> open;
    bool listed = false;
    hub->Alliance().GetRecommendedJoinList(0, [&](auto list) {
        if (list)
            for (const auto& leaflet : *list)
                if (!leaflet->RequireApproval) open = leaflet;
        listed = true;
    });
    ASSERT_TRUE(RunUntil([&] { return listed; }));
    ASSERT_TRUE(open);
    const auto mails = Invitations();
    ASSERT_EQ(mails.size(), 1u) << "the sample box holds one invitation";

    hub->Alliance().ApproveInvitation(open->AllianceID, mails.front());
    ASSERT_TRUE(RunUntil([&] { return hub->Alliance().Joined(); }));
    EXPECT_EQ(hub->Alliance().Alliance()->ID(), open->AllianceID);
    EXPECT_TRUE(Invitations().empty());
    EXPECT_EQ(hub->CurrentUser()->Inventory().Gold(),
              FromServer<int32_t>([&] { return serverPlayer->Inventory().Gold(); }))
        << "the joining bonus";

    // A second acceptance, from the old mail: the player is a member already.
    toasts.clear();
    hub->Alliance().ApproveInvitation(open->AllianceID, mails.front());
    ASSERT_TRUE(RunUntil([&] { return !toasts.empty(); }));
    EXPECT_EQ(toasts.back(), Model::ToastTrait::AllianceAlreadyJoined);
}

// An open alliance's join with a march out: the server refuses it with the code the client shows as
// "CantJoinAllianceMarch", and neither side has the player in the alliance.
TEST_F(InvitationLoopbackTest, AnOpenAllianceRefusesAPlayerWithAMarchOut) {
    constexpr int32_t Infantry = 4010101;
    std::vector<std::string> basics;
    hub->Presenter().CreateBasicPopup = [&](const std::string& id, auto) { basics.push_back(id); };
    std::shared_ptr<Model::AllianceLeaflet> open;
    bool listed = false;
    hub->Alliance().GetRecommendedJoinList(0, [&](auto list) {
        if (list)
            for (const auto& leaflet : *list)
                if (!leaflet->RequireApproval) open = leaflet;
        listed = true;
    });
    ASSERT_TRUE(RunUntil([&] { return listed; }));
    ASSERT_TRUE(open);
    OnBothCopies([](Model::User& side) {
        side.Army().AddTroops(Infantry, 100);
        side.World().SetCityLocation(Model::World::Coordinate(100, 100));
    });
    auto troops = std::make_shared<Model::World::MarchParameter::TroopMap>();
    troops->Set(Infantry, 40);
    std::shared_ptr<Model::World::March> sent;
    hub->World().BeginMarch(
        Model::World::Coordinate(104, 104),
        std::make_shared<Model::World::MarchParameter>(Model::World::MarchTrait::Gathering, troops, nullptr),
        [&](std::shared_ptr<Model::World::March> march) { sent = march; });
    ASSERT_TRUE(RunUntil([&] { return sent != nullptr; }));

    bool joined = false;
    hub->Alliance().Apply(open->AllianceID, [&](auto) { joined = true; });
    ASSERT_TRUE(RunUntil([&] { return !basics.empty(); })) << "the join was not refused";
    EXPECT_EQ(basics, std::vector<std::string>{"CantJoinAllianceMarch"});
    EXPECT_FALSE(joined);
    EXPECT_FALSE(hub->Alliance().Joined());
    EXPECT_EQ(FromServer<int32_t>([&] { return serverPlayer->Alliance().AllianceID(); }), 0);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
