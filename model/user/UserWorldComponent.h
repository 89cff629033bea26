#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/DateTime.h"
#include "core/ReadOnlyList.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "core/TimeSpan.h"
#include "data/ModifierTrait.h"
#include "model/user/GatheringReport.h"
#include "model/user/UserComponent.h"
#include "model/world/Coordinate.h"
#include "model/world/March.h"
#include "model/world/MarchParameter.h"
#include "model/world/MarchTrait.h"

namespace Tarnwick::Skarvo::Model {
class SimpleQueue;
}
namespace Tarnwick::Skarvo::Model::World {
class BattleResult;
}

namespace Tarnwick::Skarvo::Model::UserComponents {

// The player's side of the world map: the city's tile, the player's own marches, ignored march alerts,
// monster and hell-gate records and the gathering reports waiting in the city; and the rules of sending a
// march (slots, troop capacity, the check before "world/beginMarch"), of a battle's outcome and of a march
// coming home. Every rule checks first and changes nothing when it refuses.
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
    // Drops the record of a march that another record stands for (its troops and heroes stay out with that
    // one); nothing comes home.
    void ForgetMarch(int64_t marchID) { marches->Remove(marchID); }
    // The march of that id, or null.
    std::shared_ptr<World::March> GetMarch(int64_t marchID) const;
    // The march of this player's client object id, or null (also for a component without its user).
    std::shared_ptr<World::March> GetMarch(int32_t objectID) const;
    // The first march, in ascending id, led by a hero of that family; null when none.
    std::shared_ptr<World::March> FindMarchFromHero(int32_t heroFamilyID) const;
    // The march exists and is not Marching.
    bool IsValidMarch(int64_t marchID) const;
    World::Coordinate CityLocation() const { return cityLocation; }
    void SetCityLocation(World::Coordinate value) { cityLocation = value; }
    ReadOnlySortedDictionary<int32_t, std::shared_ptr<GatheringReport>> GatherReports() const {
        return gatheringReports;
    }
    int32_t ReportCounter() const { return reportCounter; }
    // Recounts the troops out on every march (saturating), keeps the count and returns it.
    int32_t TotalMarchingTroopCount();
    // That troop's count over every march.
    int32_t GetTotalTroopCount(int32_t troopID) const;

    // --- march slots and capacity ---
    // Dungeon expeditions count against their own slots, everything else against the general ones.
    int32_t GetMarchCount(World::MarchTrait trait) const;
    // The status value of the kind's march-count modifier, plus 1.
    int32_t GetMaxMarchCount(World::MarchTrait trait) const;
    bool IsMarchFull(World::MarchTrait trait) const {
        return GetMarchCount(trait) >= GetMaxMarchCount(trait);
    }
    // False for the kinds that carry no troops: scouts, dungeon expeditions, returning heroes, flag carriers.
    static bool ShouldCheckMarchTroopsCount(World::MarchTrait trait);
    // The check before a march or a rally is requested, in this order: slots (5004, 5005 for dungeons,
    // 5006 at the hard limit), trait (3003), troops (1202 on a kind that carries none; 1204 when none, too
    // few of one kind or a total of 0), one hero for a dungeon (3005), every hero Normal (1403, also for a
    // hero the player does not have). Changes nothing.
    void CheckMarch(const World::MarchParameter& parameter) const;
    // The troops a march led by those heroes may carry; heroes the player does not have add nothing.
    int32_t GetMaxMarchTroopCount(const ReadOnlyList<int32_t>& heroIds) const;
    // The capacity rate (and the WindsofWar march skill's) applied to a base capacity.
    int32_t GetMaxMarchTroopCount(int32_t originCapacity) const;

