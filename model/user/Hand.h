#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "data/HandRankTrait.h"
#include "model/user/Card.h"

namespace Tarnwick::Skarvo::MiniGame::FiveCardDraw {

// The ranking of a five-card hand. A hand is worth its rank alone: there is no high card, kicker or suit
// order. Anything but exactly five cards is NoPair.
class Hand {
public:
    using RankTrait = Model::HandRankTrait;

    static RankTrait GetRank(const std::vector<Card>& cards);
    // Fewer distinct ranks than cards.
    static bool HasPair(const std::vector<Card>& cards);

    // The two ways of looking at a hand: by repeated ranks, or (five distinct ranks) by suit and run.
    // Both need at least five cards ("Invalid Cards" otherwise).
    class RankIdentifier {
    public:
        virtual ~RankIdentifier() = default;
        virtual RankTrait GetRank() const = 0;

    protected:
        explicit RankIdentifier(const std::vector<Card>& cards);
        std::vector<Card> Cards;
    };

    class PairIdentifier : public RankIdentifier {
    public:
        explicit PairIdentifier(const std::vector<Card>& cards);
        RankTrait GetRank() const override;

    private:
        std::map<int32_t, int32_t> Pairs;
    };

    class FlushIdentifier : public RankIdentifier {
    public:
        explicit FlushIdentifier(const std::vector<Card>& cards);
        RankTrait GetRank() const override;

        bool IsFlush() const;
        bool IsStraight() const;
        bool IsRoyal() const;
        // The longest run of consecutive ranks (King followed by Ace) holding the first card's rank.
        std::vector<Card::RankTrait> GetStraightArray() const;

    private:
        std::vector<Card::RankTrait> CardRanks;
    };

    struct RankNode {
        static Card::RankTrait GetPrevious(Card::RankTrait current);
        static Card::RankTrait GetNext(Card::RankTrait current);
    };
};

} // namespace Tarnwick::Skarvo::MiniGame::FiveCardDraw
