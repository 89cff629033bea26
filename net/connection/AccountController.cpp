#include "net/connection/AccountController.h"

#include "model/records/LoginResult.h"
#include "net/codec/LoginContracts.h"
#include "net/connection/NetController.h"

namespace Tarnwick::Skarvo::Client::Controller {

AccountController::AccountController(NetController& net, GameHooks& hooks) : net(net), hooks(hooks) {}

void AccountController::Validate(const std::string& kvsn, const std::string& kvToken,
                                 std::function<void()> callback) {
    auto request = net.Request<bool>("account/Validate", kvsn, kvToken);
    request->AddComplete([callback = std::move(callback)](Model::Net::NetRequest&, const std::any& result) {
        const auto* valid = std::any_cast<bool>(&result);
        if (valid && *valid && callback) callback();
    });
}

void AccountController::Login(const std::shared_ptr<Model::LoginParameter>& loginParameter) {
    auto request = net.Request<std::shared_ptr<Model::LoginResult>>("account/Login", loginParameter);
    request->AddComplete(
        [this](Model::Net::NetRequest& sender, const std::any& result) { ProcessLogin(sender, result); });
}

#if SKARVO_DEVELOPER_BUILD
void AccountController::LoginDevelop(const std::shared_ptr<Model::LoginParameter>& loginParameter) {
    auto request = net.Request<std::shared_ptr<Model::LoginResult>>("account/LoginDevelop", loginParameter);
    request->AddComplete(
        [this](Model::Net::NetRequest& sender, const std::any& result) { ProcessLogin(sender, result); });
}
#endif

void AccountController::LumoLogout() {
    auto request = net.Request<bool>("account/LumoLogout");
    request->AddComplete([this](Model::Net::NetRequest&, const std::any&) {
        if (hooks.Restart) hooks.Restart();
    });
}

void AccountController::ProcessLogin(Model::Net::NetRequest&, const std::any& result) {
    const auto* login = std::any_cast<std::shared_ptr<Model::LoginResult>>(&result);
    if (!login || !*login) {
        if (hooks.Restart) hooks.Restart();
        return;
    }
    if (hooks.CompleteLogin) hooks.CompleteLogin(*login);
}

} // namespace Tarnwick::Skarvo::Client::Controller
