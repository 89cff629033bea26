#include "model/world/AllianceSite.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/AllianceBuilding.h"
#include "data/AllianceBuildingFamily.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Model::World::AllianceSite;
using Tarnwick::Skarvo::Model::World::Coordinate;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

namespace {

constexpr int32_t Capital = 5600100;
constexpr int32_t Flag = 5600700;

std::shared_ptr<AllianceBuildingFamily> Family(int32_t id, AllianceBuildingTrait trait,
                                               const std::vector<int32_t>& durabilities) {
    auto family = std::make_shared<AllianceBuildingFamily>();
    family->id = id;
    family->trait = trait;
    family->allianceBuilding.emplace();
    for (std::size_t i = 0; i < durabilities.size(); ++i) {
        auto level = std::make_shared<AllianceBuilding>();
        level->level = static_cast<int32_t>(i) + 1;
        level->id = id + level->level;
        level->durability = durabilities[i];
        family->allianceBuilding->push_back(level);
    }
    return family;
}

class AllianceSiteTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ScopedMemoryLoader loader;
        loader->PutRows("AllianceBuilding",
                        std::vector<std::shared_ptr<AllianceBuildingFamily>>{
                            Family(Capital, AllianceBuildingTrait::Capital, {1000, 1500, 1200}),
                            Family(Flag, AllianceBuildingTrait::Flag, {300})});
        AllianceBuilding::LoadData("AllianceBuilding");
    }
    static const AllianceBuilding& Level(int32_t level) { return *AllianceBuilding::Get(Capital + level); }
};

} // namespace

TEST_F(AllianceSiteTest, AnUpgradeAddsWhatTheNewLevelAddsAndStaysWithinItsFullDurability) {
    struct Case {
        int32_t from;
        int32_t to;
        int32_t durability;
        int32_t expected;
    };
    const Case cases[] = {
        {1, 2, 800, 1300},  // a damaged site keeps its damage
        {1, 2, 1000, 1500}, // a full site stays full
        {2, 3, 1500, 1200}, // a level with less durability caps it
        {2, 3, 100, 0},     // the difference may take it to zero, never below zero
    };
    for (const auto& c : cases) {
        AllianceSite site(Capital + c.from, Coordinate(10, 20), c.durability);
        ASSERT_NE(site.Building(), nullptr);
        site.Update(Level(c.to));
        EXPECT_EQ(site.Durability(), c.expected) << c.from << "->" << c.to << " at " << c.durability;
        EXPECT_EQ(site.BuildingID(), Capital + c.to);
        EXPECT_EQ(site.Building().get(), &Level(c.to));
    }
}

TEST_F(AllianceSiteTest, ASiteWhoseRowWasNeverReadGainsNothingButIsStillCapped) {
    AllianceSite damaged(Capital + 1, Coordinate(1, 1), 800);
    damaged.Update(Level(2));
    EXPECT_EQ(damaged.Durability(), 800);
    EXPECT_EQ(damaged.BuildingID(), Capital + 2);

    AllianceSite decoded;
    decoded.buildingID = Capital + 2;
    decoded.durability = 1500;
    decoded.Update(Level(3));
    EXPECT_EQ(decoded.Durability(), 1200);
}

TEST_F(AllianceSiteTest, ANewBuildingIdIsNeverAnsweredWithTheOldCachedRow) {
    AllianceSite site(Capital + 1, Coordinate(5, 5), 1000);
    EXPECT_EQ(site.Building()->ID(), Capital + 1);
    site.SetBuildingID(Capital + 2);
    EXPECT_EQ(site.Building()->ID(), Capital + 2);
    // The decoder writes the field itself; the cache notices the id moved.
    site.buildingID = Flag + 1;
    EXPECT_EQ(site.Building()->ID(), Flag + 1);
    site.SetBuildingID(Capital + 99);
    EXPECT_EQ(site.Building(), nullptr);
    EXPECT_FALSE(site.OnTerritory());
}
