/*
 * Builds a loopback server with a NetController and an AccountController joined to it, and turns
 * hook calls into plain members that a test can read. MakeServer wires the objects, and Connect
 * then starts the client and steps the queue until the SetConnected hook has set the flag. A
 * derived fixture may override SetUp to pass its own options, but MakeServer has to run before
 * anything uses the server or the controllers.
 */
#pragma once

// A client connection front against the in-process local server over loopback: the main-thread queue is
// stepped by the test with bounded waits, and the hooks of the controller hub record what reached them.

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ExceptionCode.h"
#include "model/records/LoginResult.h"
#include "net/connection/AccountController.h"
#include "net/connection/MainThreadQueue.h"
#include "net/connection/NetController.h"
#include "tests/support/SampleTables.h"
#include "tools/localserver/LocalGameServer.h"

namespace Tarnwick::Skarvo::Testing {

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty string here, not an error.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string LocalPrivateKey() {
    return ReadText(SKARVO_LOCAL_PRIVATE_KEY);
}

constexpr std::chrono::milliseconds Bound{5000};

class LoopbackFixture : public ::testing::Test {
protected:
    using Queue = Client::Controller::MainThreadQueue;

    void SetUp() override { MakeServer({}); }

    void MakeServer(Tools::LocalGameServer::Options options) {
        // Replaces any key the caller put in the options.
        options.PrivateKeyPem = LocalPrivateKey();
        server = std::make_unique<Tools::LocalGameServer>(options);
        hooks.SetConnected = [this](bool value) { connected = value; };
        hooks.ProcessClientException = [this](ExceptionCode code) {
            errors.push_back(static_cast<int32_t>(code));
        };
        hooks.Restart = [this] {
            ++restarts;
            restarting = true;
        };
        // Reads the flag that Restart sets. The fixture does not clear it, so after one restart
        // this keeps answering true.
        hooks.Restarting = [this] { return restarting; };
        hooks.IncreaseRequestCount = [this](const std::string&) { ++spinner; };
        hooks.DecreaseRequestCount = [this](const std::string&) { --spinner; };
        hooks.CompleteLogin = [this](std::shared_ptr<Model::LoginResult> result) {
            login = std::move(result);
        };
        net = std::make_unique<Client::Controller::NetController>(queue, hooks, [] {
            return Client::Controller::NetController::LoadKeyAsset(SKARVO_SAMPLE_ASSETS_DIR);
        });
        // The link goes both ways: the account needs an existing net, and net then gets a raw
        // pointer back while the fixture keeps ownership.
        account = std::make_unique<Client::Controller::AccountController>(*net, hooks);
        net->SetAccountController(account.get());
    }

    void TearDown() override {
        // The account goes first because it was built on net, and the server outlasts both
        // clients.
        account.reset();
        net.reset();
        server.reset();
    }

    Model::ServerEndPoint LocalEndPoint(uint16_t port) const {
        return {"127.0.0.1", Model::ServerEndPoint::Family::IPv4, port};
    }

    // Starts the connection and waits for its success on the main thread.
    void Connect() {
        net->SetGameServerEndPoint(LocalEndPoint(server->Port()));
        net->Start();
        ASSERT_TRUE(queue.RunUntil([this] { return connected; }, Bound)) << "no connection";
    }

    bool RunUntil(const std::function<bool()>& done) { return queue.RunUntil(done, Bound); }
    // Runs the queue for a short while (for things that must not happen).
    void Settle(std::chrono::milliseconds time = std::chrono::milliseconds(200)) {
        // The condition is never true, so the wait uses up its time and the result means nothing.
        queue.RunUntil([] { return false; }, time);
    }

    // Declared before the controllers, so it is destroyed after them.
    Queue queue;
    Client::Controller::GameHooks hooks;
    std::unique_ptr<Tools::LocalGameServer> server;
    std::unique_ptr<Client::Controller::NetController> net;
    std::unique_ptr<Client::Controller::AccountController> account;
    bool connected = false;
    bool restarting = false;
    int restarts = 0;
    int spinner = 0;
    std::vector<int32_t> errors;
    // Null until CompleteLogin is called.
    std::shared_ptr<Model::LoginResult> login;
};

} // namespace Tarnwick::Skarvo::Testing
