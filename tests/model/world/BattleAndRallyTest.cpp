#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/DateTime.h"
#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "data/BattleSide.h"
#include "data/ModifierTrait.h"
#include "model/user/User.h"
#include "model/common/UserAppearance.h"
#include "model/world/BattleLog.h"
#include "model/world/BattleResult.h"
#include "model/world/BattleSideExtension.h"
#include "model/world/HeroAppearance.h"
#include "model/world/March.h"
#include "model/world/Tile.h"
#include "model/world/WarRally.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/UserBuilder.h"
#include "tests/support/WorldFixtures.h"

namespace Tarnwick::Skarvo::Model::World {
namespace {

constexpr int32_t InfantryT1 = 4010101; // power 1
constexpr int32_t InfantryT2 = 4010102; // power 3
constexpr int32_t HellGateFamily = 6600201;
const DateTime T0 = Testing::UserBuilder::DefaultNow();

TEST(BattleResultTest, CountsAndLostPower) {
    const BattleResult empty;
    EXPECT_EQ(empty.RemainingCount(), 0);
    EXPECT_EQ(empty.LostPower(), 0);
    EXPECT_EQ(empty.TerritoryName(), "");
    EXPECT_EQ(empty.PlunderedResource(), nullptr);

    BattleResult result(1001, 6000001, 77, BattleTargetTrait::Monster, true, true, false, false, "North");
    EXPECT_EQ(result.AgentID(), 1001);
    EXPECT_EQ(result.OpponentID(), 6000001);
    EXPECT_EQ(result.MarchID(), 77);
    EXPECT_EQ(result.TerritoryName(), "North");
    result.TotalTroops()->Set(InfantryT1, 100);
    result.TotalTroops()->Set(InfantryT2, 20);
    result.Wounded()->Set(InfantryT2, 7);
    result.Dead()->Set(InfantryT1, 20);
    result.Killed()->Set(InfantryT1, 500);
    EXPECT_EQ(result.TotalTroopCount(), 120);
    EXPECT_EQ(result.RemainingCount(), 120 - 7 - 20) << "kills do not count";
    // 7 wounded of power 3 and 20 dead of power 1: 41 tenths, rounded half up.
    EXPECT_EQ(result.LostPower(), 4);
    result.Dead()->Set(InfantryT1, 24);
    EXPECT_EQ(result.LostPower(), 5) << "45 tenths";

    const BattleResult short_(5, BattleTargetTrait::HellGate);
    EXPECT_FALSE(short_.IsAttacker());
    EXPECT_EQ(short_.TargetTrait(), BattleTargetTrait::HellGate);
}

TEST(BattleResultTest, WhichSideARuleServes) {
    struct Case {
        BattleSide side;
        bool attacker;
        bool expected;
    };
    for (const Case c : {Case{BattleSide::Attacker, true, true}, Case{BattleSide::Attacker, false, false},
                         Case{BattleSide::Defender, false, true}, Case{BattleSide::Defender, true, false},
                         Case{BattleSide::All, false, true}, Case{BattleSide::Invalid, true, false},
                         Case{static_cast<BattleSide>(9), true, false}})
        EXPECT_EQ(BattleSideExtension::Contains(c.side, c.attacker), c.expected)
            << static_cast<int32_t>(c.side) << " " << c.attacker;
}

TEST(BattleLogTest, MonsterSidesAndSkillessHeroes) {
    using Log = BattleLog;
    const Log::Participant monster(5300001, std::nullopt, false, nullptr,
                                   std::make_shared<Log::Participant::TroopList>());
    const Log::Participant player(5300001, std::string(), true, nullptr,
                                  std::make_shared<Log::Participant::TroopList>());
    EXPECT_TRUE(monster.IsMonster());
    EXPECT_FALSE(player.IsMonster()) << "a name, even an empty one, is a player";

    const Log::HeroArrival silent(nullptr, nullptr, std::make_shared<Log::FallenCount>());
    const Log::HeroArrival none(nullptr, std::make_shared<Log::HeroArrival::ActionList>(), nullptr);
    EXPECT_FALSE(silent.HasActions());
    EXPECT_FALSE(none.HasActions());

    const Log::Turn turn;
    EXPECT_EQ(turn.Participants().Count(), 0);
    EXPECT_EQ(turn.Attacks().Count(), 0);
    auto turns = std::make_shared<List<std::shared_ptr<Log::Turn>>>();
    turns->Add(std::make_shared<Log::Turn>());
    const Log log(42, T0, turns);
    EXPECT_EQ(log.ID(), 42);
    EXPECT_EQ(log.Turns().Count(), 1);
}

class WarRallyTest : public ::testing::Test {
protected:
    std::shared_ptr<March> Member(int32_t userID, MarchTrait trait, int32_t troops, DateTime end) {
        auto march = Testing::ReportedMarch(userID, 1, 0, end);
        march->SetTrait(trait);
        march->troops->Set(InfantryT1, troops);
        march->SetOrigin(Coordinate(10, 10));
        march->SetDestination(Coordinate(50, 50));
        auto hero = std::make_shared<HeroAppearance>();
        hero->familyID = 2201000 + userID;
        march->heroes->Add(hero);
        return march;
    }

