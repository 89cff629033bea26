#include "data/TroopCategory.h"

#include <array>

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Entry = Detail::EnumName<TroopCategory>;
constexpr std::array Names{
    Entry{TroopCategory::Invalid, "Invalid"}, Entry{TroopCategory::Infantry, "Infantry"},
    Entry{TroopCategory::Cavalry, "Cavalry"}, Entry{TroopCategory::Gunner, "Gunner"},
    Entry{TroopCategory::Mages, "Mages"},     Entry{TroopCategory::Dragon, "Dragon"},
    Entry{TroopCategory::Golem, "Golem"},     Entry{TroopCategory::Monster, "Monster"},
    Entry{TroopCategory::Count, "_Count"},
};

} // namespace

std::string ToString(TroopCategory value) {
    return Detail::EnumToString<TroopCategory>(Names, value);
}

std::optional<TroopCategory> ParseTroopCategory(std::string_view name) {
    return Detail::EnumParse<TroopCategory>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
