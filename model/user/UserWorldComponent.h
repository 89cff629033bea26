#pragma once

#include <cstdint>
#include <memory>

#include "core/DateTime.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "model/user/GatheringReport.h"
#include "model/user/UserComponent.h"
#include "model/world/Coordinate.h"

namespace Tarnwick::Skarvo::Model::World {
class March;
}

namespace Tarnwick::Skarvo::Model::UserComponents {

// The player's side of the world map: the city's tile, the player's own marches, ignored march alerts,
// monster and hell-gate records and the gathering reports waiting in the city. The march rules belong to
// the world model.
class UserWorldComponent : public UserComponent<UserWorldComponent> {
public:
    using MarchMap = SortedDictionary<int64_t, std::shared_ptr<World::March>>;
    using AlertMap = SortedDictionary<int64_t, DateTime>;
    using CountMap = SortedDictionary<int32_t, int32_t>;
    using ReportMap = SortedDictionary<int32_t, std::shared_ptr<GatheringReport>>;

    UserWorldComponent();
    explicit UserWorldComponent(Model::User& owner) : UserWorldComponent() { user = &owner; }

    void Setup() {}

    int32_t SubscribedAreaID() const { return subscribedAreaID; }
    void SetSubscribedAreaID(int32_t value) { subscribedAreaID = value; }
    ReadOnlySortedDictionary<int64_t, std::shared_ptr<World::March>> Marches() const { return marches; }
    // The march of that id, or null.
    std::shared_ptr<World::March> GetMarch(int64_t marchID) const;
    World::Coordinate CityLocation() const { return cityLocation; }
    void SetCityLocation(World::Coordinate value) { cityLocation = value; }
    ReadOnlySortedDictionary<int32_t, std::shared_ptr<GatheringReport>> GatherReports() const {
        return gatheringReports;
    }
    int32_t ReportCounter() const { return reportCounter; }
    int32_t TotalMarchingTroopCount() const { return totalMarchingTroopCount; }

    // The power of the troops out on the player's marches; each march's troops need troop rows.
    int64_t Power() const;

    void AddIgnoreAlert(int64_t marchID, DateTime time) { ignoredAlerts->Set(marchID, time); }
    bool IsIgnoreAlert(int64_t marchID) const { return ignoredAlerts->ContainsKey(marchID); }
    bool IsMonsterFirstKill(int32_t monsterID) const { return Count(*monsterKillCount, monsterID) == 0; }
    bool IsHellGateFirstClear(int32_t hellGateID) const {
        return Count(*hellGateClearCount, hellGateID) == 0;
    }
    // The highest level among the monsters killed (ids without a monster row count nothing); 0 when none.
    int32_t GetKilledMonsterMaxLevel() const;
    void ClearGatherReports() { gatheringReports->Clear(); }

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("SubscribedAreaID", self.subscribedAreaID);
        v("marches", self.marches);
        v("cityLocation", self.cityLocation);
        v("ignoredAlerts", self.ignoredAlerts);
        v("monsterKillCount", self.monsterKillCount);
        v("hellGateClearCount", self.hellGateClearCount);
        v("gatheringReports", self.gatheringReports);
        v("reportCounter", self.reportCounter);
        v("totalMarchingTroopCount", self.totalMarchingTroopCount);
    }

    int32_t subscribedAreaID = -1;
    std::shared_ptr<MarchMap> marches;
    World::Coordinate cityLocation = World::Coordinate::Invalid();
    std::shared_ptr<AlertMap> ignoredAlerts;
    std::shared_ptr<CountMap> monsterKillCount;
    std::shared_ptr<CountMap> hellGateClearCount;
    std::shared_ptr<ReportMap> gatheringReports;
    // The key of the next gathering report.
    int32_t reportCounter = 0;
    int32_t totalMarchingTroopCount = 0;

private:
    static int32_t Count(const CountMap& counts, int32_t id) {
        const int32_t* count = counts.TryGet(id);
        return count ? *count : 0;
    }
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
