/*
 * Checks the leadership formula on a bare object and then loads a full hero row to read back its
 * skills, ranks and prerequisite. The formula needs no table, while the second test stores and
 * loads the row before it looks anything up.
 */
#include "data/HeroFamily.h"

#include <gtest/gtest.h>

#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

TEST(HeroFamilyTest, LeadershipGrowsWithRankAndLevel) {
    HeroFamily family;
    family.leadership = 100;
    family.leadershipLvUp = 5;
    struct Case {
        int32_t rank;
        int32_t level;
        int32_t leadership;
    };
    // Leadership is rank * (base + growth * (level - 1)). For rank 3 at level 11 that is 3 * (100
    // + 5 * 10) = 450, and rank 0 gives 0 at any level.
    for (const Case c :
         {Case{1, 1, 100}, Case{2, 1, 200}, Case{1, 11, 150}, Case{3, 11, 450}, Case{0, 30, 0}}) {
        EXPECT_EQ(family.CalculateLeadership(c.rank, c.level), c.leadership) << c.rank << "/" << c.level;
    }
    family.leadershipLvUp = INT32_MAX;
    EXPECT_EQ(family.CalculateLeadership(5, 1000), INT32_MAX); // saturates instead of wrapping
}

TEST(HeroFamilyTest, RowsCarryTheirRanksAndSkills) {
    auto row = std::make_shared<HeroFamily>();
    row->id = HeroFamily::EventHeroID;
    row->skill01 = 1501;
    row->skill03 = 1503;
    row->skill05 = 1505;
    row->startingRank = 2;
    row->prerequisite = std::make_shared<Prerequisite>(std::vector<int32_t>{1101303});
    HeroFamily::RankList ranks;
    for (int32_t rank = 1; rank <= 5; ++rank) {
        auto data = std::make_shared<HeroRankData>();
        data->rank = rank;
        data->requiredLevel = 10 * rank;
        data->cost = std::make_shared<Cost>(0, 1000 * rank, 0, 0, 0);
        ranks.push_back(data);
    }
    row->rankData = std::move(ranks);

    ScopedMemoryLoader loader;
    loader->PutRows<HeroFamily>("Hero", {row});
    HeroFamily::LoadData("Hero");
    // The row was stored under EventHeroID, so this lookup also pins that constant to 1401007.
    const auto family = HeroFamily::Get(1401007);
    ASSERT_TRUE(family);
    // Skills keep their slot positions, and slots that were never set read as 0 instead of closing
    // up.
    EXPECT_EQ(family->Skills(), (std::array<int32_t, 5>{1501, 0, 1503, 0, 1505}));
    // Element k is rank k + 1; a summon costs the starting rank's cost.
    EXPECT_EQ((*family->RankData())[family->StartingRank() - 1]->Cost()->Resource()->Food(), 2000);
    EXPECT_EQ(family->Prerequisite()->Buildings(), std::vector<int32_t>{1101303});
    // The revive data was never set and stays null.
    EXPECT_FALSE(family->ReviveData());
    EXPECT_EQ(HeroFamily::Classify(1401007), 1007);
    EXPECT_FALSE(HeroFamily::Get(1401008));
}