    // --- sending ---
    // The troops leave the army and the heroes start marching; every entry is checked before any leaves
    // (1202 for a count below 1 or above the held count, 1205 for none held, 1403 for a hero the player does
    // not have).
    void PrepareArmy(const World::MarchParameter& parameter);
    // After the server accepted the march: a hunt spends its stamina (3002 when short), the march is made,
    // the army prepared and the march stored. Everything is checked before anything changes.
    std::shared_ptr<World::March> PrepareMarch(const World::March::AllianceStatus& alliance,
                                               World::Coordinate destination,
                                               const World::MarchParameter& parameter);
    // After the server accepted a march on a player (AttackUser or ScoutUser): the player's own shield ends.
    // Other kinds leave it.
    void DropShieldForMarch(World::MarchTrait trait);
    // What a rally's march took from the player: the torches, or the queues of the shield it ended.
    struct RallySpending {
        int32_t torches = 0;
        std::vector<std::pair<ModifierTrait, std::shared_ptr<SimpleQueue>>> shields;
    };
    // A rally's march (the host's or a member's) on a target costing `torches` (World::WarRally::TorchCost):
    // refused with AllianceRallyInsufficientTorch (4105) when the player holds fewer. Changes nothing.
    void CheckRallyTorches(int32_t torches) const;
    // The cost of a rally's march, once it goes: the torches when the target asks for some (checked first,
    // nothing spent on a refusal), else the player's shield when it still runs (one already ended is left
    // alone). Returns what it took.
    RallySpending SpendOnRally(int32_t torches);
    // Gives back what SpendOnRally took: a march the server did not keep.
    void GiveBack(const RallySpending& spent);
    // A rally host's march (AttackUser or AttackHellGate only, else 3003); a rally costs no stamina.
    std::shared_ptr<World::March> PrepareRally(const World::March::AllianceStatus& alliance,
                                               World::Coordinate destination,
                                               const World::MarchParameter& parameter,
                                               TimeSpan recruitDuration);
    // Whether the player's marches let him leave the alliance: none preparing, in battle, or marching to or
    // as a rally.
    bool CheckAllianceMarchUsers() const;

    // --- outcomes ---
    // Books a battle the player fought: spirit (written back into the result), wounded, the counters,
    // a city defence's survivors and losses, the hell-gate score, the victory by target kind, items,
    // bleeding and stamina. The whole result is checked first (item ids and counts, troop and monster rows,
    // a plunder the player can pay): a refused result changes nothing.
    void ApplyBattleResult(World::BattleResult& result);
    // The march comes home with its troops, heroes and cargo, and leaves the list; an unknown id does
    // nothing. Troop rows and the cargo are checked before anything changes.
    void ReturnMarch(int64_t marchID);
    // Stores the march under its id, adding or replacing.
    void UpdateMarch(std::shared_ptr<World::March> march);

    // The power of the troops out on the player's marches; each march's troops need troop rows.
    int64_t Power() const;

    // Drops the entries stamped later than the model clock's now, then stores the alert; an id already
    // stored fails with ArgumentException.
    void AddIgnoreAlert(int64_t marchID, DateTime time);
    bool IsIgnoreAlert(int64_t marchID) const { return ignoredAlerts->ContainsKey(marchID); }
    int32_t IncreaseMonsterKillCount(int32_t monsterID);
    int32_t IncreaseHellGateClearCount(int32_t hellGateID);
    int32_t GetMonsterKillCount(int32_t monsterID) const { return Count(*monsterKillCount, monsterID); }
    int32_t GetHellGateClearCount(int32_t hellGateID) const { return Count(*hellGateClearCount, hellGateID); }
    bool IsMonsterFirstKill(int32_t monsterID) const { return Count(*monsterKillCount, monsterID) == 0; }
    bool IsHellGateFirstClear(int32_t hellGateID) const {
        return Count(*hellGateClearCount, hellGateID) == 0;
    }
    // The highest level among the monsters killed (ids without a monster row count nothing); 0 when none.
    int32_t GetKilledMonsterMaxLevel() const;
    // Keeps the reports below "magic.InitValue.PodiumReportLimit" (the lowest numbers go first) and files
    // the march's haul under the next number; a march that brought nothing files nothing.
    void AddGatherReport(const World::March& march);
    // The tutorial's haul: a report of the first tile family's food, credited to the player.
    void AddTutorialGatherReport();
    // Every report goes; the numbering goes on.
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
    // Room for one more report under the limit.
    void TrimGatherReports();
    void StoreGatherReport(std::shared_ptr<GatheringReport> report);
    // Everything PrepareArmy would refuse, without changing anything.
    void CheckPrepareArmy(const World::MarchParameter& parameter) const;
    void CheckNewMarch(const World::March& march) const;
    // The march `make` makes, checked as a new one; refused, the player's id counter is as it was.
    template <class Make> std::shared_ptr<World::March> MakeMarch(User& user, const Make& make) const;
    void CheckBattleResult(const World::BattleResult& result) const;

    static int32_t Count(const CountMap& counts, int32_t id) {
        const int32_t* count = counts.TryGet(id);
        return count ? *count : 0;
    }
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
