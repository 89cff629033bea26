/*
 * Turns hand ranks into names and back through one member table built at compile time, so both
 * directions agree.
 */
#include "data/HandRankTrait.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

constexpr auto Names = EnumMembers(HandRankTrait{});
// A repeated member stops the build here.
static_assert(HasDistinctMembers(Names));

} // namespace

std::string ToString(HandRankTrait value) {
    return Detail::EnumToString<HandRankTrait>(Names, value);
}

std::optional<HandRankTrait> ParseHandRankTrait(std::string_view name) {
    return Detail::EnumParse<HandRankTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
