// The local server's alliances end to end: a player logged in on the server founds an alliance, finds it in
// the join list and re-synchronises it; another joins an open alliance and is told so; the Master's
// relation change comes back applied.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "controllers/AllianceController.h"
#include "controllers/AllianceDiplomacyController.h"
#include "controllers/AllianceResearchController.h"
#include "controllers/AllianceSupportController.h"
#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "controllers/WorldController.h"
#include "data/AllianceResearch.h"
#include "data/MagicValue.h"
#include "data/Modifier.h"
#include "data/ModifierValue.h"
#include "data/Reward.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceDiplomacyComponent.h"
#include "model/alliance/AllianceDiplomacyResponse.h"
#include "model/alliance/AllianceFlagComponent.h"
#include "model/alliance/AllianceLeaflet.h"
#include "model/alliance/AllianceSupport.h"
#include "model/alliance/AllianceSupportParameter.h"
#include "model/alliance/AllianceWorldComponent.h"
#include "model/records/GameStates.h"
#include "model/records/LoginParameter.h"
#include "model/records/LoginResult.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/BattleLog.h"
#include "model/world/March.h"
#include "net/codec/AllianceCodecs.h"
#include "net/codec/AllianceParameterCodecs.h"
#include "net/codec/AllianceParameterContracts.h"
#include "net/codec/LoginContracts.h"
#include "net/connection/NetController.h"
#include "net/connection/Routes.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/MotorTest.h"
#include "tests/support/OnServerThread.h"
#include "tests/support/UserBuilder.h"
#include "tools/localserver/LocalBattleLogs.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalRouteValues.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::Controller::GameController;

constexpr int32_t StartingMemberResearch = 7101100; // the member cap's research at its starting level
using Tools::LocalGameServer;
using Tools::ServerReply;

