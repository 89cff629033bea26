#pragma once

// The server operations of the account area: the login road (validation, login, the development login
// in developer builds) and the publisher logout. Main thread only; completions run from the main-thread
// queue.

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "model/records/LoginParameter.h"
#include "net/connection/GameHooks.h"
#include "net/connection/NetRequest.h"

namespace Tarnwick::Skarvo::Client::Controller {

class NetController;

class AccountController {
public:
    AccountController(NetController& net, GameHooks& hooks);

    // "account/Validate": a true answer calls `callback`, a false one ends the login road.
    void Validate(const std::string& kvsn, const std::string& kvToken, std::function<void()> callback);
    // "account/Login" with the whole parameter; the reply goes to ProcessLogin.
    void Login(const std::shared_ptr<Model::LoginParameter>& loginParameter);
#if SKARVO_DEVELOPER_BUILD
    // "account/LoginDevelop": developer builds only.
    void LoginDevelop(const std::shared_ptr<Model::LoginParameter>& loginParameter);
#endif
    // "account/LumoLogout": the completion restarts the application, whatever the answer.
    void LumoLogout();
    // Does nothing (the connection events call it).
    void Logout() {}

    // The completion of both login requests: anything but a LoginResult restarts the application.
    void ProcessLogin(Model::Net::NetRequest& sender, const std::any& result);

private:
    NetController& net;
    GameHooks& hooks;
};

} // namespace Tarnwick::Skarvo::Client::Controller
