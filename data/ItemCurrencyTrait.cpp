/*
 * Turns sub-currency kinds into names and back through one table built at compile time from the
 * member list.
 */
#include "data/ItemCurrencyTrait.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

constexpr auto Names = EnumMembers(ItemCurrencyTrait{});
// A clash between members stops the build here.
static_assert(HasDistinctMembers(Names));

} // namespace

std::string ToString(ItemCurrencyTrait value) {
    return Detail::EnumToString<ItemCurrencyTrait>(Names, value);
}

std::optional<ItemCurrencyTrait> ParseItemCurrencyTrait(std::string_view name) {
    return Detail::EnumParse<ItemCurrencyTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
