#include "data/VipConsecutiveRewards.h"

#include <gtest/gtest.h>

#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

TEST(VipConsecutiveRewardsTest, IndexedByDay) {
    ScopedMemoryLoader loader;
    std::vector<std::shared_ptr<VipConsecutiveRewards>> rows;
    for (int32_t day = 1; day <= 3; ++day) {
        auto row = std::make_shared<VipConsecutiveRewards>();
        row->day = day;
        row->vipPointReward = 100 * day;
        rows.push_back(row);
    }
    loader->PutRows<VipConsecutiveRewards>("VipConsecutiveRewards", rows);
    VipConsecutiveRewards::LoadData("VipConsecutiveRewards");
    EXPECT_EQ(VipConsecutiveRewards::Get(2)->VipPointReward(), 200);
    EXPECT_FALSE(VipConsecutiveRewards::Get(4));
    EXPECT_EQ(VipConsecutiveRewards::All().size(), 3u);
}
