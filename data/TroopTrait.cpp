/*
 * Converts troop traits to and from text through one constexpr name table; the build stops if its
 * members are not distinct.
 */
#include "data/TroopTrait.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

constexpr auto Names = EnumMembers(TroopTrait{});
static_assert(HasDistinctMembers(Names));

} // namespace

std::string ToString(TroopTrait value) {
    return Detail::EnumToString<TroopTrait>(Names, value);
}

std::optional<TroopTrait> ParseTroopTrait(std::string_view name) {
    return Detail::EnumParse<TroopTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
