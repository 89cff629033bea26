/*
 * Turns membership traits into text and back, using one name list for both directions.
 */
#include "data/MembershipTrait.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

constexpr auto Names = EnumMembers(MembershipTrait{});
// Evaluated by the compiler, so a member list that fails it does not build.
static_assert(HasDistinctMembers(Names));

} // namespace

std::string ToString(MembershipTrait value) {
    return Detail::EnumToString<MembershipTrait>(Names, value);
}

std::optional<MembershipTrait> ParseMembershipTrait(std::string_view name) {
    return Detail::EnumParse<MembershipTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
