/*
 * Converts gesture values to and from text, with both directions sharing one name table built from
 * the enum's members.
 */
#include "data/ControlTrait.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

constexpr auto Names = EnumMembers(ControlTrait{});
// Fails the build if the members are not distinct.
static_assert(HasDistinctMembers(Names));

} // namespace

std::string ToString(ControlTrait value) {
    return Detail::EnumToString<ControlTrait>(Names, value);
}

std::optional<ControlTrait> ParseControlTrait(std::string_view name) {
    return Detail::EnumParse<ControlTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