// Reads the whole file unchanged, in binary mode. A file that cannot be opened gives an empty
// string rather than an error.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Client and server run in one process and talk over 127.0.0.1. There are two players: the
// client's, built here with ID 1001, and the server's own, known by serverUserID. Their gold
// differs, so tests compare changes and not totals. The client advances only while RunUntil
// updates it, and the server's objects are reached through OnServer and FromServer.
class AllianceLoopbackTest : public MotorTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LocalGameServer::Options options;
        options.PrivateKeyPem = ReadText(SKARVO_LOCAL_PRIVATE_KEY);
        server = std::make_unique<LocalGameServer>(options);
        // Configured before Instance is called, so the game is obtained with the test's settings
        // in place.
        GameController::Configure(
            {[] { return Client::Controller::NetController::LoadKeyAsset(SKARVO_SAMPLE_ASSETS_DIR); },
             "127.0.0.1", 0, "test"});
        game = GameController::Instance();
        game->Presenter().ShowToast = [](Model::ToastTrait, const std::string&, const std::string&, int32_t) {
        };
        // Error popups are collected instead of shown; most tests end by expecting that none came.
        game->Presenter().CreateErrorPopup = [this](const std::string& id, const std::string& message, auto) {
            errors.push_back(id);
            errorMessages.push_back(message);
        };
        game->Hooks().Restarting = [] { return false; };
        server->SetRoute(Routes::World::GetFixedWorldTile, [](const auto&) { return ServerReply::None(); });
        // The port is the one the server reports, so the end point can be set only once the server
        // exists, and must be set before the connection starts.
        game->Net().SetGameServerEndPoint({"127.0.0.1", Model::ServerEndPoint::Family::IPv4, server->Port()});
        game->Net().Start();
        // A fatal failure in SetUp keeps the test body from running, so no test starts without a
        // connection.
        ASSERT_TRUE(RunUntil([this] { return game->Connected; })) << "no connection";
        // The server's own login makes the session's player.
        bool loggedIn = false;
        auto request = Client::Controller::Wire::Request(game->Net(), Routes::Account::Login,
                                                         std::make_shared<Model::LoginParameter>());
        // loggedIn is set even when the answer is null, so the wait ends at once; serverUserID
        // then stays 0.
        Client::Controller::Wire::OnComplete<std::shared_ptr<Model::LoginResult>>(
            request, [&](std::shared_ptr<Model::LoginResult> answer) {
                if (answer && answer->User) serverUserID = answer->User->ID();
                loggedIn = true;
            });
        ASSERT_TRUE(RunUntil([&] { return loggedIn; }));
        // The client's login is completed with a player made here, not with the one the server
        // answered. The 100,000 gold lets it pay for founding an alliance, and is deposited only
        // on this copy.
        auto result = std::make_shared<Model::LoginResult>();
        result->User = UserBuilder().WithID(1001).Build();
        result->User->Inventory().DepositGold(100'000, 0);
        result->GameStates = std::make_shared<Model::GameStates>(1, "local-1");
        game->CompleteLogin(result);
    }
    // The order matters: the client stops first and is updated until it sees the connection
    // closed, and only then is the server destroyed. A timeout of that wait is not reported. The
    // empty configuration at the end leaves nothing of this test's settings to the next one.
    void TearDown() override {
        game->Net().Stop();
        RunUntil([this] { return !game->Connected; });
        server.reset();
        GameController::Configure({});
        EngineTest::TearDown();
    }
    // Drives the client until the condition holds or five seconds pass. Update comes before the
    // check, so the client moves at least once even if the condition already holds. False means
    // timeout, which callers wrap in an assertion; the 2 ms sleep leaves time to the server's
    // thread.
    bool RunUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            game->Update();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    using LeafletList = Client::Controller::AllianceController::LeafletList;
    // Turns the asynchronous request into a plain call. A timeout is recorded as a failure without
    // stopping the test and returns an empty pointer, which is why callers check the list before
    // they use it.
    LeafletList JoinList() {
        LeafletList got;
        bool answered = false;
        game->Alliance().GetRecommendedJoinList(0, [&](LeafletList list) {
            got = list;
            answered = true;
        });
        EXPECT_TRUE(RunUntil([&] { return answered; }));
        return got;
    }
    // On the server's thread, where its copies are read and changed while the client is served.
    void OnServer(const std::function<void()>& use) { OnServerThread(*server, use); }
    // T has to be written at the call, as in FromServer<int32_t>, because it cannot be deduced
    // from a lambda through std::function.
    template <class T> T FromServer(const std::function<T()>& read) {
        return FromServerThread(*server, read);
    }

    std::unique_ptr<LocalGameServer> server;
    GameController* game = nullptr;
    // Filled together by the popup handler: the same index gives an error's ID and its message.
    std::vector<std::string> errors, errorMessages;
    // The session's player on the server.
    int32_t serverUserID = 0;
};

