/*
 * Range-checks a card's suit and rank as plain numbers.
 */
#include "model/user/Card.h"

namespace Tarnwick::Skarvo::MiniGame::FiveCardDraw {

bool Card::IsValid() const {
    const auto suitNumber = static_cast<int32_t>(suit);
    const auto rankNumber = static_cast<int32_t>(rank);
    // Ranks start at 1, so the zero card's rank 0 fails; King, 13, still passes.
    return suitNumber >= 0 && suitNumber < SuitCount && rankNumber >= static_cast<int32_t>(RankTrait::Ace) &&
           rankNumber <= static_cast<int32_t>(RankTrait::King);
}

} // namespace Tarnwick::Skarvo::MiniGame::FiveCardDraw
