#pragma once

#include <cstdint>
#include <memory>

#include "core/Dictionary.h"
#include "core/ReadOnlyDictionary.h"
#include "data/PlantationTrait.h"
#include "data/ResourceType.h"
#include "data/TroopCategory.h"
#include "model/user/GameStatistics.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model {
class Resource;
class Troop;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Model::UserComponents {

// The player's lifetime counters (64-bit), summed or kept as maxima, read by quests, achievements,
// missions and rankings. Many keys are a family base plus an offset (see GameStatistics). An absent key
// reads as 0 and key 0 is never written.
class UserStatisticsComponent : public UserComponent<UserStatisticsComponent> {
public:
    using Values = Dictionary<GameStatistics, int64_t>;

    UserStatisticsComponent() : values(std::make_shared<Values>()) {}
    explicit UserStatisticsComponent(Model::User& owner) : UserStatisticsComponent() { user = &owner; }

    void Setup() {}

    ReadOnlyDictionary<GameStatistics, int64_t> GetValues() const { return values; }

    // Reading.
    int64_t Get(int32_t item) const;
    int64_t Get(GameStatistics item) const { return Get(ToKey(item)); }
    int64_t Get(GameStatistics item, int32_t order) const { return Get(ToKey(item) + order); }
    int64_t GetMaxProductionResource(ResourceType resourceType) const;
    int64_t GetCollectedResource(ResourceType resourceType) const;
    int64_t GetPlunderedResource(ResourceType resourceType) const;
    int64_t GetGatherdPlantation(PlantationTrait trait) const;
    int64_t GetGatherdElitePlantation(PlantationTrait trait) const;
    int64_t GetUsedGold() const { return Get(GameStatistics::UsedGold); }
    int64_t GetTrainCount(const Troop& troop) const;
    int64_t GetTrainCount(TroopCategory category, int32_t tier) const;

    // Key conversions. The resource and site forms throw ArgumentException for a kind without a member.
    static int32_t Convert(GameStatistics baseItem, ResourceType resourceType);
    static int32_t Convert(GameStatistics baseItem, PlantationTrait plantationTrait);
    // Category base + tier; 0 for a category outside infantry .. golem.
    static int32_t Convert(const Troop& troop);
    static int32_t Convert(TroopCategory category, int32_t tier);
    // + 1 for a building id, + 2 for a research id, + 3 for a troop id (tested in that order), else 0.
    static int32_t Convert(GameStatistics targetStatistics, int32_t targetID);

    // Recording.
    void Increase(int32_t item, int64_t value);
    void Increase(GameStatistics item, int64_t value) { Increase(ToKey(item), value); }
    void SetMax(int32_t item, int64_t value);
    void SetMax(GameStatistics item, int64_t value) { SetMax(ToKey(item), value); }
    // 1 to item + i for every i from 0 to upperBound.
    void IncreaseBelow(int32_t item, int32_t upperBound);
    void IncreasePower(int32_t targetID, int64_t power);
    void SetMaxPower(int32_t targetID, int64_t power);
    // A type above Mana throws ArgumentException; Invalid records nothing.
    void SetMaxProductionResource(ResourceType resourceType, int64_t amount);
    void CollectResource(ResourceType resourceType, int64_t amount);
    void GatherPlantation(const std::shared_ptr<const Resource>& resource, int32_t gold);
    void GatherElitePlantation(const std::shared_ptr<const Resource>& resource, int32_t gold);
    void PlunderResource(const std::shared_ptr<const Resource>& resource);
    void DefeatMonster(int32_t monsterLevel);
    void Train(const Troop& troop, int32_t count);
    void Equip(int32_t tier);
    void Craft(int32_t quality);
    void UpgradeEquipment(int32_t quality);
    void TryUpgradeEquipment(int32_t quality);
    void Capture(int32_t rank);
    void Release(int32_t rank);
    void Excute(int32_t rank);
    // Rank 0 is the best hand, 9 the weakest; a hand counts toward every rank it reaches.
    void PlayCardGameHand(int32_t rank);
    // A construction started (a new building's first level, an upgrade, bought or not): its class's highest
    // level started rises to the level, and the count of every construction started (the counter of the
    // base itself, as no building class is 0) by one.
    void StartConstruction(int32_t buildingFamilyID, int32_t nextLevel);
    void StartResearch(int32_t researchFamilyID, int32_t nextLevel);
    void StartRankUpHeroID(int32_t heroID, int32_t nextRank);
    // Nothing for an id without a monster row.
    void StartHuntMonsterID(int32_t monsterID);
    void DestroyHellgate(int32_t hellgateLevel);
    void UseGold(int64_t amount) { Increase(GameStatistics::UsedGold, amount); }

    template <class Self, class V> static void Fields(Self& self, V& v) { v("values", self.values); }

    std::shared_ptr<Values> values;
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
