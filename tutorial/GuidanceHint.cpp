/*
 * Translates a quest goal and its key into the things a guidance can point at. One switch in the
 * constructor fills the fields the goal needs and leaves the rest at their defaults; the key is
 * read differently per goal, for example as a resource kind, a troop category or an id. Family ids
 * are settled before buildings are searched, because the searches read BuildingFamilyID from the
 * object itself. Building keys come from the player's city and, for training, also from the army,
 * so they describe the moment of construction.
 */
#include "tutorial/GuidanceHint.h"

#include "data/Building.h"
#include "data/BuildingFamily.h"
#include "data/Monster.h"
#include "data/Research.h"
#include "data/ResearchCategory.h"
#include "data/Troop.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"

namespace Tarnwick::Skarvo::Client {

using Model::GoalTrait;

namespace {

constexpr std::int32_t kAcademyFamily = 1101300;
constexpr std::int32_t kHeroHallFamily = 1101700;
constexpr std::int32_t kForgeFamily = 1101400;

// Integer division drops the last two digits: 1120203 becomes 1120200, and an id that is already a
// family id comes back unchanged.
std::int32_t FamilyOf(std::int32_t id) {
    return id / 100 * 100;
}

} // namespace

std::int32_t GuidanceHint::GetBuildingFamilyID(Model::ResourceType resource) {
    const auto kind = static_cast<std::int32_t>(resource);
    // Kind 2 gives 1120000 + 200 = 1120200. The 0 for other kinds is tested by the constructor
    // before it looks for a building.
    return kind >= 1 && kind <= 4 ? 1120000 + 100 * kind : 0;
}

std::int32_t GuidanceHint::GetBuildingFamilyID(Model::TroopCategory category) {
    switch (category) {
    case Model::TroopCategory::Dragon:
        return 1102100;
    case Model::TroopCategory::Golem:
        return 1100600;
    // Invalid lands here as well, so a troop quest whose category stayed unresolved still gets the
    // barracks family.
    default:
        return 1110100;
    }
}

GuidanceHint::GuidanceHint(GoalTrait goal, std::int32_t questKey, const Model::User* user_) : user(user_) {
    const Model::UserComponents::UserCityComponent* city = user != nullptr ? &user->City() : nullptr;
    // Both lookups answer 0 without a city, the same value that stands for no building, so the
    // cases below need no null check of their own.
    const auto keyAny = [city](std::int32_t family) { return city != nullptr ? city->GetKeyAny(family) : 0; };
    const auto keyMin = [city](std::int32_t family) {
        return city != nullptr ? city->GetKeyMinLevel(family) : 0;
    };
    switch (goal) {
    case GoalTrait::HourlyProductionRss:
    case GoalTrait::HarvestRss:
        ResourceType = static_cast<Model::ResourceType>(questKey);
        SlotCategory = Model::BuildingSlotCategory::Resource;
        BuildingFamilyID = GetBuildingFamilyID(ResourceType);
        // Harvesting wants a building that has something to collect, while a production goal takes
        // the one keyMin picks. The family test keeps keyMin from being asked about family 0.
        BuildingKey = goal == GoalTrait::HarvestRss ? FindCollectableBuildingKey(ResourceType)
                                                    : (BuildingFamilyID != 0 ? keyMin(BuildingFamilyID) : 0);
        break;
    case GoalTrait::GatherPlantation:
        PlantationTrait = static_cast<Model::PlantationTrait>(questKey);
        // The key is mapped to a world object by name instead of being cast. A key outside 1 to 5
        // leaves WorldObjectTrait at Invalid.
        switch (questKey) {
        case 1:
            WorldObjectTrait = Model::WorldObjectTrait::Food;
            break;
        case 2:
            WorldObjectTrait = Model::WorldObjectTrait::Wood;
            break;
        case 3:
            WorldObjectTrait = Model::WorldObjectTrait::Iron;
            break;
        case 4:
            WorldObjectTrait = Model::WorldObjectTrait::Mana;
            break;
        case 5:
            WorldObjectTrait = Model::WorldObjectTrait::Gold;
            break;
        default:
            break;
        }
        break;
    case GoalTrait::HuntMonster:
        WorldObjectTrait = Model::WorldObjectTrait::Monster;
        WorldObjectArgument = questKey;
        break;
    case GoalTrait::HuntMonsterID:
    case GoalTrait::StartHuntMonsterID:
        WorldObjectTrait = Model::WorldObjectTrait::Monster;
        // Here the key is a monster id and the monster's level becomes the argument; for
        // HuntMonster the key itself is the argument. An unknown id leaves the argument at 0 while
        // the trait still says Monster.
        if (auto monster = Model::Monster::Get(questKey)) WorldObjectArgument = monster->Level();
        break;
    case GoalTrait::ResearchID:
    case GoalTrait::StartResearch:
        BuildingFamilyID = kAcademyFamily;
        if (auto research = Model::Research::Get(questKey))
            if (auto category = research->Category()) ResearchCategoryID = category->ID();
        // Computed from the key alone, so it is set even when no research record or category was
        // found and ResearchCategoryID stays 0.
        ResearchFamilyID = FamilyOf(questKey);
        BuildingKey = keyAny(kAcademyFamily);
        break;
    case GoalTrait::UpgradeBuilding:
    case GoalTrait::StartConstruction:
        BuildingFamilyID = FamilyOf(questKey);
        BuildingKey = keyMin(BuildingFamilyID);
        // None below the castle's level: the castle itself (whose level is the castle level), or a family
        // all at the castle's level, is still the building the quest upgrades.
        if (BuildingKey == 0) BuildingKey = keyAny(BuildingFamilyID);
        break;
    case GoalTrait::BuildingCount:
        BuildingFamilyID = FamilyOf(questKey);
        // What this goal supplies is the slot category, from which a Slot target finds an empty
        // slot; BuildingKey stays 0.
        if (auto family = Model::Building::GetFamily(BuildingFamilyID)) SlotCategory = family->SlotCategory();
        break;
    case GoalTrait::TrainTroop:
        // Monsters (7) and "any" (0) train at the barracks; numbers past the enumeration name no category.
        if (questKey == 0 || questKey == 7)
            TroopCategory = Model::TroopCategory::Infantry;
        else if (questKey < 7)
            TroopCategory = static_cast<Model::TroopCategory>(questKey);
        // Order matters: the category gives the family, and FindTranableBuildingKey searches the
        // family stored here.
        BuildingFamilyID = GetBuildingFamilyID(TroopCategory);
        BuildingKey = FindTranableBuildingKey();
        break;
    case GoalTrait::TrainTroopID:
        if (auto troop = Model::Troop::Get(questKey)) {
            TroopID = troop->ID();
            TroopCategory = troop->Category();
        }
        // An unknown troop id leaves the category Invalid and TroopID 0, and the search then falls
        // back to the barracks.
        BuildingFamilyID = GetBuildingFamilyID(TroopCategory);
        BuildingKey = FindTranableBuildingKey();
        break;
    case GoalTrait::HeroCount:
        BuildingFamilyID = kHeroHallFamily;
        BuildingKey = keyAny(kHeroHallFamily);
        break;
    case GoalTrait::RankupHeroID:
    case GoalTrait::StartRankupHeroID:
        BuildingFamilyID = kHeroHallFamily;
        BuildingKey = keyAny(kHeroHallFamily);
        HeroID = questKey;
        break;
    case GoalTrait::EquipGem:
    case GoalTrait::ForgeEquipment:
    case GoalTrait::EnhanceEquipment:
    case GoalTrait::TryEnhanceEquipment:
        BuildingFamilyID = kForgeFamily;
        BuildingKey = keyAny(kForgeFamily);
        break;
    default:
        break;
    }
}

std::int32_t GuidanceHint::FindCollectableBuildingKey(Model::ResourceType resource) const {
    if (user == nullptr) return 0;
    auto building = user->City().GetCollectableOrAnyBuilding(resource);
    return building ? building->BuildingKey() : 0;
}

std::int32_t GuidanceHint::FindTranableBuildingKey() const {
    if (user == nullptr) return 0;
    const auto keys = user->City().GetKeys(BuildingFamilyID);
    const auto trainings = user->Army().Trainings();
    // Trainings are keyed by building, so a missing key marks an idle one. With keys 11 and 12 and
    // a training at 11 the result is 12; with both training it is 12 again, as the last key.
    for (std::int32_t key : keys)
        if (!trainings.ContainsKey(key)) return key;
    return keys.empty() ? 0 : keys.back();
}

std::int32_t GuidanceHint::FindUpgradableBuildingKey() const {
    if (user == nullptr) return 0;
    const auto constructions = user->City().Constructions();
    // Unlike the training search this has no fallback: when each building of the family is under
    // construction, the result is 0, the same as for a family without buildings.
    for (std::int32_t key : user->City().GetKeys(BuildingFamilyID))
        if (!constructions.ContainsKey(key)) return key;
    return 0;
}

} // namespace Tarnwick::Skarvo::Client
