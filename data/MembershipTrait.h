#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model {

// The period of a membership subscription.
#define SKARVO_MEMBERSHIP_TRAIT_MEMBERS(X)                                                                   \
    X(Invalid, 0)                                                                                            \
    X(Weekly, 1)                                                                                             \
    X(Monthly, 2)

enum class MembershipTrait : int32_t { SKARVO_MEMBERSHIP_TRAIT_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(MembershipTrait, SKARVO_MEMBERSHIP_TRAIT_MEMBERS)

// The value's name, or its number when it has none.
std::string ToString(MembershipTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<MembershipTrait> ParseMembershipTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
