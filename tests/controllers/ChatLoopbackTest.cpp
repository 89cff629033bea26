// Chat end to end over loopback: three whole client hubs log in to the local game server, whose login
// points their chat at the local channel server; lines are sent through the game server, published on the
// channels and received by every subscriber, with the alliance channel only for the alliance's members.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "controllers/AllianceController.h"
#include "controllers/ChatController.h"
#include "controllers/GameController.h"
#include "controllers/WorldController.h"
#include "core/Subscription.h"
#include "core/scene/Scheduler.h"
#include "engine/GameObject.h"
#include "model/alliance/AllianceLeaflet.h"
#include "model/common/UserAppearance.h"
#include "model/records/LoginResult.h"
#include "model/records/Mail.h"
#include "model/records/ServerInfo.h"
#include "model/user/ChatMessage.h"
#include "model/user/PlayerInfo.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserBlockInfo.h"
#include "model/user/UserCommunityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/Coordinate.h"
#include "net/connection/AccountController.h"
#include "net/connection/NetController.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/MotorTest.h"
#include "tests/support/OnServerThread.h"
#include "tools/localserver/LocalChannelServer.h"
#include "tools/localserver/LocalChatService.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalLogins.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using namespace std::chrono_literals;
using Client::Controller::ChatController;
using Client::Controller::GameController;
using Tools::LocalChatService;

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Texts(const ChatController::MessageList& list) {
    std::vector<std::string> texts;
    for (const auto& message : list)
        texts.push_back(message->Message().value_or(""));
    return texts;
}

std::shared_ptr<Model::UserAppearance> AppearanceOf(int32_t id) {
    auto appearance = std::make_shared<Model::UserAppearance>();
    FieldOf<int32_t>(*appearance, "userID") = id;
    return appearance;
}

// One whole client: its own hub, connection and chat, logged in to the local server.
struct Player {
    GameController* hub = nullptr;
    Scheduler scheduler;
    std::vector<std::string> world, alliance; // what the chat's events announced

    int32_t ID() const { return hub->CurrentUser()->ID(); }
    ChatController& Chat() const { return hub->Chat(); }
};

