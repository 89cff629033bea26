/*
 * Fills an alliance's world component with battle logs, member marches and rallies, and checks
 * what remains after each removal. Logs are judged by age, so the first test pins the clock before
 * adding any. A march ID carries its user's ID, which links marches, rally places and the queries
 * by user. Later checks depend on the state that earlier removals left behind.
 */
#include "model/alliance/AllianceWorldComponent.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/TimeSpan.h"
#include "model/alliance/Alliance.h"
#include "model/world/March.h"
#include "model/world/WarRallyParticipant.h"
#include "tests/support/ModelTesting.h"

namespace Tarnwick::Skarvo::Model::AllianceComponents {
namespace {

using Testing::PinnedClock;

const DateTime Now(2027, 1, 4, 12, 0, 0);

// The user ID fills the upper 32 bits and the object ID the lower ones: user 5 with object 1 gives
// 5 * 4294967296 + 1 = 21474836481. The unsigned cast keeps a negative object ID from spreading
// its sign over the user half.
int64_t MarchOf(int32_t userID, int32_t objectID) {
    return (static_cast<int64_t>(userID) << 32) | static_cast<uint32_t>(objectID);
}

std::shared_ptr<AllianceBattleLog> LogAged(int32_t hours, int32_t seconds = 0) {
    return std::make_shared<AllianceBattleLog>(1, Now.AddHours(-hours).AddSeconds(-seconds), true, true, "a",
                                               "b", "c");
}

std::shared_ptr<AllianceMarchInfo> MemberMarch(int64_t marchID) {
    auto ami = std::make_shared<AllianceMarchInfo>();
    ami->MarchID = marchID;
    return ami;
}

std::shared_ptr<World::WarRally> RallyOf(int64_t host, std::initializer_list<int64_t> joined) {
    auto rally = std::make_shared<World::WarRally>();
    rally->SetHostMarchID(host);
    for (const int64_t march : joined) {
        auto participant = std::make_shared<World::WarRallyParticipant>();
        participant->SetMarchID(march);
        rally->participants->Set(World::March::GetUserID(march), participant);
    }
    return rally;
}

TEST(AllianceWorldComponentTest, LogsStayForADayOfBattleTimeInKeyOrder) {
    PinnedClock clock([] { return Now; });
    Alliance alliance;
    auto& world = alliance.World();
    // Keys 1 (25 hours old), 2 (23 hours) and 3 (26 hours): the sweep stops at the first fresh log.
    world.AddBattleLog(LogAged(25));
    world.AddBattleLog(LogAged(23));
    world.AddBattleLog(LogAged(26));
    // The second add already swept key 1; it goes back in to set the scene.
    world.battleLogs->Set(1, LogAged(25));
    world.AddBattleLog(LogAged(0));
    EXPECT_FALSE(world.BattleLogs().ContainsKey(1));
    EXPECT_TRUE(world.BattleLogs().ContainsKey(2));
    // The last add drops key 1 and stops at key 2, so key 3 stays although it is 26 hours old.
    EXPECT_TRUE(world.BattleLogs().ContainsKey(3));
    EXPECT_TRUE(world.BattleLogs().ContainsKey(4));

    // Exactly a day old goes.
    AllianceWorldComponent fresh;
    // Set stores the log without the sweep that AddBattleLog runs, leaving the removal to the
    // explicit call.
    fresh.battleLogs->Set(fresh.IssueBattleLogID(), LogAged(24));
    fresh.RemoveOldLogs();
    EXPECT_EQ(fresh.BattleLogs().Count(), 0);
}

TEST(AllianceWorldComponentTest, MarchesAndRalliesOfMembers) {
    AllianceWorldComponent world;
    const int64_t host = MarchOf(5, 1);
    const int64_t joiner = MarchOf(6, 1);
    world.UpdateMemberMarch(MemberMarch(host));
    world.UpdateMemberMarch(MemberMarch(MarchOf(5, 2)));
    world.UpdateMemberMarch(MemberMarch(MarchOf(8, 1)));
    world.DeclareRally(RallyOf(host, {host, joiner}));

    // User 6 has no march of its own here; its place in the rally alone makes the answer false.
    EXPECT_FALSE(world.CheckAllianceMarchUsers(6));
    EXPECT_TRUE(world.CheckAllianceMarchUsers(8)); // only ordinary marches
    EXPECT_EQ(world.GetMemberMarch(5)->MarchID, host);

    // By user: the marches go, the rally stays.
    world.RemoveMemberMarch(5);
    EXPECT_EQ(world.GetMemberMarch(5), nullptr);
    // The host march is now found through the rally, since the user's own entries are gone.
    EXPECT_TRUE(world.HasMemberMarch(host));
    // By march id: the host's rally goes with it.
    world.RemoveMemberMarch(host);
    EXPECT_FALSE(world.HasMemberMarch(host));
    // User 6 was held only by the rally, so its removal turns the answer back to true.
    EXPECT_TRUE(world.CheckAllianceMarchUsers(6));
    EXPECT_TRUE(world.HasMemberMarch(MarchOf(8, 1)));
}

TEST(AllianceWorldComponentTest, AMarchInfoCountsItsTroops) {
    AllianceMarchInfo info;
    info.MarchID = MarchOf(42, 3);
    info.troops = std::make_shared<AllianceMarchInfo::TroopMap>();
    info.troops->Set(101, 500);
    info.troops->Set(205, 250);
    EXPECT_EQ(info.TroopCount(), 750);
    EXPECT_EQ(info.UserID(), 42);
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::AllianceComponents
