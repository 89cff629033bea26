#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/DateTime.h"
#include "core/Lazy.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "data/Building.h"
#include "data/BuildingSlotCategory.h"
#include "data/BuildingTrait.h"
#include "data/Cost.h"
#include "data/Modifier.h"
#include "data/Prerequisite.h"
#include "data/ResourceType.h"
#include "data/Reward.h"
#include "model/user/CityQueue.h"
#include "model/user/UserComponent.h"
#include "model/user/UserProductionBuilding.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// The player's city: which building stands on which slot, the level of every building (by building key),
// the resource buildings' records, the construction queues, the opened resource slots, the happenings and
// the dragon wake-up. Every building pushes the modifiers of its level into the status totals under its own
// key, so the city is where a level change reaches the rest of the state.
class UserCityComponent : public UserComponent<UserCityComponent> {
public:
    static constexpr std::string_view TypeName = "UserCityComponent";
    static constexpr std::string_view FreeConstructionKey = "magic.InitValue.FreeConstruction";
    static constexpr std::string_view WakeupTimeKey = "magic.initValue.WakeupDragonDelayTime";
    static constexpr std::string_view WakeupTroopIDKey = "magic.initValue.WakeupDragonID";
    static constexpr std::string_view WakeupTroopCountKey = "magic.initValue.WakeupDragonCount";
    // A happening completed less than this long ago never shows again, whatever its period.
    static constexpr int64_t HappeningCooldownTicks = 300'000'000;

    using IntMap = SortedDictionary<int32_t, int32_t>;
    using ProductionMap = SortedDictionary<int32_t, std::shared_ptr<UserProductionBuilding>>;
    using QueueMap = SortedDictionary<int32_t, std::shared_ptr<CityQueue>>;
    using TimeMap = SortedDictionary<int32_t, DateTime>;

    UserCityComponent();
    explicit UserCityComponent(Model::User& owner);

    // Lifecycle: records set up, every building's modifiers pushed, missing default buildings added.
    void Setup();
    // A new player: the default buildings and the resource slots of the starting castle level.
    void SetStartingValues();

    // Views.
    ReadOnlySortedDictionary<int32_t, int32_t> Slots() const { return std::shared_ptr<const IntMap>(slots); }
    ReadOnlySortedDictionary<int32_t, int32_t> Buildings() const {
        return std::shared_ptr<const IntMap>(buildings);
    }
    ReadOnlySortedDictionary<int32_t, std::shared_ptr<UserProductionBuilding>> ProductionBuildings() const {
        return std::shared_ptr<const ProductionMap>(productionBuildings);
    }
    ReadOnlySortedDictionary<int32_t, std::shared_ptr<CityQueue>> Constructions() const {
        return std::shared_ptr<const QueueMap>(constructions);
    }
    int32_t OpenedProductionBuildingSlotsCount() const { return openedProductionBuildingSlotsCount; }
    int32_t EffectCastleLevel() const { return effectCastleLevel; }
    void SetEffectCastleLevel(int32_t value) { effectCastleLevel = value; }

    // Castle.
    int32_t CastleBuildingKey() const;
    int32_t CastleLevel() const;
    DateTime CastleUpgradeFinishTime() const;

    // Construction queues, one per building key, at most two at a time.
    int32_t ConstructionQueueCount() const { return 2; }
    bool ConstructionQueueFull() const;
    void AddQueue(const std::shared_ptr<CityQueue>& queue);
    void RemoveQueue(int32_t buildingKey);

    // Slots.
    void SetSlot(int32_t slotID, int32_t buildingKey);
    void ClearSlot(int32_t slotID);
    int32_t FindSlotID(int32_t buildingKey) const;
    int32_t GetEmptySlotID(BuildingSlotCategory category) const;
    void SetupDefaultSlot();

    // Buildings.
    std::shared_ptr<const Building> GetBuilding(int32_t buildingKey) const;
    void SetBuilding(int32_t buildingKey, int32_t buildingID);
    void ClearBuilding(int32_t buildingKey);
    void ClearFactors(int32_t buildingKey, const Building& building);
    void Upgrade(int32_t buildingKey);
    // Whether the building under the key may take its next level as a construction would, cost and time
    // aside: it has a next level and the city holds every building that level requires.
    bool CanRaise(int32_t buildingKey) const;
    void UpdateModifier(int32_t buildingKey, const Building& building, bool newlyBuilt);

