#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

// Where a piece of equipment is worn. `None` is no slot and `Max` counts the slots.
enum class EquipmentSlot : int32_t {
    None = -1,
    Weapon = 0,
    Helmet = 1,
    Armor = 2,
    Gauntlet = 3,
    Cape = 4,
    Tome = 5,
    Max = 6,
};

// The value's name, or its number when it has none.
std::string ToString(EquipmentSlot value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<EquipmentSlot> ParseEquipmentSlot(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
