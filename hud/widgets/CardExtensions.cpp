/*
 * Turns a card's rank into short text and its suit into a tint. ToColor parses the HTML string
 * that ToColorText picks, so both forms of the tint come from one table.
 */
#include "hud/widgets/CardExtensions.h"

#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::MiniGame::FiveCardDraw {

std::string CardExtensions::ToUIString(Card::RankTrait rank) {
    switch (rank) {
    case Card::RankTrait::Ace:
        return "A";
    case Card::RankTrait::Jack:
        return "J";
    case Card::RankTrait::Queen:
        return "Q";
    case Card::RankTrait::King:
        return "K";
    default:
        // Ranks without a letter print their enum value, so those enumerators must equal the
        // number on the card.
        return std::to_string(static_cast<int>(rank));
    }
}

const char* CardExtensions::ToColorText(Card::SuitTrait suit) {
    switch (suit) {
    case Card::SuitTrait::Gunner:
        return "#FFDE70FF";
    case Card::SuitTrait::Infantry:
        return "#A9FF78FF";
    case Card::SuitTrait::Mage:
        return "#76BAD6FF";
    default:
        return "#F47964FF";
    }
}

Motor::Color CardExtensions::ToColor(Card::SuitTrait suit) {
    return Client::UITextExtension::ParseHtmlColor(ToColorText(suit));
}

} // namespace Tarnwick::Skarvo::MiniGame::FiveCardDraw
