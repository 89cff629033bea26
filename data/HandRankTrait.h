#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

// The rank of a final five-card hand in the card mini game (the game's hand rank), best first.
enum class HandRankTrait : int32_t {
    RoyalFlush = 0,
    StraightFlush = 1,
    FourOfAKind = 2,
    FullHouse = 3,
    Flush = 4,
    Straight = 5,
    ThreeOfAKind = 6,
    TwoPair = 7,
    OnePair = 8,
    NoPair = 9,
};

// The value's name, or its number when it has none.
std::string ToString(HandRankTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<HandRankTrait> ParseHandRankTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
