#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model {

// The rank of a final five-card hand in the card mini game (the game's hand rank), best first.
#define SKARVO_HAND_RANK_TRAIT_MEMBERS(X)                                                                    \
    X(RoyalFlush, 0)                                                                                         \
    X(StraightFlush, 1)                                                                                      \
    X(FourOfAKind, 2)                                                                                        \
    X(FullHouse, 3)                                                                                          \
    X(Flush, 4)                                                                                              \
    X(Straight, 5)                                                                                           \
    X(ThreeOfAKind, 6)                                                                                       \
    X(TwoPair, 7)                                                                                            \
    X(OnePair, 8)                                                                                            \
    X(NoPair, 9)

enum class HandRankTrait : int32_t { SKARVO_HAND_RANK_TRAIT_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(HandRankTrait, SKARVO_HAND_RANK_TRAIT_MEMBERS)

// The value's name, or its number when it has none.
std::string ToString(HandRankTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<HandRankTrait> ParseHandRankTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
