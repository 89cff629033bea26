/*
 * Keeps an alliance's relations and received union requests in two separate maps keyed by the
 * other alliance's id, beside a daily counter of changes. A server response goes through Apply,
 * which rehearses the id changes on a set before it touches either map, then counts the change.
 * The counter restarts only in CheckRemainDailyAction, so on a new day that check has to run
 * before a change is committed.
 */
#include "model/alliance/AllianceDiplomacyComponent.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "data/MagicValue.h"

namespace Tarnwick::Skarvo::Model::AllianceComponents {

// Both maps exist from construction on, because the methods dereference them without a null test.
AllianceDiplomacyComponent::AllianceDiplomacyComponent()
    : diplomacies(std::make_shared<DiplomacyMap>()), requestedDiplomacies(std::make_shared<DiplomacyMap>()) {}

AllianceDiplomacyComponent::AllianceDiplomacyComponent(Model::Alliance& owner)
    : AllianceDiplomacyComponent() {
    alliance = &owner;
}

int32_t AllianceDiplomacyComponent::ChangeMaxCount() {
    return MagicValue::Get(ChangeMaxCountKey);
}

int32_t AllianceDiplomacyComponent::UnionMaxCount() {
    return MagicValue::Get(UnionMaxCountKey);
}

void AllianceDiplomacyComponent::SetDailyRelationshipCount(int32_t value) {
    // A missing constant (-1) allows no change at all rather than an inverted range.
    dailyRelationshipCount = std::clamp(value, 0, std::max(0, ChangeMaxCount()));
}

bool AllianceDiplomacyComponent::CheckRemainDailyAction() {
    int32_t remain = 0;
    return CheckRemainDailyAction(remain);
}

bool AllianceDiplomacyComponent::CheckRemainDailyAction(int32_t& remainCount) {
    // The stamp makes the next call on the same day skip the reset, so changes counted in between
    // are kept.
    if (!TimeHelper::IsToday(lastRelationshipTime)) {
        SetLastRelationshipTime(TimeHelper::Now());
        SetDailyRelationshipCount(0);
    }
    // With a limit of 5 and 2 changes made, 3 remain. With a missing constant the count is clamped
    // to 0 and the result is -1, so no action is allowed.
    remainCount = ChangeMaxCount() - dailyRelationshipCount;
    return remainCount > 0;
}

// Adds to the stored count without testing for a new day; once the stamp is written, the stored
// time counts as today and a later check no longer resets.
void AllianceDiplomacyComponent::CommitRelationshipAction() {
    SetLastRelationshipTime(TimeHelper::Now());
    SetDailyRelationshipCount(dailyRelationshipCount + 1);
}

int32_t AllianceDiplomacyComponent::GetRemainUnionCount() const {
    int32_t unions = 0;
    for (const auto& [id, relation] : *diplomacies) {
        if (relation && relation->DiplomacyTrait() == AllianceDiplomacyTrait::Union) ++unions;
    }
    return UnionMaxCount() - unions;
}

std::vector<std::shared_ptr<AllianceDiplomacy>>
AllianceDiplomacyComponent::GetDiplomacies(AllianceDiplomacyTrait trait) const {
    std::vector<std::shared_ptr<AllianceDiplomacy>> found;
    for (const auto& [id, relation] : *diplomacies) {
        if (relation && relation->DiplomacyTrait() == trait) found.push_back(relation);
    }
    return found;
}

AllianceDiplomacyTrait AllianceDiplomacyComponent::GetRelationship(int32_t allianceID) const {
    const auto* found = diplomacies->TryGet(allianceID);
    // An absent id and a null entry both read as Neutral.
    return found && *found ? (*found)->DiplomacyTrait() : AllianceDiplomacyTrait::Neutral;
}

// The relation is written even when the result is false; it is then Neutral, so only the result
// tells an absent entry from a stored Neutral one.
bool AllianceDiplomacyComponent::Exist(int32_t allianceID, AllianceDiplomacyTrait& relation) const {
    relation = GetRelationship(allianceID);
    return Exist(allianceID);
}

void AllianceDiplomacyComponent::AddDiplomacy(const AllianceLeaflet& leaflet, AllianceDiplomacyTrait trait) {
    if (diplomacies->ContainsKey(leaflet.AllianceID)) {
        throw ArgumentException("Alliance " + std::to_string(leaflet.AllianceID) +
                                " already has a relation.");
    }
    diplomacies->Add(leaflet.AllianceID, std::make_shared<AllianceDiplomacy>(leaflet, trait));
}

void AllianceDiplomacyComponent::AddRequest(const AllianceLeaflet& leaflet) {
    if (requestedDiplomacies->ContainsKey(leaflet.AllianceID)) {
        throw ArgumentException("Alliance " + std::to_string(leaflet.AllianceID) + " has already asked.");
    }
    auto request = std::make_shared<AllianceDiplomacy>(leaflet, AllianceDiplomacyTrait::Neutral);
    request->SetRequest();
    requestedDiplomacies->Add(leaflet.AllianceID, std::move(request));
}

void AllianceDiplomacyComponent::Apply(const AllianceDiplomacyResponse& response) {
    // The ids that would be left once the removals are done. With relations 5 and 7, a response
    // removing 5 and adding 5 passes, while one adding 7 throws.
    std::unordered_set<int32_t> remaining;
    for (const auto& [id, relation] : *diplomacies)
        remaining.insert(id);
    for (const int32_t id : response.RemovedDiplomacies())
        remaining.erase(id);
    for (const auto& added : response.AddedDiplomacies()) {
        if (!added || !added->AllianceLeaflet)
            throw ArgumentException("A relation of the response has no card.");
        // Inserting also catches two added entries for the same alliance within one response.
        if (!remaining.insert(added->AllianceLeaflet->AllianceID).second) {
            throw ArgumentException("The response adds a second relation to alliance " +
                                    std::to_string(added->AllianceLeaflet->AllianceID) + ".");
        }
    }

    // Removals go first so that a relation can be replaced; otherwise AddDiplomacy would throw on
    // the old entry.
    for (const int32_t id : response.RemovedDiplomacies())
        RemoveDiplomacy(id);
    for (const auto& added : response.AddedDiplomacies())
        AddDiplomacy(*added->AllianceLeaflet, added->DiplomacyTrait);
    for (const int32_t id : response.RemoveRequests())
        RemoveRequest(id);
    // A union the server refused (either side full) changed no relation and costs no daily action.
    const auto accepted = response.AcceptUnionTrait();
    // None is the response's default, so a reply that sets no union result counts as a change too.
    if (accepted == AllianceDiplomacyAcceptUnionTrait::None ||
        accepted == AllianceDiplomacyAcceptUnionTrait::Success)
        CommitRelationshipAction();
}

} // namespace Tarnwick::Skarvo::Model::AllianceComponents
