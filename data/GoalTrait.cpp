/*
 * Converts goal traits to text and back through one name table built at compile time from the
 * header's member list.
 */
#include "data/GoalTrait.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

// The GoalTrait{} argument only carries the type. The table is constexpr so that the check below
// can run during the build.
constexpr auto Names = EnumMembers(GoalTrait{});
// A member list that fails this check does not compile, which keeps lookups in both directions
// unambiguous.
static_assert(HasDistinctMembers(Names));

} // namespace

// 7 gives "Power"; 65 has no member and gives "65".
std::string ToString(GoalTrait value) {
    return Detail::EnumToString<GoalTrait>(Names, value);
}

// Unknown text gives an empty optional and not Invalid, so callers can tell a bad name from the
// name "Invalid", which parses to 0.
std::optional<GoalTrait> ParseGoalTrait(std::string_view name) {
    return Detail::EnumParse<GoalTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
