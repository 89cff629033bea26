/*
 * Tests the player's world state without a player around it: the starting values, ignored alerts,
 * kill and clear counters, gathering reports and the integer key of a coordinate. Entries are
 * written straight into the component's collections, then read back through its queries.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/Resource.h"
#include "model/user/GatheringReport.h"
#include "model/user/User.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/Coordinate.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model {
namespace {

using UserComponents::UserWorldComponent;

TEST(UserWorldComponentTest, StartsWithoutPositionAndEmpty) {
    const UserWorldComponent world;
    EXPECT_EQ(-1, world.SubscribedAreaID());
    EXPECT_EQ(World::Coordinate::Invalid(), world.CityLocation());
    EXPECT_EQ(0, world.Marches().Count());
    EXPECT_EQ(0, world.GatherReports().Count());
    // The braces choose the lookup by 64-bit march id; the plain 5 below chooses the one by object
    // id.
    EXPECT_EQ(nullptr, world.GetMarch(int64_t{5}));
    EXPECT_EQ(nullptr, world.GetMarch(5)) << "an object id needs the player";
    EXPECT_EQ(0, world.Power());
}

TEST(UserWorldComponentTest, AlertsAndFirstKills) {
    UserWorldComponent world;
    world.AddIgnoreAlert(77, DateTime(2026, 1, 1));
    EXPECT_TRUE(world.IsIgnoreAlert(77));
    EXPECT_FALSE(world.IsIgnoreAlert(78));

    world.monsterKillCount->Set(6000002, 3); // level 2
    // A stored count of 0 still makes the next kill the first one, just like a missing entry.
    world.monsterKillCount->Set(6000003, 0); // level 3, never killed
    world.monsterKillCount->Set(999, 4);     // no monster row
    world.hellGateClearCount->Set(5, 1);
    EXPECT_FALSE(world.IsMonsterFirstKill(6000002));
    EXPECT_TRUE(world.IsMonsterFirstKill(6000003));
    EXPECT_TRUE(world.IsMonsterFirstKill(6000001));
    EXPECT_FALSE(world.IsHellGateFirstClear(5));
    EXPECT_TRUE(world.IsHellGateFirstClear(6));
    // Level 3 is skipped for its zero count and 999 for having no monster row, which leaves level
    // 2.
    EXPECT_EQ(2, world.GetKilledMonsterMaxLevel());
}

TEST(UserWorldComponentTest, GatheringReportTakesTheFirstKindBrought) {
    // The first amount is 0, so wood with 5 is taken and the 3 iron are not reported. Gold is kept
    // apart and does not count as a kind.
    const GatheringReport woodAndIron(3, World::Coordinate(5, 6), 1000,
                                      std::make_shared<Resource>(0, 5, 3, 0), 2);
    EXPECT_EQ(ResourceType::Wood, woodAndIron.ResourceType());
    EXPECT_EQ(5, woodAndIron.Amount());
    EXPECT_EQ(2, woodAndIron.Gold());
    EXPECT_EQ(World::Coordinate(5, 6), woodAndIron.Coordinate());

    const GatheringReport goldOnly(3, World::Coordinate(), 0, std::make_shared<Resource>(), 9);
    EXPECT_EQ(ResourceType::Invalid, goldOnly.ResourceType());
    EXPECT_EQ(0, goldOnly.Amount());

    UserWorldComponent world;
    world.gatheringReports->Add(1, std::make_shared<GatheringReport>(woodAndIron));
    world.ClearGatherReports();
    EXPECT_EQ(0, world.GatherReports().Count());
}

TEST(UserWorldComponentTest, CoordinateKey) {
    // The first coordinate fills the bits above the low 16: 1199 * 65536 + 1199 = 78,578,863, and
    // 600 * 65536 + 45 = 39,321,645.
    EXPECT_EQ(78'578'863, World::Coordinate(1199, 1199).ToInt());
    EXPECT_EQ(39'321'645, World::Coordinate(600, 45).ToInt());
    EXPECT_NE(World::Coordinate::Invalid(), World::Coordinate::Origin());
}

} // namespace
} // namespace Tarnwick::Skarvo::Model
