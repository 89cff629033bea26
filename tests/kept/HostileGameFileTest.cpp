// What a user's machine does to the game file: a file system that fills up (a step is answered done only
// once it is kept, and one the file cannot take is refused with a code the client shows, the game staying
// as the file holds it), a second server started on the same file, a file the server may read but not
// write, something else than a file in its place.

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "controllers/GameController.h"
#include "controllers/MailController.h"
#include "controllers/SearchController.h"
#include "core/ExceptionCode.h"
#include "core/UniformRandom.h"
#include "engine/GameObject.h"
#include "model/records/LoginParameter.h"
#include "model/records/LoginResult.h"
#include "model/records/Mail.h"
#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "net/connection/AccountController.h"
#include "net/connection/NetController.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MotorTest.h"
#include "tests/support/OnServerThread.h"
#include "tools/localserver/LocalChannelServer.h"
#include "tools/localserver/LocalGameKeeper.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalGameStore.h"
#include "tools/localserver/LocalLogins.h"
#include "tools/localserver/LocalWorldAreas.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

namespace fs = std::filesystem;
using Client::Controller::GameController;
using Tools::LocalGameServer;

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int PlayerRecords(const fs::path& file) {
    sqlite3* db = nullptr;
    int count = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* read = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM records WHERE name LIKE 'player/%'", -1, &read,
                               nullptr) == SQLITE_OK &&
            sqlite3_step(read) == SQLITE_ROW)
            count = sqlite3_column_int(read, 0);
        sqlite3_finalize(read);
    }
    sqlite3_close(db);
    return count;
}

// Every record of the file, by name.
std::map<std::string, std::string> Records(const fs::path& file) {
    std::map<std::string, std::string> records;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* read = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT name, body FROM records", -1, &read, nullptr) == SQLITE_OK)
            while (sqlite3_step(read) == SQLITE_ROW)
                records[reinterpret_cast<const char*>(sqlite3_column_text(read, 0))] =
                    std::string(static_cast<const char*>(sqlite3_column_blob(read, 1)),
                                static_cast<std::size_t>(sqlite3_column_bytes(read, 1)));
        sqlite3_finalize(read);
    }
    sqlite3_close(db);
    return records;
}

