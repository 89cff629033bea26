// The local server keeps the game: a player played up (a building started, items bought, a scout out, an
// alliance joined) whose client is killed mid-game gets the same player back at the next login, from the
// same servers and from new servers over the same game file, its marches gone on by the server's clock, and
// each step of its city (the construction steps, collections, item uses) as it left it; a file the servers
// cannot read is set aside and a new game starts, as one does when asked for; a server killed in the middle
// of a write loses that write and nothing else.

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "controllers/AllianceController.h"
#include "controllers/AllianceSupportController.h"
#include "controllers/AllianceTerritoryController.h"
#include "controllers/AttendanceController.h"
#include "controllers/BarterController.h"
#include "controllers/BuffController.h"
#include "controllers/ConstructionController.h"
#include "controllers/GameController.h"
#include "controllers/ItemController.h"
#include "controllers/MailController.h"
#include "controllers/PreferenceController.h"
#include "controllers/StudyController.h"
#include "controllers/ThroneController.h"
#include "controllers/TrainingController.h"
#include "controllers/TreatmentController.h"
#include "controllers/TroopFormationController.h"
#include "controllers/WakeupController.h"
#include "controllers/Wire.h"
#include "controllers/WorldController.h"
#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "core/TimeHelper.h"
#include "data/AllianceBuilding.h"
#include "data/Building.h"
#include "data/BuildingSlot.h"
#include "data/HellGate.h"
#include "data/Item.h"
#include "data/ModifierTrait.h"
#include "data/Research.h"
#include "data/Resource.h"
#include "data/Reward.h"
#include "engine/GameObject.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceBattleLog.h"
#include "model/alliance/AllianceLeaflet.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/alliance/AllianceWorldComponent.h"
#include "model/common/SimpleQueue.h"
#include "model/records/BattleReport.h"
#include "model/records/GameStates.h"
#include "model/records/LoginParameter.h"
#include "model/records/LoginResult.h"
#include "model/records/Mail.h"
#include "model/records/MailContent.h"
#include "model/user/BookMarkData.h"
#include "model/user/CityQueue.h"
#include "model/user/GameStatistics.h"
#include "model/user/TroopFormation.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserAttendanceComponent.h"
#include "model/user/UserBarterComponent.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "model/user/UserProductionBuilding.h"
#include "model/user/UserResearchComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserTreatmentComponent.h"
#include "model/user/UserTroopFormationComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/AllianceSite.h"
#include "model/world/March.h"
#include "model/world/MarchParameter.h"
#include "model/world/Throne.h"
#include "model/world/ThronePrivilege.h"
#include "model/world/WarRally.h"
#include "net/codec/LoginCodecs.h"
#include "net/connection/NetController.h"
#include "net/connection/Routes.h"
#include "net/connection/WireValue.h"
#include "tests/copies/CopiesCheck.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MotorTest.h"
#include "tests/support/OnServerThread.h"
#include "tools/localserver/LocalBattleLogs.h"
#include "tools/localserver/LocalChannelServer.h"
#include "tools/localserver/LocalChatService.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalGameStore.h"
#include "tools/localserver/LocalRouteValues.h"
#include "tools/localserver/LocalWorldAreas.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

namespace fs = std::filesystem;
using Client::Controller::GameController;
using Tools::LocalGameServer;
using Tools::LocalGameStore;

constexpr int32_t Farm = 1120100;
constexpr int32_t SpeedUp = 1630002;
constexpr int32_t Infantry = 4010101;
constexpr int32_t Cavalry = 4010201;

