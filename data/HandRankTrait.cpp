#include "data/HandRankTrait.h"

#include <array>

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Entry = Detail::EnumName<HandRankTrait>;
constexpr std::array Names{
    Entry{HandRankTrait::RoyalFlush, "RoyalFlush"},
    Entry{HandRankTrait::StraightFlush, "StraightFlush"},
    Entry{HandRankTrait::FourOfAKind, "FourOfAKind"},
    Entry{HandRankTrait::FullHouse, "FullHouse"},
    Entry{HandRankTrait::Flush, "Flush"},
    Entry{HandRankTrait::Straight, "Straight"},
    Entry{HandRankTrait::ThreeOfAKind, "ThreeOfAKind"},
    Entry{HandRankTrait::TwoPair, "TwoPair"},
    Entry{HandRankTrait::OnePair, "OnePair"},
    Entry{HandRankTrait::NoPair, "NoPair"},
};

} // namespace

std::string ToString(HandRankTrait value) {
    return Detail::EnumToString<HandRankTrait>(Names, value);
}

std::optional<HandRankTrait> ParseHandRankTrait(std::string_view name) {
    return Detail::EnumParse<HandRankTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