class HostileGameFileTest : public MotorTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        folder =
            fs::temp_directory_path() / ("skarvo-hostile-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "local-game.sqlite";
        GameController::Configure(
            {[] { return Client::Controller::NetController::LoadKeyAsset(SKARVO_SAMPLE_ASSETS_DIR); },
             "127.0.0.1", 0, "test"});
    }
    void TearDown() override {
        StopClient();
        EngineTest::TearDown();
        server.reset();
        GameController::Configure({});
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    LocalGameServer::Options Options() const {
        LocalGameServer::Options options;
        options.PrivateKeyPem = ReadText(SKARVO_LOCAL_PRIVATE_KEY);
        options.GameFile = file.string();
        // The logins until the file is full come from one peer.
        options.MaxNewAccountsPerPeer = 1000;
        return options;
    }

    // A client of the account logs in; answers whether it got its player (else `errors` counts what its
    // error popup showed).
    bool Login(const std::string& account) {
        StopClient();
        ++clients;
        hub = Motor::GameObject::Create("[S] GameController hostile " + std::to_string(clients))
                  ->AddComponent<GameController>();
        hub->Initialize();
        hub->SetTaskScheduler(&scheduler);
        hub->Hooks().CompleteLogin = [this](std::shared_ptr<Model::LoginResult> result) {
            hub->CompleteLogin(result);
        };
        hub->Hooks().Restarting = [] { return true; };
        hub->Presenter().ShowToast = [](Model::ToastTrait, const std::string&, const std::string&, int32_t) {
        };
        hub->Presenter().CreateErrorPopup = [this](const std::string&, const std::string& message, auto) {
            shown.push_back(message);
        };
        hub->Presenter().CreateBasicPopup = [this](const std::string& id, auto) { shown.push_back(id); };
        hub->Net().SetGameServerEndPoint({"127.0.0.1", Model::ServerEndPoint::Family::IPv4, server->Port()});
        hub->Net().SetAccount(std::make_shared<Model::LoginParameter>(
            account, "token", 0, Model::ClientMarket::GoogleStore, "14", "KR", "ko"));
        hub->Net().Start();
        if (!RunUntil([this] { return hub->Connected; })) return false;
        const std::size_t before = shown.size();
        hub->Net().Login();
        RunUntil([&] { return hub->CurrentUser() != nullptr || shown.size() > before; });
        return hub->CurrentUser() != nullptr;
    }
    void StopClient() {
        if (!hub) return;
        hub->Net().Stop();
        RunUntil([this] { return !hub->Connected; });
        hub = nullptr;
    }
    bool RunUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds bound = std::chrono::milliseconds(5000)) {
        const auto deadline = std::chrono::steady_clock::now() + bound;
        while (std::chrono::steady_clock::now() < deadline) {
            if (hub) hub->Update();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    // New accounts log in until one is refused (the file full); answers the ids the others got.
    std::map<std::string, int32_t> LoginsUntilFull() {
        std::map<std::string, int32_t> answered;
        for (int i = 0; i < 200; ++i) {
            const std::string account = "serial-" + std::to_string(i);
            if (!Login(account)) break;
            answered[account] = hub->CurrentUser()->ID();
        }
        EXPECT_LT(answered.size(), 200u) << "the file never filled up";
        EXPECT_GT(answered.size(), 0u);
        return answered;
    }
    // A new server over the file (without its bound) hands each account its player back.
    void ExpectKeptAfterRestart(const std::map<std::string, int32_t>& answered) {
        StopClient();
        server.reset();
        server = std::make_unique<LocalGameServer>(Options());
        for (const auto& [account, id] : answered) {
            ASSERT_TRUE(Login(account)) << account;
            EXPECT_EQ(hub->CurrentUser()->ID(), id) << account << " got a new player";
        }
    }

    fs::path folder, file;
    std::unique_ptr<LocalGameServer> server;
    Scheduler scheduler;
    GameController* hub = nullptr;
    int clients = 0;
    std::vector<std::string> shown;
};

// A file that cannot grow past 16 KB: new accounts log in until one no longer fits, and that login is
// refused with a code the client shows (not answered with a player the file never gets); the log says the
// disk is full; the server plays on with the players the file holds, and after a restart every player a
// login was answered with is there.
TEST_F(HostileGameFileTest, AFullFileRefusesTheStepAndKeepsWhatItHeld) {
    auto bounded = Options();
    bounded.MaxGameFileBytes = 16 << 10;
    server = std::make_unique<LocalGameServer>(bounded);
    LogCapture log;
    const auto answered = LoginsUntilFull();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(shown.size(), 1u) << "the refusal is shown";
    EXPECT_NE(shown.front().find("General"), std::string::npos) << shown.front();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the disk is full"));
    EXPECT_EQ(FromServerThread<std::size_t>(*server, [&] { return server->Players().size(); }),
              answered.size())
        << "the server plays on with what the file holds";
    EXPECT_EQ(PlayerRecords(file), static_cast<int>(answered.size()));
    ExpectKeptAfterRestart(answered);
}

// The same on a real file system of 1 MB (mounted only where the test may, else skipped).
TEST_F(HostileGameFileTest, AFullFileSystemLosesNoAnsweredLogin) {
    const fs::path mountPoint = folder / "small";
    fs::create_directories(mountPoint);
    if (::mount("skarvo-small", mountPoint.c_str(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "no small file system may be mounted here";
    struct Unmount {
        fs::path at;
        ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount{mountPoint};
    // The file system is full before the game starts but for a few pages.
    {
        std::ofstream filler(mountPoint / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        for (int i = 0; i < 1024 && filler; ++i)
            filler << block << std::flush;
    }
    fs::resize_file(mountPoint / "filler", fs::file_size(mountPoint / "filler") - (256 << 10));
    file = mountPoint / "local-game.sqlite";
    server = std::make_unique<LocalGameServer>(Options());
    const auto answered = LoginsUntilFull();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(shown.size(), 1u) << "the refusal is shown";
    fs::remove(mountPoint / "filler");
    ExpectKeptAfterRestart(answered);
}

// A second server on a file another one plays does not start: it says which file and which server holds
// it, and the first plays on; once the first has stopped, a new one opens the file.
TEST_F(HostileGameFileTest, ASecondServerOnTheFileStopsNamingTheOther) {
    server = std::make_unique<LocalGameServer>(Options());
    ASSERT_TRUE(Login("serial-first"));
    const int32_t first = hub->CurrentUser()->ID();
    try {
        LocalGameServer second(Options());
        FAIL() << "two servers play one file";
    } catch (const std::runtime_error& refused) {
        const std::string message = refused.what();
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        EXPECT_NE(message.find("another local game server (process " + std::to_string(::getpid()) + ")"),
                  std::string::npos)
            << message;
    }
    ASSERT_TRUE(Login("serial-second")) << "the first server plays on";
    StopClient();
    server.reset();
    server = std::make_unique<LocalGameServer>(Options());
    ASSERT_TRUE(Login("serial-first"));
    EXPECT_EQ(hub->CurrentUser()->ID(), first);
}

// The file's bytes and its companions', to see that nothing changed them.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() != ".lock")
            contents[entry.path().filename().string()] = ReadText(entry.path().string());
    return contents;
}

// What the machine puts at the game file's place that keeps the server from writing it: the server says
// so and stops, sets nothing aside (and says nothing of a new game), and leaves the file as it was; a
// FIFO does not hang it, a link's target keeps its mode.
TEST_F(HostileGameFileTest, AFileTheServerCannotWriteStopsItAndLosesNothing) {
    const fs::path small = folder / "small";
    fs::create_directories(small);
    const bool mounted = ::mount("skarvo-small", small.c_str(), "tmpfs", 0, "size=1m") == 0;
    struct Unmount {
        fs::path at;
        bool mounted;
        ~Unmount() {
            if (mounted) ::umount2(at.c_str(), MNT_DETACH);
        }
    } unmount{small, mounted};
    const fs::path elsewhere = folder / "elsewhere.sqlite";
    struct Case {
        const char* name;
        const char* says;
        fs::path at;
        std::function<bool(const fs::path&)> prepare; // false: not possible here, skipped
    };
    const Case cases[] = {
        {"a file only readable", "cannot be written", folder / "game" / "local-game.sqlite",
         [](const fs::path& at) {
             fs::permissions(at, fs::perms::owner_read);
             return ::geteuid() != 0; // root writes it all the same
         }},
        {"a read-only file system", "cannot be written", small / "local-game.sqlite",
         [&](const fs::path&) {
             return mounted && ::mount(nullptr, small.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
         }},
        {"a FIFO", "is not a file", folder / "fifo" / "local-game.sqlite",
         [](const fs::path& at) {
             fs::remove(at);
             return ::mkfifo(at.c_str(), 0600) == 0;
         }},
        {"a link", "symbolic link", folder / "link" / "local-game.sqlite",
         [&](const fs::path& at) {
             fs::rename(at, elsewhere);
             fs::permissions(elsewhere,
                             fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
             fs::create_symlink(elsewhere, at);
             return true;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.at.parent_path() == small && !mounted) continue;
        file = c.at;
        fs::create_directories(file.parent_path());
        server = std::make_unique<LocalGameServer>(Options());
        ASSERT_TRUE(Login("serial-first"));
        StopClient();
        server.reset();
        if (!c.prepare(file)) continue;
        const auto before = Contents(file.parent_path());
        LogCapture log;
        try {
            server = std::make_unique<LocalGameServer>(Options());
            ADD_FAILURE() << "the server started";
            server.reset();
        } catch (const std::runtime_error& stopped) {
            const std::string message = stopped.what();
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
        }
        EXPECT_FALSE(log.Contains(LogLevel::Warning, "set aside"));
        EXPECT_EQ(Contents(file.parent_path()), before) << "nothing beside the file changed";
        if (fs::exists(elsewhere)) {
            EXPECT_EQ(fs::status(elsewhere).permissions(),
                      fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
            fs::remove(elsewhere);
        }
    }
}

// The write-ahead log found beside the file is made the user's alone, as the file is; and a record of a
// part this server does not hold (one a later server keeps) stays in the file through its saves.
TEST_F(HostileGameFileTest, CompanionsAreTheUsersAndUnknownRecordsStay) {
    server = std::make_unique<LocalGameServer>(Options());
    ASSERT_TRUE(Login("serial-first"));
    StopClient();
    server.reset();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO records VALUES ('part/later-part/list', x'0102')", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    const fs::path wal = file.string() + "-wal";
    { std::ofstream(wal.string()).flush(); }
    fs::permissions(wal, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                             fs::perms::others_read);
    server = std::make_unique<LocalGameServer>(Options());
    for (const char* companion : {"-wal", "-shm"}) {
        const fs::path path = file.string() + companion;
        if (fs::exists(path)) {
            EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write)
                << companion;
        }
    }
    ASSERT_TRUE(Login("serial-second")); // a save
    StopClient();
    server.reset();
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* read = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM records WHERE name = 'part/later-part/list'", -1,
                                 &read, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(read), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(read, 0), 1) << "the unknown part's record was removed";
    sqlite3_finalize(read);
    sqlite3_close(db);
}

// A file whose records are far past the bound (a 3 MB record where the bound is 1 MB) is set aside as
// damaged before any record of it is read, and a new game starts.
TEST_F(HostileGameFileTest, AFileOfRecordsPastTheBoundIsSetAsideUnread) {
    { Tools::LocalGameStore(file).Apply({{"part/later-part/list", std::vector<uint8_t>(3u << 20, 0x41)}}); }
    Tools::LocalGameStore bounded(file, false, 1u << 20);
    ASSERT_TRUE(bounded.SetAside().has_value()) << "the file was read as a game";
    EXPECT_NE(bounded.SetAside()->filename().string().find(".damaged-"), std::string::npos);
    EXPECT_TRUE(bounded.Load().empty());
}

// Strangers' logins cannot push a kept player's game out: past the bound of players a new account is
// refused (the client shows it), the kept accounts log in to their own players, on this server and after a
// restart; an account key longer than any platform's is refused and gets no player either.
TEST_F(HostileGameFileTest, StrangersCannotPushAKeptPlayerOut) {
    auto bounded = Options();
    bounded.MaxPlayers = 3;
    server = std::make_unique<LocalGameServer>(bounded);
    std::map<std::string, int32_t> kept;
    for (int i = 0; i < 3; ++i) {
        const std::string account = "serial-" + std::to_string(i);
        ASSERT_TRUE(Login(account)) << account;
        kept[account] = hub->CurrentUser()->ID();
    }
    for (const std::string& stranger :
         {std::string("stranger-1"), std::string("stranger-2"), std::string(300, 'k')}) {
        EXPECT_FALSE(Login(stranger)) << stranger.size();
        ASSERT_FALSE(shown.empty()) << "the refusal is shown";
    }
    EXPECT_EQ(FromServerThread<std::size_t>(*server, [&] { return server->Players().size(); }), 3u);
    for (const auto& [account, id] : kept) {
        ASSERT_TRUE(Login(account)) << account;
        EXPECT_EQ(hub->CurrentUser()->ID(), id) << account;
    }
    StopClient();
    server.reset();
    server = std::make_unique<LocalGameServer>(bounded);
    for (const auto& [account, id] : kept) {
        ASSERT_TRUE(Login(account)) << account;
        EXPECT_EQ(hub->CurrentUser()->ID(), id) << account;
    }
    auto roomy = Options();
    server.reset();
    server = std::make_unique<LocalGameServer>(roomy);
    EXPECT_FALSE(Login(std::string(300, 'k'))) << "a key longer than any platform's";
}

// The parts of the world beside the players (alliances, mail boxes, token bindings, payments) are encoded by
// a save only when a request changed them: a step of the player's own encodes none of them, a mail read
// the mail boxes alone, however many players the game holds.
TEST_F(HostileGameFileTest, ASaveEncodesOnlyThePartsARequestChanged) {
    server = std::make_unique<LocalGameServer>(Options());
    for (const std::string account : {"serial-parts-a", "serial-parts-b"})
        ASSERT_TRUE(Login(account)) << account;
    // The login's own requests are answered first; then each step is the only request of its save.
    std::size_t requests = 0;
    for (int quiet = 0; quiet < 50; ++quiet) {
        RunUntil([] { return false; }, std::chrono::milliseconds(100));
        const std::size_t now = server->Requests().size();
        if (now == requests) break;
        requests = now;
    }
    const auto only = [&](const char* step) {
        EXPECT_EQ(server->Requests().size(), ++requests) << step << ": " << server->Requests().back().Route;
        return server->LastSave().PartsEncoded;
    };
    // The player's first look at his box fills it with its welcome: a change of the boxes.
    std::optional<std::vector<std::shared_ptr<Model::Mails::Mail>>> mails;
    const auto list = [&] {
        mails.reset();
        hub->Mail().UpdateUnreadMails(
            [&](std::vector<std::shared_ptr<Model::Mails::Mail>> listed) { mails = listed; });
        return RunUntil([&] { return mails.has_value(); });
    };
    ASSERT_TRUE(list());
    EXPECT_EQ(only("a new box"), 1u);
    bool answered = false;
    hub->Account().AddBlockUser(Tools::LocalWorldAreas::NeighbourID, [&](auto) { answered = true; });
    ASSERT_TRUE(RunUntil([&] { return answered; }));
    EXPECT_EQ(only("a block"), 0u) << "a block changes no part";
    ASSERT_TRUE(list());
    EXPECT_EQ(only("a list"), 0u) << "a list only reads the box";
    ASSERT_FALSE(mails->empty());
    std::shared_ptr<Model::Mails::Mail> read;
    hub->Mail().ReadNow(mails->front()->ID(), [&](std::shared_ptr<Model::Mails::Mail> mail) { read = mail; });
    ASSERT_TRUE(RunUntil([&] { return read != nullptr; }));
    EXPECT_EQ(only("a read"), 1u) << "a read changes the box";
}

// A block is kept with the player: a re-login and a new server over the file hand it back on the player's
// copy (so blocking the same lord again is not asked for twice), and an unblock is kept the same way.
TEST_F(HostileGameFileTest, BlocksAreKeptWithThePlayer) {
    constexpr int32_t Neighbour = Tools::LocalWorldAreas::NeighbourID;
    const auto blocked = [&] {
        return hub->CurrentUser()->Preference().BlockedUsers().ContainsKey(Neighbour);
    };
    server = std::make_unique<LocalGameServer>(Options());
    ASSERT_TRUE(Login("serial-blocker"));
    bool answered = false;
    hub->Account().AddBlockUser(Neighbour, [&](auto) { answered = true; });
    ASSERT_TRUE(RunUntil([&] { return answered; }));
    ASSERT_TRUE(blocked());
    ASSERT_TRUE(Login("serial-blocker"));
    EXPECT_TRUE(blocked()) << "after a re-login";
    StopClient();
    server.reset();
    server = std::make_unique<LocalGameServer>(Options());
    ASSERT_TRUE(Login("serial-blocker"));
    EXPECT_TRUE(blocked()) << "after a restart";
    hub->Account().RemoveBlockUser(Neighbour);
    ASSERT_TRUE(RunUntil([&] {
        return FromServerThread<bool>(*server, [&] {
            return !server->Player(hub->CurrentUser()->ID())
                        ->Preference()
                        .BlockedUsers()
                        .ContainsKey(Neighbour);
        });
    }));
    ASSERT_TRUE(Login("serial-blocker"));
    EXPECT_FALSE(blocked()) << "the unblock is kept";
    answered = false;
    hub->Account().AddBlockUser(Neighbour, [&](auto) { answered = true; });
    ASSERT_TRUE(RunUntil([&] { return answered; })) << "blocked again once unblocked";
    EXPECT_TRUE(shown.empty());
}

// A request's save encodes and writes what the request reached, not every player of the game: the asker's
// block goes to the file as his record alone, the other players' records stay as they were, and a player a
// route looks up (here the test, as a route does) is encoded with the next save and kept across a restart.
TEST_F(HostileGameFileTest, ARequestSavesOnlyThePlayersItReached) {
    Tools::LocalChannelServer channel(Tools::LocalChannelServer::Options{});
    auto options = Options();
    options.Channel = &channel;
    server = std::make_unique<LocalGameServer>(options);
    std::map<std::string, int32_t> ids;
    for (const std::string account : {"serial-a", "serial-b", "serial-c"}) {
        ASSERT_TRUE(Login(account)) << account;
        ids[account] = hub->CurrentUser()->ID();
    }
    const auto before = Records(file);
    bool answered = false;
    hub->Account().AddBlockUser(Tools::LocalWorldAreas::NeighbourID, [&](auto) { answered = true; });
    ASSERT_TRUE(RunUntil([&] { return answered; }));
    const auto save = server->LastSave();
    EXPECT_EQ(save.PlayersEncoded, 1u);
    EXPECT_EQ(save.RecordsWritten, 1u);
    const auto after = Records(file);
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, body] : after)
        EXPECT_EQ(body != before.at(name), name.find("serial-c") != std::string::npos) << name;
    // A search reads every player and changes none: its save encodes the asker alone.
    std::size_t found = 0;
    answered = false;
    hub->Account().SearchUserAppearances("", [&](auto list) {
        found = list ? list->size() : 0;
        answered = true;
    });
    ASSERT_TRUE(RunUntil([&] { return answered; }));
    EXPECT_GE(found, 3u) << "the players and the residents";
    EXPECT_EQ(server->LastSave().PlayersEncoded, 1u) << "after a search";
    // So does a look-up of one player by name.
    answered = false;
    hub->Search().FindUser(Tools::LocalPlayerName(ids["serial-a"]), [&](auto) { answered = true; });
    ASSERT_TRUE(RunUntil([&] { return answered; }));
    EXPECT_EQ(server->LastSave().PlayersEncoded, 1u) << "after a look-up by name";

    const auto recordOf = [&](const std::string& account) {
        for (const auto& [name, body] : Records(file))
            if (name.ends_with(":" + account)) return body;
        return std::string();
    };
    const std::string keptA = recordOf("serial-a");
    OnServerThread(*server, [&] { server->Player(ids["serial-a"])->General().SetName("Renamed"); });
    hub->Account().RemoveBlockUser(Tools::LocalWorldAreas::NeighbourID);
    ASSERT_TRUE(RunUntil([&] { return recordOf("serial-a") != keptA; }))
        << "the next request's save encodes the player looked up";
    StopClient();
    server.reset();
    server = std::make_unique<LocalGameServer>(options);
    ASSERT_TRUE(Login("serial-a"));
    EXPECT_EQ(hub->CurrentUser()->General().Name().value_or(""), "Renamed");
    StopClient();
    server.reset();
}

// A save that fails (here a timed one, which nothing reverts) keeps nothing of what it encoded: the next
// save encodes those players again, even when the one after touched another alone.
TEST_F(HostileGameFileTest, AFailedSaveLeavesItsPlayersForTheNext) {
    Model::UniformRandom random;
    auto a = Tools::MakeLocalPlayer(random, 1001, false);
    auto b = Tools::MakeLocalPlayer(random, 1002, false);
    {
        Tools::LocalGameKeeper keeper(8);
        keeper.UseFile(file, false, 64 << 10);
        ASSERT_TRUE(keeper.Adopt("0:a", a) && keeper.Adopt("0:b", b));
        ASSERT_TRUE(keeper.Save(1002));
        a->General().SetExp(4321);
        keeper.Touch(a.get());
        b->General().SetName(std::string(200 << 10, 'n')); // past the file's bound
        keeper.Touch(b.get());
        LogCapture log;
        EXPECT_FALSE(keeper.Save(1002));
        b->General().SetName("Short");
        keeper.Touch(b.get());
        ASSERT_TRUE(keeper.Save(1002));
        EXPECT_EQ(keeper.LastSave().PlayersEncoded, 2u);
    }
    Tools::LocalGameKeeper again(8);
    again.UseFile(file, false);
    again.Restore();
    ASSERT_TRUE(again.Kept("0:a"));
    EXPECT_EQ(again.Kept("0:a")->General().Exp(), 4321);
    EXPECT_EQ(again.Kept("0:b")->General().Name().value_or(""), "Short");
}

// A save that cannot encode what it keeps (here a part whose encoding throws) fails as a failed write does:
// the step is refused with a code the client shows, the log says why, and the session plays on; a timed
// action's save that fails so leaves the server serving; once the part encodes again, the next step is
// answered.
TEST_F(HostileGameFileTest, ASaveThatCannotEncodeRefusesTheStepAndTheSessionPlaysOn) {
    server = std::make_unique<LocalGameServer>(Options());
    const auto spoiled = std::make_shared<std::atomic<bool>>(false);
    server->KeepPart("spoiled", {[spoiled]() -> Tools::KeptRecords {
                                     if (*spoiled)
                                         throw std::runtime_error("a record the part cannot encode");
                                     return {};
                                 },
                                 [](const Tools::KeptRecords&) { return std::function<void()>([] {}); }});
    ASSERT_TRUE(Login("serial-spoiled"));
    // The login's own requests are answered first.
    const auto quiet = [&] {
        std::size_t requests = 0;
        for (int round = 0; round < 50; ++round) {
            RunUntil([] { return false; }, std::chrono::milliseconds(100));
            if (server->Requests().size() == requests) return;
            requests = server->Requests().size();
        }
    };
    quiet();
    std::optional<std::vector<std::shared_ptr<Model::Mails::Mail>>> mails;
    const auto list = [&] {
        mails.reset();
        hub->Mail().UpdateUnreadMails(
            [&](std::vector<std::shared_ptr<Model::Mails::Mail>> listed) { mails = listed; });
    };
    LogCapture log;
    *spoiled = true;
    const std::size_t before = shown.size();
    list();
    ASSERT_TRUE(RunUntil([&] { return shown.size() > before || mails.has_value() || !hub->Connected; }));
    EXPECT_TRUE(hub->Connected && hub->Net().Open()) << "the session was closed";
    ASSERT_EQ(shown.size(), before + 1) << "the refusal is shown";
    EXPECT_NE(shown.back().find("General"), std::string::npos) << shown.back();
    EXPECT_FALSE(mails.has_value()) << "a step the file did not take was answered";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not be encoded")) << "the log does not say why";
    // A timed action's save fails the same way, on the server's thread.
    std::promise<void> timed;
    server->After(std::chrono::milliseconds(0), [&] { timed.set_value(); });
    ASSERT_EQ(timed.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
    *spoiled = false;
    list();
    EXPECT_TRUE(RunUntil([&] { return mails.has_value(); })) << "the server no longer answers";
    EXPECT_TRUE(hub->Connected);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
