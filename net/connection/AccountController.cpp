/*
 * Sends the account requests and applies their answers to the local player and, through the hooks,
 * to the application. A request either waits for its answer in a completion callback or is sent
 * without one and mirrored in the local user at once. Login answers end in ProcessLogin, which
 * runs the start-up hooks in a fixed order. Answers come as std::any and are read with the pointer
 * form of any_cast, which gives null for another type instead of throwing. Hooks are tested before
 * each call, so an unset one is skipped.
 */
#include "net/connection/AccountController.h"

#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "data/MagicValue.h"
#include "model/common/UserAppearance.h"
#include "model/records/LoginResult.h"
#include "model/records/ServerInfo.h"
#include "model/user/User.h"
#include "model/user/UserAccountComponent.h"
#include "model/user/UserBlockInfo.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/Coordinate.h"
#include "net/codec/AppearanceCodecs.h"
#include "net/codec/LoginContracts.h"
#include "net/codec/SharedMessageCodecs.h"
#include "net/codec/UserComponentCodecs.h"
#include "net/connection/NetController.h"
#include "net/connection/Routes.h"
#include "net/connection/ServerMoveRoute.h"

namespace Tarnwick::Skarvo::Client::Controller {

// In each initialiser the outer name is the member and the inner one the parameter.
AccountController::AccountController(NetController& net, GameHooks& hooks) : net(net), hooks(hooks) {}

void AccountController::Validate(const std::string& kvsn, const std::string& kvToken,
                                 std::function<void()> callback) {
    auto request = net.Request(Routes::Account::Validate, kvsn, kvToken);
    request->AddComplete(
        [this, callback = std::move(callback)](Model::Net::NetRequest&, const std::any& result) {
            // A result that is not a bool gives null here and is handled like false, so callback
            // runs only on an explicit true.
            const auto* valid = std::any_cast<bool>(&result);
            if (valid && *valid) {
                if (callback) callback();
                return;
            }
            // The server refused the platform account: the player is told, and the error popup's close
            // starts the road again.
            if (hooks.ProcessClientException)
                hooks.ProcessClientException(ExceptionCode::GeneralInvalidKvsnOrKvToken);
        });
}

void AccountController::Login(const std::shared_ptr<Model::LoginParameter>& loginParameter) {
    auto request = net.Request(Routes::Account::Login, loginParameter);
    // The callback captures this, so the controller must outlive the pending request; the same
    // holds for the other completions that capture it.
    request->AddComplete(
        [this](Model::Net::NetRequest& sender, const std::any& result) { ProcessLogin(sender, result); });
}

#if SKARVO_DEVELOPER_BUILD
// Exists only when SKARVO_DEVELOPER_BUILD is non-zero, so a caller needs the same guard. From the
// answer on it takes the same path as Login.
void AccountController::LoginDevelop(const std::shared_ptr<Model::LoginParameter>& loginParameter) {
    auto request = net.Request(Routes::Account::LoginDevelop, loginParameter);
    request->AddComplete(
        [this](Model::Net::NetRequest& sender, const std::any& result) { ProcessLogin(sender, result); });
}
#endif

void AccountController::LumoLogout() {
    auto request = net.Request(Routes::Account::LumoLogout);
    // The content of the answer is not examined; its arrival is what triggers the restart.
    request->AddComplete([this](Model::Net::NetRequest&, const std::any&) {
        if (hooks.Restart) hooks.Restart();
    });
}

// Throws when the hook is unset or returns no user, so callers need no null check. The reference
// does not keep the user alive: completions call this again instead of capturing a user from the
// time of the request.
Model::User& AccountController::RequireUser() const {
    auto user = hooks.CurrentUser ? hooks.CurrentUser() : nullptr;
    if (!user) throw InvalidOperationException("No player is logged in");
    return *user;
}

void AccountController::ConnectOrChange(const std::string& kvsn, const std::string& kvToken,
                                        Model::AccountType type) {
    // An enumeration travels as its number in field 1.
    auto request = net.Request(Routes::Account::ConnectOrChange, kvsn, kvToken, static_cast<int32_t>(type));
    // kvsn is copied into the callback because the caller's string may be gone by the time the
    // answer arrives.
    request->AddComplete([this, kvsn, type](Model::Net::NetRequest&, const std::any& result) {
        const auto* changed = std::any_cast<bool>(&result);
        // True restarts the application and leaves the local user as it is. Otherwise the session
        // goes on and the current user is updated in place.
        if (changed && *changed) {
            if (hooks.Restart) hooks.Restart();
            return;
        }
        auto& user = RequireUser();
        user.Account().SetKvsn(kvsn);
        user.Account().SetAccountType(type);
        const int32_t gift = Model::MagicValue::Get("magic.InitValue.AccountBindGift");
        if (hooks.ShowAccountBindReward) hooks.ShowAccountBindReward(gift);
        user.Inventory().DepositGold(gift, 0);
        // Raised last, so listeners already see the new account data and the deposited gold.
        EventArgs<> args;
        UpdateAccountPopup.Invoke(this, args);
    });
}

void AccountController::AddBlockUser(int32_t userID,
                                     std::function<void(std::shared_ptr<Model::UserBlockInfo>)> callback) {
    auto request = net.Request(Routes::Account::AddBlockUser, userID);
    request->AddComplete(
        [this, userID, callback = std::move(callback)](Model::Net::NetRequest&, const std::any& result) {
            auto& preference = RequireUser().Preference();
            // The test runs when the answer arrives, against the list as it is then. If the id is
            // already there, the throw comes before both the list change and the callback.
            if (preference.BlockedUsers().ContainsKey(userID))
                throw SkarvoException(ExceptionCode::GeneralInvalidUserID);
            const auto* info = std::any_cast<std::shared_ptr<Model::UserBlockInfo>>(&result);
            auto blocked = info ? *info : nullptr;
            preference.AddBlockUser(blocked);
            if (callback) callback(blocked);
        });
}

void AccountController::RemoveBlockUser(int32_t userID) {
    // Fetched before sending, so without a player this throws and nothing goes to the server. The
    // local list is then changed without waiting for an answer.
    auto& user = RequireUser();
    net.Send(Routes::Account::RemoveBlockUser, userID);
    user.Preference().RemoveBlockUser(userID);
}

void AccountController::SearchUserAppearances(
    const std::string& startAccount, std::function<void(std::shared_ptr<UserAppearances>)> callback) {
    auto request = net.Request(Routes::Account::SearchUserAppearances, startAccount);
    request->AddComplete([callback = std::move(callback)](Model::Net::NetRequest&, const std::any& result) {
        const auto* list = std::any_cast<std::shared_ptr<UserAppearances>>(&result);
        // The caller gets null when the answer holds no list, so its callback must handle that
        // apart from an empty list. Nothing of the controller is captured here.
        if (callback) callback(list ? *list : nullptr);
    });
}

void AccountController::GetServerList(std::function<void(std::shared_ptr<ServerInfos>)> callback) {
    auto request = net.Request(Routes::Account::GetServerList);
    request->AddComplete([callback = std::move(callback)](Model::Net::NetRequest&, const std::any& result) {
        const auto* list = std::any_cast<std::shared_ptr<ServerInfos>>(&result);
        if (callback) callback(list ? *list : nullptr);
    });
}

void AccountController::MoveServer(int32_t serverID) {
    auto request = net.Request(Routes::Account::MoveServer, serverID, -1, -1);
    request->AddComplete([this](Model::Net::NetRequest&, const std::any& result) {
        const auto* moved = std::any_cast<bool>(&result);
        // Without an explicit true nothing happens: no restart, and no message from here.
        if (moved != nullptr && *moved && hooks.Restart) hooks.Restart();
    });
}

void AccountController::ChangeToturialPhase(int32_t phase) {
    // Same order as in RemoveBlockUser: require the player, send, then set the phase locally at
    // once.
    auto& user = RequireUser();
    net.Send(Routes::Account::ChangeTutorialPhase, phase);
    user.General().SetTutorialPhase(phase);
}

void AccountController::ComplteTutorial() {
    auto request = net.Request(Routes::Account::CompleteTutorial);
    request->AddComplete([this](Model::Net::NetRequest&, const std::any& result) {
        const auto* location = std::any_cast<Model::World::Coordinate>(&result);
        // The city location comes from the answer; if that holds no coordinate, a
        // default-constructed one is set. This comes before the hook so that the hook finds the
        // location in place.
        RequireUser().World().SetCityLocation(location ? *location : Model::World::Coordinate());
        if (hooks.CompleteTutorial) hooks.CompleteTutorial();
    });
}

void AccountController::DevAddCash(int32_t amount) {
    auto& user = RequireUser();
    net.Send(Routes::Account::AddCash, amount);
    // The gold is credited locally right after sending, and UpdateResource follows so that it can
    // work from the new amount.
    user.Inventory().DepositGold(amount, 0);
    if (hooks.UpdateResource) hooks.UpdateResource();
}

void AccountController::ProcessLogin(Model::Net::NetRequest&, const std::any& result) {
    // Three things can be missing: a result of the right type, the login record in it, and the
    // player in that record. The tests run in this order because each one dereferences what the
    // one before has checked.
    const auto* login = std::any_cast<std::shared_ptr<Model::LoginResult>>(&result);
    // A result without a player is no login either.
    if (!login || !*login || !(*login)->User) {
        if (hooks.Restart) hooks.Restart();
        return;
    }
    // A reference into the login record, which result keeps alive during this call; a hook that
    // needs the user for longer must copy the pointer.
    const auto& user = (*login)->User;
    // A new account starts without the local records an earlier account of the same id left behind.
    if ((*login)->Created && hooks.ResetUserPreferences) hooks.ResetUserPreferences(user->ID());
    if (hooks.StartScheduler) hooks.StartScheduler(user);
    if (hooks.CompleteLogin) hooks.CompleteLogin(*login);
    // A login the hub could not install has restarted the application: nothing more to restore.
    if (hooks.Restarting && hooks.Restarting()) return;
    // Runs only once the login is known to stand. The stored queue and the scout report
    // preferences are loaded before the scene change, which therefore comes last. The reset for a
    // new account has to precede both loads, or they would pick up the old records.
    LoadQueue();
    if (hooks.LoadScoutReportPreferences) hooks.LoadScoutReportPreferences(user->ID());
    if (hooks.ChangeToCityScene) hooks.ChangeToCityScene();
}

void AccountController::LoadQueue() {
    if (hooks.LoadQueue) hooks.LoadQueue();
}

} // namespace Tarnwick::Skarvo::Client::Controller
