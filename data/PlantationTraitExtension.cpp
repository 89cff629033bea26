/*
 * Maps a plantation kind to its modifier, resource type and weight; GetWeight builds on
 * ToResourceType and treats gold separately.
 */
#include "data/PlantationTraitExtension.h"

#include "data/MagicValue.h"
#include "data/ResourceTypeExtension.h"

namespace Tarnwick::Skarvo::Model {

namespace {

int32_t GoldWeight() {
    // The static is filled once and kept for the life of the process, so a table reloaded later
    // does not change the weight.
    static const int32_t weight = MagicValue::Get("magic.InitValue.GoldWeight");
    return weight;
}

} // namespace

ModifierTrait PlantationTraitExtension::GetModifierTrait(PlantationTrait trait) {
    switch (trait) {
    case PlantationTrait::Food:
        return ModifierTrait::GatherFoodRate;
    case PlantationTrait::Wood:
        return ModifierTrait::GatherWoodRate;
    case PlantationTrait::Iron:
        return ModifierTrait::GatherIronRate;
    case PlantationTrait::Mana:
        return ModifierTrait::GatherManaRate;
    case PlantationTrait::Gold:
        return ModifierTrait::GatherGoldRate;
    default:
        return ModifierTrait::None;
    }
}

int32_t PlantationTraitExtension::GetWeight(PlantationTrait trait) {
    // Gold must be handled first: ToResourceType gives Invalid for it, so the line below would
    // return 1.
    if (trait == PlantationTrait::Gold) return GoldWeight();
    const ResourceType type = ToResourceType(trait);
    return type == ResourceType::Invalid ? 1 : ResourceTypeExtension::GetWeight(type);
}

ResourceType PlantationTraitExtension::ToResourceType(PlantationTrait trait) {
    switch (trait) {
    case PlantationTrait::Food:
    case PlantationTrait::Wood:
    case PlantationTrait::Iron:
    case PlantationTrait::Mana:
        // The cast relies on both enums numbering these four kinds alike, so Iron stays 3.
        return static_cast<ResourceType>(trait);
    default:
        return ResourceType::Invalid;
    }
}

} // namespace Tarnwick::Skarvo::Model
