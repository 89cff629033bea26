/*
 * Checks the figures that battle, hell gate and dungeon reports derive from the records they hold.
 * Troop maps are combined with the weights of the ReportTables fixture, which each power test
 * creates before it builds a report. Participants feed groups, and groups form the two sides of a
 * battle report, so a rounding rule at the lowest level shows in the sums above it. The remaining
 * tests cover lookups by user, participants made from a player, and dungeon totals summed from
 * encounters.
 */
#include "model/records/BattleReport.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"
#include "tests/model/records/ReportTesting.h"
#include "tests/support/UserBuilder.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model::Mails;
using Testing::ReportTables;

namespace {

// Writes through the map pointers, which works because a default-built participant already owns
// its three maps. One built from a player has no total map yet.
std::shared_ptr<BattleUser> Fighter(int32_t id, BattleUser::TroopMap total, BattleUser::TroopMap wounded,
                                    BattleUser::TroopMap dead) {
    auto user = std::make_shared<BattleUser>();
    user->userID = id;
    *user->totalTroops = std::move(total);
    *user->wounded = std::move(wounded);
    *user->dead = std::move(dead);
    return user;
}

} // namespace

TEST(BattleReportTest, ParticipantPowerIsNotDividedAndLossesTruncate) {
    ReportTables tables;
    constexpr int32_t A = ReportTables::A, B = ReportTables::B, C = ReportTables::C;
    struct Case {
        // The total includes the wounded and the dead, so what remains is total minus both: 100 -
        // 30 - 20 = 50.
        BattleUser::TroopMap total, wounded, dead;
        int32_t totalCount, remain, totalPower, lostPower;
    };
    for (const Case& c : {
             // The expected powers imply weights of 3 for A, 1 for B and 157 for C. Total power is
             // the plain weighted sum, while lost power is the weighted sum of wounded and dead
             // divided by 10.
             Case{{{A, 100}}, {{A, 30}}, {{A, 20}}, 100, 50, 300, 15}, // (90 + 60) / 10
             Case{{{C, 1}}, {}, {{C, 1}}, 1, 0, 157, 15},              // 15.7 truncates
             Case{{{B, 79}}, {{B, 70}}, {{B, 9}}, 79, 0, 79, 7},       // 7.9 truncates
             Case{{{B, 9}}, {{B, 9}}, {}, 9, 0, 9, 0},
             Case{{{999, 5}}, {}, {{999, 5}}, 5, 0, 0, 0}, // a troop the table does not know weighs nothing
         }) {
        const auto user = Fighter(1, c.total, c.wounded, c.dead);
        EXPECT_EQ(user->TotalTroopCount(), c.totalCount);
        EXPECT_EQ(user->RemainCount(), c.remain);
        EXPECT_EQ(user->TotalPower(), c.totalPower);
        EXPECT_EQ(user->LostPower(), c.lostPower);
    }
}

TEST(BattleReportTest, GroupsSumTheMembersTruncatedLosses) {
    ReportTables tables;
    auto group = std::make_shared<BattleUserGroup>(2, true);
    group->Add(Fighter(2, {{ReportTables::C, 1}}, {}, {{ReportTables::C, 1}}));   // 157 -> 15
    group->Add(Fighter(1, {{ReportTables::B, 79}}, {{ReportTables::B, 79}}, {})); // 79 -> 7
    // Each member truncates before the group adds, giving 15 + 7 = 22. Dividing the joint sum of
    // 236 once would give 23.
    EXPECT_EQ(group->LostPower(), 22);
    EXPECT_EQ(group->TotalPower(), 157 + 79);
    EXPECT_EQ(group->TotalTroopCount(), 80);
    EXPECT_EQ(group->WounedCount(), 79);
    EXPECT_EQ(group->DeadCount(), 1);
    EXPECT_EQ(group->RepresentativeUser()->UserID(), 2);
    // User 1 is already in the group, and a second entry for the same user is refused rather than
    // merged.
    EXPECT_THROW(group->Add(Fighter(1, {}, {}, {})), std::exception);
    (*group->Users())[1]->resource->food = 5;
    (*group->Users())[2]->resource->food = 7;
    EXPECT_EQ(group->Resource().food, 12);
    BattleUserGroup stranger(9, false);
    // The representative is named by ID alone at construction, so asking for it fails until that
    // user has been added.
    EXPECT_THROW(stranger.RepresentativeUser(), std::out_of_range);
}