TEST_F(AllianceLoopbackTest, AFoundedAllianceIsListedAndItsNameTaken) {
    // Taken before founding, so its entries are all other alliances; the relation change at the
    // end picks its target from here.
    const auto before = JoinList();
    ASSERT_TRUE(before);
    EXPECT_EQ(before->size(), 2u) << "the two standing alliances";
    for (const auto& leaflet : *before)
        EXPECT_EQ(leaflet->LanguageCode, Localization::LanguageCode::English)
            << "the join list names their language";

    // Empty means no answer yet, which a plain bool could not tell from a refusal.
    std::optional<bool> founded;
    game->Alliance().Create(Model::AllianceCreateParameter("Ravens", "RVN", "Hello"),
                            [&](bool ok) { founded = ok; });
    ASSERT_TRUE(RunUntil([&] { return founded.has_value(); }));
    EXPECT_TRUE(*founded);
    ASSERT_TRUE(game->Alliance().Joined());
    const auto listed = JoinList();
    EXPECT_EQ(listed->size(), 3u);

    // The member cap is the starting research's, the same on the card the others read and in the
    // founder's own alliance: one member of fifty places.
    const auto start = Model::AllianceResearch::Get(StartingMemberResearch);
    ASSERT_TRUE(start && start->Modifiers());
    int32_t cap = 0;
    // Takes the value of the member count modifier from the research. If there is none, cap stays
    // 0 and the check for 50 fails.
    for (const auto& effect : *start->Modifiers())
        if (effect.Modifier() && effect.Modifier()->Trait() == Model::ModifierTrait::AllianceMemberCount)
            cap = effect.Value();
    EXPECT_EQ(cap, 50);
    EXPECT_EQ(game->Alliance().Alliance()->Member().MaxMemberCount(), cap);
    for (const auto& leaflet : *listed) {
        EXPECT_GT(leaflet->MaxMemberCount, 0) << leaflet->AllianceName.value_or("");
        // The player's own alliance is recognised by its short name; the others need only a cap
        // above zero.
        if (leaflet->AllianceShortName == std::optional<std::string>("RVN")) {
            EXPECT_EQ(leaflet->MemberCount, 1);
            EXPECT_EQ(leaflet->MaxMemberCount, cap);
        }
    }

    std::optional<bool> taken;
    // Founded as "RVN" and asked as "rvn": the check for a taken name must ignore case.
    game->Alliance().CheckShortNameDuplicated("rvn", [&](bool t) { taken = t; });
    ASSERT_TRUE(RunUntil([&] { return taken.has_value(); }));
    EXPECT_TRUE(*taken);

    // The Master's relation change toward another alliance comes back applied.
    const int32_t other = before->front()->AllianceID;
    bool changed = false;
    game->AllianceDiplomacy().SetEnemy(other, [&](const auto&) { changed = true; });
    ASSERT_TRUE(RunUntil([&] { return changed; }));
    EXPECT_EQ(game->AllianceDiplomacy().GetDiplomacyTrait(other), Model::AllianceDiplomacyTrait::Enemy);
    EXPECT_TRUE(errors.empty());
}

// A founded alliance comes with the day's budget of relation changes started on the server's copy, so the
// diplomacy screen's reading of it changes neither copy.
TEST_F(AllianceLoopbackTest, AFoundedAllianceHasStartedTheDayOfRelationChangesOnBothCopies) {
    std::optional<bool> founded;
    game->Alliance().Create(Model::AllianceCreateParameter("Ravens", "RVN", "Hello"),
                            [&](bool ok) { founded = ok; });
    ASSERT_TRUE(RunUntil([&] { return founded.has_value(); }));
    ASSERT_TRUE(*founded);
    auto& mine = game->Alliance().Alliance()->Diplomacy();
    // Starts at -1 so that a call which leaves it unset cannot pass for a real number of changes.
    int32_t remain = -1;
    // This is the reading that could start a new day. It comes before the times are compared, so a
    // restart on the client's copy would show as different ticks at the end.
    mine.CheckRemainDailyAction(remain);
    EXPECT_EQ(remain, mine.ChangeMaxCount());
    // Stays empty when the server holds no alliance for the player, so that case fails at its own
    // assertion and not as a wrong time.
    std::optional<int64_t> kept;
    OnServer([&] {
        server->WithAllianceOf(serverUserID, [&](Model::Alliance* held) {
            if (held) kept = held->Diplomacy().LastRelationshipTime().Ticks();
        });
    });
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(*kept, mine.LastRelationshipTime().Ticks());
    EXPECT_TRUE(errors.empty());
}