// The first item that speeds a construction up.
int32_t BuildSpeedUp() {
    const auto items = Model::Item::Get(Model::ModifierTrait::ShortenConstructionValue);
    return items && !items->empty() ? items->front()->ID() : 0;
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A folder of the test's own, removed at its end.
struct ScratchFolder {
    fs::path path;
    ScratchFolder() {
        path = fs::temp_directory_path() / ("skarvo-kept-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

// A connection of its own beside the client's, handshaken and not logged in, which counts the notices of one
// name it is told. "kept/AllSent", which every connection is told after what a test looks for, marks that
// all told before it has arrived.
struct Watcher {
    static constexpr const char* AllSent = "kept/AllSent";
    std::atomic<bool> connected = false, marked = false;
    std::atomic<int> told = 0;
    // Last, so that its thread has stopped before the counts go.
    Model::Net::Communicator connection{
        Client::Controller::NetController::LoadKeyAsset(SKARVO_SAMPLE_ASSETS_DIR)};
    Watcher(std::string_view counted, uint16_t port) {
        connection.Handlers().ConnectionSucceed = [this] { connected = true; };
        connection.Handlers().NoticeReceive = [](std::shared_ptr<Model::Net::NetNotice> notice) {
            notice->Invoke();
        };
        connection.Register(counted,
                            Model::Net::NoticeHandler::Make<>(std::function<void()>([this] { ++told; })));
        connection.Register(
            AllSent, Model::Net::NoticeHandler::Make<>(std::function<void()>([this] { marked = true; })));
        connection.Connect({"127.0.0.1", Model::ServerEndPoint::Family::IPv4, port});
    }
    ~Watcher() { connection.Disconnect(); }
    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;
};

class GameKeptTest : public MotorTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scratch = std::make_unique<ScratchFolder>();
        file = scratch->path / "data" / "local-game.sqlite";
        GameController::Configure(
            {[] { return Client::Controller::NetController::LoadKeyAsset(SKARVO_SAMPLE_ASSETS_DIR); },
             "127.0.0.1", 0, "test"});
    }
    void TearDown() override {
        KillClient();
        EngineTest::TearDown();
        server.reset();
        channel.reset();
        GameController::Configure({});
        scratch.reset();
    }

    // `returning`: logins get a returning player, the Master of the sample alliance.
    void StartServers(bool newGame = false, bool returning = false, bool reigning = false) {
        LocalGameServer::Options options;
        options.PrivateKeyPem = ReadText(SKARVO_LOCAL_PRIVATE_KEY);
        options.GameFile = file.string();
        options.NewGame = newGame;
        options.ReturningPlayers = returning;
        options.SampleThrone = reigning;
        server.reset();
        channel = std::make_unique<Tools::LocalChannelServer>(Tools::LocalChannelServer::Options{});
        options.Channel = channel.get();
        server = std::make_unique<LocalGameServer>(options);
    }

    // A client process of its own: a new controller hub connects and logs in with the account.
    void StartClient() {
        ++clients;
        hub = Motor::GameObject::Create("[S] GameController kept " + std::to_string(clients))
                  ->AddComponent<GameController>();
        hub->Initialize();
        hub->SetTaskScheduler(&scheduler);
        hub->Hooks().CompleteLogin = [this](std::shared_ptr<Model::LoginResult> result) {
            hub->CompleteLogin(result);
        };
        hub->Hooks().Restarting = [] { return true; };
        hub->Presenter().ShowToast = [](Model::ToastTrait, const std::string&, const std::string&, int32_t) {
        };
        hub->Presenter().CreateErrorPopup = [this](const std::string&, const std::string&, auto) {
            ++errors;
        };
        hub->Net().SetGameServerEndPoint({"127.0.0.1", Model::ServerEndPoint::Family::IPv4, server->Port()});
        hub->Net().SetAccount(std::make_shared<Model::LoginParameter>(
            "serial-kept", "token", 0, Model::ClientMarket::GoogleStore, "14", "KR", "ko"));
        hub->Net().Start();
        ASSERT_TRUE(RunUntil([this] { return hub->Connected; })) << "no connection";
        hub->Net().Login();
        ASSERT_TRUE(RunUntil([this] { return hub->CurrentUser() != nullptr; })) << "no login";
    }

    // New servers on a kept game of returning players and a client logged in as the sample alliance's
    // Master, once his alliance has arrived.
    void StartTheMaster() {
        StartServers(false, true);
        StartClient();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(RunUntil([&] { return hub->Alliance().Joined(); })) << "no sample alliance";
    }

    // The client goes away mid-game: its connection drops and nothing of it is used again.
    void KillClient() {
        if (!hub) return;
        hub->Net().Stop();
        RunUntil([this] { return !hub->Connected; });
        hub = nullptr;
    }

    bool RunUntil(const std::function<bool()>& done) {
        using namespace std::chrono_literals;
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (std::chrono::steady_clock::now() < deadline) {
            if (hub) hub->Update();
            if (done()) return true;
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }

    // On the server's thread, where its copies are read and changed (tests/support/OnServerThread.h).
    void OnServer(const std::function<void()>& use) { OnServerThread(*server, use); }
    // `change` on both copies of the player: the client's here, the server's on its own thread.
    void OnBothCopies(int32_t userID, const std::function<void(Model::User&)>& change) {
        change(*hub->CurrentUser());
        OnServer([&] {
            const auto player = server->Player(userID);
            ASSERT_TRUE(player) << "the server holds no such player";
            change(*player);
        });
    }
    template <class T> T FromServer(const std::function<T()>& read) {
        return FromServerThread(*server, read);
    }

    // The ids of the player's unread mail, as the server lists them.
    std::vector<int64_t> UnreadMails() {
        using MailList = std::vector<std::shared_ptr<Model::Mails::Mail>>;
        std::vector<int64_t> ids;
        bool answered = false;
        Client::Controller::Wire::OnComplete<MailList>(
            Client::Controller::Wire::Request(hub->Net(), Routes::Mail::GetUnreadList), [&](MailList list) {
                for (const auto& mail : list)
                    if (mail) ids.push_back(mail->ID());
                answered = true;
            });
        EXPECT_TRUE(RunUntil([&] { return answered; }));
        return ids;
    }
    void ReadMail(int64_t id) {
        bool answered = false;
        Client::Controller::Wire::OnComplete<std::shared_ptr<Model::Mails::Mail>>(
            Client::Controller::Wire::Request(hub->Net(), Routes::Mail::Read, id),
            [&](auto) { answered = true; });
        EXPECT_TRUE(RunUntil([&] { return answered; }));
    }

    // A free slot the first level of the family may stand on, or 0.
    int32_t FreeSlot(int32_t family) const {
        const auto& user = *hub->CurrentUser();
        const auto first = Model::Building::GetFirstLevel(family);
        for (int32_t id = 1; first && id < 1000; ++id) {
            const auto slot = Model::BuildingSlot::Get(id);
            const int32_t* taken = user.City().Slots().TryGet(id);
            if (slot && !(taken && *taken != 0) && slot->Constructible(*first)) return id;
        }
        return 0;
    }

    // Everything before this answer has been taken by the server.
    void Flush() { UnreadMails(); }

    // The player declares a rally of 100 infantry with the trait on `target`; its waiting time is made over
    // on the server's copy, and the client and the servers stop and come back (the next request keeps the
    // rally setting off). Its march's id; none when no rally was made or the client did not come back.
    std::optional<int64_t> DeclareRallyThatSetsOff(int32_t userID, Model::World::Coordinate target,
                                                   Model::World::MarchTrait trait) {
        auto troops = std::make_shared<Model::World::MarchParameter::TroopMap>();
        troops->Set(Infantry, 100);
        hub->World().DeclareRally(target,
                                  std::make_shared<Model::World::MarchParameter>(trait, troops, nullptr), 0);
        if (!RunUntil([&] { return hub->CurrentUser()->World().Marches().Count() > 0; })) return std::nullopt;
        const int64_t id = hub->CurrentUser()->World().Marches().begin()->first;
        OnServer([&] { server->Player(userID)->World().GetMarch(id)->SetEndTime(TimeHelper::UtcNow()); });
        Flush();
        KillClient();
        server.reset();
        StartServers(false, true);
        StartClient();
        if (HasFatalFailure()) return std::nullopt;
        return id;
    }

    // The battle mails the player's box lists now; none when the box does not answer.
    std::vector<std::shared_ptr<Model::Mails::Mail>> BattleMails() {
        std::optional<std::vector<std::shared_ptr<Model::Mails::Mail>>> listed;
        hub->Mail().UpdateCategoryMails(Model::Mails::MailCategory::Battle,
                                        [&](auto list) { listed = list; });
        if (!RunUntil([&] { return listed.has_value(); }) || !listed) return {};
        return *listed;
    }

    // The client's copy of the player in its wire form, once it agrees with the server's (component by
    // component, tests/copies/CopiesCheck.h): what the next login must hand back.
    std::vector<uint8_t> HeldCopy() {
        Flush();
        auto held = Copies::WireForm(*hub->CurrentUser());
        EXPECT_EQ(Copies::Differences(held, Copies::ServerWireForm(*server, hub->CurrentUser()->ID())),
                  std::vector<std::string>{})
            << "the client's copy and the server's differ (client -> server)";
        EXPECT_EQ(
            Copies::AllianceDifferences(hub->CurrentAlliance().get(),
                                        Copies::ServerAllianceWireForm(*server, hub->CurrentUser()->ID())),
            std::vector<std::string>{})
            << "the client's alliance and the server's differ (client -> server)";
        return held;
    }
    // The copy a later login hands back is the one held before, time stamps within a second.
    void ExpectHeldCopyBack(const std::vector<uint8_t>& held) {
        EXPECT_EQ(Copies::Differences(held, Copies::WireForm(*hub->CurrentUser())),
                  std::vector<std::string>{})
            << "the next login took something back (held before -> handed back)";
    }

    // The rally's battle felled a tenth of the leader's `sent` infantry, half of them wounded: his march
    // `marchID` comes home without them, the wounded wait in his hospital, and both copies of him agree.
    void ExpectRallyLossesBooked(int32_t userID, int64_t marchID, int32_t sent, int32_t woundedBefore) {
        const int32_t fallen = sent / 10;
        ASSERT_TRUE(RunUntil([&] {
            const auto march = hub->CurrentUser()->World().GetMarch(marchID);
            return march && march->GetTroopCount(Infantry) == sent - fallen;
        })) << "the leader's march still carries its fallen troops";
        const auto expect = [&](const Model::User& side, const char* copy) {
            SCOPED_TRACE(copy);
            const auto march = side.World().GetMarch(marchID);
            ASSERT_TRUE(march);
            EXPECT_EQ(march->GetTroopCount(Infantry), sent - fallen);
            EXPECT_EQ(side.Army().GetWoundedTroopCount(Infantry), woundedBefore + fallen / 2);
        };
        expect(*hub->CurrentUser(), "client's copy");
        OnServer([&] { expect(*server->Player(userID), "server's copy"); });
        HeldCopy();
    }

    // A step of the player's, named.
    struct Step {
        const char* name;
        std::function<void()> step;
    };

    // Each step, done through the client's controllers, comes back with the next login as the client left
    // it.
    template <std::size_t N> void ExpectKeptStepByStep(const Step (&steps)[N]) {
        for (const auto& s : steps) {
            SCOPED_TRACE(s.name);
            const auto before = PlayerState(*hub->CurrentUser());
            try {
                s.step();
            } catch (const SkarvoException& refused) {
                FAIL() << "refused: " << static_cast<int32_t>(refused.Code());
            }
            const auto done = PlayerState(*hub->CurrentUser());
            ASSERT_NE(done, before) << "the step changed nothing";
            const auto held = HeldCopy();
            KillClient();
            StartClient();
            ASSERT_FALSE(HasFatalFailure());
            ExpectSameState(PlayerState(*hub->CurrentUser()), done);
            ExpectHeldCopyBack(held);
        }
    }

    // The state a later login hands back against the one the client held. A job's end and a new building's
    // first collection time are the server's: it stamps them at its own clock when the request arrives,
    // which may be the second after the one the client stamped them at, so they may differ by that second;
    // everything else is the same.
    static void ExpectSameState(const std::map<std::string, int64_t>& kept,
                                const std::map<std::string, int64_t>& held) {
        std::map<std::string, int64_t> keptExact = kept;
        std::map<std::string, int64_t> heldExact = held;
        for (const auto& [key, value] : held) {
            if (!(key.ends_with(" end") || key.starts_with("collected ")) || !kept.contains(key)) continue;
            EXPECT_LE(std::abs(kept.at(key) - value), 1) << key;
            keptExact.erase(key);
            heldExact.erase(key);
        }
        EXPECT_EQ(keptExact, heldExact);
    }

    // Gold, resources and wounded troops enough for every step, on both sides.
    void Endow() {
        OnBothCopies(hub->CurrentUser()->ID(), [](Model::User& side) {
            side.Inventory().DepositGold(100000, 0);
            side.Inventory().IncreaseResource(Model::Resource(5000000, 5000000, 5000000, 5000000));
            for (const int32_t troop : {Infantry, Cavalry})
                side.Army().AddWoundedTroops(troop, 30);
        });
    }

    // What a later login must hand back of the city, the troops, the jobs and the stock.
    static std::map<std::string, int64_t> PlayerState(const Model::User& user) {
        std::map<std::string, int64_t> state;
        const auto& city = user.City();
        for (const auto& [slot, key] : city.Slots())
            state["slot " + std::to_string(slot)] = key;
        for (const auto& [key, id] : city.Buildings())
            state["building " + std::to_string(key)] = id;
        for (const auto& [key, queue] : city.Constructions())
            if (queue) {
                state["construction " + std::to_string(key) + " queue"] = queue->QueueID();
                state["construction " + std::to_string(key) + " end"] = queue->EndTime();
            }
        for (const auto& [key, building] : city.ProductionBuildings())
            if (building) state["collected " + std::to_string(key)] = building->CollectedTime();
        const auto& army = user.Army();
        for (const auto& [troop, count] : army.Troops())
            state["troops " + std::to_string(troop)] = count;
        for (const auto& [troop, count] : army.WoundedTroops())
            state["wounded " + std::to_string(troop)] = count;
        const auto job = [&](const std::string& name, const std::shared_ptr<Model::CityQueue>& queue) {
            if (!queue) return;
            state[name + " queue"] = queue->QueueID();
            state[name + " target"] = queue->TargetID();
            state[name + " end"] = queue->EndTime();
        };
        for (const auto& [key, queue] : army.Trainings())
            job("training " + std::to_string(key), queue);
        job("healing", user.Treatment().Queue());
        for (const auto& [troop, count] : user.Treatment().Troops())
            state["healing " + std::to_string(troop)] = count;
        job("research", user.Research().Study());
        for (const auto& [family, id] : user.Research().Researches())
            state["research " + std::to_string(family)] = id;
        job("wake-up", user.City().WakeupQueue());
        for (const auto& [slot, formation] : user.Formation().Formations())
            if (formation) state["formation " + std::to_string(slot)] = formation->IconID();
        for (const auto& [key, mark] : user.Preference().Bookmark())
            state["bookmark " + std::to_string(key)] = static_cast<int64_t>(mark.tagIcon);
        for (const auto& [trait, buff] : user.Buff().CityBuffs())
            state["buff " + std::to_string(static_cast<int32_t>(trait))] = buff ? 1 : 0;
        state["attendance turn"] = user.Attendance().CurrentTurn();
        state["helps"] = user.Alliance().SupportCount();
        const auto& inventory = user.Inventory();
        state["gold"] = inventory.Gold();
        state["food"] = inventory.Resource().Food();
        state["wood"] = inventory.Resource().Wood();
        state["iron"] = inventory.Resource().Iron();
        state["mana"] = inventory.Resource().Mana();
        for (const auto& [item, count] : inventory.Items())
            state["item " + std::to_string(item)] = count;
        return state;
    }

    std::size_t WorldLines() const {
        return server->Chat()->History(Tools::LocalChatService::WorldChannel).size();
    }

    // What the test plays and then looks for again.
    struct Played {
        int32_t userID = 0;
        int32_t farmSlot = 0;
        int32_t farmKey = 0;
        int32_t speedUps = 0;
        int32_t gold = 0;
        int64_t marchID = 0;
        int32_t allianceID = 0;
        std::vector<int64_t> unread;
    };

    Played PlayUp() {
        Played played;
        auto& user = *hub->CurrentUser();
        played.userID = user.ID();
        // The farm on the first slot the city's rules let it stand on.
        const auto farm = Model::Building::GetFirstLevel(Farm);
        for (int32_t id = 1; farm && id < 1000 && played.farmSlot == 0; ++id) {
            const auto slot = Model::BuildingSlot::Get(id);
            const int32_t* taken = user.City().Slots().TryGet(id);
            if (!slot || (taken && *taken != 0) || !slot->Constructible(*farm)) continue;
            try {
                hub->Construction().StartFirstLevel(id, Farm);
                played.farmSlot = id;
            } catch (const SkarvoException&) {
            }
        }
        EXPECT_NE(played.farmSlot, 0) << "no slot for a farm";
        hub->Item().BuyItem(SpeedUp, 2);
        // One mail read (a new player's box holds his welcome): the box that comes back holds the rest
        // unread, under the same ids, and that one read.
        const auto unread = UnreadMails();
        EXPECT_GE(unread.size(), 1u) << "the welcome";
        if (!unread.empty()) ReadMail(unread.front());
        played.unread = UnreadMails();
        EXPECT_EQ(played.unread.size() + 1, unread.size());
        std::shared_ptr<Model::AllianceLeaflet> open;
        bool listed = false;
        hub->Alliance().GetRecommendedJoinList(0, [&](auto list) {
            if (list)
                for (const auto& leaflet : *list)
                    if (!leaflet->RequireApproval) open = leaflet;
            listed = true;
        });
        EXPECT_TRUE(RunUntil([&] { return listed; }));
        if (!open) {
            ADD_FAILURE() << "no open alliance";
            return played;
        }
        hub->Alliance().Apply(open->AllianceID, nullptr);
        EXPECT_TRUE(RunUntil([&] { return hub->Alliance().Joined(); })) << "not joined";
        // The last request answered: everything before it has been taken.
        EXPECT_TRUE(RunUntil([&] {
            return FromServer<bool>(
                [&] { return server->Player(played.userID)->Alliance().AllianceID() != 0; });
        }));
        // The march goes out once he has joined: an open alliance takes in no player with a march out.
        std::shared_ptr<Model::World::March> sent;
        hub->World().BeginMarch(
            Tools::LocalWorldAreas::NeighbourLocation(user.World().CityLocation()),
            std::make_shared<Model::World::MarchParameter>(Model::World::MarchTrait::ScoutUser),
            [&](std::shared_ptr<Model::World::March> march) { sent = march; });
        EXPECT_TRUE(RunUntil([&] { return sent != nullptr; })) << "no march out";
        const int32_t* key = user.City().Slots().TryGet(played.farmSlot);
        played.farmKey = key ? *key : 0;
        played.speedUps = user.Inventory().GetItemCount(SpeedUp);
        played.gold = user.Inventory().Gold();
        played.marchID = sent ? sent->ID() : 0;
        played.allianceID = open->AllianceID;
        Client::Controller::Wire::Send(hub->Net(), Routes::Chat::SendPublic, std::string("kept line"));
        EXPECT_TRUE(RunUntil([&] { return WorldLines() == 1; })) << "the line was not taken";
        return played;
    }

    // The logged-in player is the one played up.
    void ExpectPlayed(const Played& played, const std::string& when) {
        SCOPED_TRACE(when);
        const auto& user = *hub->CurrentUser();
        EXPECT_EQ(user.ID(), played.userID);
        const int32_t* key = user.City().Slots().TryGet(played.farmSlot);
        ASSERT_TRUE(key) << "the building is gone";
        EXPECT_EQ(*key, played.farmKey);
        EXPECT_EQ(user.City().Buildings().TryGet(played.farmKey)
                      ? *user.City().Buildings().TryGet(played.farmKey)
                      : 0,
                  Farm);
        EXPECT_EQ(user.Inventory().GetItemCount(SpeedUp), played.speedUps);
        EXPECT_EQ(user.Inventory().Gold(), played.gold);
        EXPECT_NE(user.World().GetMarch(played.marchID), nullptr) << "the march is gone";
        EXPECT_EQ(user.Alliance().AllianceID(), played.allianceID);
        EXPECT_EQ(UnreadMails(), played.unread);
        EXPECT_EQ(WorldLines(), 1u) << "the chat's line";
        EXPECT_TRUE(RunUntil([&] { return hub->Alliance().Joined(); })) << "the alliance is gone";
        if (hub->Alliance().Joined()) {
            EXPECT_EQ(hub->Alliance().Alliance()->ID(), played.allianceID);
            EXPECT_TRUE(hub->Alliance().Alliance()->Member().Get(played.userID)) << "not among its members";
        }
    }

    std::unique_ptr<ScratchFolder> scratch;
    fs::path file;
    std::unique_ptr<Tools::LocalChannelServer> channel;
    std::unique_ptr<LocalGameServer> server;
    Scheduler scheduler;
    GameController* hub = nullptr;
    int clients = 0;
    int errors = 0;
};

TEST_F(GameKeptTest, AKilledClientGetsItsPlayerBackFromTheSameAndFromNewServers) {
    StartServers();
    StartClient();
    ASSERT_FALSE(HasFatalFailure());
    const Played played = PlayUp();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(played.farmKey, 0);
    ASSERT_GT(played.speedUps, 0);
    const auto held = HeldCopy();

    KillClient();
    StartClient();
    ASSERT_FALSE(HasFatalFailure());
    ExpectPlayed(played, "the same servers");
    ExpectHeldCopyBack(held);

    // The servers go away with the client; new ones read the game file.
    KillClient();
    server.reset();
    StartServers();
    StartClient();
    ASSERT_FALSE(HasFatalFailure());
    ExpectPlayed(played, "new servers");
    ExpectHeldCopyBack(held);
    // The copy read from the file is worked out as the client works out its own: each production record
    // makes as much, up to as much, and the bonuses of the player's levels count on both.
    OnServer([&] {
        const auto kept = server->Player(played.userID);
        ASSERT_TRUE(kept);
        const auto& mine = hub->CurrentUser()->City().ProductionBuildings();
        ASSERT_EQ(kept->City().ProductionBuildings().Count(), mine.Count());
        for (const auto& [key, record] : kept->City().ProductionBuildings()) {
            SCOPED_TRACE(key);
            const auto* own = mine.TryGet(key);
            ASSERT_TRUE(record && own && *own);
            EXPECT_GT(record->Capacity(), 0);
            EXPECT_EQ(record->Capacity(), (*own)->Capacity());
            EXPECT_EQ(record->ProductionRate(), (*own)->ProductionRate());
        }
        EXPECT_EQ(kept->TotalPower(), hub->CurrentUser()->TotalPower());
    });
    EXPECT_EQ(errors, 0);

    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600) << "the game file is the user's alone";
}

// The join list reads each alliance's members over its room, on the servers that founded the alliances and on
// new ones that read them from the game file: the room is the alliance's own (its research), never 0, and
// an alliance read from the file with room left still takes a member.
TEST_F(GameKeptTest, TheJoinListCountsEachAlliancesRoomOnNewServers) {
    StartServers();
    StartClient();
    ASSERT_FALSE(HasFatalFailure());
    std::map<int32_t, std::shared_ptr<Model::AllianceLeaflet>> shown;
    const auto list = [&] {
        shown.clear();
        bool answered = false;
        hub->Alliance().GetRecommendedJoinList(0, [&](auto leaflets) {
            if (leaflets)
                for (const auto& leaflet : *leaflets)
                    if (leaflet) shown[leaflet->AllianceID] = leaflet;
            answered = true;
        });
        EXPECT_TRUE(RunUntil([&] { return answered; }));
    };
    const auto join = [&](int32_t id) {
        bool answered = false;
        hub->Alliance().Apply(id, [&](auto) { answered = true; });
        return RunUntil([&] { return answered && hub->Alliance().Joined(); });
    };
    list();
    ASSERT_FALSE(shown.empty());
    std::map<int32_t, int32_t> room;
    int32_t open = 0;
    for (const auto& [id, leaflet] : shown) {
        EXPECT_GT(leaflet->MaxMemberCount, leaflet->MemberCount) << id;
        room[id] = leaflet->MaxMemberCount;
        if (!leaflet->RequireApproval) open = id;
    }
    ASSERT_NE(open, 0) << "no open alliance";
    const int32_t members = shown[open]->MemberCount;
    // The player's join is kept with the alliances.
    ASSERT_TRUE(join(open)) << "not joined";

    KillClient();
    server.reset();
    StartServers();
    StartClient();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(RunUntil([&] { return hub->Alliance().Joined(); })) << "the alliance is gone";
    list();
    for (const auto& [id, max] : room) {
        ASSERT_TRUE(shown.contains(id)) << id;
        EXPECT_EQ(shown[id]->MaxMemberCount, max) << id << ": its room on new servers";
    }
    EXPECT_EQ(shown[open]->MemberCount, members + 1);
    // Out and in again: the alliance read from the file is not full.
    bool left = false;
    hub->Alliance().Leave([&] { left = true; });
    ASSERT_TRUE(RunUntil([&] { return left && !hub->Alliance().Joined(); })) << "not left";
    EXPECT_TRUE(join(open)) << "the alliance read from the file refuses him";
    EXPECT_EQ(errors, 0);
}

// An account stays bound to the token its first login carried when new servers read the game: a login of
// it with another token is refused and gets nobody's player; its own token still gets its player back.
TEST_F(GameKeptTest, NewServersStillAskAKeptAccountForItsFirstToken) {
    StartServers();
    StartClient();
    ASSERT_FALSE(HasFatalFailure());
    const int32_t id = hub->CurrentUser()->ID();
    KillClient();
    server.reset();
    StartServers();

    const auto logIn = [&](std::size_t session, const std::string& token) {
        Tools::ReceivedRequest request;
        request.Route = std::string(Routes::Account::Login.Name);
        request.Session = session;
        request.Args = {Tools::RouteValues::Body(std::make_shared<Model::LoginParameter>(
            "serial-kept", token, 0, Model::ClientMarket::GoogleStore, "14", "KR", "ko"))};
        return server->Handle(request);
    };
    const auto taken = logIn(90, "another-token");
    EXPECT_EQ(taken.What, Tools::ServerReply::Kind::Error) << "another token takes the kept account";
    EXPECT_EQ(taken.Code, static_cast<int32_t>(ExceptionCode::GeneralInvalidKVToken));
    const auto own = logIn(91, "token");
    ASSERT_EQ(own.What, Tools::ServerReply::Kind::Result);
    ASSERT_TRUE(own.Result);
    EXPECT_EQ(Model::Net::TopLevel<std::shared_ptr<Model::LoginResult>>::Read(*own.Result)->User->ID(), id);
}

// A march whose time comes while the servers are down takes its turn when new servers read the game: the
// scout arrives (its report in the box) and is on its way home.
TEST_F(GameKeptTest, AMarchGoesOnByTheServersClockWhileThePlayerIsAway) {
    StartServers();
    StartClient();
    ASSERT_FALSE(HasFatalFailure());
    auto& user = *hub->CurrentUser();
    std::shared_ptr<Model::World::March> sent;
    hub->World().BeginMarch(
        Tools::LocalWorldAreas::NeighbourLocation(user.World().CityLocation()),
        std::make_shared<Model::World::MarchParameter>(Model::World::MarchTrait::ScoutUser),
        [&](std::shared_ptr<Model::World::March> march) { sent = march; });
    ASSERT_TRUE(RunUntil([&] { return sent != nullptr; }));
    const int64_t id = sent->ID();
    // Sped up, so that its end comes soon.
    hub->Item().BuyAndUse(SpeedUp, 1, id, Client::Controller::ItemModifier::Invalid);
    const auto serverEnd = [&] {
        return FromServer<DateTime>(
            [&] { return server->Player(user.ID())->World().GetMarch(id)->EndTime(); });
    };
    ASSERT_TRUE(RunUntil([&] { return serverEnd() < sent->EndTime(); }));
    const DateTime end = serverEnd();
    const auto unread = UnreadMails().size();
    KillClient();
    server.reset();

    // The servers stay down until the march's end has passed.
    while (TimeHelper::UtcNow() <= end)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    StartServers();
    const int32_t userID = user.ID();
    ASSERT_TRUE(RunUntil([&] {
        return FromServer<bool>([&] {
            const auto player = server->Player(userID);
            const auto march = player ? player->World().GetMarch(id) : nullptr;
            return march && march->Status() == Model::World::MarchStatus::Withdrawing;
        });
    })) << "the march stood still while the servers were down";
    StartClient();
    ASSERT_FALSE(HasFatalFailure());
    const auto mine = hub->CurrentUser()->World().GetMarch(id);
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->Status(), Model::World::MarchStatus::Withdrawing);
    EXPECT_EQ(UnreadMails().size(), unread + 1) << "the scout's report";
}

// A gathering on its site when the servers go down goes on gathering on new ones: called back, it brings
// home what it gathered since it arrived.
TEST_F(GameKeptTest, AGatheringGoesOnOnItsSiteOnNewServers) {
    StartServers();
    StartClient();
    ASSERT_FALSE(HasFatalFailure());
    const int32_t userID = hub->CurrentUser()->ID();
    // The castle beside the sample farm of the first area, with troops at home, on both sides.
    OnBothCopies(userID, [](Model::User& side) {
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
    const int64_t id = sent->ID();
    hub->Item().BuyAndUse(SpeedUp, 1, id, Client::Controller::ItemModifier::Invalid);
    const auto status = [&] {
        return FromServer<Model::World::MarchStatus>([&] {
            const auto player = server->Player(userID);
            const auto march = player ? player->World().GetMarch(id) : nullptr;
            return march ? march->Status() : Model::World::MarchStatus::Invalid;
        });
    };
    ASSERT_TRUE(RunUntil([&] { return status() == Model::World::MarchStatus::Gathering; }));
    KillClient();
    server.reset();

    StartServers();
    StartClient();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(status(), Model::World::MarchStatus::Gathering);
    // The site yields an hour's worth in ten seconds: a moment's gathering is something.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    hub->World().Leave(id, nullptr);
    ASSERT_TRUE(RunUntil([&] { return status() == Model::World::MarchStatus::Withdrawing; }));
    OnServer([&] {
        const auto home = server->Player(userID)->World().GetMarch(id);
        ASSERT_TRUE(home->Resource());
        EXPECT_GT(home->Resource()->Food(), 0) << "called back with nothing gathered";
    });
}

// The city's steps taken through the construction controller reach the server's copy by the client's
// rules: each, done, comes back with a new login, the buildings, their jobs, the stock and the gold as the
// client left them.
TEST_F(GameKeptTest, TheCitysStepsComeBackWithTheNextLogin) {
    StartServers();
    StartClient();
    ASSERT_FALSE(HasFatalFailure());
    Endow();
    const auto construction = [&]() -> Client::Controller::ConstructionController& {
        return hub->Construction();
    };
    int32_t farm = 0; // the farm the steps build and take down
    const auto farmSlot = [&] { return FreeSlot(Farm); };
    // A standing building the rules let rise a level (at once: for gold).
    const auto upgradable = [&](bool instant) {
        const auto& user = *hub->CurrentUser();
        for (const auto& [key, id] : user.City().Buildings()) {
            const auto row = Model::Building::Get(id);
            const auto next = row ? row->NextBuilding() : nullptr;
            if (!next || user.City().Constructions().ContainsKey(key)) continue;
            const auto cost = user.City().GetUpgradeCost(*row);
            if (!Client::Controller::ConstructionController::ConstructionRefusal(
                    user, cost.get(), next->Prerequisite().get(), instant))
                return key;
        }
        return 0;
    };
    const Step steps[] = {
        {"a new building at once", [&] { farm = construction().Instant(farmSlot(), Farm); }},
        {"an upgrade", [&] { construction().Upgrade(farm); }},
        {"an upgrade's item speed-up",
         [&] { hub->Item().BuyAndUse(BuildSpeedUp(), 1, farm, Client::Controller::ItemModifier::Invalid); }},
        {"its gold finish and its end",
         [&] {
             construction().Shorten(farm);
             construction().Complete(farm);
         }},
        {"an instant upgrade", [&] { construction().InstantUpgrade(upgradable(true)); }},
        // The production building that has stood longest since its last collection.
        {"a collection",
         [&] {
             int32_t longest = 0;
             int32_t since = INT32_MAX;
             for (const auto& [key, building] : hub->CurrentUser()->City().ProductionBuildings())
                 if (building && building->CollectedTime() < since) {
                     longest = key;
                     since = building->CollectedTime();
                 }
             construction().Collect(longest);
         }},
        {"a demolition and its end",
         [&] {
             construction().Demolition(farm);
             construction().Shorten(farm);
             construction().Destroy(farm);
         }},
        {"a new building cancelled",
         [&] {
             const int32_t slot = farmSlot();
             construction().StartFirstLevel(slot, Farm);
             construction().Cancel(*hub->CurrentUser()->City().Slots().TryGet(slot));
         }},
        {"an upgrade cancelled",
         [&] {
             const int32_t key = upgradable(false);
             construction().Upgrade(key);
             construction().Cancel(key);
         }},
        {"an upgrade left running", [&] { construction().Upgrade(upgradable(false)); }},
        {"a bought food item used",
         [&] {
             const auto food = Model::Item::Get(Model::ModifierTrait::AddFoodValue);
             ASSERT_TRUE(food && !food->empty());
             const int32_t id = food->front()->ID();
             hub->Item().BuyItem(id, 2);
             hub->Item().UseItem(id, 1, 0, Client::Controller::ItemModifier::Invalid);
         }},
    };
    ExpectKeptStepByStep(steps);
    EXPECT_EQ(errors, 0);
}

// The troops' steps, the clinic's and the academy's, and the player's kept choices (a formation, a bookmark,
// a dropped buff) taken through their controllers reach the server's copy by the client's rules: each,
// done, comes back with a new login as the client left it.
TEST_F(GameKeptTest, TheTroopsHealingAndResearchComeBackWithTheNextLogin) {
    StartServers();
    StartClient();
    ASSERT_FALSE(HasFatalFailure());
    Endow();
    const int32_t barracks = hub->CurrentUser()->City().Buildings().begin()->first;
    // A research the academy's rules let the player start, by its level held.
    const auto research = [&] {
        const auto& held = hub->CurrentUser()->Research();
        for (int32_t id = 100000; id < 1000000; ++id) {
            const auto row = Model::Research::Get(id);
            if (!row || Model::Research::GetFamilyID(id) != id) continue;
            try {
                const int32_t level = held.GetResearch(id);
                held.CheckStudy(level);
                return level;
            } catch (const SkarvoException&) {
            }
        }
        return 0;
    };
    using Wounded = Client::Controller::TreatmentController::TroopMap;
    const auto wounded = [](int32_t count) {
        Wounded troops;
        troops.Set(Infantry, count);
        troops.Set(Cavalry, count);
        return troops;
    };
    const Step steps[] = {
        {"a training, its gold finish and its end",
         [&] {
             hub->Training().StartTraining(barracks, Infantry, 5);
             hub->Training().ShortenTraining(barracks);
             hub->Training().CompleteTraining(barracks);
         }},
        {"an instant training", [&] { hub->Training().InstantTraining(barracks, Cavalry, 4); }},
        {"a training cancelled",
         [&] {
             hub->Training().StartTraining(barracks, Infantry, 3);
             hub->Training().CancelTraining(barracks);
         }},
        {"a retirement", [&] { hub->Training().Retire(Infantry, 2); }},
        {"a training left running", [&] { hub->Training().StartTraining(barracks, Infantry, 6); }},
        {"a healing, its gold finish and its end",
         [&] {
             hub->Treatment().Start(wounded(4));
             hub->Treatment().Shorten();
             hub->Treatment().Complete();
         }},
        {"an instant healing", [&] { hub->Treatment().Instant(wounded(3)); }},
        {"a healing left running", [&] { hub->Treatment().Start(wounded(5)); }},
        {"a research, its gold finish and its end",
         [&] {
             hub->Study().Start(research());
             hub->Study().Shorten();
             hub->Study().Complete();
         }},
        {"an instant research", [&] { hub->Study().Instant(research()); }},
        {"a research cancelled",
         [&] {
             hub->Study().Start(research());
             hub->Study().Cancel();
         }},
        {"a research left running", [&] { hub->Study().Start(research()); }},
        {"the first troops' wake-up", [&] { hub->Wakeup().Start(); }},
        {"a formation kept",
         [&] {
             Model::TroopFormation::TroopMap line;
             line.Set(Infantry, 3);
             hub->Formation().SetFormation(
                 2, std::make_shared<Model::TroopFormation>(4, line, std::vector<int32_t>{}));
         }},
        {"a bookmark saved",
         [&] {
             Model::BookMarkData mark;
             mark.location = Model::World::Coordinate(120, 130);
             mark.tagName = std::string("home");
             hub->Preference().SaveBookmark(mark);
         }},
        // Past the prologue, the day's attendance counted: a new login counts no second reward.
        {"the day's attendance",
         [&] {
             OnBothCopies(hub->CurrentUser()->ID(), [](Model::User& side) {
                 side.General().SetTutorialPhase(
                     Model::UserComponents::UserAttendanceComponent::RequiredTutorialPhase);
             });
             hub->Attendance().Check();
         }},
        {"a city buff dropped",
         [&] {
             const auto buffs = hub->CurrentUser()->Buff().CityBuffs();
             ASSERT_GT(buffs.Count(), 0) << "no buff to drop";
             hub->Buff().RemoveBuff(buffs.begin()->first);
         }},
    };
    ExpectKeptStepByStep(steps);
    EXPECT_EQ(errors, 0);
}

// The Master of the sample alliance repairs its worn capital, gives to its next level and helps its
// members' jobs: the resource paid, the building's medals earned and the helps counted are the same on both
// copies and come back with the next login.
// The king's steps at the throne are kept with the game: a gift given and the world's settings come back on
// new servers over the file (a restart once gave the gift back to give and named the world as before).
TEST_F(GameKeptTest, TheKingsGiftAndTheWorldsSettingsComeBackOnNewServers) {
    StartServers(false, true, true);
    StartClient();
    ASSERT_FALSE(HasFatalFailure());
    auto& throne = hub->WarOfThrone();
    ASSERT_TRUE(throne.CurrentUserIsKing());
    bool fetched = false;
    throne.GetThronePrivilege([&] { fetched = true; });
    ASSERT_TRUE(RunUntil([&] { return fetched; }));
    ASSERT_FALSE(Model::World::Throne::RewardItems().Count() == 0) << "no king's gift";
    const int32_t gift = Model::World::Throne::RewardItems().begin()->first;
    const int32_t receiver = Tools::LocalWorldAreas::NeighbourID;
    throne.Reward(receiver, gift);
    throne.SetWorld("Marshland", false, 2, 5);
    Flush();
    ASSERT_EQ(errors, 0);
    fetched = false;
    throne.GetThronePrivilege([&] { fetched = true; });
    ASSERT_TRUE(RunUntil([&] { return fetched; }));
    ASSERT_EQ(throne.FindRewardedGiftID(receiver), gift) << "the server took the gift";

    KillClient();
    StartServers(false, true, true);
    StartClient();
    ASSERT_FALSE(HasFatalFailure());
    auto& again = hub->WarOfThrone();
    fetched = false;
    again.GetThronePrivilege([&] { fetched = true; });
    ASSERT_TRUE(RunUntil([&] { return fetched; }));
    EXPECT_EQ(again.FindRewardedGiftID(receiver), gift) << "the gift is given again";
    ASSERT_TRUE(again.ThronePrivilege());
    EXPECT_EQ(again.ThronePrivilege()->GetRewardedGiftCount(gift), 1);
    const auto& states = hub->GameStates();
    ASSERT_TRUE(states);
    EXPECT_EQ(states->ServerName(), std::optional<std::string>("Marshland"));
    EXPECT_FALSE(states->KingGender());
    EXPECT_EQ(states->FlagID(), 2);
    EXPECT_EQ(states->TaxRate(), 5);
    EXPECT_EQ(errors, 0);
}

TEST_F(GameKeptTest, TheAlliancesStepsComeBackWithTheNextLogin) {
    StartServers(false, true);
    StartClient();
    ASSERT_FALSE(HasFatalFailure());
    Endow();
    ASSERT_TRUE(RunUntil([&] { return hub->Alliance().Joined(); })) << "no sample alliance";
    const Step steps[] = {
        {"a repair of the capital",
         [&] {
             const auto& territory = hub->Alliance().Alliance()->Territory();
             const int32_t key = territory.CapitalSiteKey();
             const auto* site = territory.Sites().TryGet(key);
             ASSERT_TRUE(site && *site) << "no capital";
             const auto type = hub->CurrentUser()->Alliance().CapitalRepairCostType();
             bool repaired = false;
             hub->AllianceTerritory().RepairCapital(
                 key, type, territory.GetNecessaryRepairAmount(**site, type), [&] { repaired = true; });
             ASSERT_TRUE(RunUntil([&] { return repaired; })) << "the repair was not answered";
         }},
        {"a donation of food to the capital's next level, its medals earned",
         [&] {
             const auto& territory = hub->Alliance().Alliance()->Territory();
             const int32_t family =
                 Model::AllianceBuilding::GetFamilyID(territory.CapitalSite()->BuildingID());
             const auto next = territory.GetConstructionTargetBuilding(family);
             ASSERT_TRUE(next) << "the capital has no next level";
             hub->AllianceTerritory().Prepare(next->ID(), Model::ResourceType::Food, nullptr);
             Flush();
         }},
        {"help for the members' jobs",
         [&] {
             bool helped = false;
             hub->AllianceSupport().Support([&] { helped = true; });
             ASSERT_TRUE(RunUntil([&] { return helped; })) << "the help was not answered";
         }},
    };
    ExpectKeptStepByStep(steps);
    EXPECT_EQ(errors, 0);
}

// The map's, the port's and the alliance's steps the client takes ahead of the server or at its answer are
// taken on the server's copies by the same rules: a teleport paid in gold and one paid with the item, a
// trade and a redraw at the port, and an item that speeds the alliance's capital up; each comes back with the
// next login as the client left it, and the two copies of the player and of the alliance agree after each.
TEST_F(GameKeptTest, TheMapsThePortsAndTheAlliancesPaidStepsAgreeAndComeBack) {
    StartServers(false, true);
    StartClient();
    ASSERT_FALSE(HasFatalFailure());
    Endow();
    ASSERT_TRUE(RunUntil([&] { return hub->Alliance().Joined(); })) << "no sample alliance";
    const int32_t userID = hub->CurrentUser()->ID();
    const auto teleport = [&](Model::World::Coordinate to) {
        hub->World().MoveCity(to);
        ASSERT_TRUE(RunUntil([&] { return hub->CurrentUser()->World().CityLocation() == to; }))
            << "the move was not confirmed";
    };
    using Inventory = Model::UserComponents::UserInventoryComponent;
    const int32_t teleportItem = Model::Item::Get(Inventory::CityTeleport.item)->front()->ID();
    const Step steps[] = {
        {"a teleport paid in gold", [&] { teleport(Model::World::Coordinate(300, 300)); }},
        {"a teleport paid with the item",
         [&] {
             const int32_t gold = hub->CurrentUser()->Inventory().Gold();
             OnBothCopies(userID, [&](Model::User& side) { side.Inventory().AddItem(teleportItem, 2); });
             teleport(Model::World::Coordinate(310, 310));
             EXPECT_EQ(hub->CurrentUser()->Inventory().Gold(), gold) << "the item pays, not the gold";
         }},
        {"a trade at the port",
         [&] {
             bool traded = false;
             hub->Presenter().ShowToast = [&](Model::ToastTrait kind, const std::string&, const std::string&,
                                              int32_t) {
                 traded = traded || kind == Model::ToastTrait::TradingComplete;
             };
             hub->Barter().Buy(0);
             ASSERT_TRUE(RunUntil([&] { return traded; })) << "the trade was not answered";
         }},
        {"a redraw at the port",
         [&] {
             // Past the free redraws, so that one is paid in gold.
             while (hub->CurrentUser()->Barter().FreeTicketCount() > 0) {
                 hub->Barter().Refresh();
                 Flush();
             }
             hub->Barter().Refresh();
             Flush();
         }},
        {"an item that speeds the alliance's capital up",
         [&] {
             // The capital's next level under construction, its donations made, on both copies.
             int32_t family = 0;
             const auto start = [&](Model::Alliance& alliance) {
                 auto& territory = alliance.Territory();
                 family = Model::AllianceBuilding::GetFamilyID(territory.CapitalSite()->BuildingID());
                 const auto next = territory.GetConstructionTargetBuilding(family);
                 territory.FullPreparedCost(family, *territory.GetNecessaryCost(*next));
                 territory.Upgrade(next->ID(), TimeHelper::UtcNow());
             };
             start(*hub->CurrentAlliance());
             OnServer([&] {
                 server->WithAllianceOf(userID, [&](Model::Alliance* alliance) { start(*alliance); });
             });
             const auto items = Model::Item::Get(Model::ModifierTrait::ShortenAllianceConstructionValue);
             ASSERT_TRUE(items && !items->empty());
             hub->Item().BuyAndUse(items->front()->ID(), 1, family,
                                   Client::Controller::ItemModifier::Invalid);
         }},
    };
    ExpectKeptStepByStep(steps);
    EXPECT_EQ(errors, 0);
}

// A rally the player leads stays the alliance's on new servers: the host's march still gathers, holding the
// alliance's own rally, the shield the rally ended stays ended, and the next login hands the client the
// alliance with the rally in it.
TEST_F(GameKeptTest, ARallyStaysTheAlliancesOnNewServers) {
    StartTheMaster();
    ASSERT_FALSE(HasFatalFailure());
    const int32_t userID = hub->CurrentUser()->ID();
    // A running shield, which the rally on a castle ends on both copies.
    OnBothCopies(userID, [](Model::User& side) {
        side.Army().AddTroops(Infantry, 100);
        side.Buff().AddCityBuff(Model::ModifierTrait::ProtectCity,
                                std::make_shared<Model::SimpleQueue>(
                                    0, TimeHelper::UtcNow(), TimeHelper::UtcNow() + TimeSpan::FromHours(1)));
    });
    auto troops = std::make_shared<Model::World::MarchParameter::TroopMap>();
    troops->Set(Infantry, 100);
    const auto neighbour =
        Tools::LocalWorldAreas::NeighbourLocation(hub->CurrentUser()->World().CityLocation());
    hub->World().DeclareRally(
        neighbour,
        std::make_shared<Model::World::MarchParameter>(Model::World::MarchTrait::AttackUser, troops, nullptr),
        3);
    ASSERT_TRUE(RunUntil([&] { return hub->CurrentUser()->World().Marches().Count() > 0; })) << "no rally";
    const int64_t id = hub->CurrentUser()->World().Marches().begin()->first;
    ASSERT_TRUE(
        RunUntil([&] { return hub->Alliance().Alliance()->World().CurrentRallies().ContainsKey(id); }));
    KillClient();
    server.reset();

    StartServers(false, true);
    OnServer([&] {
        const auto march = server->Player(userID)->World().GetMarch(id);
        ASSERT_TRUE(march) << "the host's march is lost";
        EXPECT_EQ(march->Status(), Model::World::MarchStatus::Preparing);
        ASSERT_TRUE(march->Rally()) << "the host's march lost its rally";
        EXPECT_TRUE(march->Rally()->Participants().ContainsKey(userID));
        EXPECT_FALSE(server->Player(userID)->Buff().HasCityProtection()) << "the ended shield was not kept";
    });
    StartClient();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(RunUntil([&] { return hub->Alliance().Joined(); }));
    const auto& war = hub->Alliance().Alliance()->World();
    ASSERT_TRUE(war.CurrentRallies().ContainsKey(id)) << "the login's alliance has no rally";
    EXPECT_TRUE(war.CurrentMarches().ContainsKey(id));
    EXPECT_EQ(errors, 0);
}

// A march on the map is shown to the players on it, not to a connection still logging in: its client has no
// player yet to show it to (new servers set off a rally whose time is up while its host's client logs in
// again). A notice every connection gets, sent after the march, marks that all sent before it has arrived.
TEST_F(GameKeptTest, AMarchIsShownToThePlayersNotToAConnectionStillLoggingIn) {
    StartTheMaster();
    ASSERT_FALSE(HasFatalFailure());
    const int32_t userID = hub->CurrentUser()->ID();
    OnBothCopies(userID, [](Model::User& side) { side.Army().AddTroops(Infantry, 100); });
    Watcher watcher(Notices::World::UpdateWorldMarch.Name, server->Port());
    ASSERT_TRUE(RunUntil([&] { return watcher.connected.load(); })) << "the watcher did not connect";

    auto troops = std::make_shared<Model::World::MarchParameter::TroopMap>();
    troops->Set(Infantry, 100);
    hub->World().DeclareRally(
        Tools::LocalWorldAreas::NeighbourLocation(hub->CurrentUser()->World().CityLocation()),
        std::make_shared<Model::World::MarchParameter>(Model::World::MarchTrait::AttackUser, troops, nullptr),
        3);
    ASSERT_TRUE(RunUntil([&] { return hub->CurrentUser()->World().Marches().Count() > 0; })) << "no rally";
    Flush();
    server->PushNotice(Watcher::AllSent, {});
    ASSERT_TRUE(RunUntil([&] { return watcher.marked.load(); })) << "the watcher's connection is gone";
    EXPECT_EQ(watcher.told.load(), 0) << "a connection without a player was shown the map's marches";
    EXPECT_EQ(errors, 0);
}

// A notice to a player goes to the sessions he is logged in on as it is told, not to one whose login comes
// before it is sent: that login's result already holds the change (a rally's set-off was counted twice).
TEST_F(GameKeptTest, APlayersNoticeGoesToTheSessionsLoggedInAsItIsTold) {
    StartServers(false, true);
    StartClient();
    ASSERT_FALSE(HasFatalFailure());
    const int32_t userID = hub->CurrentUser()->ID();
    Watcher watcher("kept/Told", server->Port());
    ASSERT_TRUE(RunUntil([&] { return watcher.connected.load(); })) << "the watcher did not connect";
    ASSERT_TRUE(server->WaitForReady(2, std::chrono::seconds(5)));
    // The notice is told, then the watcher's session (the second) logs in as the player before it goes out.
    OnServer([&] {
        server->PushNoticeTo(userID, "kept/Told", {});
        Tools::ReceivedRequest login;
        login.Route = std::string(Routes::Account::Login.Name);
        login.Session = 2;
        login.Args = {Tools::RouteValues::Body(std::make_shared<Model::LoginParameter>(
            "serial-kept", "token", 0, Model::ClientMarket::GoogleStore, "14", "KR", "ko"))};
        ASSERT_TRUE(server->Handle(login).Result) << "the watcher's session did not log in";
    });
    server->PushNotice(Watcher::AllSent, {});
    ASSERT_TRUE(RunUntil([&] { return watcher.marked.load(); })) << "the watcher's connection is gone";
    EXPECT_EQ(watcher.told.load(), 0) << "a session logged in after the notice was told it";
}

// A rally whose waiting time ends while the servers are down sets off on new ones, reaches the castle and
// fights there: its leader's battle report is in his box and the alliance's war history holds the battle.
TEST_F(GameKeptTest, ARallyThatSetsOffFightsAndReportsItsBattle) {
    StartTheMaster();
    ASSERT_FALSE(HasFatalFailure());
    const int32_t userID = hub->CurrentUser()->ID();
    OnBothCopies(userID, [](Model::User& side) { side.Army().AddTroops(Infantry, 100); });
    const int32_t wounded = hub->CurrentUser()->Army().GetWoundedTroopCount(Infantry);
    const auto neighbour =
        Tools::LocalWorldAreas::NeighbourLocation(hub->CurrentUser()->World().CityLocation());
    // Its waiting time is over by the time the servers come back.
    const auto rally = DeclareRallyThatSetsOff(userID, neighbour, Model::World::MarchTrait::AttackUser);
    ASSERT_TRUE(rally) << "no rally";
    const int64_t id = *rally;
    // The rally's battle report, as the leader's box lists his battle mails (the sample's carry the sample
    // battles' ids).
    std::shared_ptr<Model::Mails::BattleReport> report;
    const auto reported = [&] {
        for (const auto& mail : BattleMails())
            if (mail && mail->Content() && mail->Content()->BattleReport() &&
                mail->Content()->BattleReport()->BattleID() > Tools::SampleHuntBattleID)
                report = mail->Content()->BattleReport();
        return report != nullptr;
    };
    bool found = false;
    for (int waits = 0; waits < 24 && !found; ++waits) {
        found = reported();
        if (!found) RunUntil([] { return false; }); // the way to the castle
    }
    ASSERT_TRUE(found) << "the rally ended without a battle report";
    bool answered = false;
    hub->Alliance().UpdateBattleLog([&] { answered = true; });
    ASSERT_TRUE(RunUntil([&] { return answered; }));
    std::shared_ptr<Model::AllianceBattleLog> row;
    for (const auto& [key, log] : hub->Alliance().Alliance()->World().BattleLogs())
        if (log && log->BattleID() > Tools::SampleHuntBattleID && log->IsAttacker()) row = log;
    ASSERT_TRUE(row) << "the alliance's war history has no row of the rally's battle";
    // The castle's own lord defended it, and the report and the row say so.
    const std::string lord = *Tools::LocalWorldAreas::Neighbour(Model::UserAppearance(), false)->name;
    EXPECT_EQ(row->OpponentUserName().value_or(""), lord);
    EXPECT_TRUE(row->Won());
    // The report gives the castle as the map shows it, and the spirit the leader's dragon gained.
    const auto neighbourLook = Tools::LocalWorldAreas::Neighbour(Model::UserAppearance(), false);
    const auto defender = report->GetUser(neighbourLook->userID);
    ASSERT_TRUE(defender) << "the castle's lord is not in the report";
    EXPECT_EQ(defender->CastleLevel(), neighbourLook->castleLevel);
    EXPECT_EQ(defender->Coordinate(), neighbour);
    const auto leader = report->GetUser(userID);
    ASSERT_TRUE(leader);
    EXPECT_NE(leader->Spirit(), 1200) << "the sample's spirit, not the battle's";
    ExpectRallyLossesBooked(userID, id, 100, wounded);
    EXPECT_EQ(hub->CurrentUser()->Statistics().Get(Model::GameStatistics::PVPAttackWin), 1);
    EXPECT_EQ(FromServer<int64_t>([&] {
                  return server->Player(userID)->Statistics().Get(Model::GameStatistics::PVPAttackWin);
              }),
              1);
    EXPECT_EQ(errors, 0);
}

// The same for a rally on the hell gate: it fights the gate's defenders, and the leader's box holds the hell
// gate's report of that battle, the leader among its challengers with the gate's dead and its first kill to
// his credit.
TEST_F(GameKeptTest, AHellGateRallyThatSetsOffFightsTheGateAndReportsIt) {
    StartTheMaster();
    ASSERT_FALSE(HasFatalFailure());
    const int32_t userID = hub->CurrentUser()->ID();
    const auto torch = Model::Item::GetCurrency(Model::ItemCurrencyTrait::Torch);
    ASSERT_TRUE(torch);
    // The sample lord cleared the gate in his past play; this rally is played as his first clear of it.
    OnBothCopies(userID, [&](Model::User& side) {
        side.Army().AddTroops(Infantry, 100);
        side.Inventory().AddItem(torch->ID(), 50);
        side.World().hellGateClearCount->Remove(Tools::SampleHellGateID);
    });
    const int32_t wounded = hub->CurrentUser()->Army().GetWoundedTroopCount(Infantry);
    const auto gateRow = Model::HellGate::Get(Tools::SampleHellGateID);
    ASSERT_TRUE(gateRow);
    // The items the gate's rewards give, and how many of each the player holds before.
    std::map<int32_t, std::pair<int32_t, int32_t>> rewarded;
    for (const auto& reward : {gateRow->FirstKillReward(), gateRow->BaseReward()})
        for (const auto& [item, count] : reward->Items())
            rewarded[item] = {rewarded[item].first + count,
                              hub->CurrentUser()->Inventory().GetItemCount(item)};
    const auto gate = Tools::LocalWorldAreas::HellGateLocation(hub->CurrentUser()->World().CityLocation());
    const auto rally = DeclareRallyThatSetsOff(userID, gate, Model::World::MarchTrait::AttackHellGate);
    ASSERT_TRUE(rally) << "no rally";
    const int64_t id = *rally;
    std::shared_ptr<Model::Mails::HellGateReport> found;
    const auto reported = [&] {
        for (const auto& mail : BattleMails())
            if (mail && mail->Content() && mail->Content()->HellGateReport() &&
                mail->Content()->HellGateReport()->BattleID() > Tools::SampleHuntBattleID)
                found = mail->Content()->HellGateReport();
    };
    for (int waits = 0; waits < 24 && !found; ++waits) {
        reported();
        if (!found) RunUntil([] { return false; }); // the way to the gate
    }
    ASSERT_TRUE(found) << "the hell gate rally ended without a report";
    EXPECT_EQ(found->HellGateCoordinate(), gate);
    EXPECT_TRUE(found->AttackerWon());
    EXPECT_GT(found->HellGateDeadCount(), 0);
    const auto leader = found->GetUser(userID);
    ASSERT_TRUE(leader) << "the leader is not among the challengers";
    EXPECT_GT(leader->KilledCount(), 0);
    // The member standing by at his city fought beside him: the gate's dead are what both felled.
    EXPECT_EQ(found->Challenger()->Users()->Count(), 2u);
    EXPECT_EQ(found->HellGateDeadCount(), found->HellGateTotalTroopCount());
    EXPECT_LT(leader->KilledCount(), found->HellGateDeadCount());
    // His first clear of the gate: the report credits him, and both copies of him count it.
    EXPECT_EQ(*found->FirstKillUserIDs(), std::vector<int32_t>{userID});
    // His score is his share of the gate's base score, by the defenders he felled; the gate's rewards are
    // his, the first kill's too.
    const int64_t score = gateRow->BaseScore() * leader->KilledCount() / found->HellGateTotalTroopCount();
    EXPECT_GT(score, 0);
    const auto expectCleared = [&](const Model::User& side, const char* copy) {
        SCOPED_TRACE(copy);
        EXPECT_EQ(side.World().GetHellGateClearCount(Tools::SampleHellGateID), 1);
        EXPECT_EQ(side.Statistics().Get(Model::GameStatistics::HellGatePoint), score);
        EXPECT_EQ(side.Statistics().Get(Model::GameStatistics::HellGate, gateRow->Level()), 1);
        EXPECT_EQ(side.Statistics().Get(Model::GameStatistics::HuntHellgate), 1);
        for (const auto& [item, given] : rewarded)
            EXPECT_EQ(side.Inventory().GetItemCount(item), given.second + given.first) << item;
    };
    expectCleared(*hub->CurrentUser(), "client's copy");
    OnServer([&] { expectCleared(*server->Player(userID), "server's copy"); });
    bool answered = false;
    hub->Alliance().UpdateBattleLog([&] { answered = true; });
    ASSERT_TRUE(RunUntil([&] { return answered; }));
    std::shared_ptr<Model::AllianceBattleLog> row;
    for (const auto& [key, log] : hub->Alliance().Alliance()->World().BattleLogs())
        if (log && log->BattleID() == found->BattleID()) row = log;
    ASSERT_TRUE(row) << "the alliance's war history has no row of the gate's battle";
    EXPECT_TRUE(row->IsAttacker());
    EXPECT_TRUE(row->Won());
    EXPECT_NE(row->OpponentUserName().value_or("").find(std::string(gateRow->Name())), std::string::npos);
    ExpectRallyLossesBooked(userID, id, 100, wounded);
    EXPECT_EQ(errors, 0);
}

TEST_F(GameKeptTest, ANewGameStartsOverAFileTheServersCannotReadOrWhenAskedFor) {
    const struct {
        const char* name;
        std::function<void()> spoil;
        const char* setAsideAs;
        bool newGame = false;
    } cases[] = {
        {"not a database",
         [&] { std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(4096, 'x'); },
         ".damaged-"},
        {"another version",
         [&] {
             { LocalGameStore store(file); }
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
             EXPECT_EQ(sqlite3_exec(db, "PRAGMA user_version=7", nullptr, nullptr, nullptr), SQLITE_OK);
             sqlite3_close(db);
         },
         ".other-version-"},
        {"a record the codecs cannot read",
         [&] {
             LocalGameStore store(file);
             store.Apply({{"player/0:serial-kept", std::vector<uint8_t>{0xFF, 0xFF, 0xFF}}});
         },
         ".damaged-"},
        // A good game, whose next player would be 5001, set aside for a new game on request.
        {"a new game asked for",
         [&] {
             LocalGameStore store(file);
             store.Apply({{"game/next-user", Tools::RouteValues::Body(int32_t{5000})}});
         },
         ".old-", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(file.parent_path());
        fs::create_directories(file.parent_path());
        c.spoil();
        LogCapture log;
        StartServers(c.newGame);
        StartClient();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(hub->CurrentUser()->ID(), 1001) << "the first player of a new game";
        bool setAside = false;
        for (const auto& entry : fs::directory_iterator(file.parent_path()))
            if (entry.path().filename().string().find(c.setAsideAs) != std::string::npos) setAside = true;
        EXPECT_TRUE(setAside) << "the file is kept aside";
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.setAsideAs)) << "the log says where it went";
        KillClient();
        server.reset();
    }
}

// A game kept from before the sample's reports changed: at the next start its sample reports (the sample
// battle's, the hell gate's and the hunt's) are brought up to what the sample reports now, in the same mails;
// a report of the player's own that reads as the old sample did stays as it was kept.
TEST_F(GameKeptTest, AKeptGamesSampleReportsComeUpToDateAndThePlayersOwnStayAsKept) {
    using Model::Mails::Mail;
    using MailList = std::vector<std::shared_ptr<Mail>>;
    constexpr const char* Mails = "part/mail/mails";
    constexpr const char* NextMail = "part/mail/next";
    StartServers(false, true);
    StartClient();
    ASSERT_FALSE(HasFatalFailure());
    Flush();
    KillClient();
    server.reset();

    // The file's sample reports, each spoilt as an older sample wrote it, and beside each a copy with a
    // battle of the player's own.
    struct Kind {
        const char* name;
        std::function<std::optional<int64_t>(const Mail&)> battle; // the report's battle, none for another
        std::function<void(Mail&, int64_t)> age;                   // spoils it and gives it that battle
    };
    const Kind kinds[] = {
        {"the battle's",
         [](const Mail& m) {
             return m.BattleReport() ? std::optional(m.BattleReport()->BattleID()) : std::nullopt;
         },
         [](Mail& m, int64_t battle) {
             m.BattleReport()->attackerWon = !m.BattleReport()->attackerWon;
             m.BattleReport()->battleID = battle;
         }},
        {"the hell gate's",
         [](const Mail& m) {
             return m.HellGateReport() ? std::optional(m.HellGateReport()->BattleID()) : std::nullopt;
         },
         [](Mail& m, int64_t battle) {
             m.HellGateReport()->attackerWon = !m.HellGateReport()->attackerWon;
             m.HellGateReport()->battleID = battle;
         }},
        {"the hunt's",
         [](const Mail& m) {
             return m.HuntingReport() ? std::optional(m.HuntingReport()->BattleID()) : std::nullopt;
         },
         [](Mail& m, int64_t battle) {
             m.HuntingReport()->coordinate = Model::World::Coordinate(1, 1);
             m.HuntingReport()->battleID = battle;
         }},
    };
    const std::map<int64_t, int64_t> ownBattles = {{1, 77}, {2, 78}, {3, 79}};
    std::map<int64_t, std::vector<uint8_t>> current, own; // by mail id
    {
        LocalGameStore store(file);
        const auto records = store.Load();
        ASSERT_TRUE(records.contains(Mails) && records.contains(NextMail));
        MailList kept = Model::Net::TopLevel<MailList>::Read(records.at(Mails));
        MailList copies = Model::Net::TopLevel<MailList>::Read(records.at(Mails));
        int64_t next = Model::Net::TopLevel<int64_t>::Read(records.at(NextMail));
        ASSERT_EQ(kept.size(), copies.size());
        const std::size_t count = kept.size();
        for (std::size_t i = 0; i < count; ++i)
            for (const Kind& kind : kinds)
                if (const auto battle = kind.battle(*kept[i]); battle && ownBattles.contains(*battle)) {
                    current[kept[i]->ID()] = Tools::RouteValues::Body(kept[i]);
                    kind.age(*kept[i], *battle);
                    kind.age(*copies[i], ownBattles.at(*battle));
                    copies[i]->SetID(next++);
                    own[copies[i]->ID()] = Tools::RouteValues::Body(copies[i]);
                    kept.push_back(copies[i]);
                }
        ASSERT_EQ(current.size(), std::size(kinds)) << "the sample's box holds one report of each kind";
        store.Apply({{Mails, Tools::RouteValues::Body(kept)}, {NextMail, Tools::RouteValues::Body(next)}});
    }

    StartServers(false, true);
    StartClient();
    ASSERT_FALSE(HasFatalFailure());
    std::map<int64_t, std::vector<uint8_t>> listed;
    bool answered = false;
    Client::Controller::Wire::OnComplete<MailList>(
        Client::Controller::Wire::Request(hub->Net(), Routes::Mail::GetUnreadList), [&](MailList list) {
            for (const auto& mail : list)
                if (mail) listed[mail->ID()] = Tools::RouteValues::Body(mail);
            answered = true;
        });
    ASSERT_TRUE(RunUntil([&] { return answered; }));
    for (const auto& [id, body] : current) {
        ASSERT_TRUE(listed.contains(id)) << "sample mail " << id << " is gone";
        EXPECT_EQ(listed.at(id), body) << "sample mail " << id << " is not the sample's report now";
    }
    for (const auto& [id, body] : own) {
        ASSERT_TRUE(listed.contains(id)) << "the player's own mail " << id << " is gone";
        EXPECT_EQ(listed.at(id), body) << "the player's own mail " << id << " was rewritten";
    }
}

// A server process killed between the start and the commit of a write: the file holds the write before
// it, whole, and nothing of the killed one.
TEST_F(GameKeptTest, AServerKilledMidWriteLosesThatWriteOnly) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        LocalGameStore store(file);
        store.Apply(
            {{"player/0:a", std::vector<uint8_t>{1, 2, 3}}, {"game/next-user", std::vector<uint8_t>{8}}});
        LocalGameStore::Write write(store);
        write.Put("player/0:a", std::vector<uint8_t>(1 << 20, 9));
        write.Put("player/0:b", std::vector<uint8_t>{4});
        const char done = 1;
        (void)!::write(ready[1], &done, 1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char done = 0;
    ASSERT_EQ(::read(ready[0], &done, 1), 1);
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    LocalGameStore store(file);
    EXPECT_FALSE(store.SetAside());
    const auto records = store.Load();
    EXPECT_EQ(records, (LocalGameStore::Records{{"game/next-user", {8}}, {"player/0:a", {1, 2, 3}}}));
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
