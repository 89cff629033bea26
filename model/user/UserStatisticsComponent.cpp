/*
 * Turns game events into counters held in one map under numeric keys. A key is usually a base plus
 * an offset such as a tier, rank, level or resource number, so the recording and reading methods
 * must build it the same way. Event methods end in Increase, which adds up, or SetMax, which keeps
 * the highest value. Both ignore key 0, which the conversions return when an id or category has no
 * counter.
 */
#include "model/user/UserStatisticsComponent.h"

#include "core/StandardExceptions.h"
#include "data/Building.h"
#include "data/Monster.h"
#include "data/Research.h"
#include "data/Resource.h"
#include "data/Troop.h"
#include "model/user/User.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

namespace {

// The 0 for other categories must be tested before a tier is added, as Convert and Train do;
// otherwise the tier alone would become a key.
int32_t TroopBase(TroopCategory category) {
    switch (category) {
    case TroopCategory::Infantry:
        return ToKey(GameStatistics::TrainedInfantry);
    case TroopCategory::Cavalry:
        return ToKey(GameStatistics::TrainedCavalry);
    case TroopCategory::Gunner:
        return ToKey(GameStatistics::TrainedGunner);
    case TroopCategory::Mages:
        return ToKey(GameStatistics::TrainedMages);
    // The key order of the last two differs from the category numbers.
    case TroopCategory::Dragon:
        return ToKey(GameStatistics::TrainedDragon);
    case TroopCategory::Golem:
        return ToKey(GameStatistics::TrainedGolem);
    default:
        return 0;
    }
}

// The types written one by one when a whole Resource is recorded. Gold is not among them; the
// gather methods take it as a separate amount.
const ResourceType kResourceTypes[] = {ResourceType::Food, ResourceType::Wood, ResourceType::Iron,
                                       ResourceType::Mana};

} // namespace

int64_t UserStatisticsComponent::Get(int32_t item) const {
    const int64_t* value = values->TryGet(static_cast<GameStatistics>(item));
    // Reading an absent counter does not create it.
    return value ? *value : 0;
}

int64_t UserStatisticsComponent::GetMaxProductionResource(ResourceType resourceType) const {
    // Invalid is answered here rather than handed to Convert, which throws for numbers outside 1
    // to 4.
    if (resourceType == ResourceType::Invalid) return 0;
    return Get(Convert(GameStatistics::MaxProduction, resourceType));
}

int64_t UserStatisticsComponent::GetCollectedResource(ResourceType resourceType) const {
    if (resourceType == ResourceType::Invalid) return 0;
    return Get(Convert(GameStatistics::Collected, resourceType));
}

int64_t UserStatisticsComponent::GetPlunderedResource(ResourceType resourceType) const {
    if (resourceType == ResourceType::Invalid) return 0;
    return Get(Convert(GameStatistics::Plundered, resourceType));
}

int64_t UserStatisticsComponent::GetGatherdPlantation(PlantationTrait trait) const {
    if (trait == PlantationTrait::Invalid) return 0;
    // The gather methods write these keys by ResourceType while this reads them by
    // PlantationTrait, so both enumerations must give the same resource the same number.
    return Get(Convert(GameStatistics::Gathered, trait));
}

int64_t UserStatisticsComponent::GetGatherdElitePlantation(PlantationTrait trait) const {
    if (trait == PlantationTrait::Invalid) return 0;
    return Get(Convert(GameStatistics::EliteGathered, trait));
}

int64_t UserStatisticsComponent::GetTrainCount(const Troop& troop) const {
    return GetTrainCount(troop.Category(), troop.Tier());
}

int64_t UserStatisticsComponent::GetTrainCount(TroopCategory category, int32_t tier) const {
    const int32_t key = Convert(category, tier);
    return key == 0 ? 0 : Get(key);
}

int32_t UserStatisticsComponent::Convert(GameStatistics baseItem, ResourceType resourceType) {
    const int32_t type = static_cast<int32_t>(resourceType);
    // The range check keeps a wrong type from landing on the key of some other counter.
    if (type < 1 || type > 4) throw ArgumentException("Invalid resource type");
    return ToKey(baseItem) + type;
}

int32_t UserStatisticsComponent::Convert(GameStatistics baseItem, PlantationTrait plantationTrait) {
    const int32_t trait = static_cast<int32_t>(plantationTrait);
    if (trait < 1 || trait > 5) throw ArgumentException("Invalid plantation trait");
    return ToKey(baseItem) + trait;
}

int32_t UserStatisticsComponent::Convert(const Troop& troop) {
    return Convert(troop.Category(), troop.Tier());
}

int32_t UserStatisticsComponent::Convert(TroopCategory category, int32_t tier) {
    const int32_t base = TroopBase(category);
    // Tier 3 gives base + 3, while tier 0 gives the base itself, where Train keeps the total of
    // the category.
    return base == 0 ? 0 : base + tier;
}

