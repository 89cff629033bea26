#pragma once

// The client's start-up wired to the connection and to our platform stand-in: a small hub that owns the
// main-thread queue and the network, account and distributor controllers, drains the queue each frame and
// answers the start-up's hooks. It stands where the game controller goes; the UI's popups are answered
// headless (logged, confirmed with their OK action). The executable and the whole-start-up tests run it.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/standin/StandInSettings.h"

namespace Tarnwick::Skarvo::Model {
struct LoginResult;
}

namespace Tarnwick::Skarvo::Client {

class App;

struct ClientWiringOptions {
    // The folder of the server's public key asset ("skarvo-public-key").
    std::string keyFolder;
    StandIn::StandInSettings standIn;
    // Called with the login result on the main thread (GameController.CompleteLogin's place).
    std::function<void(std::shared_ptr<Model::LoginResult>)> onLogin;
    // Every popup the start-up opens (title, message), before it is answered.
    std::function<void(const std::string& title, const std::string& message)> onPopup;
    // Answer popups with their OK action (a headless run); false leaves them open.
    bool confirmPopups = true;
};

class ClientWiring {
public:
    // Installs the hooks and the stand-in platform, and makes the launch scene's application object.
    static App* Install(ClientWiringOptions options);
    // Drops the hub, the hooks and the stand-in (tests).
    static void Uninstall();
    // Restarts counted since Install.
    static int Restarts();
};

} // namespace Tarnwick::Skarvo::Client
