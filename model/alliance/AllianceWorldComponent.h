#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/Dictionary.h"
#include "core/ReadOnlyDictionary.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "model/alliance/AllianceBattleLog.h"
#include "model/alliance/AllianceComponent.h"
#include "model/alliance/AllianceMarchInfo.h"

namespace Tarnwick::Skarvo::Model::World {
class WarRally;
}

namespace Tarnwick::Skarvo::Model::AllianceComponents {

// The alliance's war picture: the battles of the last day, the rallies its members declared, its members'
// marches and the hostile marches coming at them. "Now" is the game clock's (TimeHelper::Now).
class AllianceWorldComponent : public AllianceComponent<AllianceWorldComponent> {
public:
    static constexpr std::string_view TypeName = "AllianceWorldComponent";
    using BattleLogMap = SortedDictionary<int32_t, std::shared_ptr<AllianceBattleLog>>;
    using MarchMap = Dictionary<int64_t, std::shared_ptr<AllianceMarchInfo>>;
    using RallyMap = Dictionary<int64_t, std::shared_ptr<World::WarRally>>;

    AllianceWorldComponent();
    explicit AllianceWorldComponent(Model::Alliance& owner);

    ReadOnlySortedDictionary<int32_t, std::shared_ptr<AllianceBattleLog>> BattleLogs() const {
        return battleLogs;
    }
    ReadOnlyDictionary<int64_t, std::shared_ptr<AllianceMarchInfo>> CurrentMarches() const {
        return currentMarches;
    }
    ReadOnlyDictionary<int64_t, std::shared_ptr<World::WarRally>> CurrentRallies() const {
        return currentRallies;
    }
    ReadOnlyDictionary<int64_t, std::shared_ptr<AllianceMarchInfo>> IncomingMarches() const {
        return incomingMarches;
    }

    int32_t IssueBattleLogID() { return ++battleLogID; }
    // Drops the logs older than a day, then keeps this one under a new key.
    void AddBattleLog(std::shared_ptr<AllianceBattleLog> log);
    // Drops the logs, oldest key first, whose day has passed, up to the first still in its day.
    void RemoveOldLogs();
    // A null rally or march info is ignored.
    void DeclareRally(std::shared_ptr<World::WarRally> rally);
    void UpdateMemberMarch(std::shared_ptr<AllianceMarchInfo> ami);
    // The march and the rally it hosts.
    void RemoveMemberMarch(int64_t marchID);
    // Every march of the user; rallies stay.
    void RemoveMemberMarch(int32_t userID);
    void UpdateIncomingMarch(std::shared_ptr<AllianceMarchInfo> ami);
    void RemoveIncomingMarch(int64_t marchID) { incomingMarches->Remove(marchID); }
    bool HasMemberMarch(int64_t marchID) const;
    // The user's first march in the map's order; null for none.
    std::shared_ptr<AllianceMarchInfo> GetMemberMarch(int32_t userID) const;
    // False when the user takes part in a listed rally.
    bool CheckAllianceMarchUsers(int32_t targetUserID) const;
    void Setup() {}

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("battleLogID", self.battleLogID);
        v("battleLogs", self.battleLogs);
        v("currentMarches", self.currentMarches);
        v("currentRallies", self.currentRallies);
        v("incomingMarches", self.incomingMarches);
    }

    int32_t battleLogID = 0;
    std::shared_ptr<BattleLogMap> battleLogs;
    std::shared_ptr<MarchMap> currentMarches;
    std::shared_ptr<RallyMap> currentRallies;
    std::shared_ptr<MarchMap> incomingMarches;
};

} // namespace Tarnwick::Skarvo::Model::AllianceComponents
