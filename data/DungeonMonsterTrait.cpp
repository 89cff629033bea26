#include "data/DungeonMonsterTrait.h"

#include <array>

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Entry = Detail::EnumName<DungeonMonsterTrait>;
constexpr std::array Names{
    Entry{DungeonMonsterTrait::Invalid, "Invalid"},
    Entry{DungeonMonsterTrait::Normal, "Normal"},
    Entry{DungeonMonsterTrait::Boss, "Boss"},
};

} // namespace

std::string ToString(DungeonMonsterTrait value) {
    return Detail::EnumToString<DungeonMonsterTrait>(Names, value);
}

std::optional<DungeonMonsterTrait> ParseDungeonMonsterTrait(std::string_view name) {
    return Detail::EnumParse<DungeonMonsterTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
