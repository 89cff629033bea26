/*
 * Turns modifier traits into text and back, using one name list for both directions.
 */
#include "data/ModifierTrait.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

constexpr auto Names = EnumMembers(ModifierTrait{});
// Evaluated by the compiler, so a list that fails the check does not build.
static_assert(HasDistinctMembers(Names));

} // namespace

std::string ToString(ModifierTrait value) {
    return Detail::EnumToString<ModifierTrait>(Names, value);
}

std::optional<ModifierTrait> ParseModifierTrait(std::string_view name) {
    return Detail::EnumParse<ModifierTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
