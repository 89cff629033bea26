#pragma once

#include <cstdint>
#include <string>

#include "data/ModifierTrait.h"
#include "data/PlantationTrait.h"
#include "data/ResourceType.h"

namespace Tarnwick::Skarvo::Model {

// What each resource type stands for elsewhere: carry weight, protection modifier, plantation kind, name.
// The four weights are read from the named constants ("magic.InitValue.FoodWeight" and the rest) once, on
// the first call of any of these operations, so the first call must come after the table load.
class ResourceTypeExtension {
public:
    ResourceTypeExtension() = delete;

    // The weight of Food, Wood, Iron or Mana; 1 for any other type.
    static int32_t GetWeight(ResourceType type);
    // ProtectFoodValue .. ProtectManaValue for the four types; None otherwise.
    static ModifierTrait GetProtectionModifier(ResourceType type);
    // The plantation kind of the same number for the four types; Invalid otherwise.
    static PlantationTrait ToPlantationTrait(ResourceType type);
    // TextKey of "Food", "Wood", "Iron" or "Mana"; the key "TextKeyNotFound" for any other type.
    static std::string GetName(ResourceType type);
};

} // namespace Tarnwick::Skarvo::Model