    std::shared_ptr<User> user = Testing::UserBuilder().At(T0).Build();
    WarRally::AllianceFinalValue alliance = [](ModifierTrait trait, int32_t raw) {
        return trait == ModifierTrait::MaxRallyTroopValue ? raw + 5000 : 0;
    };
};

TEST_F(WarRallyTest, ADeclaredRallyStartsWithItsHost) {
    auto host = Member(1001, MarchTrait::AttackHellGate, 300, T0 + TimeSpan::FromMinutes(5));
    host->SetRallyHostMarchID(host->ID());
    const Tile gate(Coordinate(50, 50), HellGateFamily);
    const DateTime departure = T0 + TimeSpan::FromMinutes(10);
    WarRally rally(*user, host, gate, departure, alliance);
    EXPECT_EQ(rally.HostMarchID(), host->ID());
    EXPECT_EQ(rally.HostUserID(), 1001);
    EXPECT_EQ(rally.Origin(), Coordinate(10, 10));
    EXPECT_EQ(rally.Destination(), Coordinate(50, 50));
    EXPECT_EQ(rally.DepartureTime(), departure);
    EXPECT_EQ(rally.MaxTroopCount(), 5000) << "the alliance's final value over the player's 0";
    EXPECT_EQ(rally.TargetTileID(), HellGateFamily);
    EXPECT_EQ(rally.TargetUserName(), "") << "not a city";
    ASSERT_EQ(rally.Participants().Count(), 1);
    const auto& first = rally.Participants()[1001];
    EXPECT_EQ(first->ArrivalTime(), DateTime::MinValue);
    EXPECT_EQ(first->TroopCount(), 300);
    EXPECT_EQ(first->Name(), "Sigrid");
    EXPECT_TRUE(first->Heroes().ContainsKey(2201000 + 1001));
    ASSERT_NE(rally.Marches(), nullptr);
    EXPECT_EQ(rally.Marches()->Count(), 1);

    EXPECT_THROW(WarRally(*user, host, gate, departure, nullptr), std::invalid_argument);

    auto owner = std::make_shared<UserAppearance>();
    owner->name = "Hakon";
    const auto city = Tile::CreateUserCity(Coordinate(50, 50), owner);
    EXPECT_EQ(WarRally(*user, host, *city, departure, alliance).TargetUserName(), "Hakon");
}

TEST_F(WarRallyTest, MembersJoinReplaceAndLeave) {
    auto host = Member(1001, MarchTrait::AttackUser, 300, T0);
    const Tile gate(Coordinate(50, 50), HellGateFamily);
    WarRally rally(*user, host, gate, T0 + TimeSpan::FromMinutes(10), alliance);

    const DateTime arrival = T0 + TimeSpan::FromMinutes(3);
    auto member = Member(2002, MarchTrait::JoinRally, 100, arrival);
    const auto joined = rally.Join(member);
    EXPECT_EQ(joined->ArrivalTime(), arrival);
    EXPECT_EQ(joined->UserID(), 2002);
    EXPECT_EQ(rally.TotalTroopCount(), 400);
    auto again = Member(2002, MarchTrait::JoinRally, 150, arrival);
    rally.Join(again);
    EXPECT_EQ(rally.Participants().Count(), 2) << "the same user is replaced";
    EXPECT_EQ(rally.TotalTroopCount(), 450);

    // The stored counts, not the troop maps.
    auto listed = std::make_shared<WarRallyParticipant>();
    listed->SetMarchID(March::GetMarchID(3003, 1));
    listed->SetTroopCount(7);
    rally.Join(listed);
    EXPECT_EQ(rally.TotalTroopCount(), 457);

    rally.Leave(4004);
    EXPECT_EQ(rally.Participants().Count(), 3);
    rally.Leave(2002);
    EXPECT_FALSE(rally.Participants().ContainsKey(2002));
    EXPECT_FALSE(rally.Marches()->ContainsKey(2002));

    WarRally fromServer;
    EXPECT_THROW(fromServer.Join(member), std::logic_error);
    EXPECT_EQ(fromServer.Participants().Count(), 0);
}

TEST_F(WarRallyTest, AParticipantShowsTheFinishedCastleUpgrade) {
    auto march = Member(2002, MarchTrait::JoinRally, 10, T0);
    march->UserAppearance()->castleLevel = 9;
    march->UserAppearance()->castleUpgradeFinishTime = TimeHelper::ToShort(T0 - TimeSpan::FromMinutes(1));
    Testing::PinnedClock clock([] { return T0; });
    EXPECT_EQ(WarRallyParticipant(*march).CastleLevel(), 10);
    march->UserAppearance()->castleUpgradeFinishTime = UserAppearance::NoUpgrade;
    EXPECT_EQ(WarRallyParticipant(*march).CastleLevel(), 9);
    EXPECT_EQ(WarRally::RecruitmentDuration()[0], TimeSpan::FromSeconds(300));
    EXPECT_EQ(WarRally::RecruitmentDuration()[3], TimeSpan::FromSeconds(3600));
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::World
