#pragma once

#include <cstdint>

namespace Tarnwick::Skarvo::MiniGame::FiveCardDraw {

// One playing card of the card mini game; the suits are the four troop kinds. A value: the zero card
// (Cavalry, rank 0) is what a fresh record holds before anything fills it, and is no valid card.
struct Card {
    enum class SuitTrait : int32_t { Cavalry = 0, Gunner = 1, Infantry = 2, Mage = 3 };
    enum class RankTrait : int32_t {
        Ace = 1,
        Two = 2,
        Three = 3,
        Four = 4,
        Five = 5,
        Six = 6,
        Seven = 7,
        Eight = 8,
        Nine = 9,
        Ten = 10,
        Jack = 11,
        Queen = 12,
        King = 13,
    };

    static constexpr int32_t SuitCount = 4;
    static constexpr int32_t RankCount = 13;

    constexpr Card() = default;
    constexpr Card(SuitTrait suit, RankTrait rank) : suit(suit), rank(rank) {}

    SuitTrait Suit() const { return suit; }
    RankTrait Rank() const { return rank; }
    // A suit of the four and a rank from Ace to King; decoded cards may hold anything.
    bool IsValid() const;

    friend constexpr bool operator==(const Card&, const Card&) = default;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("suit", self.suit);
        v("rank", self.rank);
    }

    SuitTrait suit = SuitTrait::Cavalry;
    RankTrait rank = static_cast<RankTrait>(0);
};

} // namespace Tarnwick::Skarvo::MiniGame::FiveCardDraw
