#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/Dictionary.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "data/ModifierTrait.h"
#include "model/user/CityQueue.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::World {
class March;
}

namespace Tarnwick::Skarvo::Model::UserComponents {

// The player's troops: at home, wounded, in training per training building, sent out to defend the city
// during an attack, and the marches of other players reinforcing the city. The player's own marches are the
// world component's. The flows that train, heal, march and fight check their rules before calling in here.
class UserArmyComponent : public UserComponent<UserArmyComponent> {
public:
    static constexpr std::string_view TypeName = "UserArmyComponent";
    // Every new lord starts with this many of each of the first-tier troops below.
    static constexpr int32_t StartingTroopCount = 250;
    static constexpr int32_t StartingTroopIDs[] = {2201001, 2202001, 2203001, 2204001};

    using TroopMap = SortedDictionary<int32_t, int32_t>;
    using TrainingMap = SortedDictionary<int32_t, std::shared_ptr<CityQueue>>;
    using DefenderMap = Dictionary<int32_t, int32_t>;
    using ReinforcementMap = SortedDictionary<int64_t, std::shared_ptr<World::March>>;

    UserArmyComponent();
    explicit UserArmyComponent(Model::User& owner);

    void Setup() {}
    void SetStartingValues();

    ReadOnlySortedDictionary<int32_t, int32_t> Troops() const { return troops; }
    // Counts are not checked and may stand at 0 or below.
    ReadOnlySortedDictionary<int32_t, int32_t> WoundedTroops() const { return woundedTroops; }
    ReadOnlySortedDictionary<int32_t, std::shared_ptr<CityQueue>> Trainings() const { return trainings; }
    ReadOnlySortedDictionary<int64_t, std::shared_ptr<World::March>> Reinforcements() const {
        return reinforcements;
    }

    // The troops at home; every held troop needs a troop row, or these throw InvalidDataException.
    int64_t Power() const;
    int32_t TotalGolemCount() const;
    // Golems do not march.
    int32_t AvailalbleMarchingTroopsCount() const;
    int32_t TotalTroopCount() const;
    // Entries driven to 0 or below count nothing.
    int32_t TotalWoundedTroopCount() const;
    // The troops of the marches reinforcing the city.
    int32_t TotalReinforcementTroopCount() const;

    // Adds to the troop's count at home, then lets the statistics record the new army power.
    void AddTroops(int32_t troopID, int32_t count);
    // Fails with TroopInvalidCount for a count below 1 or above the held count, TroopEmpty when none is
    // held. An entry that reaches 0 stays.
    void RemoveTroops(int32_t troopID, int32_t count);
    void AddWoundedTroops(int32_t troopID, int32_t count);
    void RemoveWoundedTroops(int32_t troopID, int32_t count);
    int32_t GetTroopCount(int32_t troopID) const;
    int32_t GetWoundedTroopCount(int32_t troopID) const;

    void AddTraining(int32_t buildingKey, std::shared_ptr<CityQueue> queue);
    void RemoveTraining(int32_t buildingKey);

    // Under the march's id; an id already present fails with the map's duplicate-key ArgumentException and
    // changes nothing. A null march is an ArgumentException too.
    void AddReinforcement(std::shared_ptr<World::March> march);
    // Adds or replaces the march under its id.
    void UpdateReinforcement(std::shared_ptr<World::March> march);
    void RemoveReinforcement(int64_t marchID);
    void ClearReinforcement();

    // Moves every troop at home into the defenders and hands out the live defender map.
    std::shared_ptr<DefenderMap> PrepareCityDefender();
    // The attack was called off: the defenders go back home.
    void CancelDefendingCity();
    // The battle result, applied by the world component, gives the survivors back.
    void FinishDefendingCity();
    std::shared_ptr<const DefenderMap> DefendingTroops() const { return defendingTroops; }

    // Whether an item buff of that trait may start: the city shields are refused while one of the player's
    // marches is on its way to attack or scout a player, in battle, queued, or preparing other than against
    // a hell gate. Every other trait may.
    bool ApplicableItemBuff(int32_t trait) const;
    bool ApplicableItemBuff(ModifierTrait trait) const {
        return ApplicableItemBuff(static_cast<int32_t>(trait));
    }

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("troops", self.troops);
        v("woundedTroops", self.woundedTroops);
        v("trainings", self.trainings);
        v("reinforcements", self.reinforcements);
    }

    std::shared_ptr<TroopMap> troops;
    std::shared_ptr<TroopMap> woundedTroops;
    std::shared_ptr<TrainingMap> trainings;
    // Never on the wire.
    std::shared_ptr<DefenderMap> defendingTroops;
    std::shared_ptr<ReinforcementMap> reinforcements;
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
