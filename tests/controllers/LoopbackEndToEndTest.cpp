// The hub over a real connection to the in-process local server (loopback): requests go out as frames,
// replies, "ex" answers and pushed notices come back through the connection's thread and the hub's queue.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>

#include "controllers/AllianceController.h"
#include "controllers/AlliancePreferences.h"
#include "controllers/ConstructionController.h"
#include "controllers/GameController.h"
#include "controllers/MailController.h"
#include "controllers/ThroneController.h"
#include "controllers/TroopFormationController.h"
#include "controllers/WorldController.h"
#include "data/EnemyTroop.h"
#include "data/HellGate.h"
#include "model/alliance/AlliancePreferenceData.h"
#include "model/records/BattleReport.h"
#include "model/records/GameStates.h"
#include "model/records/LoginResult.h"
#include "model/records/Mail.h"
#include "model/user/PlayerInfo.h"
#include "model/user/TroopFormation.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/BattleLog.h"
#include "model/world/March.h"
#include "model/world/MarchParameter.h"
#include "model/world/Throne.h"
#include "model/world/ThroneConqueror.h"
#include "model/world/Tile.h"
#include "model/world/WorldMap.h"
#include "net/codec/ProtoWriter.h"
#include "net/codec/SharedMessageCodecs.h"
#include "net/connection/NetController.h"
#include "net/connection/Routes.h"
#include "net/connection/WireValue.h"
#include "tests/controllers/GzipInts.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/MotorTest.h"
#include "tests/support/UserBuilder.h"
#include "tools/localserver/LocalBattleLogs.h"
#include "tools/localserver/LocalGameServer.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::Controller::GameController;
using Model::World::Coordinate;
using Tools::LocalGameServer;
using Tools::ServerReply;

// Binary mode keeps the key file's bytes as they are, with no line-end translation. A path that
// can't be opened raises nothing here: the stream's iterators meet at once and the text comes back
// empty.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Encodes one value as a whole message of its own, the form in which a reply or a single notice
// argument travels. The codec is chosen by the static type, so enum codes are cast to `int32_t` by
// the callers before they come here.
template <class T> std::vector<uint8_t> Body(const T& value) {
    Model::Net::ProtoWriter writer;
    Model::Net::TopLevel<T>::Write(value, writer);
    return writer.ToVector();
}

// Replies and notices reach the hub only while its frames run, so the tests wait for them in
// `RunUntil`. Requests are awaited with `WaitForRequests`, which blocks without running a frame.
// The vectors and the restart counter record what the hub showed or asked for during one test.
class LoopbackEndToEndTest : public MotorTest::EngineTest {
protected:
    // The server comes first because its port is needed for the end point, and the presenter and
    // the hooks are set before the connection starts, so that nothing shown early is missed. A
    // fatal failure in here makes gtest skip the test's body, while `TearDown` still runs.
    void SetUp() override {
        EngineTest::SetUp();
        LocalGameServer::Options options;
        options.PrivateKeyPem = ReadText(SKARVO_LOCAL_PRIVATE_KEY);
        // The sample mail box, with its reports of the sample battles.
        options.ReturningPlayers = true;
        // The options are complete before this line, since the server is built from them.
        server = std::make_unique<LocalGameServer>(options);
        // Configured before `Instance()` is fetched below. The port 0 is only a placeholder here:
        // the end point set further down carries the port the running server reports.
        GameController::Configure(
            {[] { return Client::Controller::NetController::LoadKeyAsset(SKARVO_SAMPLE_ASSETS_DIR); },
             "127.0.0.1", 0, "test"});
        game = GameController::Instance();
        // Only the kind of toast is kept, in order of arrival, so a test can look at `toasts[0]`
        // for the first one or require the list to be empty.
        game->Presenter().ShowToast = [this](Model::ToastTrait kind, const std::string&, const std::string&,
                                             int32_t) { toasts.push_back(kind); };
        game->Presenter().CreateErrorPopup = [this](const std::string& id, const std::string&, auto) {
            errors.push_back(id);
        };
        game->Presenter().MoveCityComplete = [this](Coordinate c) { moved.push_back(c); };
        // Counts restart requests instead of carrying one out; tests that expect the connection to
        // survive an answer compare the counter with 0.
        game->Hooks().Restart = [this] { ++restarts; };
        game->Hooks().Restarting = [] { return false; };
        // The fixed tiles of the login are not answered here.
        server->SetRoute(Routes::World::GetFixedWorldTile, [](const auto&) { return ServerReply::None(); });
        // The login's player is the test's own, not one the server holds: the server would refuse the
        // happenings' clock the login starts.
        server->SetRoute(Routes::Happening::SetInitialTime, [](const auto&) { return ServerReply::None(); });

        // Must be set before `Start()`, which opens the connection to it.
        game->Net().SetGameServerEndPoint({"127.0.0.1", Model::ServerEndPoint::Family::IPv4, server->Port()});
        game->Net().Start();
        ASSERT_TRUE(RunUntil([this] { return game->Connected; })) << "no connection";
        // The login is completed by hand with a locally built result, so no login request goes to
        // the server, and player 1001 exists on the client alone.
        auto result = std::make_shared<Model::LoginResult>();
        result->User = UserBuilder().WithID(1001).Build();
        result->GameStates = std::make_shared<Model::GameStates>(1, "local-1");
        game->CompleteLogin(result);
        // Waiting for the login's own requests gives the tests a known starting count. Without it
        // a late login request could be the last in the server's list, where a test looks for its
        // own.
        ASSERT_TRUE(server->WaitForRequests(LoginRequests, std::chrono::seconds(5)));
    }
    // The client is stopped while the server still lives, and frames run until the hub has seen
    // its connection end; only then is the server destroyed. The result of `RunUntil` is not
    // checked, so a connection that stays open costs five seconds and the teardown goes on.
    void TearDown() override {
        game->Net().Stop();
        RunUntil([this] { return !game->Connected; });
        server.reset();
        GameController::Configure({});
        EngineTest::TearDown();
    }