class ChatLoopbackTest : public MotorTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tools::LocalGameServer::Options options;
        options.PrivateKeyPem = ReadText(SKARVO_LOCAL_PRIVATE_KEY);
        options.Channel = &channel;
        server = std::make_unique<Tools::LocalGameServer>(options);
        GameController::Configure(
            {[] { return Client::Controller::NetController::LoadKeyAsset(SKARVO_SAMPLE_ASSETS_DIR); },
             "127.0.0.1", 0, "test"});
        for (std::size_t i = 0; i < clients.size(); ++i)
            LogIn(clients[i], "serial-" + std::to_string(i));
        // Every chat subscribes the world channel once connected.
        ASSERT_TRUE(RunUntil(
            [this] { return channel.Subscribers(LocalChatService::WorldChannel) == clients.size(); }));
    }
    void TearDown() override {
        for (auto& client : clients)
            if (client.hub) client.hub->Net().Stop();
        RunUntil([this] {
            for (auto& client : clients)
                if (client.hub && client.hub->Connected) return false;
            return true;
        });
        EngineTest::TearDown();
        server.reset();
        GameController::Configure({});
    }

    void LogIn(Player& client, const std::string& serial) {
        client.hub =
            Motor::GameObject::Create("[S] GameController " + serial)->AddComponent<GameController>();
        client.hub->Initialize();
        client.hub->SetTaskScheduler(&client.scheduler);
        GameController* hub = client.hub;
        hub->Hooks().CompleteLogin = [hub](std::shared_ptr<Model::LoginResult> result) {
            hub->CompleteLogin(result);
        };
        hub->Chat().SetEndpoint({"127.0.0.1", channel.Port(), channel.CertificatePem(), true});
        hub->Chat().OnReceivePublicMessageHandler.Add(
            [&client](auto message) { client.world.push_back(message->Message().value_or("")); });
        hub->Chat().OnReceiveAllianceMessageHandler.Add(
            [&client](auto message) { client.alliance.push_back(message->Message().value_or("")); });
        hub->Net().SetGameServerEndPoint({"127.0.0.1", Model::ServerEndPoint::Family::IPv4, server->Port()});
        hub->Net().SetAccount(std::make_shared<Model::LoginParameter>(
            serial, "token", 0, Model::ClientMarket::GoogleStore, "14", "KR", "ko"));
        hub->Net().Start();
        ASSERT_TRUE(RunUntil([hub] { return hub->Connected; })) << "no connection";
        hub->Net().Login();
        ASSERT_TRUE(RunUntil([hub] { return hub->CurrentUser() != nullptr; })) << "no login";
    }

    // Runs the frames of every hub until `done` holds, at most `bound` (five seconds).
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds bound = 5s) {
        const auto deadline = std::chrono::steady_clock::now() + bound;
        while (std::chrono::steady_clock::now() < deadline) {
            for (auto& client : clients)
                if (client.hub) client.hub->Update();
            if (done()) return true;
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }

    // On the server's thread, where its copies are read while the clients are served.
    void OnServer(const std::function<void()>& use) { OnServerThread(*server, use); }
    int32_t ChatAllianceOf(int32_t userID) {
        return FromServerThread<int32_t>(*server, [&] { return server->Chat()->AllianceOf(userID); });
    }

    // Puts the clients into one alliance; each subscribes again, as after joining.
    void Join(std::initializer_list<Player*> members, int32_t allianceID) {
        for (Player* member : members) {
            server->Chat()->SetAlliance(member->ID(), allianceID);
            member->hub->CurrentUser()->Alliance().SetAllianceID(allianceID);
        }
        for (Player* member : members)
            member->Chat().Subscribe();
        ASSERT_TRUE(RunUntil([&] {
            return channel.Subscribers(LocalChatService::AllianceChannel(allianceID)) == members.size();
        }));
    }

    Tools::LocalChannelServer channel{Tools::LocalChannelServer::Options{}};
    std::unique_ptr<Tools::LocalGameServer> server;
    std::array<Player, 3> clients;
    Player& a = clients[0];
    Player& b = clients[1];
    Player& c = clients[2];
};

TEST_F(ChatLoopbackTest, AllianceMembersSeeBothChannelsAndAnOutsiderOnlyTheWorld) {
    Join({&a, &b}, 7);
    EXPECT_EQ(channel.Subscribers(LocalChatService::WorldChannel), 3u);

    a.Chat().SendPublicChat("world from a");
    b.Chat().SendAllianceChat("alliance from b");
    ASSERT_TRUE(RunUntil([this] {
        return a.world.size() == 1 && b.world.size() == 1 && c.world.size() == 1 && a.alliance.size() == 1 &&
               b.alliance.size() == 1;
    }));
    c.Chat().SendAllianceChat("c has no alliance"); // dropped by the server
    c.Chat().SendPublicChat("world from c");
    ASSERT_TRUE(
        RunUntil([this] { return a.world.size() == 2 && b.world.size() == 2 && c.world.size() == 2; }));

    for (Player* member : {&a, &b}) {
        EXPECT_EQ(member->world, (std::vector<std::string>{"world from a", "world from c"}));
        EXPECT_EQ(member->alliance, (std::vector<std::string>{"alliance from b"}));
        EXPECT_EQ(Texts(member->Chat().AllianceMessage()), (std::vector<std::string>{"alliance from b"}));
    }
    EXPECT_EQ(c.world, (std::vector<std::string>{"world from a", "world from c"}));
    EXPECT_TRUE(c.alliance.empty());
    EXPECT_TRUE(c.Chat().AllianceMessage().empty());
    // The sender's own line reached its list only over the channel, carrying who sent it: his id and his
    // name (a new player's has one from the start), which the rows write.
    EXPECT_EQ(a.Chat().PublicMessage().at(0)->UserID(), a.ID());
    EXPECT_EQ(a.Chat().PublicMessage().at(0)->PlayerInfo()->Name(), Tools::LocalPlayerName(a.ID()));
    EXPECT_EQ(b.Chat().AllianceMessage().at(0)->PlayerInfo()->Name(), Tools::LocalPlayerName(b.ID()));
    EXPECT_EQ(a.hub->CurrentUser()->General().Name(), Tools::LocalPlayerName(a.ID()));

    // A later subscription finds the lines in the histories, once each.
    c.Chat().Subscribe();
    ASSERT_TRUE(RunUntil([this] { return c.Chat().PublicMessage().size() == 2; }));
    std::this_thread::sleep_for(50ms);
    RunUntil([] { return true; });
    EXPECT_EQ(Texts(c.Chat().PublicMessage()), (std::vector<std::string>{"world from a", "world from c"}));
    EXPECT_EQ(channel.Refusals(), 0u);
}

