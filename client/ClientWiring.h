#pragma once

// The client's composition root: the start-up chain joined to the controller hub (`GameController`, which
// makes the connection front, the account and distributor controllers and the main-thread queue), to the UI
// manager's popups, toasts and spinner, and to our platform stand-in. With screens (a window) the messages go
// to the UI manager where it has the screen for them; headless, and where no screen exists, they are logged
// and answered (confirmed with their OK action). The executable and the whole-client tests run it.

#include <functional>
#include <memory>
#include <string>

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
    // Called on the main thread after the game controller has installed a login result.
    std::function<void(std::shared_ptr<Model::LoginResult>)> onLogin;
    // Every popup the client opens (title, message), before it is shown or answered.
    std::function<void(const std::string& title, const std::string& message)> onPopup;
    // Answer the popups that are not shown on a screen with their OK action; false leaves them open.
    bool confirmPopups = true;
    // Show popups, toasts and the spinner through the UI manager (a window with a player in front of it).
    bool screens = false;
    // Where the chat's channel service is (no host: the chat stays unconnected) and the certificates to
    // trust for it (PEM; empty: the system's).
    std::string chatHost;
    uint16_t chatPort = 0;
    std::string chatCertificatePem;
};

class ClientWiring {
public:
    // Installs the hooks and the stand-in platform, and makes the launch scene's application object. The
    // game controller is made when the start-up first needs the connection (its distributor address comes
    // from the loaded configuration).
    static App* Install(ClientWiringOptions options);
    // Drops the game controller, the hooks and the stand-in (tests).
    static void Uninstall();
    // Restarts counted since Install.
    static int Restarts();
};

} // namespace Tarnwick::Skarvo::Client
