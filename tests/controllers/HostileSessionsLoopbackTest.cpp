// Peers that hold on to the local game server's places, over loopback: connections that finish the
// handshake and never log in cannot lock the players out (at the cap the oldest of them gives its place, and
// each is closed a few seconds after it came), a server whose every place holds a player tells a new client
// it is busy, and one peer cannot take every new account of the game.

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <asio.hpp>

#include "controllers/GameController.h"
#include "core/ExceptionCode.h"
#include "engine/GameObject.h"
#include "model/records/LoginParameter.h"
#include "net/connection/Cipherer.h"
#include "net/connection/NetController.h"
#include "net/connection/Routes.h"
#include "tests/controllers/LoopbackLoginFixture.h"
#include "tools/localserver/LocalRouteValues.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using namespace std::chrono_literals;

class HostileSessionsLoopbackTest : public LoopbackLoginFixture {
protected:
    // A connection that sends its key block and then nothing.
    std::unique_ptr<asio::ip::tcp::socket> Handshaken() {
        auto socket = std::make_unique<asio::ip::tcp::socket>(io);
        socket->connect({asio::ip::address_v4::loopback(), server->Port()});
        Model::Net::Cipherer cipherer;
        cipherer.Initialize();
        std::vector<uint8_t> blob(Model::Net::Cipherer::HeaderBytes().begin(),
                                  Model::Net::Cipherer::HeaderBytes().end());
        const auto keySet = cipherer.KeySet();
        blob.insert(blob.end(), keySet.begin(), keySet.end());
        const Model::Net::Cipherer::PublicKey key(
            Model::Net::Cipherer::PublicKey::BlobFromPem(ReadText(SKARVO_LOCAL_PRIVATE_KEY)));
        asio::write(*socket, asio::buffer(key.Encrypt(blob)));
        return socket;
    }
    // Whether the server closed the connection within `bound` (whatever it sent before is read past).
    static bool ClosedWithin(asio::ip::tcp::socket& socket, std::chrono::milliseconds bound) {
        const auto deadline = std::chrono::steady_clock::now() + bound;
        char buffer[4096];
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd watch{socket.native_handle(), POLLIN, 0};
            if (::poll(&watch, 1, 20) <= 0) continue;
            if (::recv(socket.native_handle(), buffer, sizeof buffer, 0) <= 0) return true;
        }
        return false;
    }
    Tools::ServerReply LogInAs(const std::string& serial) {
        Tools::ReceivedRequest request;
        request.Route = std::string(Routes::Account::Login.Name);
        request.Session = server->Requests().back().Session;
        request.Args = {Tools::RouteValues::Body(std::make_shared<Model::LoginParameter>(
            serial, "token", 0, Model::ClientMarket::GoogleStore, "14", "KR", "ko"))};
        return Kept([&] { return server->Handle(request); });
    }

    asio::io_context io;
    std::vector<std::unique_ptr<asio::ip::tcp::socket>> idle;
};

// Every place held by a connection that never logs in: a player's login still gets in, taking the place of
// the oldest of them.
TEST_F(HostileSessionsLoopbackTest, IdleConnectionsAtTheCapGiveAPlayerTheirPlace) {
    configure = [](Tools::LocalGameServer::Options& options) {
        options.MaxSessions = 4;
        options.LoginTimeout = 60s;
    };
    serverStarted = [this] {
        for (int i = 0; i < 4; ++i)
            idle.push_back(Handshaken());
        ASSERT_TRUE(server->WaitForReady(4, 5s));
    };
    LogIn("serial-idle-cap");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(ClosedWithin(*idle.front(), 2s)) << "the oldest idle connection gave its place";
    EXPECT_EQ(errors, 0);
}

// A connection that has not logged in a few seconds after it came is closed; a logged-in one stays.
TEST_F(HostileSessionsLoopbackTest, AConnectionThatDoesNotLogInIsClosedAfterTheLoginTimeout) {
    configure = [](Tools::LocalGameServer::Options& options) { options.LoginTimeout = 400ms; };
    serverStarted = [this] { idle.push_back(Handshaken()); };
    LogIn("serial-idle-timeout");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(ClosedWithin(*idle.front(), 5s));
    const auto until = std::chrono::steady_clock::now() + 800ms;
    while (std::chrono::steady_clock::now() < until) {
        hub->Update();
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_TRUE(hub->Connected) << "the logged-in session stays past the login timeout";
}

// Every place holds a player: a new client is told the server is busy, by the code its error table says
// once, without the error popup that connects again; the players in stay.
TEST_F(HostileSessionsLoopbackTest, AFullServerTellsANewClientItIsBusy) {
    configure = [](Tools::LocalGameServer::Options& options) { options.MaxSessions = 1; };
    LogIn("serial-full");
    ASSERT_FALSE(HasFatalFailure());
    using Client::Controller::GameController;
    auto* refused = Motor::GameObject::Create("[S] GameController refused")->AddComponent<GameController>();
    refused->Initialize();
    refused->SetTaskScheduler(&scheduler);
    std::vector<std::string> popups;
    int errorPopups = 0;
    refused->Presenter().CreateBasicPopup = [&](const std::string& id, auto) { popups.push_back(id); };
    refused->Presenter().CreateErrorPopup = [&](const std::string&, const std::string&, auto) {
        ++errorPopups;
    };
    refused->Hooks().Restarting = [] { return true; };
    refused->Net().SetGameServerEndPoint({"127.0.0.1", Model::ServerEndPoint::Family::IPv4, server->Port()});
    refused->Net().Start();
    const bool told = RunUntil([&] {
        refused->Update();
        return !popups.empty();
    });
    refused->Net().Stop();
    ASSERT_TRUE(told) << "the refused client was told nothing";
    EXPECT_EQ(popups, std::vector<std::string>{"ServerBusy"});
    EXPECT_EQ(errorPopups, 0);
    EXPECT_TRUE(hub->Connected) << "the player in stays";
    EXPECT_EQ(errors, 0);
}

// One peer makes a bounded number of new accounts in a period: the next is refused with the busy code
// while the accounts it made log in to their players.
TEST_F(HostileSessionsLoopbackTest, OnePeerTakesABoundedShareOfTheNewAccounts) {
    configure = [](Tools::LocalGameServer::Options& options) { options.MaxNewAccountsPerPeer = 3; };
    LogIn("serial-share-0");
    ASSERT_FALSE(HasFatalFailure());
    for (const char* serial : {"serial-share-1", "serial-share-2"})
        EXPECT_EQ(LogInAs(serial).What, Tools::ServerReply::Kind::Result) << serial;
    const auto refusal = LogInAs("serial-share-3");
    EXPECT_EQ(refusal.What, Tools::ServerReply::Kind::Error);
    EXPECT_EQ(refusal.Code, static_cast<int32_t>(ExceptionCode::GeneralServerBusy));
    EXPECT_EQ(Kept([&] { return server->Players().size(); }), 3u);
    EXPECT_EQ(LogInAs("serial-share-1").What, Tools::ServerReply::Kind::Result) << "a kept account";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
