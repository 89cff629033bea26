/*
 * Maps item kinds to their names and back, using a compile-time table of the members.
 */
#include "data/ItemTrait.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

constexpr auto Names = EnumMembers(ItemTrait{});
// Members that are not distinct fail the build.
static_assert(HasDistinctMembers(Names));

} // namespace

std::string ToString(ItemTrait value) {
    return Detail::EnumToString<ItemTrait>(Names, value);
}

std::optional<ItemTrait> ParseItemTrait(std::string_view name) {
    return Detail::EnumParse<ItemTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