    // Questions about buildings. Level-0 buildings (first construction running) count as not built.
    int32_t GetTotalCount(int32_t familyID) const;
    bool Unlocked(BuildingTrait trait) const;
    bool HasBuilding(int32_t buildingID) const;
    int32_t GetCurrentLevel(int32_t buildingID) const;
    int32_t GetCurrentLevel(BuildingTrait trait) const;
    int32_t GetKeyMaxLevel(int32_t familyID) const;
    int32_t GetKeyMinLevel(int32_t familyID) const;
    int32_t GetKeyAny(int32_t familyID) const;
    std::vector<int32_t> GetKeys(int32_t familyID) const;
    bool IsSatisfied(const std::shared_ptr<const Prerequisite>& prerequisite) const;
    int32_t CalculateDefaultModifierValue(const Modifier& modifier) const;
    int64_t Power() const;

    // Resource buildings.
    bool ConstructibleProductionBuilding() const;
    void OpenProductionBuildingSlots(int32_t targetCastleLevel);
    std::shared_ptr<UserProductionBuilding> GetCollectableOrAnyBuilding(ResourceType resourceType) const;
    int32_t GetFreeConstructionSecond() const;

    // Costs after the player's construction speed and resource discounts; the table's cost is not touched.
    std::shared_ptr<Cost> GetConstructCost(const Building& building) const;
    std::shared_ptr<Cost> GetUpgradeCost(const Building& building) const;
    std::shared_ptr<Cost> GetBuildingCost(const std::shared_ptr<const Cost>& source) const;

    // Happenings, on the server-synchronised clock (TimeHelper::Now).
    DateTime HappeningInitialTime() const { return happeningInitialTime; }
    void SetHappeningInitialTime(DateTime value) { happeningInitialTime = value; }
    ReadOnlySortedDictionary<int32_t, DateTime> HappeningLastCompleteTimes() const {
        return std::shared_ptr<const TimeMap>(happeningLastCompleteTimes);
    }
    DateTime GetLastHappeningSpawnedTime(int32_t happeningID) const;
    std::shared_ptr<const Reward> GetHappeningReward(int32_t happeningID) const;
    int32_t GetHappeningRandomNumber(int32_t happeningID) const;
    bool IsHappeningActive(int32_t happeningID) const;
    std::shared_ptr<const Reward> CompleteHappening(int32_t happeningID);

    // The dragon wake-up.
    const std::shared_ptr<CityQueue>& WakeupQueue() const { return wakeupQueue; }
    int32_t WakeupTime() const;
    int32_t WakeupTroopID() const;
    int32_t WakeupTroopCount() const;
    void StartWakeup();
    void CompleteWakeup() { wakeupQueue = nullptr; }

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("slots", self.slots);
        v("buildings", self.buildings);
        v("productionBuildings", self.productionBuildings);
        v("constructions", self.constructions);
        v("openedProductionBuildingSlotsCount", self.openedProductionBuildingSlotsCount);
        v("effectCastleLevel", self.effectCastleLevel);
        v("happeningInitialTime", self.happeningInitialTime);
        v("happeningLastCompleteTimes", self.happeningLastCompleteTimes);
        v("wakeupQueue", self.wakeupQueue);
    }

    std::shared_ptr<IntMap> slots;
    std::shared_ptr<IntMap> buildings;
    std::shared_ptr<ProductionMap> productionBuildings;
    std::shared_ptr<QueueMap> constructions;
    int32_t openedProductionBuildingSlotsCount = 0;
    int32_t effectCastleLevel = 1;
    DateTime happeningInitialTime;
    std::shared_ptr<TimeMap> happeningLastCompleteTimes;
    std::shared_ptr<CityQueue> wakeupQueue;

private:
    DateTime SpawnedTime(int32_t eventTime, DateTime now) const;
    std::shared_ptr<const Building> RequireBuilding(int32_t buildingKey) const;

    // Not on the wire: looked up from the castle slot on first use (0 = not yet).
    mutable int32_t castleBuildingKey = 0;
    Lazy<int32_t> freeConstrucionSecond;
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