// Founding costs its price, and the join bonus that comes back with the first alliance is said as a reward
// when it is paid, on the server's copy as on the client's.
TEST_F(AllianceLoopbackTest, FoundingSaysTheJoinBonusItPays) {
    std::vector<int32_t> rewarded;
    game->Presenter().CreateRewardPopup =
        [&](const std::string&, const std::shared_ptr<const Model::Reward>& r, const std::string&, int32_t) {
            // -1 marks a popup that came without a reward, so it still shows up in the comparison.
            rewarded.push_back(r ? r->Gold() : -1);
        };
    // The pointer is taken once, but the player's gold is read only on the server's thread,
    // through serverGoldNow.
    const auto player = server->Player(serverUserID);
    ASSERT_NE(player, nullptr);
    const int32_t price = Model::MagicValue::Get("magic.Cost.AllianceCreate");
    const int32_t bonus = Model::MagicValue::Get("magic.InitValue.AllianceJoinBonusGold");
    // With a bonus of zero the test could not tell a paid bonus from a missing one.
    ASSERT_GT(bonus, 0);
    const auto serverGoldNow = [&] {
        return FromServer<int32_t>([&] { return player->Inventory().Gold(); });
    };
    const int32_t clientGold = game->CurrentUser()->Inventory().Gold();
    const int32_t serverGold = serverGoldNow();
    std::optional<bool> founded;
    game->Alliance().Create(Model::AllianceCreateParameter("Ravens", "RVN", "Hello"),
                            [&](bool ok) { founded = ok; });
    ASSERT_TRUE(RunUntil([&] { return founded.has_value(); }));
    ASSERT_TRUE(*founded);
    // The braces make a list with one element, the bonus itself: exactly one popup, with that
    // amount of gold.
    EXPECT_EQ(rewarded, std::vector<int32_t>{bonus}) << "the bonus came back without a word";
    // Both copies are checked against their own starting gold. The price leaves and the bonus
    // arrives, so each moves by bonus minus price.
    EXPECT_EQ(game->CurrentUser()->Inventory().Gold(), clientGold - price + bonus);
    EXPECT_EQ(serverGoldNow(), serverGold - price + bonus);
}

// The Master's new flag is the alliance's on the server: the join list shows it to everybody. Its price
// leaves his gold on both copies, though the request names none.
TEST_F(AllianceLoopbackTest, TheMastersFlagPresetIsKeptWithTheAllianceAndPaidOnBothCopies) {
    std::optional<bool> founded;
    game->Alliance().Create(Model::AllianceCreateParameter("Ravens", "RVN", "Hello"),
                            [&](bool ok) { founded = ok; });
    ASSERT_TRUE(RunUntil([&] { return founded.has_value(); }));
    ASSERT_TRUE(*founded);
    const auto player = server->Player(serverUserID);
    ASSERT_NE(player, nullptr);
    const int32_t price = Model::AllianceComponents::AllianceFlagComponent::PresetChangePrice();
    ASSERT_GT(price, 0) << "the sample's flag is paid for";
    // The server's new player holds less than the client's.
    OnServer([&] { server->Player(serverUserID)->Inventory().DepositGold(price, 0); });
    const auto serverGoldNow = [&] {
        return FromServer<int32_t>([&] { return player->Inventory().Gold(); });
    };
    const int32_t clientGold = game->CurrentUser()->Inventory().Gold();
    const int32_t serverGold = serverGoldNow();
    // The three values differ, so a mix-up of shape, colour and mark would be seen in the list.
    game->Alliance().SetFlagPreset(2, 3, 4);
    // No wait comes between: the client takes the price at once, before any answer.
    EXPECT_EQ(game->CurrentUser()->Inventory().Gold(), clientGold - price);
    // Waits for any change rather than for the right amount, so a wrong price fails on the next
    // line with its number instead of as a timeout.
    ASSERT_TRUE(RunUntil([&] { return serverGoldNow() != serverGold; })) << "the server kept the gold";
    EXPECT_EQ(serverGoldNow(), serverGold - price);
    // Fetches a fresh join list and picks out the player's alliance; null when the request or the
    // search fails.
    const auto listed = [&]() -> std::shared_ptr<Model::AllianceLeaflet> {
        const auto list = JoinList();
        if (!list) return nullptr;
        for (const auto& leaflet : *list)
            if (leaflet && leaflet->AllianceShortName == std::optional<std::string>("RVN")) return leaflet;
        return nullptr;
    };
    const auto ravens = listed();
    ASSERT_NE(ravens, nullptr);
    EXPECT_EQ(ravens->FlagShapeID, 2);
    EXPECT_EQ(ravens->FlagColorID, 3);
    EXPECT_EQ(ravens->FlagMarkID, 4);
    EXPECT_TRUE(errors.empty());
}

