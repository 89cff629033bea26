#pragma once

// How a card is written on the screen: its rank as a short text and the tint of its suit symbol.

#include <string>

#include "engine/Color.h"
#include "model/user/Card.h"

namespace Tarnwick::Skarvo::MiniGame::FiveCardDraw {

struct CardExtensions {
    // "2" … "10"; "A", "J", "Q", "K".
    static std::string ToUIString(Card::RankTrait rank);
    // The suit's tint (Cavalry and anything unknown: "#F47964FF").
    static Motor::Color ToColor(Card::SuitTrait suit);
    static const char* ToColorText(Card::SuitTrait suit);
};

} // namespace Tarnwick::Skarvo::MiniGame::FiveCardDraw
