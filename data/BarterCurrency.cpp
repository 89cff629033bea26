/*
 * Converts BarterCurrency values to text and back through one constexpr table built from the
 * enum's member list, which the compiler checks for distinct members.
 */
#include "data/BarterCurrency.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

constexpr auto Names = EnumMembers(BarterCurrency{});
static_assert(HasDistinctMembers(Names));

} // namespace

std::string ToString(BarterCurrency value) {
    return Detail::EnumToString<BarterCurrency>(Names, value);
}

std::optional<BarterCurrency> ParseBarterCurrency(std::string_view name) {
    return Detail::EnumParse<BarterCurrency>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
