/*
 * Converts power traits to text and back, with both directions sharing one compile-time name list
 * so that a name means the same in each.
 */
#include "data/DivinePowerTrait.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

constexpr auto Names = EnumMembers(DivinePowerTrait{});
static_assert(HasDistinctMembers(Names));

} // namespace

std::string ToString(DivinePowerTrait value) {
    return Detail::EnumToString<DivinePowerTrait>(Names, value);
}

std::optional<DivinePowerTrait> ParseDivinePowerTrait(std::string_view name) {
    return Detail::EnumParse<DivinePowerTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
