#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model {

// Where a piece of equipment is worn. `None` is no slot and `Max` counts the slots.
#define SKARVO_EQUIPMENT_SLOT_MEMBERS(X)                                                                     \
    X(None, -1)                                                                                              \
    X(Weapon, 0)                                                                                             \
    X(Helmet, 1)                                                                                             \
    X(Armor, 2)                                                                                              \
    X(Gauntlet, 3)                                                                                           \
    X(Cape, 4)                                                                                               \
    X(Tome, 5)                                                                                               \
    X(Max, 6)

enum class EquipmentSlot : int32_t { SKARVO_EQUIPMENT_SLOT_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(EquipmentSlot, SKARVO_EQUIPMENT_SLOT_MEMBERS)

// The value's name, or its number when it has none.
std::string ToString(EquipmentSlot value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<EquipmentSlot> ParseEquipmentSlot(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
