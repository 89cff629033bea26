#include "data/TroopTrait.h"

#include <array>

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Entry = Detail::EnumName<TroopTrait>;
constexpr std::array Names{
    Entry{TroopTrait::Invalid, "Invalid"},
    Entry{TroopTrait::Soldier, "Soldier"},
    Entry{TroopTrait::Dragon, "Dragon"},
    Entry{TroopTrait::Golem, "Golem"},
    Entry{TroopTrait::SoldierAndDragon, "SoldierAndDragon"},
    Entry{TroopTrait::All, "All"},
};

} // namespace

std::string ToString(TroopTrait value) {
    return Detail::EnumToString<TroopTrait>(Names, value);
}

std::optional<TroopTrait> ParseTroopTrait(std::string_view name) {
    return Detail::EnumParse<TroopTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
