#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

// The period of a membership subscription.
enum class MembershipTrait : int32_t {
    Invalid = 0,
    Weekly = 1,
    Monthly = 2,
};

// The value's name, or its number when it has none.
std::string ToString(MembershipTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<MembershipTrait> ParseMembershipTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
