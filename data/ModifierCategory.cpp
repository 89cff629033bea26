/*
 * Turns modifier categories into text and back, using one name list for both directions.
 */
#include "data/ModifierCategory.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

constexpr auto Names = EnumMembers(ModifierCategory{});
// Evaluated by the compiler, so a list that fails the check does not build.
static_assert(HasDistinctMembers(Names));

} // namespace

std::string ToString(ModifierCategory value) {
    return Detail::EnumToString<ModifierCategory>(Names, value);
}

std::optional<ModifierCategory> ParseModifierCategory(std::string_view name) {
    return Detail::EnumParse<ModifierCategory>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
