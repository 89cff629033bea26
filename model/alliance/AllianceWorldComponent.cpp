/*
 * Keeps the alliance's war lists in four maps that the other methods read and change: battle logs
 * under issued keys, member and incoming marches under march IDs, and rallies under their host's
 * march ID. Because a rally shares its key with the march that hosts it, one march ID can clear or
 * find both. Adding a battle log also sweeps out expired ones.
 */
#include "model/alliance/AllianceWorldComponent.h"

#include <vector>

#include "core/TimeHelper.h"
#include "model/world/WarRally.h"
#include "model/world/WarRallyParticipant.h"

namespace Tarnwick::Skarvo::Model::AllianceComponents {

AllianceWorldComponent::AllianceWorldComponent()
    : battleLogs(std::make_shared<BattleLogMap>()), currentMarches(std::make_shared<MarchMap>()),
      currentRallies(std::make_shared<RallyMap>()), incomingMarches(std::make_shared<MarchMap>()) {}

// Delegates first so that the four maps exist; the other methods dereference them without a null
// check.
AllianceWorldComponent::AllianceWorldComponent(Model::Alliance& owner) : AllianceWorldComponent() {
    alliance = &owner;
}

void AllianceWorldComponent::AddBattleLog(std::shared_ptr<AllianceBattleLog> log) {
    // The sweep runs before the insert, so the new log is not tested for age here.
    RemoveOldLogs();
    const int32_t key = IssueBattleLogID();
    battleLogs->Set(key, std::move(log));
}

void AllianceWorldComponent::RemoveOldLogs() {
    const DateTime now = TimeHelper::Now();
    std::vector<int32_t> expired;
    // Keys rise with each issued ID, so the first log still in its day ends the scan. A battle
    // exactly one day old is already expired.
    for (const auto& [key, log] : *battleLogs) {
        // A log without a battle is no battle worth keeping.
        if (log && log->BattleTime().Ticks() > now.Ticks() - TimeSpan::TicksPerDay) break;
        expired.push_back(key);
    }
    // Keys are collected first because removing entries would disturb the map being iterated.
    for (const int32_t key : expired)
        battleLogs->Remove(key);
}

void AllianceWorldComponent::DeclareRally(std::shared_ptr<World::WarRally> rally) {
    if (!rally) return;
    // Read before the move, which empties the pointer.
    const int64_t host = rally->HostMarchID();
    currentRallies->Set(host, std::move(rally));
}

void AllianceWorldComponent::UpdateMemberMarch(std::shared_ptr<AllianceMarchInfo> ami) {
    if (!ami) return;
    const int64_t id = ami->MarchID;
    currentMarches->Set(id, std::move(ami));
}

void AllianceWorldComponent::RemoveMemberMarch(int64_t marchID) {
    currentMarches->Remove(marchID);
    currentRallies->Remove(marchID);
}

// The argument's type picks the overload: a 32-bit value is taken as a user ID, a 64-bit one as a
// march ID.
void AllianceWorldComponent::RemoveMemberMarch(int32_t userID) {
    std::vector<int64_t> owned;
    for (const auto& [id, ami] : *currentMarches) {
        if (ami && ami->UserID() == userID) owned.push_back(id);
    }
    for (const int64_t id : owned)
        currentMarches->Remove(id);
}

void AllianceWorldComponent::UpdateIncomingMarch(std::shared_ptr<AllianceMarchInfo> ami) {
    if (!ami) return;
    const int64_t id = ami->MarchID;
    incomingMarches->Set(id, std::move(ami));
}

bool AllianceWorldComponent::HasMemberMarch(int64_t marchID) const {
    // A listed rally counts even when its host march is not in the march map.
    return currentMarches->ContainsKey(marchID) || currentRallies->ContainsKey(marchID);
}

std::shared_ptr<AllianceMarchInfo> AllianceWorldComponent::GetMemberMarch(int32_t userID) const {
    for (const auto& [id, ami] : *currentMarches) {
        if (ami && ami->UserID() == userID) return ami;
    }
    return nullptr;
}

bool AllianceWorldComponent::CheckAllianceMarchUsers(int32_t targetUserID) const {
    for (const auto& [host, rally] : *currentRallies) {
        if (!rally) continue;
        for (const auto& [user, participant] : rally->Participants()) {
            if (participant && participant->UserID() == targetUserID) return false;
        }
    }
    return true;
}

} // namespace Tarnwick::Skarvo::Model::AllianceComponents
