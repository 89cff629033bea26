#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

// The kind of an item; its name is also the folder of the item's icons.
enum class ItemTrait : int32_t {
    Invalid = 0,
    Currency = 1,
    ResourceBox = 2,
    BuffItem = 3,
    TacticsItem = 4,
    Etc = 5,
    Material = 6,
    Shard = 7,
    Gem = 8,
    MaterialWeapon = 9,
    MaterialHelmet = 10,
    MaterialArmor = 11,
    MaterialGauntlet = 12,
    MaterialCape = 13,
    MaterialTome = 14,
    MaterialAllianceBuilding = 15,
    PremadeEquipment = 16,
    PremadeMaterial = 17,
    SkinItem = 18,
};

// The value's name, or its number when it has none.
std::string ToString(ItemTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<ItemTrait> ParseItemTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