// An alliance outlives no founder: once the server no longer holds its only member (a login that names no
// account, whose player is dropped past the server's bound of sessions' players), it is dissolved, its name
// free again; the first two alliances, whose members never log in, stay.
TEST_F(AllianceLoopbackTest, AnAllianceWithNoMemberLeftIsDissolved) {
    LocalGameServer::Options bounded;
    bounded.MaxPlayers = 1;
    LocalGameServer local(bounded);
    // Builds a request as the server receives it and handles it on this thread, so the reply is
    // there on return and nothing has to be waited for.
    const auto send = [&](std::size_t session, std::string_view route, std::vector<Tools::ValueBody> args) {
        Tools::ReceivedRequest request;
        request.Route = std::string(route);
        request.Session = session;
        request.Args = std::move(args);
        return local.Handle(request);
    };
    using Tools::RouteValues::Body;
    // After every login exactly one player may be held. On the second login this proves that the
    // founder was dropped, and makes front() the new player, who is given gold to found with.
    const auto logIn = [&](std::size_t session, const std::string&) {
        send(session, Routes::Account::Login.Name, {Body(std::make_shared<Model::LoginParameter>())});
        ASSERT_EQ(local.Players().size(), 1u);
        local.Players().front()->Inventory().DepositGold(100'000, 0);
    };
    const auto found = [&](std::size_t session) {
        return send(session, Routes::Alliance::Create.Name,
                    {Body(std::make_shared<Model::AllianceCreateParameter>("Ravens", "RVN", "Hello"))});
    };
    // Gives the names as they stand in the encoded reply. A reply without a result gives an empty
    // list, so it fails the size checks.
    const auto names = [&](std::size_t session) {
        std::vector<std::string> listed;
        const auto reply = send(session, Routes::Alliance::GetRecommendedJoinList.Name, {Body(int32_t{0})});
        if (!reply.Result) return listed;
        for (const auto& leaflet :
             Model::Net::TopLevel<std::vector<std::shared_ptr<Model::AllianceLeaflet>>>::Read(*reply.Result))
            listed.push_back(leaflet->AllianceName.value_or(""));
        return listed;
    };
    logIn(1, "founder");
    ASSERT_EQ(found(1).What, Tools::ServerReply::Kind::Result);
    EXPECT_EQ(names(1).size(), 3u);
    logIn(2, "next"); // the founder's player is dropped past the bound
    const auto left = names(2);
    EXPECT_EQ(left.size(), 2u) << "the first two alliances stay";
    EXPECT_EQ(std::count(left.begin(), left.end(), "Ravens"), 0);
    // The second founder uses the same name and the same short name, so both must have been
    // released.
    EXPECT_EQ(found(2).What, Tools::ServerReply::Kind::Result) << "the name is free again";
}

TEST_F(AllianceLoopbackTest, JoiningAnOpenAllianceAnswersItsCardAndInstallsIt) {
    const auto list = JoinList();
    ASSERT_TRUE(list);
    std::shared_ptr<Model::AllianceLeaflet> open;
    // The last alliance that needs no approval is taken; if there is none, the pointer stays null
    // and the next assertion stops the test.
    for (const auto& leaflet : *list)
        if (!leaflet->RequireApproval) open = leaflet;
    ASSERT_TRUE(open);
    bool answered = false;
    std::shared_ptr<Model::AllianceLeaflet> card;
    game->Alliance().Apply(open->AllianceID, [&](auto reply) {
        card = reply;
        answered = true;
    });
    // Waits for both the answer and the installed alliance, without relying on which comes first.
    ASSERT_TRUE(RunUntil([&] { return answered && game->Alliance().Joined(); }));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->AllianceID, open->AllianceID);
    // The card and the installed alliance must be the one applied for, not merely some alliance.
    EXPECT_EQ(game->Alliance().Alliance()->ID(), open->AllianceID);
    EXPECT_TRUE(errors.empty());
}

