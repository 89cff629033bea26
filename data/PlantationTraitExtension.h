#pragma once

#include <cstdint>

#include "data/ModifierTrait.h"
#include "data/PlantationTrait.h"
#include "data/ResourceType.h"

namespace Tarnwick::Skarvo::Model {

// What each plantation kind stands for elsewhere: its gathering-rate modifier, its load weight and its
// resource type. The gold weight is read from "magic.InitValue.GoldWeight" on first use, so the first call
// must come after the table load.
class PlantationTraitExtension {
public:
    PlantationTraitExtension() = delete;

    // GatherFoodRate .. GatherManaRate and GatherGoldRate; None for every other kind.
    static ModifierTrait GetModifierTrait(PlantationTrait trait);
    // The gold weight for Gold, the resource's weight for Food .. Mana, 1 for every other kind.
    static int32_t GetWeight(PlantationTrait trait);
    // Food .. Mana keep their number; every other kind is Invalid.
    static ResourceType ToResourceType(PlantationTrait trait);
};

} // namespace Tarnwick::Skarvo::Model
