/*
 * Keeps two views of the same players in step: a map from user id to entry, and an array whose
 * first `size` rows stand in rank order. The map supplies the exact point and sequence number by
 * which binary search finds a player's row, so both must change together. Updates and queries call
 * Arrange first, because the array may not have been built yet.
 */
#include "model/user/CompetitionRankingManager.h"

#include <algorithm>

namespace Tarnwick::Skarvo::Model::Competitions {

// For an entry of 50 points, a candidate with 70 gives 1 and one with 30 gives -1. On equal points
// the smaller sequence number, handed out earlier, ranks first.
int32_t CompetitionRankingManager::RankingEntry::CompareTo(int32_t point, int32_t seq) const {
    if (point != Point) return point > Point ? 1 : -1;
    if (Sequence != seq) return Sequence > seq ? 1 : -1;
    return 0;
}

CompetitionRankingManager::CompetitionRankingManager(int32_t capacity)
    : maxEntryCount(std::max(capacity, 0)),
      ranking(std::make_unique<std::vector<RankingEntry>>(static_cast<std::size_t>(maxEntryCount))) {}

void CompetitionRankingManager::Arrange() {
    if (ranking) return;
    std::vector<RankingEntry> sorted;
    sorted.reserve(static_cast<std::size_t>(entries.Count()));
    for (const auto& [id, entry] : entries)
        sorted.push_back(entry);
    std::sort(sorted.begin(), sorted.end(),
              [](const RankingEntry& a, const RankingEntry& b) { return a.CompareTo(b) < 0; });
    // A stored copy may hold more players than its capacity: keep the best, drop the rest from the map too.
    if (sorted.size() > static_cast<std::size_t>(maxEntryCount)) {
        for (std::size_t i = static_cast<std::size_t>(maxEntryCount); i < sorted.size(); ++i) {
            entries.Remove(sorted[i].UserID);
        }
        sorted.resize(static_cast<std::size_t>(maxEntryCount));
    }
    size = static_cast<int32_t>(sorted.size());
    // Padded back to full capacity, after size has been taken, so that Insert can shift into the
    // next slot without growing the array.
    sorted.resize(static_cast<std::size_t>(maxEntryCount));
    ranking = std::make_unique<std::vector<RankingEntry>>(std::move(sorted));
}

// With rows 90, 70 (sequence 2), 70 (sequence 5) and 40, searching for 70 and 5 returns slot 2.
// For a ranked player this is the player's own row, for a newcomer the place to insert.
int32_t CompetitionRankingManager::LowerBound(int32_t point, int32_t seq) const {
    int32_t low = 0;
    int32_t high = size;
    while (low < high) {
        const int32_t mid = low + (high - low) / 2;
        // An entry that ranks before the candidate has the candidate ranking after it: negative.
        if ((*ranking)[static_cast<std::size_t>(mid)].CompareTo(point, seq) < 0) {
            low = mid + 1;
        } else {
            high = mid;
        }
    }
    return low;
}

void CompetitionRankingManager::Remove(int32_t slot) {
    auto& rows = *ranking;
    for (int32_t i = slot; i + 1 < size; ++i)
        rows[static_cast<std::size_t>(i)] = rows[static_cast<std::size_t>(i + 1)];
    --size;
}

// Needs size below maxEntryCount, which Update ensures by taking a row out first when the table is
// full. Rows shift from the end so that none is overwritten before it is copied.
void CompetitionRankingManager::Insert(RankingEntry entry) {
    auto& rows = *ranking;
    const int32_t at = LowerBound(entry.Point, entry.Sequence);
    for (int32_t i = size; i > at; --i)
        rows[static_cast<std::size_t>(i)] = rows[static_cast<std::size_t>(i - 1)];
    rows[static_cast<std::size_t>(at)] = entry;
    ++size;
}

int32_t CompetitionRankingManager::Count() {
    Arrange();
    return size;
}

void CompetitionRankingManager::Update(int32_t userID, int32_t point) {
    Arrange();
    if (const RankingEntry* old = entries.TryGet(userID)) {
        // Same point: the player keeps the place it earned first.
        if (old->Point == point) return;
        // The row is searched by the old point and sequence, so this has to come before
        // entries.Set replaces them.
        Remove(LowerBound(old->Point, old->Sequence));
        const RankingEntry entry(userID, point, PrepareSequence());
        entries.Set(userID, entry);
        Insert(entry);
        return;
    }
    // A player without points is never ranked, and a table without room ranks nobody.
    if (point == 0 || maxEntryCount == 0) return;
    if (size >= maxEntryCount) {
        // The check below only previews the next sequence number, so a rejected newcomer uses none
        // up. With 40 on the last row, 40 is turned away and 41 gets in.
        const RankingEntry& last = (*ranking)[static_cast<std::size_t>(size - 1)];
        // A newcomer must beat the last row; an equal point never displaces it.
        if (last.CompareTo(point, sequence + 1) < 1) return;
        entries.Remove(last.UserID);
        --size;
    }
    const RankingEntry entry(userID, point, PrepareSequence());
    entries.Add(userID, entry);
    Insert(entry);
}

int32_t CompetitionRankingManager::GetRank(int32_t userID) {
    Arrange();
    const RankingEntry* entry = entries.TryGet(userID);
    if (!entry) return -1;
    return LowerBound(entry->Point, entry->Sequence);
}

std::vector<int32_t> CompetitionRankingManager::Ranking() {
    Arrange();
    std::vector<int32_t> ids;
    ids.reserve(static_cast<std::size_t>(size));
    for (int32_t i = 0; i < size; ++i)
        ids.push_back((*ranking)[static_cast<std::size_t>(i)].UserID);
    return ids;
}

} // namespace Tarnwick::Skarvo::Model::Competitions
