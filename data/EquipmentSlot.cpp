#include "data/EquipmentSlot.h"

#include <array>

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Entry = Detail::EnumName<EquipmentSlot>;
constexpr std::array Names{
    Entry{EquipmentSlot::None, "None"},         Entry{EquipmentSlot::Weapon, "Weapon"},
    Entry{EquipmentSlot::Helmet, "Helmet"},     Entry{EquipmentSlot::Armor, "Armor"},
    Entry{EquipmentSlot::Gauntlet, "Gauntlet"}, Entry{EquipmentSlot::Cape, "Cape"},
    Entry{EquipmentSlot::Tome, "Tome"},         Entry{EquipmentSlot::Max, "Max"},
};

} // namespace

std::string ToString(EquipmentSlot value) {
    return Detail::EnumToString<EquipmentSlot>(Names, value);
}

std::optional<EquipmentSlot> ParseEquipmentSlot(std::string_view name) {
    return Detail::EnumParse<EquipmentSlot>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
