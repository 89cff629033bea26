/*
 * Converts equipment slots to and from their names through one compile-time list.
 */
#include "data/EquipmentSlot.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

constexpr auto Names = EnumMembers(EquipmentSlot{});
static_assert(HasDistinctMembers(Names));

} // namespace

std::string ToString(EquipmentSlot value) {
    // None (-1) comes first, so Weapon (0) is at index 1 and is found by the search.
    return Detail::EnumToString<EquipmentSlot>(Names, value);
}

std::optional<EquipmentSlot> ParseEquipmentSlot(std::string_view name) {
    return Detail::EnumParse<EquipmentSlot>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
