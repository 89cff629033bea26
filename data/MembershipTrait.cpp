#include "data/MembershipTrait.h"

#include <array>

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Entry = Detail::EnumName<MembershipTrait>;
constexpr std::array Names{
    Entry{MembershipTrait::Invalid, "Invalid"},
    Entry{MembershipTrait::Weekly, "Weekly"},
    Entry{MembershipTrait::Monthly, "Monthly"},
};

} // namespace

std::string ToString(MembershipTrait value) {
    return Detail::EnumToString<MembershipTrait>(Names, value);
}

std::optional<MembershipTrait> ParseMembershipTrait(std::string_view name) {
    return Detail::EnumParse<MembershipTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
