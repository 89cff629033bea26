/*
 * Converts rankings to and from text through one constant table taken from the header's member
 * list, with the list checked for distinct members at compile time.
 */
#include "data/RankingTrait.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

constexpr auto Names = EnumMembers(RankingTrait{});
static_assert(HasDistinctMembers(Names));

} // namespace

std::string ToString(RankingTrait value) {
    return Detail::EnumToString<RankingTrait>(Names, value);
}

std::optional<RankingTrait> ParseRankingTrait(std::string_view name) {
    return Detail::EnumParse<RankingTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
