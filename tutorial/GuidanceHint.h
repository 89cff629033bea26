#pragma once

// What a guidance points at for one quest goal and key: the building family and key, the slot category,
// the troop, research, hero, resource or world object. Made per start from the player's city and army.

#include <cstdint>

#include "data/BuildingSlotCategory.h"
#include "data/GoalTrait.h"
#include "data/PlantationTrait.h"
#include "data/ResourceType.h"
#include "data/TileFamily.h"
#include "data/TroopCategory.h"

namespace Tarnwick::Skarvo::Model {
class User;
}

namespace Tarnwick::Skarvo::Client {

class GuidanceHint {
public:
    GuidanceHint() = default;
    // The user may be null (no city): the fields read from the city stay 0.
    GuidanceHint(Model::GoalTrait goal, std::int32_t questKey, const Model::User* user);

    std::int32_t BuildingKey = 0;
    std::int32_t BuildingFamilyID = 0;
    std::int32_t TroopID = 0;
    std::int32_t ResearchCategoryID = 0;
    std::int32_t ResearchFamilyID = 0;
    std::int32_t WorldObjectArgument = 0;
    std::int32_t HeroID = 0;
    Model::TroopCategory TroopCategory = Model::TroopCategory::Invalid;
    Model::ResourceType ResourceType = Model::ResourceType::Invalid;
    Model::PlantationTrait PlantationTrait = Model::PlantationTrait::Invalid;
    Model::BuildingSlotCategory SlotCategory = Model::BuildingSlotCategory::Invalid;
    Model::WorldObjectTrait WorldObjectTrait = Model::WorldObjectTrait::Invalid;

    // The production building family of a resource kind (1 to 4); 0 for any other kind.
    static std::int32_t GetBuildingFamilyID(Model::ResourceType resource);
    // The training building family of a troop category: dragons, golems, and the barracks for the rest.
    static std::int32_t GetBuildingFamilyID(Model::TroopCategory category);

    // The key of the production building of the kind that is collectable now, else of the last of that
    // kind; 0 without one.
    std::int32_t FindCollectableBuildingKey(Model::ResourceType resource) const;
    // The first building of BuildingFamilyID (key order) that trains nothing; the last when all train.
    std::int32_t FindTranableBuildingKey() const;
    // The first building of BuildingFamilyID without a running construction; 0 when there is none.
    std::int32_t FindUpgradableBuildingKey() const;

private:
    const Model::User* user = nullptr;
};

} // namespace Tarnwick::Skarvo::Client