TEST_F(AllianceLoopbackTest, AHelpRequestTravelsToTheServerAndComesBackInTheAlliancesRequests) {
    std::optional<bool> founded;
    game->Alliance().Create(Model::AllianceCreateParameter("Ravens", "RVN", "Hello"),
                            [&](bool ok) { founded = ok; });
    ASSERT_TRUE(RunUntil([&] { return founded.has_value(); }));
    ASSERT_TRUE(game->Alliance().Joined());

    Model::AllianceSupportParameter parameter;
    // The queue identifies the request: it is checked in the list below and used again for the
    // refused repeat.
    parameter.QueueID = 40;
    parameter.TargetID = 1100101;
    parameter.TargetTrait = Model::AllianceSupportTrait::Construction;
    bool asked = false;
    game->AllianceSupport().RequestSupport(parameter, [&] { asked = true; });
    ASSERT_TRUE(RunUntil([&] { return asked; }));
    const auto mine = Client::AllianceSupportData::myList();
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine.front()->QueueID(), 40);
    EXPECT_EQ(mine.front()->TargetTrait(), Model::AllianceSupportTrait::Construction);
    EXPECT_TRUE(Client::AllianceSupportData::SupportableList().empty()) << "never one's own";

    // The same queue again is refused; a help-all finds nothing to help.
    game->AllianceSupport().RequestSupport(parameter, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !errors.empty(); }));
    bool helped = false;
    // The only request is the player's own, so there is nothing to help, yet the callback must
    // still run.
    game->AllianceSupport().Support([&] { helped = true; });
    ASSERT_TRUE(RunUntil([&] { return helped; }));
    // One entry proves two things: the refused repeat added nothing, and the help-all did not
    // remove the player's request.
    EXPECT_EQ(Client::AllianceSupportData::all().size(), 1u);

    // A new alliance's capital is not built: its research is refused before anything is sent.
    EXPECT_EQ(
        CodeOf([&] { game->AllianceResearch().SetGoal(Model::AllianceResearch::Defaults().front()->ID()); }),
        ExceptionCode::AllianceResearchUnsatisfiedPrerequisite);
}

TEST_F(AllianceLoopbackTest, TheBattleLogAnswersOnlyTheLogsNotHeldAndItsBattleReplays) {
    std::optional<bool> founded;
    game->Alliance().Create(Model::AllianceCreateParameter("Ravens", "RVN", "Hello"),
                            [&](bool ok) { founded = ok; });
    ASSERT_TRUE(RunUntil([&] { return founded.has_value(); }));
    ASSERT_TRUE(game->Alliance().Joined());
    auto& war = game->Alliance().Alliance()->World();
    // The first round brings the log, the second asks again while it is held. The count is one
    // after both, so a repeated log neither doubles nor replaces the list with nothing.
    for (int round = 0; round < 2; ++round) {
        bool completed = false;
        game->Alliance().UpdateBattleLog([&] { completed = true; });
        ASSERT_TRUE(RunUntil([&] { return completed; })) << "round " << round;
        EXPECT_EQ(war.BattleLogs().Count(), 1) << "round " << round << ": a held log comes no second time";
    }
    // The battle's ID comes from the row received, so the replay asked for is the one the list
    // offers.
    const int64_t battle = war.BattleLogs().begin()->second->BattleID();
    std::shared_ptr<Model::World::BattleLog> log;
    bool fetched = false;
    game->World().GetBattleLog(battle, [&](std::shared_ptr<Model::World::BattleLog> got) {
        log = std::move(got);
        fetched = true;
    });
    ASSERT_TRUE(RunUntil([&] { return fetched; }));
    ASSERT_TRUE(log) << "the listed battle has a replay";
    EXPECT_TRUE(errors.empty());

    // The row names the sides and the result its replay plays: the player's own side, who attacked, the
    // lord on the other side and who won.
    const auto& row = *war.BattleLogs().begin()->second;
    // The expected values are worked out from the replay, so the row and the replay are checked
    // against each other.
    const Tools::BattleTally tally = Tools::TallyOf(*log);
    // Sides are looked up by the server's player ID, not the client's 1001, because the server
    // made the log for its own player.
    const auto mine = tally.sides.find(serverUserID);
    ASSERT_NE(mine, tally.sides.end()) << "the replay plays the asking player";
    EXPECT_EQ(row.HostUserName(), mine->second.name);
    EXPECT_EQ(row.IsAttacker(), mine->second.attacker);
    // Collects whoever stands on the other side from the player. Others on the player's own side
    // are left out, and the first one found is the name the row must carry.
    std::vector<std::optional<std::string>> opponents;
    for (const auto& [id, side] : tally.sides)
        if (side.attacker != mine->second.attacker) opponents.push_back(side.name);
    ASSERT_FALSE(opponents.empty());
    EXPECT_EQ(row.OpponentUserName(), opponents.front());
    EXPECT_EQ(row.OpponentUserName(), std::optional<std::string>(Tools::SampleBattleDefenderName));
    // The player won when both values are equal: an attacker when the attackers won, a defender
    // when they did not. Defending (false) while the attackers lost (false) gives true.
    EXPECT_EQ(row.Won(), mine->second.attacker == tally.AttackersWon());
    EXPECT_FALSE(row.OpponentAllianceName().has_value()) << "the replay's opponent belongs to no alliance";
}

