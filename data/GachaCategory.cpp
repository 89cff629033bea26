/*
 * Converts the payout category to text and back through a name table built at compile time from
 * the header's member list.
 */
#include "data/GachaCategory.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

// The argument only selects the enum type; the table covers both members, not just the one with
// value 0.
constexpr auto Names = EnumMembers(GachaCategory{});
// Stops the build if the member list fails the check.
static_assert(HasDistinctMembers(Names));

} // namespace

// 1 gives "All", and a number without a member, such as 2, gives "2".
std::string ToString(GachaCategory value) {
    return Detail::EnumToString<GachaCategory>(Names, value);
}

// "One" gives a value, while "one" gives an empty optional, which callers must test for.
std::optional<GachaCategory> ParseGachaCategory(std::string_view name) {
    return Detail::EnumParse<GachaCategory>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
