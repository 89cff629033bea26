/*
 * Sends a player's name as a request and hands the decoded reply to the caller's callback.
 */
#include "controllers/SearchController.h"

#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "model/common/UserAppearance.h"

namespace Tarnwick::Skarvo::Client::Controller {

void SearchController::FindUser(const std::string& userName,
                                std::function<void(std::shared_ptr<Model::UserAppearance>)> callback) {
    auto request = Wire::Request(game.Net(), Routes::Search::FindUser, userName);
    Wire::OnComplete<std::shared_ptr<Model::UserAppearance>>(
        request, [callback = Wire::Caller(request, callback)](auto found) {
            // A null result is passed on as it is, so the callback has to test for it.
            if (callback) callback(found);
        });
}

} // namespace Tarnwick::Skarvo::Client::Controller
