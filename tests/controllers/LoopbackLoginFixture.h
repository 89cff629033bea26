#pragma once

// A player logged in over loopback: the local game server in process, the game controller connected to it
// with its sample key and logged in as a fresh player of the local world, and the server's own copy of
// that player. Error answers are counted (toast or error popup). Derived fixtures add their holdings after
// `LogIn` in their own set-up. The server's copies are its thread's while the client is served: a test sets
// them up and reads them there (`OnServer`, `OnBothCopies`, `FromServer`).

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <type_traits>

#include "controllers/GameController.h"
#include "core/TimeHelper.h"
#include "core/scene/Scheduler.h"
#include "engine/GameObject.h"
#include "model/records/LoginResult.h"
#include "model/user/User.h"
#include "net/connection/NetController.h"
#include "tests/support/MotorTest.h"
#include "tests/support/OnServerThread.h"
#include "tools/localserver/LocalGameServer.h"

namespace Tarnwick::Skarvo::Testing {

class LoopbackLoginFixture : public MotorTest::EngineTest {
protected:
    static std::string ReadText(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Starts the server and logs in with the account serial given (one per test file, for its logs); with
    // `sampleEvents` the server runs its sample competitions and missions, with `sampleThrone` the player
    // reigns over its throne.
    void LogIn(const std::string& serial, bool sampleEvents = false, bool sampleThrone = false) {
        Connect(serial, sampleEvents, sampleThrone);
        if (HasFatalFailure()) return;
        hub->Net().Login();
        ASSERT_TRUE(RunUntil([this] { return hub->CurrentUser() != nullptr; })) << "no login";
        const int32_t id = hub->CurrentUser()->ID();
        serverPlayer = FromServer<std::shared_ptr<Model::User>>([&] { return server->Player(id); });
        ASSERT_TRUE(serverPlayer);
    }

    // The same up to the connection: no player is logged in yet.
    void Connect(const std::string& serial, bool sampleEvents = false, bool sampleThrone = false) {
        using Client::Controller::GameController;
        Tools::LocalGameServer::Options options;
        options.PrivateKeyPem = ReadText(SKARVO_LOCAL_PRIVATE_KEY);
        options.SampleEvents = sampleEvents;
        options.SampleThrone = sampleThrone;
        options.ReturningPlayers = returningPlayers;
        options.Channel = channel;
        if (configure) configure(options);
        server = std::make_unique<Tools::LocalGameServer>(options);
        if (serverStarted) serverStarted();
        GameController::Configure(
            {[] { return Client::Controller::NetController::LoadKeyAsset(SKARVO_SAMPLE_ASSETS_DIR); },
             "127.0.0.1", 0, "test"});
        hub = asTheGame
                  ? GameController::Instance()
                  : Motor::GameObject::Create("[S] GameController " + serial)->AddComponent<GameController>();
        hub->Initialize();
        hub->SetTaskScheduler(&scheduler);
        hub->Hooks().CompleteLogin = [this](std::shared_ptr<Model::LoginResult> result) {
            hub->CompleteLogin(result);
        };
        hub->Presenter().ShowToast = [this](Model::ToastTrait, const std::string&, const std::string&,
                                            int32_t) { ++errors; };
        hub->Presenter().CreateErrorPopup = [this](const std::string&, const std::string&, auto) {
            ++errors;
        };
        hub->Net().SetGameServerEndPoint({"127.0.0.1", Model::ServerEndPoint::Family::IPv4, server->Port()});
        hub->Net().SetAccount(std::make_shared<Model::LoginParameter>(
            serial, "token", 0, Model::ClientMarket::GoogleStore, "14", "KR", "ko"));
        hub->Net().Start();
        ASSERT_TRUE(RunUntil([this] { return hub->Connected; })) << "no connection";
    }

    void TearDown() override {
        // The stop ends the test as the application's restart stops its connection: the close that follows
        // restarts nothing (a restart hook a test body installed may refer to that body's locals).
        if (hub) {
            hub->Hooks().Restarting = [] { return true; };
            hub->Net().Stop();
        }
        RunUntil([this] { return !hub || !hub->Connected; });
        EngineTest::TearDown();
        server.reset();
        Client::Controller::GameController::Configure({});
    }

    // Takes a step through the client at the client's clock and waits until the server has taken it and its
    // answer has come back.
    void StepTaken(const std::function<void()>& action) {
        hub->CurrentUser()->SetNow(TimeHelper::Now());
        const std::size_t sent = server->Requests().size();
        action();
        ASSERT_TRUE(server->WaitForRequests(sent + 1, std::chrono::seconds(5)));
        const auto settled = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
        RunUntil([&] { return std::chrono::steady_clock::now() > settled; });
    }

    // On the server's thread, where its copies are read and changed (tests/support/OnServerThread.h).
    void OnServer(const std::function<void()>& use) { OnServerThread(*server, use); }
    // `change` on both copies of the logged-in player: the client's here, the server's on its own thread.
    void OnBothCopies(const std::function<void(Model::User&)>& change) {
        change(*hub->CurrentUser());
        OnServer([&] {
            const auto player = server->Player(hub->CurrentUser()->ID());
            ASSERT_TRUE(player) << "the server holds no such player";
            change(*player);
        });
    }
    template <class T> T FromServer(const std::function<T()>& read) {
        return FromServerThread(*server, read);
    }
    // A read of the server's copies on its thread, of the type `read` gives.
    template <class Read> auto Kept(Read read) { return FromServer<std::decay_t<decltype(read())>>(read); }

    // Runs the controller's frames until done (true) or fifteen seconds passed (false): a loaded machine
    // running the sanitized suites in parallel may take seconds for what takes milliseconds alone.
    bool RunUntil(const std::function<bool()>& done) {
        using namespace std::chrono_literals;
        const auto deadline = std::chrono::steady_clock::now() + 15s;
        while (std::chrono::steady_clock::now() < deadline) {
            if (hub) hub->Update();
            if (done()) return true;
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }

    // Whether the logged-in controller is the game's own (`GameController::Instance`), as the screens that
    // reach for the running game need; set before `LogIn`.
    bool asTheGame = false;
    // Whether the login gives the server's sample returning player; set before `LogIn`.
    bool returningPlayers = false;
    // The chat's channel server, whose routes the game server then answers (outlives the server); set
    // before `LogIn`.
    Tools::LocalChannelServer* channel = nullptr;
    // A test's own settings of the server, and what it does once the server runs, before the client
    // connects; set before `LogIn`.
    std::function<void(Tools::LocalGameServer::Options&)> configure;
    std::function<void()> serverStarted;
    std::unique_ptr<Tools::LocalGameServer> server;
    Scheduler scheduler;
    Client::Controller::GameController* hub = nullptr;
    std::shared_ptr<Model::User> serverPlayer;
    int errors = 0;
};

} // namespace Tarnwick::Skarvo::Testing