    // Runs the hub's frames until `done` holds, at most five seconds.
    bool RunUntil(const std::function<bool()>& done) {
        // The steady clock keeps the limit right even if the system's time is changed during the
        // run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            // The frame runs before the question is asked, so even a condition that already holds
            // costs one `Update`, and whatever that frame delivers is there for the check.
            game->Update();
            if (done()) return true;
            // The short sleep gives the connection's and the server's threads time to work instead
            // of spinning through empty frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    // What the login sends: the happenings' start and the fixed tiles.
    static constexpr std::size_t LoginRequests = 2;
    std::unique_ptr<LocalGameServer> server;
    // Not owned: the pointer comes from `GameController::Instance()` and is not deleted here.
    GameController* game = nullptr;
    std::vector<Model::ToastTrait> toasts;
    std::vector<std::string> errors;
    std::vector<Coordinate> moved;
    int restarts = 0;
};

// The move is checked in two halves: the request leaves without touching the client's city, and
// the location changes only once the server's notice has arrived. A client that moved the city as
// soon as it asked would fail the `EXPECT_NE`.
TEST_F(LoopbackEndToEndTest, ACityMoveGoesOutAndItsNoticeComesBack) {
    game->World().MoveCity(Coordinate(100, 200));
    ASSERT_TRUE(server->WaitForRequests(LoginRequests + 1, std::chrono::seconds(5)));
    // The list is kept in a local because `move` below refers into it. With two login requests
    // already in, the wait for a third makes `back()` the move.
    const auto requests = server->Requests();
    const auto& move = requests.back();
    EXPECT_EQ(move.Route, Routes::World::MoveCity.Name);
    ASSERT_EQ(move.Args.size(), 1u);
    // An argument may be absent on the wire, so each one is tested before it is dereferenced and
    // decoded.
    ASSERT_TRUE(move.Args[0]);
    EXPECT_EQ(Model::Net::TopLevel<Coordinate>::Read(*move.Args[0]), Coordinate(100, 200));
    EXPECT_NE(game->CurrentUser()->World().CityLocation(), Coordinate(100, 200));

    server->PushNotice("world/movecity", {Body(Coordinate(100, 200))});
    ASSERT_TRUE(RunUntil([this] { return !moved.empty(); }));
    EXPECT_EQ(moved[0], Coordinate(100, 200));
    EXPECT_EQ(game->CurrentUser()->World().CityLocation(), Coordinate(100, 200));
}

TEST_F(LoopbackEndToEndTest, AQueryIsAnsweredAndAnErrorAnswerIsShown) {
    auto info = std::make_shared<Model::PlayerInfo>();
    info->SetName(std::string("Morwen"));
    // One route gives both outcomes: a request with the single argument 7 gets the player's
    // record, and any other request gets an error code. The record is captured by shared pointer
    // and encoded again for each matching request.
    server->SetRoute(Routes::World::GetUserPlayerInfoFromUserID, [info](const auto& request) {
        if (request.Args.size() == 1 && request.Args[0] &&
            Model::Net::TopLevel<int32_t>::Read(*request.Args[0]) == 7)
            return ServerReply::Value(Body(info));
        return ServerReply::Error(static_cast<int32_t>(ExceptionCode::WorldFaildMoveCityOnBattle));
    });
    std::shared_ptr<Model::PlayerInfo> received;
    bool answered = false;
    game->World().GetUserPlayerInfo(7, [&](auto reply) {
        received = reply;
        answered = true;
    });
    ASSERT_TRUE(RunUntil([&] { return answered; }));
    ASSERT_TRUE(received);
    EXPECT_EQ(received->Name(), std::optional<std::string>("Morwen"));

    bool completed = false;
    game->World().GetUserPlayerInfo(8, [&](auto) { completed = true; });
    // The wait is for the toast and not for the callback, because an error answer leaves the
    // caller's callback uncalled; `completed` staying false checks just that.
    ASSERT_TRUE(RunUntil([this] { return !toasts.empty(); }));
    EXPECT_EQ(toasts[0], Model::ToastTrait::NoTeleportInBattle);
    EXPECT_FALSE(completed);
    EXPECT_EQ(restarts, 0);
}

TEST_F(LoopbackEndToEndTest, TheUnreadMailCountsTheHudAsksForAreAnswered) {
    bool answered = false;
    // The counts are read only after the callback, when the answer has been taken in. The
    // fixture's `ReturningPlayers` option fills the box, so a count of zero would mean the answer
    // was lost on the way.
    game->Mail().UpdateCategroyUnreadCount([&] { answered = true; });
    ASSERT_TRUE(RunUntil([&] { return answered; }));
    EXPECT_GT(game->Mail().GetUnreadCounts(), 0) << "the sample box";
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(toasts.empty());
}

TEST_F(LoopbackEndToEndTest, TheServersExceptionNoticeOpensTheErrorPopup) {
    // The same notice takes two ways by its code: the hero code opens the popup, and the march
    // limit further down becomes a toast. Finding the march limit at `toasts[0]` also shows that
    // the first notice raised no toast before it.
    server->PushNotice(Notices::Server::Exception,
                       {Body(static_cast<int32_t>(ExceptionCode::HeroInvalidID))});
    ASSERT_TRUE(RunUntil([this] { return !errors.empty(); }));
    EXPECT_EQ(errors[0], "ExceptionError");
    server->PushNotice(Notices::Server::Exception,
                       {Body(static_cast<int32_t>(ExceptionCode::WorldMarchHardLimit))});
    ASSERT_TRUE(RunUntil([this] { return !toasts.empty(); }));
    EXPECT_EQ(toasts[0], Model::ToastTrait::WorldMarchLimitHard);
}

TEST_F(LoopbackEndToEndTest, ASavedTroopFormationReachesTheServerWhole) {
    ASSERT_TRUE(server->WaitForRequests(1, std::chrono::seconds(5)));
    // The number of requests is taken before the save, so the wait for one more is met by the save
    // and not by anything sent earlier.
    const auto before = server->Requests().size();
    const std::map<int32_t, int32_t> troops{{101, 500}, {102, 20}};
    game->Formation().SetFormation(
        2, std::make_shared<Model::TroopFormation>(3, troops, std::vector<int32_t>{7}));
    ASSERT_TRUE(server->WaitForRequests(before + 1, std::chrono::seconds(5)));
    // Copied out of the list, since the list returned by `Requests()` may be a temporary that is
    // gone after this statement.
    const auto save = server->Requests().back();
    EXPECT_EQ(save.Route, Routes::TroopFormation::SetFormation.Name);
    ASSERT_EQ(save.Args.size(), 2u);
    ASSERT_TRUE(save.Args[0] && save.Args[1]);
    // The two arguments are separate messages, each read with the codec of its own type: first the
    // number 2 that was passed to `SetFormation`, then the formation itself.
    EXPECT_EQ(Model::Net::TopLevel<int32_t>::Read(*save.Args[0]), 2);
    const auto sent = Model::Net::TopLevel<std::shared_ptr<Model::TroopFormation>>::Read(*save.Args[1]);
    EXPECT_EQ(sent->IconID(), 3);
    ASSERT_EQ(sent->Troops().Count(), 2);
    EXPECT_EQ(sent->Troops()[101], 500);
    ASSERT_EQ(sent->Heroes().Count(), 1);
    EXPECT_EQ(sent->Heroes()[0], 7);
    EXPECT_TRUE(game->Connected);
}

TEST_F(LoopbackEndToEndTest, AListReplyAndADatedNoticeArriveDecoded) {
    auto first = std::make_shared<Model::World::ThroneConqueror>();
    auto second = std::make_shared<Model::World::ThroneConqueror>();
    // The generations are written straight into the fields by name; the different values 1 and 2
    // let the checks below notice a list that arrives in the wrong order.
    FieldOf<int32_t>(*first, "generation") = 1;
    FieldOf<int32_t>(*second, "generation") = 2;
    const std::vector<std::shared_ptr<Model::World::ThroneConqueror>> kings{first, second};
    server->SetRoute(Routes::Throne::GetHistories,
                     [kings](const auto&) { return ServerReply::Value(Body(kings)); });
    // Starts null and is set only by the callback, so it serves as both the result and the sign
    // that the reply has come.
    std::shared_ptr<Client::Controller::ThroneController::Conquerors> received;
    game->WarOfThrone().GetHistories([&](auto list) { received = list; });
    ASSERT_TRUE(RunUntil([&] { return received != nullptr; }));
    ASSERT_EQ(received->size(), 2u);
    EXPECT_EQ((*received)[0]->Generation(), 1);
    EXPECT_EQ((*received)[1]->Generation(), 2);

    // The flag's release carries its time, read into the login's throne record.
    auto throne = std::make_shared<Model::World::Throne>();
    // The test and the hub's state share this one object. The wait below therefore succeeds only
    // if the notice writes into the existing record; replacing the record would leave the test's
    // copy unchanged and run into the time limit.
    game->GameStates()->Throne = throne;
    const DateTime released(2026, 12, 28, 21, 5, 0);
    server->PushNotice(Notices::Throne::FlagReleased, {Body(std::string("Morwen")), Body(released)});
    ASSERT_TRUE(RunUntil([&] { return throne->UpdateTime() == released; }));
    EXPECT_TRUE(game->Connected);
    EXPECT_EQ(restarts, 0);
}

TEST_F(LoopbackEndToEndTest, TheFixedTilesArriveAsBytes) {
    // A place is packed as x + 1200 * y: 7 + 1200 * 2 is 2407 and is read back as (7, 2), while 5
    // + 1200 * 9 is 10805 and stands for (5, 9). The check below finds (7, 2) at the front
    // although it is written second.
    const auto payload = Gzip({6600001, 2, 5 + 1200 * 9, 7 + 1200 * 2, 0});
    // The login's request (left unanswered) reaches the server before the route answers.
    ASSERT_TRUE(server->WaitForRequests(1, std::chrono::seconds(5)));
    // Replaces the silent route from `SetUp`. The compressed bytes travel in a `std::string` built
    // from a pair of iterators, which keeps zero bytes that a C string would end at.
    server->SetRoute(Routes::World::GetFixedWorldTile, [payload](const auto&) {
        return ServerReply::Value(Body(std::string(payload.begin(), payload.end())));
    });
    game->World().GetFixedWorldTiles("local-1");
    ASSERT_TRUE(RunUntil([this] { return game->World().FixedTiles().size() == 2; }));
    EXPECT_EQ(game->World().FixedTiles()[0].first, Coordinate(7, 2));
}

TEST_F(LoopbackEndToEndTest, TheLocalServerAnswersTheAllianceNameCacheWithoutAlliances) {
    // A cache left over from earlier use is dropped, so the count of entries at the end speaks
    // only of the ids this test asks for.
    if (Client::AlliancePreferences::Verify()) Client::AlliancePreferences::Instance()->Release();
    auto* cache = Client::AlliancePreferences::Instance();
    // No alliance in the local world: a record is asked for in vain, a table names the ids without records.
    bool answered = false;
    // Filled with a record on purpose: when it is null at the end, the reply itself must have
    // delivered the null, which an initially empty pointer could not prove.
    std::shared_ptr<Model::AlliancePreferenceData> record =
        std::make_shared<Model::AlliancePreferenceData>(5);
    game->Alliance().UpdatePreference(5, [&](auto reply) {
        answered = true;
        record = reply;
    });
    bool listed = false;
    // Id 6 is given twice to cover duplicates in one request. The callback has to come even though
    // neither id has a record, and neither may leave an entry in the cache.
    cache->Request({6, 7, 6}, [&] { listed = true; });
    ASSERT_TRUE(RunUntil([&] { return answered && listed; }));
    EXPECT_EQ(record, nullptr);
    EXPECT_EQ(cache->Data().size(), 1u) << "only the entry of id 0";
    EXPECT_TRUE(errors.empty());
    // Releases the shared cache again, so later tests don't start with this one's state.
    cache->Release();
}

TEST_F(LoopbackEndToEndTest, TheEmbassysWithdrawalIsAnsweredEvenForAMarchTheServerDoesNotHold) {
    // The march is put into the client's world alone. The server can then answer without any
    // march, and the check after the answer shows that the client's entry was not removed by it.
    auto march = std::make_shared<Model::World::March>();
    march->SetID(4242);
    march->SetTrait(Model::World::MarchTrait::SupportUser);
    march->SetStatus(Model::World::MarchStatus::Reinforcing);
    game->CurrentUser()->World().UpdateMarch(march);
    bool refilled = false;
    game->World().Leave(4242, [&] { refilled = true; });
    ASSERT_TRUE(RunUntil([&] { return refilled; })) << "the withdrawal had no answer";
    EXPECT_TRUE(game->CurrentUser()->World().GetMarch(int64_t{4242}))
        << "no march in the answer keeps the client's own";
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

namespace Tarnwick::Skarvo::Testing {
namespace {

// The two questions of a free finish are answered by the local server (a player it did not log in has no
// free building), without an error.
TEST_F(LoopbackEndToEndTest, TheLocalServerAnswersTheFreeFinishQuestions) {
    // Both callbacks add to one list, and the wait for two entries makes sure each question got
    // its answer. Their order doesn't matter, as both are expected to be false.
    std::vector<bool> answers;
    game->Construction().ConstructionPossibleForFree(12, 1120200,
                                                     [&](bool free) { answers.push_back(free); });
    game->Construction().UpgradeableForFree(501, [&](bool free) { answers.push_back(free); });
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }));
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_TRUE(errors.empty());
}

// The castle's show recorded for a player the local server does not know (this hub's player never logged
// in there): the answer is false, and a false answer leaves the shown castle level behind.
TEST_F(LoopbackEndToEndTest, TheLocalServerRefusesToRecordTheCastleShowOfAPlayerItDoesNotKnow) {
    auto& city = game->CurrentUser()->City();
    // Sets a known level first, so that a 0 after the answer means the refusal wrote nothing.
    city.SetEffectCastleLevel(0);
    std::vector<bool> answers;
    game->Construction().UpdateEffectCastleLevel([&](bool done) { answers.push_back(done); });
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_EQ(city.EffectCastleLevel(), 0);
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

namespace Tarnwick::Skarvo::Testing {
namespace {

TEST_F(LoopbackEndToEndTest, JoiningTheAreasAroundAPlaceBringsTheSampleWorldBack) {
    // The centre is held for the debounce before the areas are joined.
    game->World().SetWorldCenter(300, 300);
    // No frame runs during this pause; it only lets the debounce time pass, so that the second
    // call with the same centre can lead to the join.
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    game->World().SetWorldCenter(300, 300);
    // As a compile-time constant it can be used in the lambda below without being captured; a
    // value worked out at run time would have to be.
    constexpr int32_t area = Model::World::WorldMap::GetAreaIndex(Coordinate(300, 300));
    ASSERT_TRUE(RunUntil([this] { return game->World().AreaVersion(area) > 0; }));
    // Every joined area holds its sample farm.
    EXPECT_TRUE(game->World().Map()[Coordinate(304, 304)]);
}

TEST_F(LoopbackEndToEndTest, TheLocalServerAnswersTheSampleBattleLogAndNoLogForOtherBattles) {
    std::shared_ptr<Model::World::BattleLog> sample;
    // Starts as an empty log and not as null, so the null expected at the end must have come from
    // the answer for battle 99.
    std::shared_ptr<Model::World::BattleLog> other = std::make_shared<Model::World::BattleLog>();
    // Counts both answers, whichever comes first. Testing the pointers would not do, since one of
    // the two answers is meant to be null.
    int answers = 0;
    game->World().GetBattleLog(99, [&](auto log) {
        other = log;
        ++answers;
    });
    game->World().GetBattleLog(1, [&](auto log) {
        sample = log;
        ++answers;
    });
    ASSERT_TRUE(RunUntil([&] { return answers == 2; }));
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->ID(), 1);
    ASSERT_TRUE(sample->turns);
    // The attackers win before the minute is out: the last turns strike no blow.
    EXPECT_GT(sample->turns->Count(), 10);
    EXPECT_LT(sample->turns->Count(), 60);
    const auto& last = (*sample->turns)[sample->turns->Count() - 1];
    // A missing list of attacks and an empty one both mean a turn without a blow.
    EXPECT_TRUE(!last->attacks || last->attacks->Count() == 0);
    ASSERT_TRUE((*sample->turns)[0]->participants);
    EXPECT_EQ((*sample->turns)[0]->participants->Count(), 2);
    EXPECT_EQ(other, nullptr);
    EXPECT_TRUE(errors.empty());
}

// The sample box's hunt report replays its own hunt: the hunter's troops the report counts against the
// monster it names, not the players' sample battle.
TEST_F(LoopbackEndToEndTest, TheSampleHuntReportNamesItsHuntsBattleWhichTheServerAnswers) {
    std::shared_ptr<Model::Mails::HuntingReport> report;
    // Looks through the whole category and keeps the last hunt report found. A box without one
    // leaves `report` null, and the wait then fails after its five seconds.
    game->Mail().UpdateCategoryMails(Model::Mails::MailCategory::Hunt, [&](auto mails) {
        for (const auto& mail : mails)
            if (mail && mail->HuntingReport()) report = mail->HuntingReport();
    });
    ASSERT_TRUE(RunUntil([&] { return report != nullptr; })) << "the sample box holds a hunt report";
    ASSERT_TRUE(report->BattleResult());
    std::shared_ptr<Model::World::BattleLog> log;
    bool answered = false;
    game->World().GetBattleLog(report->BattleID(), [&](auto reply) {
        log = reply;
        answered = true;
    });
    ASSERT_TRUE(RunUntil([&] { return answered; }));
    ASSERT_NE(log, nullptr) << "the report's battle has a log";
    ASSERT_TRUE(log->turns && log->turns->Count() > 0);
    const auto& opening = (*log->turns)[0]->participants;
    ASSERT_TRUE(opening);
    std::shared_ptr<Model::World::BattleLog::Participant> monster, hunter;
    for (const auto& side : *opening)
        (side->IsMonster() ? monster : hunter) = side;
    ASSERT_TRUE(monster && hunter) << "the replay sets no monster against the hunter";
    const auto monsterTroops = monster->NewTroops();
    ASSERT_GT(monsterTroops.Count(), 0);
    EXPECT_EQ(monsterTroops[0]->TroopID(), report->BattleResult()->OpponentID()) << "the report's monster";
    EXPECT_EQ(hunter->UserID(), report->BattleResult()->AgentID()) << "the report's hunter";
}

// The sample box's hell-gate report replays the gate's own battle: its challenger against the gate's
// defenders, a side under the gate's id with no user name, as its table lists them.
TEST_F(LoopbackEndToEndTest, TheSampleHellGateReportNamesTheGatesBattleWhichTheServerAnswers) {
    std::shared_ptr<Model::Mails::HellGateReport> report;
    game->Mail().UpdateCategoryMails(Model::Mails::MailCategory::Battle, [&](auto mails) {
        for (const auto& mail : mails)
            if (mail && mail->HellGateReport()) report = mail->HellGateReport();
    });
    ASSERT_TRUE(RunUntil([&] { return report != nullptr; })) << "the sample box holds a hell-gate report";
    const int32_t gateID = report->HellGateID();
    // The gate's static data, looked up by the id in the report, is the yardstick for the
    // defenders' troops in the replay below.
    const auto gate = Model::HellGate::Get(gateID);
    ASSERT_NE(gate, nullptr);
    std::shared_ptr<Model::World::BattleLog> log;
    bool answered = false;
    game->World().GetBattleLog(report->BattleID(), [&](auto reply) {
        log = reply;
        answered = true;
    });
    ASSERT_TRUE(RunUntil([&] { return answered; }));
    ASSERT_NE(log, nullptr) << "the report's battle has a log";
    EXPECT_NE(log->ID(), Tools::SampleBattleID) << "the players' sample battle is no hell gate's";
    ASSERT_TRUE(log->turns && log->turns->Count() > 2);
    const auto& opening = (*log->turns)[0]->participants;
    ASSERT_TRUE(opening);
    std::shared_ptr<Model::World::BattleLog::Participant> defender, challenger;
    // Sides are told apart by who attacks, so that being a monster and carrying the gate's id can
    // be checked as separate facts about the defender.
    for (const auto& side : *opening)
        (side->IsAttacker() ? challenger : defender) = side;
    ASSERT_TRUE(defender && challenger);
    EXPECT_TRUE(defender->IsMonster());
    EXPECT_EQ(defender->UserID(), gateID);
    ASSERT_TRUE(report->Challenger());
    EXPECT_EQ(challenger->UserID(), report->Challenger()->RepresentativeUserID())
        << "the report's challenger";
    const auto& troops = defender->newTroops;
    ASSERT_TRUE(troops);
    // Equal lengths are asserted before the loop, because it indexes both lists with one counter.
    // It compares them place by place, so the replay must also keep the order of the gate's table.
    ASSERT_EQ(troops->Count(), static_cast<int32_t>(gate->Troops().size()));
    for (int32_t i = 0; i < troops->Count(); ++i) {
        EXPECT_EQ((*troops)[i]->TroopID(), gate->Troops()[i]->TroopID());
        EXPECT_EQ((*troops)[i]->Count(), gate->Troops()[i]->TroopCount());
    }
    EXPECT_TRUE(errors.empty());
}

// A battle as its replay counts it: every side's troops, by troop id, as they join the field and as blows
// and heroes' skills fell them.
struct PlayedSide {
    bool attacker = false;
    // Two independent tables: losses are not taken off `joined`, so a report's starting troops and
    // its losses can each be compared as a whole.
    std::map<int32_t, int32_t> joined, fallen;
    // Everyone who joined less everyone who fell, over all troop kinds. With 500 and 20 joined and
    // 30 fallen, 490 are left.
    int32_t Left() const {
        int32_t left = 0;
        for (const auto& [troop, count] : joined)
            left += count;
        for (const auto& [troop, count] : fallen)
            left -= count;
        return left;
    }
};
// Replays the log turn by turn into one entry per user id. The caller makes sure `turns` is set;
// participants, their new troops and the attacks are expected in each turn, while new heroes and
// fallen counts may be null.
std::map<int32_t, PlayedSide> Played(const Model::World::BattleLog& log) {
    std::map<int32_t, PlayedSide> sides;
    // Adds losses to the user who suffered them, which is the outer key of the count, and not to
    // the one who struck. The entry is created if that user has none yet, and repeated losses of
    // one troop add up.
    auto fell = [&](const std::shared_ptr<Model::World::BattleLog::FallenCount>& fallen) {
        if (fallen)
            for (const auto& [user, troops] : *fallen)
                for (const auto& [troop, count] : troops)
                    sides[user].fallen[troop] += count;
    };
    for (const auto& turn : *log.turns) {
        for (const auto& side : *turn->participants) {
            sides[side->UserID()].attacker = side->IsAttacker();
            for (const auto& placed : *side->newTroops)
                sides[side->UserID()].joined[placed->TroopID()] += placed->Count();
            // Heroes' skills can fell troops as the heroes enter, apart from any attack; without
            // this part the replay's losses would fall short of the report's.
            if (side->newHeroes)
                for (const auto& hero : *side->newHeroes)
                    fell(hero->DetailFallenCount());
        }
        for (const auto& attack : *turn->attacks)
            fell(attack->DetailFallenCount());
    }
    return sides;
}
// Leaves out zero entries, because map comparison looks at keys too: a report's {101: 0, 102: 20}
// becomes {102: 20} and can equal a replay in which troop 101 does not appear. A null map counts
// as empty.
std::map<int32_t, int32_t> Counts(const std::shared_ptr<Model::Mails::BattleUser::TroopMap>& map) {
    std::map<int32_t, int32_t> counts;
    if (map)
        for (const auto& [troop, count] : *map)
            if (count != 0) counts[troop] = count;
    return counts;
}
// What a report says a player lost: his dead and wounded together, troop by troop.
std::map<int32_t, int32_t> Lost(const std::shared_ptr<Model::Mails::BattleUser::TroopMap>& dead,
                                const std::shared_ptr<Model::Mails::BattleUser::TroopMap>& wounded) {
    // Starts from the dead and adds the wounded, so a troop with wounded only gets a new entry:
    // dead {101: 3} and wounded {101: 4, 102: 1} give {101: 7, 102: 1}.
    std::map<int32_t, int32_t> lost = Counts(dead);
    for (const auto& [troop, count] : Counts(wounded))
        lost[troop] += count;
    return lost;
}

// Each sample report of the mail box says of its battle what the battle's replay plays: every fighter's
// troops, his losses and survivors (so his power and his power lost), the gate's troops, dead and
// survivors, and who won; opened from the box on the client, its battle asked of the server as its replay
// asks it.
TEST_F(LoopbackEndToEndTest, EverySampleReportCountsTheBattleItsReplayPlays) {
    std::vector<std::shared_ptr<Model::Mails::Mail>> mails;
    // One flag for each category, because the two answers are separate and both lists must be in
    // before the reports are gone through.
    bool listed = false, listedHunts = false;
    game->Mail().UpdateCategoryMails(Model::Mails::MailCategory::Battle, [&](auto list) {
        mails.insert(mails.end(), list.begin(), list.end());
        listed = true;
    });
    game->Mail().UpdateCategoryMails(Model::Mails::MailCategory::Hunt, [&](auto list) {
        mails.insert(mails.end(), list.begin(), list.end());
        listedHunts = true;
    });
    ASSERT_TRUE(RunUntil([&] { return listed && listedHunts; }));
    // Fetches a battle's log, waits for it and returns its counts by user id. It uses `EXPECT`
    // because gtest's fatal assertions can't stand in a function that returns a value; a missing
    // log is reported here and gives an empty map.
    auto logOf = [&](int64_t battleID) {
        std::shared_ptr<Model::World::BattleLog> log;
        bool answered = false;
        game->World().GetBattleLog(battleID, [&](auto reply) {
            log = reply;
            answered = true;
        });
        EXPECT_TRUE(RunUntil([&] { return answered; }));
        EXPECT_TRUE(log && log->turns) << "battle " << battleID << " has no log";
        return log && log->turns ? Played(*log) : std::map<int32_t, PlayedSide>();
    };
    // Counts the reports checked. Without the total at the end, an empty box would pass, as the
    // loop would have nothing to compare.
    int reports = 0;
    for (const auto& mail : mails) {
        if (!mail) continue;
        // The box's owner, as the server knows him.
        const int32_t me = mail->ReceiverID();
        if (const auto& report = mail->BattleReport()) {
            ++reports;
            SCOPED_TRACE("the players' battle report");
            auto sides = logOf(report->BattleID());
            int32_t fighters = 0;
            for (const auto& group : {report->Winner(), report->Loser()}) {
                ASSERT_TRUE(group);
                for (const auto& [id, user] : *group->Users()) {
                    ++fighters;
                    // Asked before `sides[id]`, which would insert an empty side for an unknown id
                    // and so falsify the number of sides compared with `fighters` later.
                    ASSERT_TRUE(sides.count(id)) << "the replay has no " << id;
                    const PlayedSide& played = sides[id];
                    EXPECT_EQ(played.attacker, group->IsAttacker()) << id;
                    EXPECT_EQ(Counts(user->TotalTroops()), played.joined) << id << "'s troops";
                    EXPECT_EQ(Lost(user->Dead(), user->Wounded()), played.fallen) << id << "'s losses";
                    EXPECT_EQ(user->RemainCount(), played.Left()) << id << "'s survivors";
                    // A missing hero list counts as none. One hero is expected for the box's owner
                    // and none for the other fighters.
                    EXPECT_EQ(user->Heroes() ? user->Heroes()->Count() : 0, id == me ? 1 : 0)
                        << id << "'s heroes";
                }
            }
            // The loop above shows that each reported fighter is in the replay; equal totals show
            // that the replay has nobody the report leaves out.
            EXPECT_EQ(fighters, static_cast<int32_t>(sides.size())) << "every fighter of the replay";
            // Each side's Killed column adds up to what the other side lost in the replay.
            const auto sum = [](const std::map<int32_t, int32_t>& counts) {
                int32_t total = 0;
                for (const auto& [troop, count] : counts)
                    total += count;
                return total;
            };
            for (const auto& group : {report->Winner(), report->Loser()}) {
                int32_t killed = 0, enemyLost = 0;
                for (const auto& [id, user] : *group->Users())
                    killed += sum(Counts(user->Killed()));
                // Sums the losses of the opposing sides only. If the defenders lost 40 and 10, the
                // attackers' Killed columns must add up to 50, however the kills are shared among
                // them.
                for (const auto& [id, played] : sides)
                    if (played.attacker != group->IsAttacker()) enemyLost += sum(played.fallen);
                // Keeps the comparison below from passing with zero on both sides.
                EXPECT_GT(enemyLost, 0);
                EXPECT_EQ(killed, enemyLost)
                    << (group->IsAttacker() ? "the attackers" : "the defenders") << "' kills";
            }
            ASSERT_TRUE(report->GetUser(me)) << "the player fought it";
            EXPECT_TRUE(report->IsAttacker(me));
            int32_t defendersLeft = 0;
            for (const auto& [id, side] : sides)
                if (!side.attacker) defendersLeft += side.Left();
            // The attackers have won exactly when no defender is left in the replay; a single
            // survivor on the defending sides means they have not.
            EXPECT_EQ(report->AttackerWon(), defendersLeft == 0);
        } else if (const auto& report = mail->HellGateReport()) {
            ++reports;
            SCOPED_TRACE("the hell gate report");
            auto sides = logOf(report->BattleID());
            // Asserted before the lookups by id below, since looking up a missing id would add a
            // side.
            ASSERT_EQ(sides.size(), 2u);
            ASSERT_TRUE(report->Challenger());
            const auto challenger = report->GetUser(me);
            ASSERT_TRUE(challenger);
            const PlayedSide& played = sides[me];
            EXPECT_EQ(Counts(challenger->TotalTroops()), played.joined) << "the challenger's troops";
            EXPECT_EQ(Lost(challenger->Dead(), challenger->Wounded()), played.fallen) << "his losses";
            EXPECT_EQ(report->Challenger()->TotalTroopCount(), 5500)
                << "3,000 infantry, 1,500 gunners, 1,000 mages";
            EXPECT_EQ(report->Challenger()->RemainCount(), played.Left()) << "his survivors";
            // A second lookup in the map leaves `played` valid, as inserting into a `std::map`
            // doesn't move its existing elements.
            const PlayedSide& gate = sides[report->HellGateID()];
            // Survivors and dead must make up the gate's whole force: with 200 left and 1,800
            // dead, the report has to name 2,000.
            EXPECT_EQ(report->HellGateTotalTroopCount(), gate.Left() + report->HellGateDeadCount());
            EXPECT_EQ(Counts(report->Dead()), gate.fallen) << "the gate's dead";
            EXPECT_EQ(report->HellGateRemainCount(), gate.Left()) << "the gate's survivors";
            EXPECT_EQ(report->AttackerWon(), gate.Left() == 0);
        } else if (const auto& report = mail->HuntingReport()) {
            ++reports;
            SCOPED_TRACE("the hunt report");
            auto sides = logOf(report->BattleID());
            const auto& result = report->BattleResult();
            ASSERT_TRUE(result);
            const PlayedSide& hunter = sides[me];
            EXPECT_EQ(Counts(result->TotalTroops()), hunter.joined) << "the hunter's troops";
            EXPECT_EQ(Lost(result->Dead(), result->Wounded()), hunter.fallen) << "his losses";
            // Makes the comparison of losses above mean something, because two empty maps would be
            // equal as well.
            EXPECT_GT(result->DeadCount() + result->WoundedCount(), 0) << "the monster fells some";
            EXPECT_EQ(result->RemainingCount(), hunter.Left()) << "his survivors";
            // The monster's side is the one under user id 0 in the replay, and the hunt is won
            // exactly when nothing of it is left.
            EXPECT_EQ(result->Won(), sides[0].Left() == 0) << "the monster falls";
        }
    }
    EXPECT_EQ(reports, 3) << "the box's battle, hell gate and hunt reports";
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
