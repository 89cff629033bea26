#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Dictionary.h"
#include "data/TrackedObject.h"

namespace Tarnwick::Skarvo::Model::Competitions {

// The leaderboard of one competition or one phase: at most a fixed number of players, always in rank order
// (more points first; on equal points whoever reached them first). The array is allocated once with the
// capacity; a rank is found by binary search and an update moves only the rows between the old and the new
// place. Points are running totals that only grow; a lower point moves a player down so the table stays
// sorted with every player once.
class CompetitionRankingManager : public TrackedObject<CompetitionRankingManager> {
public:
    static constexpr std::string_view TypeName = "CompetitionRankingManager";

    struct RankingEntry {
        int32_t UserID = 0;
        int32_t Point = 0;
        int32_t Sequence = 0;

        RankingEntry() = default;
        RankingEntry(int32_t userID, int32_t point, int32_t sequence)
            : UserID(userID), Point(point), Sequence(sequence) {}

        // Positive when the candidate (point, sequence) ranks before this entry, negative after, 0 equal.
        int32_t CompareTo(int32_t point, int32_t sequence) const;
        // The sorting form: ascending order is rank order.
        int32_t CompareTo(const RankingEntry& other) const { return CompareTo(other.Point, other.Sequence); }
    };

    // Empty, with no array; the first operation builds it from the entries (a stored copy's form).
    CompetitionRankingManager() = default;
    // Empty and ready; a negative capacity counts as 0.
    explicit CompetitionRankingManager(int32_t capacity);

    int32_t MaxEntryCount() const { return maxEntryCount; }
    int32_t Count();
    // The user ids in rank order, first rank first.
    std::vector<int32_t> Ranking();
    // Records the player's new point.
    void Update(int32_t userID, int32_t point);
    // The 0-based rank; -1 when the player is not ranked.
    int32_t GetRank(int32_t userID);

    int32_t maxEntryCount = 0;
    int32_t sequence = 0;
    Dictionary<int32_t, RankingEntry> entries;
    int32_t size = 0;
    std::unique_ptr<std::vector<RankingEntry>> ranking;

private:
    void Arrange();
    int32_t PrepareSequence() { return ++sequence; }
    // The first slot among the first `size` whose entry does not rank before (point, sequence).
    int32_t LowerBound(int32_t point, int32_t seq) const;
    void Remove(int32_t slot);
    void Insert(RankingEntry entry);
};

} // namespace Tarnwick::Skarvo::Model::Competitions