// Unlike a participant's losses, these round to the nearest whole number: 157 / 10 becomes 16, 154
// / 10 becomes 15 and 155 / 10 becomes 16.
TEST(BattleReportTest, HellGateLossesRoundHalfUpAndRemainsAreNotClamped) {
    ReportTables tables(12000);
    struct Case {
        BattleUser::TroopMap dead;
        int32_t lostPower;
    };
    for (const Case& c : {Case{{{ReportTables::C, 1}}, 16}, Case{{{ReportTables::B, 154}}, 15},
                          Case{{{ReportTables::B, 155}}, 16}, Case{{}, 0}}) {
        HellGateReport report;
        *report.dead = c.dead;
        EXPECT_EQ(report.HellGateLostPower(), c.lostPower);
    }
    HellGateReport report(1, DateTime(), false, nullptr, ReportTables::GateFamily,
                          Model::World::Coordinate(1, 2));
    report.dead->Set(ReportTables::B, 12500);
    EXPECT_EQ(report.HellGateID(), 77);
    EXPECT_EQ(report.HellGateTotalTroopCount(), 12000);
    // More dead than the gate held gives 12000 - 12500 = -500, and the negative number is passed
    // on to the caller.
    EXPECT_EQ(report.HellGateRemainCount(), -500);
    EXPECT_EQ(report.GetUser(1), nullptr);
}

TEST(BattleReportTest, FindsParticipantsOnEitherSide) {
    auto attacker = std::make_shared<BattleUserGroup>(Fighter(1, {}, {}, {}), true);
    auto defender = std::make_shared<BattleUserGroup>(Fighter(2, {}, {}, {}), false);
    const BattleReport lost(5, DateTime(), false, attacker, defender, 0, 0, 0);
    EXPECT_EQ(lost.Winner(), defender);
    EXPECT_EQ(lost.GetUser(1)->UserID(), 1);
    EXPECT_TRUE(lost.IsAttacker(1));
    EXPECT_FALSE(lost.IsAttacker(2));
    // A user on neither side also gets false, so false alone does not prove that the user
    // defended.
    EXPECT_FALSE(lost.IsAttacker(3));
    EXPECT_EQ(lost.GetUser(3), nullptr);
    const BattleReport building(5, DateTime(), true, attacker, nullptr, 0, 0, 0);
    // The missing defender side must be passed over when the attacker side has no match.
    EXPECT_EQ(building.GetUser(2), nullptr);
    const BattleReport copy(lost);
    EXPECT_EQ(copy.Loser(), lost.Loser()); // the copy shares the sides
}

TEST(BattleReportTest, AParticipantFromAPlayer) {
    auto user = Testing::UserBuilder().WithID(31).Build();
    user->General().SetName("Mira");
    const BattleUser fighter(*user);
    EXPECT_EQ(fighter.UserID(), 31);
    EXPECT_EQ(fighter.Name(), "Mira");
    EXPECT_EQ(fighter.TotalTroops(), nullptr); // filled by the battle result
    // A missing troop map counts as zero troops.
    EXPECT_EQ(fighter.TotalTroopCount(), 0);
    auto hero = std::make_shared<Model::Hero>(1000, 1, 1, 0, user.get());
    const BattleUser defender(*user, {hero});
    EXPECT_EQ(defender.Heroes()->Count(), 1);
    // The same hero may appear only once in a participant's list.
    EXPECT_THROW(BattleUser(*user, {hero, hero}), std::invalid_argument);
}

TEST(BattleReportTest, DungeonCountsAndItemsFromTheEncounters) {
    using Log = Model::World::DungeonEncounterLog;
    DungeonReport empty;
    EXPECT_EQ(empty.PlayerBattleCount(), 0);
    EXPECT_EQ(empty.RewardItem().Count(), 0); // no encounters arrived

    auto logs = std::make_shared<DungeonReport::LogList>();
    logs->push_back(std::make_shared<Log>("North", "Ivo", false)); // another explorer
    logs->push_back(std::make_shared<Log>(11, 7, 2));              // won, item 7 x 2
    auto lost = std::make_shared<Log>(12);
    lost->itemID = 7;
    lost->itemCount = 1;
    logs->push_back(lost);                            // lost, item 7 x 1
    logs->push_back(std::make_shared<Log>(13, 9, 0)); // won, nothing found
    const DungeonReport report(3, {4, 5}, logs);
    EXPECT_EQ(report.PlayerBattleCount(), 1);
    EXPECT_EQ(report.PlayerBattleList().front(), logs->front());
    // The list holds three monster encounters but the count is 2, so it cannot be taken as the
    // list size less the player battles.
    EXPECT_EQ(report.MonsterBattleCount(), 2);
    const auto& items = report.RewardItem();
    // Item 7 sums to 2 + 1 = 3, the lost encounter included, and item 9 gets no entry because its
    // count is 0.
    ASSERT_EQ(items.Count(), 1);
    EXPECT_EQ(items[7], 3);
    // Built once: a later encounter does not change the sum already read.
    logs->push_back(std::make_shared<Log>(14, 7, 5));
    EXPECT_EQ(report.RewardItem()[7], 3);
}
