#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/DateTime.h"
#include "core/Dictionary.h"
#include "core/ReadOnlyDictionary.h"
#include "model/alliance/AllianceComponent.h"
#include "model/alliance/AllianceDiplomacy.h"
#include "model/alliance/AllianceDiplomacyResponse.h"
#include "model/alliance/AllianceDiplomacyTrait.h"
#include "model/alliance/AllianceLeaflet.h"

namespace Tarnwick::Skarvo::Model::AllianceComponents {

// The alliance's relations with other alliances (no entry: neutral), the union requests it received, and
// the daily budget of relation changes. "Now" and "today" are the game clock's (TimeHelper::Now).
class AllianceDiplomacyComponent : public AllianceComponent<AllianceDiplomacyComponent> {
public:
    static constexpr std::string_view TypeName = "AllianceDiplomacyComponent";
    static constexpr std::string_view ChangeMaxCountKey = "magic.InitValue.ChangeRelationshipValue";
    static constexpr std::string_view UnionMaxCountKey = "magic.InitValue.UnionLimit";
    using DiplomacyMap = Dictionary<int32_t, std::shared_ptr<AllianceDiplomacy>>;

    AllianceDiplomacyComponent();
    explicit AllianceDiplomacyComponent(Model::Alliance& owner);

    void Setup() {}

    // The named constants, read on every use.
    static int32_t ChangeMaxCount();
    static int32_t UnionMaxCount();

    int32_t DailyRelationshipCount() const { return dailyRelationshipCount; }
    // Stored clamped into 0 to ChangeMaxCount.
    void SetDailyRelationshipCount(int32_t value);
    DateTime LastRelationshipTime() const { return lastRelationshipTime; }
    void SetLastRelationshipTime(DateTime value) { lastRelationshipTime = value; }
    ReadOnlyDictionary<int32_t, std::shared_ptr<AllianceDiplomacy>> Diplomacies() const {
        return diplomacies;
    }
    ReadOnlyDictionary<int32_t, std::shared_ptr<AllianceDiplomacy>> RequestedDiplomacies() const {
        return requestedDiplomacies;
    }

    // Starts a new day's budget when the last change was not today; true while changes remain.
    bool CheckRemainDailyAction();
    bool CheckRemainDailyAction(int32_t& remainCount);
    // Stamps now and counts one change (clamped).
    void CommitRelationshipAction();
    // UnionMaxCount minus the Union relations (negative when over the limit).
    int32_t GetRemainUnionCount() const;

    // The relations of that kind, in the map's order (a snapshot).
    std::vector<std::shared_ptr<AllianceDiplomacy>> GetDiplomacies(AllianceDiplomacyTrait trait) const;
    AllianceDiplomacyTrait GetRelationship(int32_t allianceID) const;
    bool IsUnion(int32_t allianceID) const {
        return GetRelationship(allianceID) == AllianceDiplomacyTrait::Union;
    }
    bool Exist(int32_t allianceID) const { return diplomacies->ContainsKey(allianceID); }
    bool Exist(int32_t allianceID, AllianceDiplomacyTrait& relation) const;

    // A present alliance id is an ArgumentException and changes nothing.
    void AddDiplomacy(const AllianceLeaflet& leaflet, AllianceDiplomacyTrait trait);
    void RemoveDiplomacy(int32_t allianceID) { diplomacies->Remove(allianceID); }
    // A received request: Neutral, stamped now, not set aside; a listed id is an ArgumentException.
    void AddRequest(const AllianceLeaflet& leaflet);
    void RemoveRequest(int32_t allianceID) { requestedDiplomacies->Remove(allianceID); }
    void RemoveRequestAll() { requestedDiplomacies->Clear(); }

    // Applies a server response: removes its relations, adds its relations, removes its requests, then
    // counts one change unless it reports a refused union (TargetUnionFull, MyUnionFull). The whole response
    // is checked first (an added entry without a card, or one that would duplicate a relation:
    // ArgumentException), so a refused response changes nothing.
    void Apply(const AllianceDiplomacyResponse& response);

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("dailyRelationshipCount", self.dailyRelationshipCount);
        v("lastRelationshipTime", self.lastRelationshipTime);
        v("diplomacies", self.diplomacies);
        v("requestedDiplomacies", self.requestedDiplomacies);
    }

    int32_t dailyRelationshipCount = 0;
    DateTime lastRelationshipTime;
    std::shared_ptr<DiplomacyMap> diplomacies;
    std::shared_ptr<DiplomacyMap> requestedDiplomacies;
};

} // namespace Tarnwick::Skarvo::Model::AllianceComponents
