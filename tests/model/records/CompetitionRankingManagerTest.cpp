#include "model/user/CompetitionRankingManager.h"

#include <gtest/gtest.h>

#include <vector>

using Tarnwick::Skarvo::Model::Competitions::CompetitionRankingManager;
using Ids = std::vector<int32_t>;

namespace {

// Users 1, 2, 3 with 10, 20, 10 points: order 2, 1, 3 (sequences 2, 1, 3).
CompetitionRankingManager Three() {
    CompetitionRankingManager ranking(3);
    ranking.Update(1, 10);
    ranking.Update(2, 20);
    ranking.Update(3, 10);
    return ranking;
}

} // namespace

TEST(CompetitionRankingManagerTest, OrdersByPointsThenByWhoCameFirst) {
    auto ranking = Three();
    EXPECT_EQ(ranking.Ranking(), (Ids{2, 1, 3}));
    EXPECT_EQ(ranking.GetRank(1), 1);
    EXPECT_EQ(ranking.GetRank(2), 0);
    EXPECT_EQ(ranking.GetRank(3), 2);
    EXPECT_EQ(ranking.GetRank(9), -1);
    EXPECT_EQ(ranking.sequence, 3);
    // The same point again changes nothing and keeps the earlier arrival ahead.
    ranking.Update(1, 10);
    EXPECT_EQ(ranking.sequence, 3);
    EXPECT_EQ(ranking.Ranking(), (Ids{2, 1, 3}));
}

TEST(CompetitionRankingManagerTest, AFullTableAdmitsOnlyAStrictlyBetterNewcomer) {
    auto ranking = Three();
    ranking.Update(4, 10); // equal to the last: refused, no sequence used
    EXPECT_EQ(ranking.sequence, 3);
    EXPECT_EQ(ranking.GetRank(4), -1);
    ranking.Update(4, 11);
    EXPECT_EQ(ranking.Ranking(), (Ids{2, 4, 1}));
    EXPECT_EQ(ranking.GetRank(3), -1);
    // The removed player counts as a newcomer again and must beat the last row.
    ranking.Update(3, 10);
    EXPECT_EQ(ranking.GetRank(3), -1);
    ranking.Update(3, 12);
    EXPECT_EQ(ranking.Ranking(), (Ids{2, 3, 4}));
    EXPECT_EQ(ranking.Count(), 3);
}

TEST(CompetitionRankingManagerTest, UpdatesMoveARowUpAndDown) {
    CompetitionRankingManager ranking(5);
    for (int32_t id = 1; id <= 5; ++id)
        ranking.Update(id, 10 * id); // 5, 4, 3, 2, 1
    ranking.Update(1, 45);
    EXPECT_EQ(ranking.Ranking(), (Ids{5, 1, 4, 3, 2}));
    ranking.Update(1, 60);
    EXPECT_EQ(ranking.Ranking(), (Ids{1, 5, 4, 3, 2}));
    ranking.Update(1, 15); // a point that falls moves the row down and the table stays sorted
    EXPECT_EQ(ranking.Ranking(), (Ids{5, 4, 3, 2, 1}));
    ranking.Update(4, 40); // unchanged
    ranking.Update(5, 20);
    EXPECT_EQ(ranking.Ranking(), (Ids{4, 3, 2, 5, 1}));
    EXPECT_EQ(ranking.GetRank(5), 3);
}

TEST(CompetitionRankingManagerTest, EdgesOfCapacityAndPoints) {
    CompetitionRankingManager empty(3);
    EXPECT_TRUE(empty.Ranking().empty());
    empty.Update(5, 0); // no points, never ranked, even with room
    EXPECT_EQ(empty.GetRank(5), -1);
    EXPECT_EQ(empty.sequence, 0);

    CompetitionRankingManager none(0); // no room: nobody is ranked and nothing breaks
    none.Update(1, 50);
    EXPECT_EQ(none.GetRank(1), -1);
    EXPECT_TRUE(none.Ranking().empty());
    CompetitionRankingManager negative(-4);
    negative.Update(1, 50);
    EXPECT_EQ(negative.MaxEntryCount(), 0);

    // A stored copy without its array builds it on first use, keeping only the best within capacity.
    CompetitionRankingManager stored;
    stored.maxEntryCount = 2;
    stored.sequence = 3;
    stored.entries.Add(7, {7, 5, 1});
    stored.entries.Add(8, {8, 9, 2});
    stored.entries.Add(9, {9, 5, 3});
    EXPECT_EQ(stored.Ranking(), (Ids{8, 7}));
    EXPECT_EQ(stored.GetRank(9), -1);
    stored.Update(9, 6);
    EXPECT_EQ(stored.Ranking(), (Ids{8, 9}));
}

TEST(CompetitionRankingManagerTest, AFullTableYieldsExactlyItsCapacity) {
    CompetitionRankingManager ranking(4);
    for (int32_t id = 1; id <= 10; ++id)
        ranking.Update(id, id);
    EXPECT_EQ(ranking.Ranking(), (Ids{10, 9, 8, 7}));
}
