#pragma once

// The alliance diplomacy controller: made once by the hub, which it keeps as its back reference. It turns
// the diplomacy screens' actions into the "AllianceDiplomacy/..." requests, applies their answers and the
// server's two diplomacy notices to the alliance's diplomacy component, and answers the relation toward
// another alliance and the sites of the united alliances (kept for five minutes). Every relation change is
// the Master's alone: below Master the toast InsufficientGrade, nothing sent. A callback runs only on a
// successful answer. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>

#include "core/DateTime.h"
#include "model/alliance/AllianceDiplomacyRequestUnionTrait.h"
#include "model/alliance/AllianceDiplomacyTrait.h"
#include "model/records/ProtobufDummy.h"

namespace Tarnwick::Skarvo::Model {
class AllianceDiplomacyResponse;
struct AllianceLeaflet;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class AllianceDiplomacyController {
public:
    using LeafletPtr = std::shared_ptr<Model::AllianceLeaflet>;
    using ResponsePtr = std::shared_ptr<Model::AllianceDiplomacyResponse>;
    using ResponseCallback = std::function<void(const ResponsePtr&)>;
    // The built sites of each united alliance, by alliance id.
    using UnionTerritory = ProtobufDummy::SiteListMap;
    using UnionTerritoryPtr = std::shared_ptr<UnionTerritory>;
    // How long an answer of "AllianceDiplomacy/GetUnionTerritory" is handed out again.
    static constexpr int64_t UnionTerritoryCacheMinutes = 5;

    // Registers the two diplomacy notices.
    explicit AllianceDiplomacyController(GameController& game);
    AllianceDiplomacyController(const AllianceDiplomacyController&) = delete;
    AllianceDiplomacyController& operator=(const AllianceDiplomacyController&) = delete;

    GameController& Game() const { return game; }

    void GetAllianceLeaflet(int32_t allianceID, std::function<void(const LeafletPtr&)> callback);
    void SetNeutral(int32_t allianceID, ResponseCallback callback);
    void SetFriendly(int32_t allianceID, ResponseCallback callback);
    void SetEnemy(int32_t allianceID, ResponseCallback callback);
    // The model changes only when the other alliance accepts (the notice "allianceDiplomacy/updateUnion").
    void RequestUnion(int32_t allianceID,
                      std::function<void(Model::AllianceDiplomacyRequestUnionTrait)> callback);
    void AcceptUnion(int32_t allianceID, ResponseCallback callback);
    // Empties the received union requests when the server answers true; a refusal keeps them. The callback
    // gets the answer either way.
    void RemoveRequestAll(std::function<void(bool)> callback);
    // Without a union relation an empty map at once (the cache untouched, nothing sent); within five minutes
    // of the last answer that answer; otherwise asks the server and keeps its answer.
    void GetUnionTerritory(std::function<void(const UnionTerritoryPtr&)> callback);

    // The relation toward the alliance; Neutral outside an alliance and without an entry.
    Model::AllianceDiplomacyTrait GetDiplomacyTrait(int32_t allianceID) const;
    // True for the Master; otherwise the toast InsufficientGrade and false.
    bool CheckAuthority() const;
    // Applies an answer to the diplomacy component: removals, additions, removed requests, one change
    // counted (the component's rules).
    void ApplyTo(const ResponsePtr& response) const;

    // ---- Notice handlers ----

    // "allianceDiplomacy/updateUnion": applied like an answer, then the scenes refresh their diplomacy
    // screens.
    void UpdateUnion(const ResponsePtr& response);
    // "allianceDiplomacy/requestedUnion": a new request is recorded (a known one changes nothing) and the
    // scenes are told about that alliance.
    void AddedRequested(const LeafletPtr& leaflet);

    DateTime LastCachingUnionTerritoryTime() const { return lastCachingUnionTerritoryTime; }

private:
    // A Master's relation change on `route`, its answer applied before the callback.
    template <class RouteT>
    void SendChange(const RouteT& route, int32_t allianceID, ResponseCallback callback);

    GameController& game;
    UnionTerritoryPtr cacheUnionTerritory = std::make_shared<UnionTerritory>();
    DateTime lastCachingUnionTerritoryTime;
};

} // namespace Tarnwick::Skarvo::Client::Controller