TEST_F(AllianceLoopbackTest, ADisbandedRallyComesHomeAtOnceAndOneTheServerDoesNotHoldIsRefused) {
    std::optional<bool> founded;
    game->Alliance().Create(Model::AllianceCreateParameter("Ravens", "RVN", "Hello"),
                            [&](bool ok) { founded = ok; });
    ASSERT_TRUE(RunUntil([&] { return founded.has_value(); }));
    // The server's player ID fills the upper 32 bits and 7 the lower ones: player 5 would give
    // 21474836487. The cast comes first, because shifting a 32-bit value by 32 is undefined.
    const int64_t id = (static_cast<int64_t>(serverUserID) << 32) | 7;
    // Makes a new march on each call, so client and server never share one object. Its host march
    // ID is its own ID, which makes it the rally's leading march, and it is still preparing.
    auto gathering = [id] {
        auto march = std::make_shared<Model::World::March>();
        march->SetID(id);
        march->SetRallyHostMarchID(id);
        march->SetTrait(Model::World::MarchTrait::AttackUser);
        march->SetStatus(Model::World::MarchStatus::Preparing);
        return march;
    };
    // The server's copy of the player gathers the same rally, on its thread.
    const auto player = server->Player(serverUserID);
    ASSERT_TRUE(player);
    // The server must hold the rally before the client asks to disband it, or this first request
    // would be refused like the second one below.
    OnServer([&] { server->Player(serverUserID)->World().UpdateMarch(gathering()); });
    auto& mine = game->CurrentUser()->World();
    mine.UpdateMarch(gathering());
    game->World().DisbandRally(id);
    // The march leaves the client's list only as the client is updated, so this has to be waited
    // for; the server's copy is checked after it.
    ASSERT_TRUE(RunUntil([&] { return !mine.GetMarch(id); })) << "the rally's march comes home";
    EXPECT_FALSE(FromServer<bool>([&] { return player->World().GetMarch(id) != nullptr; }));
    EXPECT_TRUE(errors.empty());

    // Disbanded already on the server: refused with a code the client shows (the march has arrived), no
    // error popup, the client's march untouched.
    std::vector<Model::ToastTrait> toasts;
    // Replaces the fixture's handler, which ignores toasts, only now: the successful disbanding
    // above is not part of what is recorded.
    game->Presenter().ShowToast = [&](Model::ToastTrait trait, const std::string&, const std::string&,
                                      int32_t) { toasts.push_back(trait); };
    // Only the client gets the march back. The server dropped its copy with the first request, so
    // the two now disagree, which is the case to be tested.
    mine.UpdateMarch(gathering());
    game->World().DisbandRally(id);
    ASSERT_TRUE(RunUntil([&] { return !toasts.empty(); }));
    EXPECT_EQ(toasts.front(), Model::ToastTrait::AlreadyArrival);
    EXPECT_TRUE(errors.empty());
    // A refusal must not remove the march; otherwise the client would lose it on a request the
    // server never carried out.
    EXPECT_TRUE(mine.GetMarch(id));
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
