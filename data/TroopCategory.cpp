/*
 * Converts troop categories to and from text through one constexpr name table, whose members are
 * checked to be distinct while compiling.
 */
#include "data/TroopCategory.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

constexpr auto Names = EnumMembers(TroopCategory{});
static_assert(HasDistinctMembers(Names));

} // namespace

std::string ToString(TroopCategory value) {
    return Detail::EnumToString<TroopCategory>(Names, value);
}

std::optional<TroopCategory> ParseTroopCategory(std::string_view name) {
    return Detail::EnumParse<TroopCategory>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