// The server takes a line only as long as the client takes one, and answers a history with the newest
// lines that fit in one frame: a history request after many long lines never costs a connection.
TEST_F(ChatLoopbackTest, OverlongLinesAreDroppedAndHistoriesFitInAFrame) {
    a.Chat().SendPublicChat(std::string(6'500'000, 'x'));
    const std::string nearTheCap(700'000, 'y'); // about 0.9 MiB as Base64, inside the client's cap
    for (int i = 0; i < 9; ++i)
        a.Chat().SendPublicChat(nearTheCap + std::to_string(i));
    a.Chat().SendPublicChat("last");
    // About 8.5 MB of lines to each of the three: more time than the short exchanges need.
    ASSERT_TRUE(RunUntil([this] { return c.world.size() == 10 && c.world.back() == "last"; }, 30s));
    for (const auto& text : c.world)
        EXPECT_LT(text.size(), Model::Chatting::ChatMessage::MaxTextLength) << "the 6.5 MB line was dropped";

    const auto history = server->Chat()->History(LocalChatService::WorldChannel);
    std::size_t bytes = 0;
    for (const auto& line : history)
        bytes += line.size();
    EXPECT_LE(bytes, LocalChatService::MaxHistoryBytes);
    ASSERT_FALSE(history.empty());
    EXPECT_LT(history.size(), 10u) << "the oldest lines are left out";
    EXPECT_EQ(Model::Chatting::ChatMessage::Deserialize(history.back())->Message(),
              std::optional<std::string>("last"));

    // The histories are asked for again; the connection stays and the chat goes on.
    c.Chat().Subscribe();
    c.Chat().SendPublicChat("after the history");
    ASSERT_TRUE(RunUntil([this] { return !a.world.empty() && a.world.back() == "after the history"; }, 30s));
    EXPECT_TRUE(c.hub->Connected);
}

// A flood of large lines on one channel keeps its history within the channel's byte bound: the newest lines
// that fit stay, in order, and the oldest go; another channel's history keeps its own lines; the server
// goes on answering histories and relaying lines.
TEST_F(ChatLoopbackTest, AFloodOfLargeLinesKeepsEachHistoryWithinItsBound) {
    Join({&a, &b}, 9);
    b.Chat().SendAllianceChat("alliance before the flood");
    ASSERT_TRUE(RunUntil([this] { return a.alliance.size() == 1; }));
    constexpr int Flood = 12;
    const std::string large(200'000, 'z'); // about 270 KB as a line
    for (int i = 0; i < Flood; ++i)
        a.Chat().SendPublicChat(std::to_string(i) + large);
    ASSERT_TRUE(RunUntil([this] { return c.world.size() == Flood; }, 30s));

    const auto history = server->Chat()->History(LocalChatService::WorldChannel);
    std::size_t bytes = 0;
    for (const auto& line : history)
        bytes += line.size();
    EXPECT_LE(bytes, LocalChatService::MaxChannelHistoryBytes);
    ASSERT_GE(history.size(), 2u);
    ASSERT_LT(history.size(), static_cast<std::size_t>(Flood)) << "the oldest lines went";
    EXPECT_GT(bytes + history.front().size(), LocalChatService::MaxChannelHistoryBytes)
        << "no more went than the bound asks";
    for (std::size_t i = 0; i < history.size(); ++i)
        EXPECT_EQ(Model::Chatting::ChatMessage::Deserialize(history[i])->Message(),
                  std::optional<std::string>(std::to_string(Flood - history.size() + i) + large))
            << "line " << i << " of the history";
    EXPECT_EQ(server->Chat()->History(LocalChatService::AllianceChannel(9)).size(), 1u);

    // The history is asked for again after the flood; the line after it reaches the others.
    c.Chat().Subscribe();
    c.Chat().SendPublicChat("after the flood");
    ASSERT_TRUE(RunUntil(
        [this] { return a.world.back() == "after the flood" && b.world.back() == "after the flood"; }, 30s));
    EXPECT_TRUE(a.hub->Connected && b.hub->Connected && c.hub->Connected);
}

TEST_F(ChatLoopbackTest, SharesReachTheAllianceAsTheirKindOfLine) {
    Join({&a, &b}, 7);
    auto report = std::make_shared<Model::Mails::Mail>();
    report->SetID(900);
    report->SetReceiverID(a.ID());
    server->Chat()->AddMail(report);

    a.Chat().SendShareBattleReport(901, true); // not a's mail: nothing is shared
    a.Chat().ShareTargetCoordinate(Model::World::Coordinate(120, 45));
    a.Chat().SendShareBattleReport(900, true);
    ASSERT_TRUE(RunUntil([this] { return b.alliance.size() == 2; }));
    b.Chat().SendAllianceChat("after the shares");
    ASSERT_TRUE(RunUntil([this] { return b.alliance.size() == 3; }));
    const auto& lines = b.Chat().AllianceMessage();
    EXPECT_EQ(lines[0]->Trait(), Model::Chatting::ChatMessageTrait::WorldTargetSharing);
    EXPECT_EQ(b.Chat().GetContent(*lines[0]), "Look here: (120, 45)");
    EXPECT_EQ(lines[1]->Trait(), Model::Chatting::ChatMessageTrait::BattleAlliance);
    ASSERT_TRUE(lines[1]->Mail());
    EXPECT_EQ(lines[1]->Mail()->ID(), 900);
    EXPECT_EQ(lines[2]->Message(), std::optional<std::string>("after the shares"));
    EXPECT_TRUE(c.alliance.empty());
}

TEST_F(ChatLoopbackTest, PrivateLinesAndInvitationsReachOnlyThePartner) {
    std::vector<int32_t> invitedBy;
    std::vector<std::string> bPrivate, cPrivate;
    b.Chat().OnInvitedPrivateRoomHandler.Add(
        [&](auto appearance) { invitedBy.push_back(appearance->UserID()); });
    std::vector<std::optional<std::string>> bSenders;
    b.Chat().OnReceivePrivateMessageHandler.Add([&](auto line) {
        bPrivate.push_back(*line->Message());
        bSenders.push_back(line->PlayerInfo() ? line->PlayerInfo()->Name() : std::nullopt);
    });
    c.Chat().OnReceivePrivateMessageHandler.Add([&](auto line) { cPrivate.push_back(*line->Message()); });

    std::shared_ptr<Model::UserAppearance> partner;
    a.Chat().InvitePrivateRoom(b.ID(), [&](auto appearance) { partner = appearance; });
    ASSERT_TRUE(RunUntil([&] { return partner && !invitedBy.empty(); }));
    EXPECT_EQ(partner->UserID(), b.ID());
    EXPECT_EQ(invitedBy, std::vector<int32_t>{a.ID()});

    a.Chat().SendPrivateMessage(b.ID(), "just for b");
    c.Chat().SendPrivateMessage(c.ID(), "to myself"); // not delivered
    c.Chat().SendPublicChat("marker");
    ASSERT_TRUE(RunUntil([&] { return !bPrivate.empty() && c.world.size() == 1; }));
    EXPECT_EQ(bPrivate, std::vector<std::string>{"just for b"});
    EXPECT_EQ(bSenders, std::vector<std::optional<std::string>>{Tools::LocalPlayerName(a.ID())});
    EXPECT_EQ(cPrivate, std::vector<std::string>{"to myself"}) << "only the sender's own echo";
    // The room and its line are kept in both players' copies on the server, as both clients hold them.
    for (const auto& [holder, partnerID] : {std::pair{a.ID(), b.ID()}, std::pair{b.ID(), a.ID()}}) {
        OnServer([&, holder = holder, partnerID = partnerID] {
            SCOPED_TRACE(holder);
            const auto kept = server->Player(holder);
            ASSERT_TRUE(kept);
            EXPECT_TRUE(kept->Community().Targets().ContainsKey(partnerID));
            const auto* lines = kept->Community().ChatMessages().TryGet(partnerID);
            ASSERT_TRUE(lines && *lines && (*lines)->Count() == 1);
            EXPECT_EQ((**lines)[0]->Message(), std::optional<std::string>("just for b"));
        });
    }
}

// A player who joins an open alliance on the server hears its channel at his next subscription: the chat
// takes the alliance from the player's record when nobody set it from outside.
TEST_F(ChatLoopbackTest, JoiningAnAllianceOnTheServerOpensItsChannel) {
    std::shared_ptr<std::vector<std::shared_ptr<Model::AllianceLeaflet>>> leaflets;
    a.hub->Alliance().GetRecommendedJoinList(0, [&](auto list) { leaflets = list; });
    ASSERT_TRUE(RunUntil([&] { return leaflets != nullptr; }));
    const auto open = std::find_if(leaflets->begin(), leaflets->end(),
                                   [](const auto& leaflet) { return leaflet && !leaflet->RequireApproval; });
    ASSERT_NE(open, leaflets->end()) << "the server lists no alliance a new player may join";
    const int32_t allianceID = (*open)->AllianceID;
    a.hub->Alliance().Apply(allianceID, [](auto) {});
    ASSERT_TRUE(RunUntil([&] {
        return channel.Subscribers(LocalChatService::AllianceChannel(allianceID)) == 1;
    })) << "the joined player's chat did not subscribe his alliance's channel";
    EXPECT_EQ(ChatAllianceOf(a.ID()), allianceID);
    EXPECT_EQ(ChatAllianceOf(b.ID()), 0);
    a.Chat().SendAllianceChat("hello, alliance");
    ASSERT_TRUE(RunUntil([&] { return a.alliance.size() == 1; }));
    EXPECT_EQ(a.alliance, std::vector<std::string>{"hello, alliance"});
    EXPECT_TRUE(b.alliance.empty());
    // What the owner sets stands over the record, until it is dropped again.
    server->Chat()->SetAlliance(a.ID(), 0);
    EXPECT_EQ(ChatAllianceOf(a.ID()), 0);
    server->Chat()->SetAlliance(a.ID(), -1);
    EXPECT_EQ(ChatAllianceOf(a.ID()), allianceID);
}

// Players are found by the start of their name, in any case, among the residents of the local world too,
// and a private room opens with a resident (who never logs in and is told nothing).
TEST_F(ChatLoopbackTest, PlayersAreFoundByNameAndARoomOpensWithAResident) {
    struct Case {
        std::string text;
        std::string found; // a name the answer holds; empty: the answer holds none
    };
    for (const Case& c : {Case{"hal", "Halvard"}, Case{"ALD", "Aldric"}, Case{"alvard", ""}}) {
        std::shared_ptr<std::vector<std::shared_ptr<Model::UserAppearance>>> found;
        bool answered = false;
        a.hub->Account().SearchUserAppearances(c.text, [&](auto list) { found = list, answered = true; });
        ASSERT_TRUE(RunUntil([&] { return answered; })) << c.text;
        ASSERT_NE(found, nullptr) << c.text;
        std::vector<std::string> names;
        for (const auto& appearance : *found)
            names.push_back(appearance->Name().value_or(""));
        if (c.found.empty())
            EXPECT_TRUE(names.empty()) << c.text;
        else
            EXPECT_NE(std::find(names.begin(), names.end(), c.found), names.end()) << c.text;
    }

    std::shared_ptr<Model::UserAppearance> partner;
    bool answered = false;
    a.Chat().InvitePrivateRoom(90001, [&](auto appearance) { partner = appearance, answered = true; });
    ASSERT_TRUE(RunUntil([&] { return answered; }));
    ASSERT_NE(partner, nullptr) << "no room with the resident";
    EXPECT_EQ(partner->Name(), std::optional<std::string>("Halvard"));
}

// The player card's routes answer from the players logged in: the record by id and by the city's tile,
// and blocking (not twice) and unblocking.
TEST_F(ChatLoopbackTest, ThePlayerCardsRoutesAnswerFromThePlayersLoggedIn) {
    const std::optional<std::string> bName = Model::PlayerInfo(*b.hub->CurrentUser()).Name();
    std::shared_ptr<Model::PlayerInfo> byID, byTile;
    bool askedID = false, askedTile = false;
    a.hub->World().GetUserPlayerInfo(b.ID(), [&](auto info) { byID = info, askedID = true; });
    a.hub->World().GetUserPlayerInfo(b.hub->CurrentUser()->World().CityLocation(),
                                     [&](auto info) { byTile = info, askedTile = true; });
    ASSERT_TRUE(RunUntil([&] { return askedID && askedTile; }));
    ASSERT_TRUE(byID && byTile);
    EXPECT_EQ(byID->Name(), bName);
    EXPECT_EQ(byTile->Name(), bName);

    int blocks = 0;
    a.hub->Account().AddBlockUser(b.ID(), [&](auto) { ++blocks; });
    ASSERT_TRUE(RunUntil([&] { return blocks == 1; }));
    EXPECT_TRUE(a.hub->CurrentUser()->Preference().BlockedUsers().ContainsKey(b.ID()));
    a.hub->Account().RemoveBlockUser(b.ID());
    a.hub->Account().AddBlockUser(b.ID(), [&](auto) { ++blocks; });
    ASSERT_TRUE(RunUntil([&] { return blocks == 2; })) << "unblocked players can be blocked again";
}

TEST_F(ChatLoopbackTest, LinesOfBlockedSendersAreDropped) {
    Join({&a, &b}, 9);
    b.hub->CurrentUser()->Preference().AddBlockUser(
        std::make_shared<Model::UserBlockInfo>(AppearanceOf(a.ID())));

    a.Chat().SendAllianceChat("blocked in the alliance");
    a.Chat().SendPublicChat("blocked in the world");
    c.Chat().SendPublicChat("from c");
    b.Chat().SendAllianceChat("from b");
    // Once a has every line, b has been sent every line too; a few more frames let b take them in.
    ASSERT_TRUE(RunUntil([this] {
        return a.world.size() == 2 && a.alliance.size() == 2 && b.world.size() == 1 && b.alliance.size() == 1;
    }));
    std::this_thread::sleep_for(50ms);
    RunUntil([] { return true; });
    EXPECT_EQ(b.world, (std::vector<std::string>{"from c"}));
    EXPECT_EQ(b.alliance, (std::vector<std::string>{"from b"}));
    EXPECT_EQ(Texts(b.Chat().PublicMessage()), (std::vector<std::string>{"from c"}));
    EXPECT_EQ(c.world.size(), 2u) << "only b blocks a";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
