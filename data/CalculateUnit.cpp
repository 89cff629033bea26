/*
 * Turns modifier units into names and back; the name list is built and checked for distinct
 * members at compile time, before either conversion runs.
 */
#include "data/CalculateUnit.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

constexpr auto Names = EnumMembers(CalculateUnit{});
static_assert(HasDistinctMembers(Names));

} // namespace

std::string ToString(CalculateUnit value) {
    return Detail::EnumToString<CalculateUnit>(Names, value);
}

std::optional<CalculateUnit> ParseCalculateUnit(std::string_view name) {
    return Detail::EnumParse<CalculateUnit>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
