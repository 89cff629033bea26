/*
 * Converts dungeon monster traits to and from their names by lookup in one compile-time list taken
 * from the enum's members.
 */
#include "data/DungeonMonsterTrait.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

constexpr auto Names = EnumMembers(DungeonMonsterTrait{});
static_assert(HasDistinctMembers(Names));

} // namespace

std::string ToString(DungeonMonsterTrait value) {
    // Boss (2) prints as "Boss"; an undefined 7 prints as "7".
    return Detail::EnumToString<DungeonMonsterTrait>(Names, value);
}

std::optional<DungeonMonsterTrait> ParseDungeonMonsterTrait(std::string_view name) {
    return Detail::EnumParse<DungeonMonsterTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
