#pragma once

// The server operations of the account area: the login road (validation, login, the development login
// in developer builds) and the publisher logout. Main thread only; completions run from the main-thread
// queue.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EventHandler.h"
#include "model/records/LoginParameter.h"
#include "net/connection/GameHooks.h"
#include "net/connection/NetRequest.h"

namespace Tarnwick::Skarvo::Model {
enum class AccountType : int32_t;
class ServerInfo;
class User;
class UserAppearance;
class UserBlockInfo;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client::Controller {

class NetController;

class AccountController {
public:
    AccountController(NetController& net, GameHooks& hooks);

    // "account/Validate": a true answer calls `callback`; a false one ends the login road and is presented
    // as the error GeneralInvalidKvsnOrKvToken (its popup's close restarts, which tries again).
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

    // "account/ConnectOrChange" after the player linked a social account: a true answer restarts the
    // application; a false one binds the current game account to it (serial, type, the binding gift).
    void ConnectOrChange(const std::string& kvsn, const std::string& kvToken, Model::AccountType type);
    // "account/AddBlockUser": the answer joins the block list; a user already on it fails with 1003.
    void AddBlockUser(int32_t userID, std::function<void(std::shared_ptr<Model::UserBlockInfo>)> callback);
    // "account/RemoveBlockUser", then off the local block list.
    void RemoveBlockUser(int32_t userID);
    using UserAppearances = std::vector<std::shared_ptr<Model::UserAppearance>>;
    using ServerInfos = std::vector<std::shared_ptr<Model::ServerInfo>>;
    // The players whose name starts with the text (none when the answer is no such list).
    void SearchUserAppearances(const std::string& startAccount,
                               std::function<void(std::shared_ptr<UserAppearances>)> callback);
    void GetServerList(std::function<void(std::shared_ptr<ServerInfos>)> callback);
    // "Account/MoveServer" with the target server and -1, -1: a true answer restarts the application, which
    // logs in on the new server; a false one changes nothing.
    void MoveServer(int32_t serverID);
    // "account/ChangeTutorialPhase", then the player's tutorial phase.
    void ChangeToturialPhase(int32_t phase);
    // "account/CompleteTutorial": the answer is the city's place; the scene is told.
    void ComplteTutorial();

    // "account/addCash" with the amount, then the amount as free gold and the resource displays refreshed.
    // Nothing in the client calls it; it is there for developers' tools.
    void DevAddCash(int32_t amount);

    // Raised after an account binding succeeded.
    EventHandler<> UpdateAccountPopup;

    // The completion of both login requests: anything but a LoginResult restarts the application.
    void ProcessLogin(Model::Net::NetRequest& sender, const std::any& result);
    // Restores the local timers of the player's running queues after the login.
    void LoadQueue();

private:
    Model::User& RequireUser() const;

    NetController& net;
    GameHooks& hooks;
};

} // namespace Tarnwick::Skarvo::Client::Controller
