#include "data/ResourceTypeExtension.h"

#include "data/MagicValue.h"
#include "data/TextKey.h"

namespace Tarnwick::Skarvo::Model {

namespace {

struct Weights {
    int32_t food;
    int32_t wood;
    int32_t iron;
    int32_t mana;
};

const Weights& LoadedWeights() {
    static const Weights weights{
        MagicValue::Get("magic.InitValue.FoodWeight"),
        MagicValue::Get("magic.InitValue.WoodWeight"),
        MagicValue::Get("magic.InitValue.IronWeight"),
        MagicValue::Get("magic.InitValue.ManaWeight"),
    };
    return weights;
}

} // namespace

int32_t ResourceTypeExtension::GetWeight(ResourceType type) {
    const Weights& weights = LoadedWeights();
    switch (type) {
    case ResourceType::Food:
        return weights.food;
    case ResourceType::Wood:
        return weights.wood;
    case ResourceType::Iron:
        return weights.iron;
    case ResourceType::Mana:
        return weights.mana;
    default:
        return 1;
    }
}

ModifierTrait ResourceTypeExtension::GetProtectionModifier(ResourceType type) {
    LoadedWeights();
    switch (type) {
    case ResourceType::Food:
        return ModifierTrait::ProtectFoodValue;
    case ResourceType::Wood:
        return ModifierTrait::ProtectWoodValue;
    case ResourceType::Iron:
        return ModifierTrait::ProtectIronValue;
    case ResourceType::Mana:
        return ModifierTrait::ProtectManaValue;
    default:
        return ModifierTrait::None;
    }
}

PlantationTrait ResourceTypeExtension::ToPlantationTrait(ResourceType type) {
    LoadedWeights();
    switch (type) {
    case ResourceType::Food:
        return PlantationTrait::Food;
    case ResourceType::Wood:
        return PlantationTrait::Wood;
    case ResourceType::Iron:
        return PlantationTrait::Iron;
    case ResourceType::Mana:
        return PlantationTrait::Mana;
    default:
        return PlantationTrait::Invalid;
    }
}

std::string ResourceTypeExtension::GetName(ResourceType type) {
    LoadedWeights();
    switch (type) {
    case ResourceType::Food:
        return TextKey::Get("Food");
    case ResourceType::Wood:
        return TextKey::Get("Wood");
    case ResourceType::Iron:
        return TextKey::Get("Iron");
    case ResourceType::Mana:
        return TextKey::Get("Mana");
    default:
        return TextKey::Get(TextKey::textKeyError);
    }
}

} // namespace Tarnwick::Skarvo::Model
