/*
 * Keeps the alliance's support requests in step with the server and picks from them the lists that
 * screens show. Answers and the request notice go through Synchronize into the alliance's support
 * component. The notice of support received takes another way: it goes to a hook that is handed
 * the supported queues. The list functions at the end store nothing; each call reads the component
 * afresh, and they build on one another from `all` down to `UIList`.
 */
#include "controllers/AllianceSupportController.h"

#include <utility>

#include "app/scenes/SceneHelper.h"
#include "controllers/AllianceController.h"
#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceSupport.h"
#include "model/alliance/AllianceSupportComponent.h"
#include "model/alliance/AllianceSupportComponentParameter.h"
#include "model/alliance/AllianceSupportParameter.h"
#include "model/alliance/AllianceSupportReceiveParameter.h"
#include "model/user/GameStatistics.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "net/codec/AllianceParameterCodecs.h"

namespace Tarnwick::Skarvo::Client::Controller {

AllianceSupportController::AllianceSupportController(GameController& game) : game(game) {
    Wire::Register(game.Net(), Notices::AllianceSupport::ApplySupport,
                   [this](const std::shared_ptr<Model::AllianceSupportReceiveParameter>& parameter) {
                       ApplySupport(parameter);
                   });
    Wire::Register(game.Net(), Notices::AllianceSupport::NotifySupportRequest,
                   [this](const ComponentPtr& parameter) { NotifySupportRequest(parameter); });
}

// One hook for the whole program, returned by reference so that it can be assigned. It starts
// empty, and until it is set ApplySupport hands no queues on.
AllianceSupportController::SupportQueuesHook& AllianceSupportController::SupportQueues() {
    static SupportQueuesHook hook;
    return hook;
}

// False means that the model was left alone: no alliance, no parameter or no request list in it.
// True also proves `parameter` non-null, which Support relies on.
bool AllianceSupportController::Synchronize(const ComponentPtr& parameter) const {
    const auto& alliance = game.Alliance().Alliance();
    if (!alliance || !parameter || !parameter->Requests) return false;
    alliance->Support().Synchronize(*parameter->Requests);
    return true;
}

void AllianceSupportController::UpdateSupport(std::function<void()> callback) {
    auto request = Wire::Request(game.Net(), Routes::AllianceSupport::UpdateSupport);
    Wire::OnComplete<ComponentPtr>(
        request, [this, callback = Wire::Caller(request, std::move(callback))](ComponentPtr reply) {
            // The result is not needed: the callback runs even when the reply held nothing to
            // store.
            Synchronize(reply);
            if (callback) callback();
        });
}

void AllianceSupportController::RequestSupport(const Model::AllianceSupportParameter& parameter,
                                               std::function<void()> callback) {
    // The parameter is copied into an object of its own, so the request does not depend on the
    // caller's.
    auto request = Wire::Request(game.Net(), Routes::AllianceSupport::RequestSupport,
                                 std::make_shared<Model::AllianceSupportParameter>(parameter));
    Wire::OnComplete<ComponentPtr>(
        request, [this, callback = Wire::Caller(request, std::move(callback))](ComponentPtr reply) {
            Synchronize(reply);
            if (callback) callback();
        });
}

void AllianceSupportController::Support(std::function<void()> callback) {
    auto request = Wire::Request(game.Net(), Routes::AllianceSupport::Support);
    Wire::OnComplete<ComponentPtr>(
        request, [this, callback = Wire::Caller(request, std::move(callback))](ComponentPtr reply) {
            const auto& user = game.CurrentUser();
            // The user is tested first, so without one the reply is not stored either. Synchronize
            // must come before the reply's count is read, because the reply may be null.
            if (user && Synchronize(reply)) {
                user->Alliance().Helped(reply->TotalSupportCount);
                SceneHelper::AllianceSupport::UpdateAllianceSupport();
            }
            if (callback) callback();
        });
}

void AllianceSupportController::ApplySupport(
    const std::shared_ptr<Model::AllianceSupportReceiveParameter>& parameter) {
    // The hook is run only if it is set and the notice names its queues. A missing supporter name
    // is passed as an empty text.
    if (parameter && parameter->QueueIDs && SupportQueues()) {
        const std::vector<int32_t> queueIDs(parameter->QueueIDs->begin(), parameter->QueueIDs->end());
        SupportQueues()(queueIDs, parameter->ShortenTime, parameter->SupporterName.value_or(std::string()));
    }
    // Redrawn in every case, even when nothing was handed to the hook.
    SceneHelper::AllianceSupport::UpdateAllianceSupport();
}

void AllianceSupportController::NotifySupportRequest(const ComponentPtr& parameter) {
    Synchronize(parameter);
    SceneHelper::AllianceSupport::UpdateAllianceSupport();
}

} // namespace Tarnwick::Skarvo::Client::Controller

namespace Tarnwick::Skarvo::Client {

using Controller::GameController;

// Null entries are dropped here, so the lists built on this one use their requests without a test.
// Without a game controller or an alliance the list is empty; Joined is asked before the alliance
// is dereferenced.
AllianceSupportData::List AllianceSupportData::all() {
    List result;
    if (!GameController::Verify()) return result;
    auto* game = GameController::Instance();
    if (!game->Alliance().Joined()) return result;
    for (const auto& [id, request] : game->Alliance().Alliance()->Support().Requests())
        if (request) result.push_back(request);
    return result;
}

namespace {
// 0 stands for no player, so the lists can compare ids without handling a missing user.
int32_t CurrentUserID() {
    if (!GameController::Verify()) return 0;
    const auto& user = GameController::Instance()->CurrentUser();
    return user ? user->ID() : 0;
}
} // namespace

AllianceSupportData::List AllianceSupportData::myList() {
    const int32_t me = CurrentUserID();
    List result;
    for (const auto& request : all())
        if (request->UserID() == me) result.push_back(request);
    return result;
}

// Other members' requests that still take help: with a maximum of 10, one that has received 9
// stays and one that has received 10 is left out.
AllianceSupportData::List AllianceSupportData::members() {
    const int32_t me = CurrentUserID();
    List result;
    for (const auto& request : all())
        if (request->UserID() != me && request->ReceiveCount() != request->MaxCount())
            result.push_back(request);
    return result;
}

AllianceSupportData::List AllianceSupportData::SupportableList() {
    const int32_t me = CurrentUserID();
    List result;
    // Leaves out the requests this player has helped already.
    for (const auto& request : members())
        if (!request->Helpers().ContainsKey(me)) result.push_back(request);
    return result;
}

// The player's own requests come first and stay even when complete. With own A, B already helped,
// C full and D open, the list is A, D. No request appears in both parts, because `members` leaves
// out the player's own.
AllianceSupportData::List AllianceSupportData::UIList() {
    List result = myList();
    for (const auto& request : SupportableList())
        result.push_back(request);
    return result;
}

} // namespace Tarnwick::Skarvo::Client
