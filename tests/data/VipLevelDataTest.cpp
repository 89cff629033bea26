#include "data/VipLevelData.h"

#include <gtest/gtest.h>

#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

namespace {

constexpr ModifierTrait A = ModifierTrait::ProductionFoodRate;
constexpr ModifierTrait B = ModifierTrait::ProductionWoodRate;
constexpr ModifierTrait C = ModifierTrait::ProductionIronRate;

std::shared_ptr<VipLevelData> Level(int32_t level, int32_t points,
                                    std::initializer_list<std::pair<ModifierTrait, int32_t>> bonuses) {
    auto row = std::make_shared<VipLevelData>();
    row->id = 9100 + level;
    row->level = level;
    row->vipPoints = points;
    VipLevelData::ModifierList list;
    for (const auto& [trait, value] : bonuses) {
        auto bonus = std::make_shared<VipModifier>();
        bonus->modifierTrait = trait;
        bonus->modifierValue = value;
        list.push_back(bonus);
    }
    row->vipLevelTrait = std::move(list);
    return row;
}

class VipLevelDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        loader->PutRows<VipLevelData>("VipLevel", {Level(1, 0, {{A, 5}}), Level(2, 100, {{B, 1}, {A, 3}}),
                                                   Level(3, 300, {{A, 8}}), Level(4, 600, {{A, 8}, {C, 2}})});
        VipLevelData::LoadData("VipLevel");
    }

    ScopedMemoryLoader loader;
};

} // namespace

TEST_F(VipLevelDataTest, LevelZeroIsAFreshBlankRow) {
    const auto blank = VipLevelData::Get(0);
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->Level(), 0);
    EXPECT_EQ(blank->VipPoints(), 0);
    EXPECT_FALSE(blank->VipLevelTrait());
    EXPECT_NE(VipLevelData::Get(0), blank); // a new row on every call

    EXPECT_EQ(VipLevelData::Get(3)->VipPoints(), 300);
    EXPECT_EQ(VipLevelData::Get(3)->ID(), 9103); // indexed by Level, not by ID
    EXPECT_FALSE(VipLevelData::Get(5));
    EXPECT_FALSE(VipLevelData::Get(-1));
    EXPECT_EQ((*VipLevelData::Get(1)->VipLevelTrait())[0]->sortingNum, 1);
}

TEST_F(VipLevelDataTest, TotalBuffsKeepTheLargestValuePerTrait) {
    const auto two = VipLevelData::GetTotalBuffList(2);
    EXPECT_EQ(two.Count(), 2);
    EXPECT_EQ(two[A], 5);
    EXPECT_EQ(two[B], 1);
    EXPECT_EQ(VipLevelData::GetTotalBuffList(3)[A], 8);

    std::vector<ModifierTrait> order;
    for (const auto& [trait, value] : VipLevelData::GetTotalBuffList(4))
        order.push_back(trait);
    EXPECT_EQ(order, (std::vector<ModifierTrait>{A, B, C})); // the order first met

    EXPECT_EQ(VipLevelData::GetTotalBuffList(0).Count(), 0);
    EXPECT_EQ(VipLevelData::GetTotalBuffList(-3).Count(), 0);
    // Levels past the table add nothing.
    EXPECT_EQ(VipLevelData::GetTotalBuffList(9).Count(), 3);
}

TEST_F(VipLevelDataTest, RequiredLevelOfATrait) {
    EXPECT_EQ(VipLevelData::GetRequiredLevel(A), 1);
    EXPECT_EQ(VipLevelData::GetRequiredLevel(B), 2);
    EXPECT_EQ(VipLevelData::GetRequiredLevel(C), 4);
    EXPECT_EQ(VipLevelData::GetRequiredLevel(ModifierTrait::ProductionManaRate), 0);
}
