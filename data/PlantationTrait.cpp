#include "data/PlantationTrait.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Entry = Detail::EnumName<PlantationTrait>;
constexpr Entry Names[] = {
    Entry{PlantationTrait::Invalid, "Invalid"}, Entry{PlantationTrait::Food, "Food"},
    Entry{PlantationTrait::Wood, "Wood"},       Entry{PlantationTrait::Iron, "Iron"},
    Entry{PlantationTrait::Mana, "Mana"},       Entry{PlantationTrait::Gold, "Gold"},
    Entry{PlantationTrait::Dungeon, "Dungeon"}, Entry{PlantationTrait::HeroXP, "HeroXP"},
};

} // namespace

std::string ToString(PlantationTrait value) {
    return Detail::EnumToString<PlantationTrait>(Names, value);
}

std::optional<PlantationTrait> ParsePlantationTrait(std::string_view name) {
    return Detail::EnumParse<PlantationTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
