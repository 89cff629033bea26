/*
 * Deals cards from the front of one list and records them in a second, so that a card taken back
 * can rejoin the deck. A round starts with GetFirstHand, which shuffles unless a hand is already
 * out, and continues with Exchange. The deck is built in suit and rank order, so calling Deal
 * without a shuffle gives predictable cards.
 */
#include "model/user/Dealer.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <stdexcept>
#include <utility>

namespace Tarnwick::Skarvo::MiniGame::FiveCardDraw {

Dealer::Dealer() {
    deck.reserve(static_cast<std::size_t>(Card::SuitCount * Card::RankCount));
    for (int32_t suit = 0; suit < Card::SuitCount; ++suit) {
        for (int32_t rank = 1; rank <= Card::RankCount; ++rank)
            deck.emplace_back(static_cast<Card::SuitTrait>(suit), static_cast<Card::RankTrait>(rank));
    }
}

Dealer::Dealer(const std::vector<Card>& drawnDeck) : Dealer() {
    const auto valid =
        std::count_if(drawnDeck.begin(), drawnDeck.end(), [](const Card& card) { return card.IsValid(); });
    // Anything but exactly HandSize valid cards is ignored, leaving a full deck and nothing drawn.
    if (valid != HandSize) return;
    drawn = drawnDeck;
    for (const Card& card : drawnDeck) {
        const auto found = std::find(deck.begin(), deck.end(), card);
        if (found != deck.end()) deck.erase(found);
    }
}

void Dealer::Reset() {
    // Withdraw erases from drawn, so the loop has to run over a copy.
    const std::vector<Card> out = drawn;
    WithdrawAll(out);
    Shuffle();
}

void Dealer::WithdrawAll(const std::vector<Card>& cards) {
    for (const Card& card : cards)
        Withdraw(card);
}

void Dealer::Withdraw(const Card& card) {
    const auto found = std::find(drawn.begin(), drawn.end(), card);
    if (found != drawn.end()) drawn.erase(found);
    if (std::find(deck.begin(), deck.end(), card) == deck.end()) deck.push_back(card);
}

void Dealer::Shuffle() {
    std::mt19937 random(
        static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::uniform_int_distribution<int32_t> key(0, 0x7FFFFFFF);
    std::vector<std::pair<int32_t, Card>> keyed;
    keyed.reserve(deck.size());
    for (const Card& card : deck)
        keyed.emplace_back(key(random), card);
    // Ordering by random keys shuffles the cards; equal keys keep their deck order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        deck[i] = keyed[i].second;
}

std::vector<Card> Dealer::Deal(int32_t count) {
    std::vector<Card> dealt;
    if (count <= 0) return dealt;
    dealt.reserve(static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        if (deck.empty()) throw std::out_of_range("The deck is empty");
        const Card card = deck.front();
        deck.erase(deck.begin());
        drawn.push_back(card);
        dealt.push_back(card);
    }
    return dealt;
}

std::vector<Card> Dealer::GetFirstHand(int32_t count) {
    // A full hand already out is returned as it stands, whatever count asks for, so a repeated
    // call does not deal again.
    if (drawn.size() == static_cast<std::size_t>(HandSize)) return drawn;
    Reset();
    return Deal(count);
}

std::vector<Card> Dealer::Exchange(const std::vector<Card>& cards) {
    // Dealt before the discards go back, so a card just given up cannot return as its own
    // replacement.
    std::vector<Card> replacements = Deal(static_cast<int32_t>(cards.size()));
    WithdrawAll(cards);
    return replacements;
}

} // namespace Tarnwick::Skarvo::MiniGame::FiveCardDraw
