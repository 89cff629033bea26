/*
 * Reads and changes how the player's alliance stands towards other alliances, over server routes
 * and two server notices. The relations themselves live in the diplomacy component of the alliance
 * held by the alliance controller; the one thing cached here is the union territory with its fetch
 * time. A change passes a local check for the master's grade, goes to the server, and touches the
 * model only once the reply arrives. Replies and notices look the alliance up again when they run,
 * since the player may have left it in the meantime.
 */
#include "controllers/AllianceDiplomacyController.h"

#include <utility>

#include "app/scenes/SceneHelper.h"
#include "controllers/AllianceController.h"
#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceDiplomacyComponent.h"
#include "model/alliance/AllianceDiplomacyResponse.h"
#include "model/alliance/AllianceLeaflet.h"
#include "model/alliance/AllianceMember.h"
#include "model/user/User.h"
#include "net/codec/AllianceParameterCodecs.h"
#include "net/codec/DictionaryHolderCodecs.h"

namespace Tarnwick::Skarvo::Client::Controller {

using Model::AllianceDiplomacyTrait;

// Both handlers capture `this`, so the controller has to live as long as these registrations can
// fire.
AllianceDiplomacyController::AllianceDiplomacyController(GameController& game) : game(game) {
    Wire::Register(game.Net(), Notices::AllianceDiplomacy::UpdateUnion,
                   [this](const ResponsePtr& response) { UpdateUnion(response); });
    Wire::Register(game.Net(), Notices::AllianceDiplomacy::RequestedUnion,
                   [this](const LeafletPtr& leaflet) { AddedRequested(leaflet); });
}

void AllianceDiplomacyController::GetAllianceLeaflet(int32_t allianceID,
                                                     std::function<void(const LeafletPtr&)> callback) {
    auto request = Wire::Request(game.Net(), Routes::AllianceDiplomacy::GetAllianceLeaflet, allianceID);
    Wire::OnComplete<LeafletPtr>(request,
                                 [callback = Wire::Caller(request, std::move(callback))](LeafletPtr leaflet) {
                                     if (callback) callback(leaflet);
                                 });
}

// Shared path of the four relation changes, a template so that each route constant can keep its
// own type. It is defined here because its users are in this file; a call from another source file
// would not find the body. When the grade check fails, nothing is sent and the callback does not
// run: the toast is the only answer.
template <class RouteT>
void AllianceDiplomacyController::SendChange(const RouteT& route, int32_t allianceID,
                                             ResponseCallback callback) {
    if (!CheckAuthority()) return;
    auto request = Wire::Request(game.Net(), route, allianceID);
    Wire::OnComplete<ResponsePtr>(
        request, [this, callback = Wire::Caller(request, std::move(callback))](ResponsePtr response) {
            // Applied before the callback, so a screen that redraws in it reads the new relations.
            // A null response changes nothing but is still handed on.
            ApplyTo(response);
            if (callback) callback(response);
        });
}

void AllianceDiplomacyController::SetNeutral(int32_t allianceID, ResponseCallback callback) {
    SendChange(Routes::AllianceDiplomacy::SetNeutral, allianceID, std::move(callback));
}

void AllianceDiplomacyController::SetFriendly(int32_t allianceID, ResponseCallback callback) {
    SendChange(Routes::AllianceDiplomacy::SetFriendly, allianceID, std::move(callback));
}

void AllianceDiplomacyController::SetEnemy(int32_t allianceID, ResponseCallback callback) {
    SendChange(Routes::AllianceDiplomacy::SetEnemy, allianceID, std::move(callback));
}

void AllianceDiplomacyController::AcceptUnion(int32_t allianceID, ResponseCallback callback) {
    SendChange(Routes::AllianceDiplomacy::AcceptUnion, allianceID, std::move(callback));
}

// Leaves the local model alone: the reply is only a result code, passed to the caller as the enum.
void AllianceDiplomacyController::RequestUnion(
    int32_t allianceID, std::function<void(Model::AllianceDiplomacyRequestUnionTrait)> callback) {
    if (!CheckAuthority()) return;
    auto request = Wire::Request(game.Net(), Routes::AllianceDiplomacy::RequestUnion, allianceID);
    Wire::OnComplete<int32_t>(
        request, [callback = Wire::Caller(request, std::move(callback))](int32_t result) {
            if (callback) callback(static_cast<Model::AllianceDiplomacyRequestUnionTrait>(result));
        });
}

void AllianceDiplomacyController::RemoveRequestAll(std::function<void(bool)> callback) {
    if (!CheckAuthority()) return;
    auto request = Wire::Request(game.Net(), Routes::AllianceDiplomacy::RemoveRequestAll);
    Wire::OnComplete<bool>(request,
                           [this, callback = Wire::Caller(request, std::move(callback))](bool removed) {
                               // Only the server's yes removes the requests: a refusal leaves them where they
                               // were.
                               if (removed) {
                                   if (const auto& alliance = game.Alliance().Alliance())
                                       alliance->Diplomacy().RemoveRequestAll();
                               }
                               if (callback) callback(removed);
                           });
}

// Answers from one of three sources: an empty map when there is no alliance or no union, the
// cached map while it is fresh, otherwise the server. In the first two cases the callback runs
// before this method returns, so callers must be ready for that.
void AllianceDiplomacyController::GetUnionTerritory(std::function<void(const UnionTerritoryPtr&)> callback) {
    const auto& alliance = game.Alliance().Alliance();
    if (!alliance || alliance->Diplomacy().GetDiplomacies(AllianceDiplomacyTrait::Union).empty()) {
        if (callback) callback(std::make_shared<UnionTerritory>());
        return;
    }
    // The age is in ticks, so the limit in minutes is converted as well: a limit of 5 would be 5 *
    // 60 = 300 seconds of ticks. An age exactly at the limit fetches again.
    const int64_t age = TimeHelper::Now().Ticks() - lastCachingUnionTerritoryTime.Ticks();
    if (age < UnionTerritoryCacheMinutes * 60 * TimeSpan::TicksPerSecond) {
        if (callback) callback(cacheUnionTerritory);
        return;
    }
    auto request = Wire::Request(game.Net(), Routes::AllianceDiplomacy::GetUnionTerritory);
    Wire::OnComplete<std::shared_ptr<ProtobufDummy>>(
        request,
        [this, callback = Wire::Caller(request, std::move(callback))](std::shared_ptr<ProtobufDummy> reply) {
            // A reply without the map is stored as an empty one, so callers get a non-null pointer
            // from here. They share the cached object itself: editing it would alter what later
            // calls receive.
            cacheUnionTerritory = reply && reply->dic2 ? reply->dic2 : std::make_shared<UnionTerritory>();
            if (callback) callback(cacheUnionTerritory);
            lastCachingUnionTerritoryTime = TimeHelper::Now();
        });
}

// Without an alliance, everyone counts as neutral.
AllianceDiplomacyTrait AllianceDiplomacyController::GetDiplomacyTrait(int32_t allianceID) const {
    const auto& alliance = game.Alliance().Alliance();
    if (!alliance) return AllianceDiplomacyTrait::Neutral;
    return alliance->Diplomacy().GetRelationship(allianceID);
}

// Passes only for the exact grade Master; a missing alliance, user or own member record fails like
// a lower grade. Failing also shows the toast, so call it for an attempted action, not to decide
// whether a button is enabled.
bool AllianceDiplomacyController::CheckAuthority() const {
    const auto& alliance = game.Alliance().Alliance();
    const auto& user = game.CurrentUser();
    if (alliance && user) {
        const auto own = alliance->Member().Get(user->ID());
        if (own && own->Grade() == Model::AllianceMemberGrade::Master) return true;
    }
    if (game.Presenter().ShowToast)
        game.Presenter().ShowToast(Model::ToastTrait::InsufficientGrade, std::string(), std::string(), 0);
    return false;
}

// Const covers the controller's own fields only; the alliance behind the shared pointer does
// change.
void AllianceDiplomacyController::ApplyTo(const ResponsePtr& response) const {
    const auto& alliance = game.Alliance().Alliance();
    if (!alliance || !response) return;
    alliance->Diplomacy().Apply(*response);
}

// The scene is refreshed even when the response was null or no alliance is held.
void AllianceDiplomacyController::UpdateUnion(const ResponsePtr& response) {
    ApplyTo(response);
    SceneHelper::Content::UpdateUnion();
}

void AllianceDiplomacyController::AddedRequested(const LeafletPtr& leaflet) {
    const auto& alliance = game.Alliance().Alliance();
    if (!alliance || !leaflet) return;
    auto& diplomacy = alliance->Diplomacy();
    // A repeated notice for an alliance already listed ends here, with neither a second entry nor
    // a redraw.
    if (diplomacy.RequestedDiplomacies().ContainsKey(leaflet->AllianceID)) return;
    diplomacy.AddRequest(*leaflet);
    SceneHelper::Content::UpdateDiplomacies(leaflet->AllianceID);
}

} // namespace Tarnwick::Skarvo::Client::Controller