int32_t UserStatisticsComponent::Convert(GameStatistics targetStatistics, int32_t targetID) {
    if (Building::Get(targetID)) return ToKey(targetStatistics) + 1;
    if (Research::Get(targetID)) return ToKey(targetStatistics) + 2;
    if (Troop::Get(targetID)) return ToKey(targetStatistics) + 3;
    // With an unknown id the per-kind counter is skipped, since Increase and SetMax ignore key 0;
    // IncreasePower still raises the overall counter.
    return 0;
}

void UserStatisticsComponent::Increase(int32_t item, int64_t value) {
    if (item == 0) return;
    const auto key = static_cast<GameStatistics>(item);
    // An existing counter is changed in place through the pointer; a new one starts at the given
    // amount, even when that is 0.
    if (int64_t* stored = values->TryGet(key)) {
        *stored += value;
    } else {
        values->Add(key, value);
    }
}

void UserStatisticsComponent::SetMax(int32_t item, int64_t value) {
    // An absent counter reads as 0, so a value of 0 or less never creates an entry here.
    if (item == 0 || value <= Get(item)) return;
    values->Set(static_cast<GameStatistics>(item), value);
}

void UserStatisticsComponent::IncreaseBelow(int32_t item, int32_t upperBound) {
    if (item == 0) return;
    // Offset 0 is included, so a bound of 2 raises item, item + 1 and item + 2. Written this way,
    // item + k counts the events that reached at least k, and item counts them all. A negative
    // bound records nothing.
    for (int32_t i = 0; i <= upperBound; ++i)
        Increase(item + i, 1);
}

void UserStatisticsComponent::IncreasePower(int32_t targetID, int64_t power) {
    Increase(GameStatistics::IncreasedPower, power);
    Increase(Convert(GameStatistics::IncreasedPower, targetID), power);
}

void UserStatisticsComponent::SetMaxPower(int32_t targetID, int64_t power) {
    SetMax(Convert(GameStatistics::MaxPower, targetID), power);
    // The overall maximum comes from the user's current total, not from the argument, so the total
    // power must be up to date before this call.
    SetMax(GameStatistics::MaxPower, GetUser().TotalPower());
}

void UserStatisticsComponent::SetMaxProductionResource(ResourceType resourceType, int64_t amount) {
    if (resourceType == ResourceType::Invalid) return;
    SetMax(Convert(GameStatistics::MaxProduction, resourceType), amount);
}

void UserStatisticsComponent::CollectResource(ResourceType resourceType, int64_t amount) {
    if (resourceType == ResourceType::Invalid) return;
    Increase(Convert(GameStatistics::Collected, resourceType), amount);
}

void UserStatisticsComponent::GatherPlantation(const std::shared_ptr<const Resource>& resource,
                                               int32_t gold) {
    // Null and empty resources are skipped, but the gold below is still counted.
    if (resource && !resource->IsEmpty()) {
        for (const auto type : kResourceTypes) {
            Increase(Convert(GameStatistics::Gathered, type), resource->GetValue(type));
        }
    }
    if (gold > 0) Increase(GameStatistics::GatheredGold, gold);
}

// Elite gathering goes into the ordinary counters as well as the elite ones, so Gathered covers
// both. Calling GatherPlantation for the same haul would count it twice.
void UserStatisticsComponent::GatherElitePlantation(const std::shared_ptr<const Resource>& resource,
                                                    int32_t gold) {
    if (resource && !resource->IsEmpty()) {
        for (const auto type : kResourceTypes) {
            Increase(Convert(GameStatistics::Gathered, type), resource->GetValue(type));
            Increase(Convert(GameStatistics::EliteGathered, type), resource->GetValue(type));
        }
    }
    if (gold > 0) {
        Increase(GameStatistics::GatheredGold, gold);
        Increase(GameStatistics::EliteGatheredGold, gold);
    }
}

void UserStatisticsComponent::PlunderResource(const std::shared_ptr<const Resource>& resource) {
    if (!resource) return;
    for (const auto type : kResourceTypes) {
        Increase(Convert(GameStatistics::Plundered, type), resource->GetValue(type));
    }
}

void UserStatisticsComponent::DefeatMonster(int32_t monsterLevel) {
    Increase(GameStatistics::DefeatedMonster, 1);
    // The base key holds the total and base + level the defeats at that level, so a level must be
    // at least 1 to stay apart from the total.
    Increase(ToKey(GameStatistics::DefeatedMonster) + monsterLevel, 1);
}

