/*
 * Ranks a five-card hand through one of two identifiers. GetRank turns away other sizes, then
 * HasPair picks the path: a repeated rank goes to PairIdentifier, which counts cards per rank, and
 * five distinct ranks go to FlushIdentifier, which tests suit and run. The split matters because
 * neither recognises the other's hands: PairIdentifier answers at least OnePair, and
 * FlushIdentifier knows nothing of pairs.
 */
#include "model/user/Hand.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <stdexcept>

namespace Tarnwick::Skarvo::MiniGame::FiveCardDraw {

namespace {
constexpr std::size_t HandCards = 5;
} // namespace

Hand::RankTrait Hand::GetRank(const std::vector<Card>& cards) {
    if (cards.size() != HandCards) return RankTrait::NoPair;
    if (HasPair(cards)) return PairIdentifier(cards).GetRank();
    return FlushIdentifier(cards).GetRank();
}

bool Hand::HasPair(const std::vector<Card>& cards) {
    std::set<Card::RankTrait> ranks;
    for (const Card& card : cards)
        ranks.insert(card.Rank());
    return ranks.size() < cards.size();
}

Hand::RankIdentifier::RankIdentifier(const std::vector<Card>& cards) {
    // GetRank has already checked the size, so this throw concerns identifiers that are built
    // directly.
    if (cards.size() < HandCards) throw std::invalid_argument("Invalid Cards");
    Cards = cards;
}

Hand::PairIdentifier::PairIdentifier(const std::vector<Card>& cards) : RankIdentifier(cards) {
    for (const Card& card : Cards)
        ++Pairs[static_cast<int32_t>(card.Rank())];
}

Hand::RankTrait Hand::PairIdentifier::GetRank() const {
    const auto has = [this](int32_t count) {
        return std::any_of(Pairs.begin(), Pairs.end(),
                           [count](const auto& entry) { return entry.second == count; });
    };
    if (has(4)) return RankTrait::FourOfAKind;
    // Three of a rank leave two cards; if these match, `has(2)` makes it a full house.
    if (has(3)) return has(2) ? RankTrait::FullHouse : RankTrait::ThreeOfAKind;
    const auto pairs =
        std::count_if(Pairs.begin(), Pairs.end(), [](const auto& entry) { return entry.second == 2; });
    // With no three or four alike, any count other than two reads as one pair. That relies on
    // GetRank sending only hands with a repeated rank here.
    return pairs == 2 ? RankTrait::TwoPair : RankTrait::OnePair;
}

Hand::FlushIdentifier::FlushIdentifier(const std::vector<Card>& cards) : RankIdentifier(cards) {
    for (const Card& card : Cards)
        CardRanks.push_back(card.Rank());
}

bool Hand::FlushIdentifier::IsFlush() const {
    std::set<Card::SuitTrait> suits;
    for (const Card& card : Cards)
        suits.insert(card.Suit());
    return suits.size() == 1;
}

// Grows the run from the first card at both ends, taking each matched card out of `remaining` so
// that it is used once. For 7, 5, 6, 9, 8 the run starts as 7, becomes 6 7 8, then 5 6 7 8 9, and
// ends when neither neighbour is left.
std::vector<Card::RankTrait> Hand::FlushIdentifier::GetStraightArray() const {
    std::vector<Card::RankTrait> run;
    if (CardRanks.empty()) return run;
    std::vector<Card::RankTrait> remaining(CardRanks.begin() + 1, CardRanks.end());
    run.push_back(CardRanks.front());
    const auto take = [&remaining](Card::RankTrait rank) {
        const auto found = std::find(remaining.begin(), remaining.end(), rank);
        if (found == remaining.end()) return false;
        remaining.erase(found);
        return true;
    };
    while (true) {
        const Card::RankTrait previous = RankNode::GetPrevious(run.front());
        const Card::RankTrait next = RankNode::GetNext(run.back());
        const bool hasPrevious = std::find(remaining.begin(), remaining.end(), previous) != remaining.end();
        const bool hasNext = std::find(remaining.begin(), remaining.end(), next) != remaining.end();
        if (!hasPrevious && !hasNext) return run;
        if (hasPrevious && take(previous)) run.insert(run.begin(), previous);
        if (hasNext && take(next)) run.push_back(next);
    }
}

bool Hand::FlushIdentifier::IsStraight() const {
    const auto run = GetStraightArray();
    if (run.size() != HandCards) return false;
    // King is followed by Ace, so a run may wrap round, as Q K A 2 3 does, and that is no
    // straight. With Ace counted as 1 the sum tells them apart: A 2 3 4 5 gives 15 and 10 J Q K A
    // gives 47, while the wrapped runs give 23, 31 and 39.
    if (std::find(run.begin(), run.end(), Card::RankTrait::Ace) == run.end()) return true;
    const int32_t sum = std::accumulate(run.begin(), run.end(), 0, [](int32_t total, Card::RankTrait rank) {
        return total + static_cast<int32_t>(rank);
    });
    return sum == 15 || sum == 47;
}

// Looks at ranks alone; GetRank asks only once flush and straight are established.
bool Hand::FlushIdentifier::IsRoyal() const {
    static constexpr Card::RankTrait royalDeck[] = {Card::RankTrait::Ace, Card::RankTrait::King,
                                                    Card::RankTrait::Queen, Card::RankTrait::Jack,
                                                    Card::RankTrait::Ten};
    return std::all_of(std::begin(royalDeck), std::end(royalDeck), [this](Card::RankTrait rank) {
        return std::find(CardRanks.begin(), CardRanks.end(), rank) != CardRanks.end();
    });
}

Hand::RankTrait Hand::FlushIdentifier::GetRank() const {
    const bool flush = IsFlush();
    const bool straight = IsStraight();
    if (flush && straight) return IsRoyal() ? RankTrait::RoyalFlush : RankTrait::StraightFlush;
    if (flush) return RankTrait::Flush;
    if (straight) return RankTrait::Straight;
    return RankTrait::NoPair;
}

// The ranks form a ring: King comes below Ace here, and GetNext closes it the other way. Without
// the special case, Ace would step to a number outside the ranks.
Card::RankTrait Hand::RankNode::GetPrevious(Card::RankTrait current) {
    if (current == Card::RankTrait::Ace) return Card::RankTrait::King;
    return static_cast<Card::RankTrait>(static_cast<int32_t>(current) - 1);
}

Card::RankTrait Hand::RankNode::GetNext(Card::RankTrait current) {
    if (current == Card::RankTrait::King) return Card::RankTrait::Ace;
    return static_cast<Card::RankTrait>(static_cast<int32_t>(current) + 1);
}

} // namespace Tarnwick::Skarvo::MiniGame::FiveCardDraw
