/*
 * Converts BattleSide values to text and back through one constexpr table built from the enum's
 * member list, checked at compile time for distinct members.
 */
#include "data/BattleSide.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

constexpr auto Names = EnumMembers(BattleSide{});
static_assert(HasDistinctMembers(Names));

} // namespace

std::string ToString(BattleSide value) {
    return Detail::EnumToString<BattleSide>(Names, value);
}

std::optional<BattleSide> ParseBattleSide(std::string_view name) {
    return Detail::EnumParse<BattleSide>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