// One batch feeds several counters: 50 infantry of tier 3 add 50 to Trained, Trained + 3,
// TrainedInfantry, TrainedInfantry + 3 and TrainedSoldier. Power is multiplied by the count before
// the division by 10, so 3 troops of power 15 add 4, where dividing first would give 3.
void UserStatisticsComponent::Train(const Troop& troop, int32_t count) {
    const int32_t tier = troop.Tier();
    Increase(GameStatistics::Trained, count);
    // Without this test tier 0 would add the count to the overall total a second time.
    if (tier > 0) Increase(ToKey(GameStatistics::Trained) + tier, count);
    const int32_t base = TroopBase(troop.Category());
    if (base != 0) {
        Increase(base, count);
        Increase(base + tier, count);
    }
    const auto category = troop.Category();
    // Dragons and golems have counters of their own but do not count as soldiers.
    if (category == TroopCategory::Infantry || category == TroopCategory::Cavalry ||
        category == TroopCategory::Gunner || category == TroopCategory::Mages) {
        Increase(GameStatistics::TrainedSoldier, count);
    }
    // 64-bit: a large batch of strong troops must not wrap the power.
    IncreasePower(troop.ID(), static_cast<int64_t>(count) * troop.Power() / 10);
}

void UserStatisticsComponent::Equip(int32_t tier) {
    // Cumulative: a gem of tier 3 also counts for tiers 0 to 2, so base + t answers "tier t or
    // better".
    IncreaseBelow(ToKey(GameStatistics::EquippedGem), tier);
}

void UserStatisticsComponent::Craft(int32_t quality) {
    Increase(GameStatistics::CraftedEquipment, 1);
    // Counts exactly this quality, unlike the cumulative gem and captive counters.
    Increase(ToKey(GameStatistics::CraftedEquipment) + quality, 1);
}

void UserStatisticsComponent::UpgradeEquipment(int32_t quality) {
    // Only the success is recorded; the attempt has its own counters, written by
    // TryUpgradeEquipment.
    Increase(GameStatistics::SucceedUpgradeEquipment, 1);
    Increase(ToKey(GameStatistics::SucceedUpgradeEquipment) + quality, 1);
}

void UserStatisticsComponent::TryUpgradeEquipment(int32_t quality) {
    Increase(GameStatistics::TriedUpgradeEquipment, 1);
    Increase(ToKey(GameStatistics::TriedUpgradeEquipment) + quality, 1);
}

void UserStatisticsComponent::Capture(int32_t rank) {
    // Cumulative by rank, as in Release and Excute: rank 2 raises offsets 0, 1 and 2.
    IncreaseBelow(ToKey(GameStatistics::CapturedCaptive), rank);
}

void UserStatisticsComponent::Release(int32_t rank) {
    IncreaseBelow(ToKey(GameStatistics::ReleasedCaptive), rank);
}

void UserStatisticsComponent::Excute(int32_t rank) {
    IncreaseBelow(ToKey(GameStatistics::ExecutedCaptive), rank);
}

void UserStatisticsComponent::PlayCardGameHand(int32_t rank) {
    Increase(GameStatistics::PlayCardGame, 1);
    // A rank beyond 9 still counts as a game played but reaches none of the hand counters.
    if (rank > 9) return;
    // Key 231 + k counts the hands at least as good as rank k; key 240 (rank 9) counts every hand.
    for (int32_t key = ToKey(GameStatistics::HandCardGame) + 9;
         key >= ToKey(GameStatistics::HandCardGame) + rank; --key) {
        // Rank 7 raises offsets 9, 8 and 7; rank 0 raises all ten.
        Increase(key, 1);
    }
}

void UserStatisticsComponent::StartConstruction(int32_t buildingFamilyID, int32_t nextLevel) {
    // The class is the three digits above the last two: family 100500 gives 1005, then 5, so the
    // level goes to base + 5.
    SetMax(ToKey(GameStatistics::StartConstruction) + buildingFamilyID / 100 % 1000, nextLevel);
    Increase(GameStatistics::StartConstruction, 1);
}

void UserStatisticsComponent::StartResearch(int32_t researchFamilyID, int32_t nextLevel) {
    // Drops the last two digits and keeps the five before them: 20112300 gives 201123, then 1123.
    // No overall count of researches is kept here.
    SetMax(ToKey(GameStatistics::StartResearch) + researchFamilyID / 100 % 100000, nextLevel);
}

void UserStatisticsComponent::StartRankUpHeroID(int32_t heroID, int32_t nextRank) {
    // The last four digits select the counter: hero 120035 uses base + 35.
    SetMax(ToKey(GameStatistics::StartRankupHeroID) + heroID % 10000, nextRank);
}

void UserStatisticsComponent::StartHuntMonsterID(int32_t monsterID) {
    const auto monster = Monster::Get(monsterID);
    if (!monster) return;
    // Keyed by level, so different monsters of one level share a counter.
    Increase(ToKey(GameStatistics::StartHuntMonsterID) + monster->Level(), 1);
}

void UserStatisticsComponent::DestroyHellgate(int32_t hellgateLevel) {
    // Writes only the counter of this level, with no total beside it.
    Increase(ToKey(GameStatistics::HellGate) + hellgateLevel, 1);
}

} // namespace Tarnwick::Skarvo::Model::UserComponents
