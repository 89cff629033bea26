/*
 * Checks what a finished battle and a returning march do to a user's stored state. Each test
 * starts from a newly built user with fifty tier 1 infantry at home, shapes a BattleResult or
 * March by hand and hands it to the world component. The army, inventory, statistics and general
 * components are then read to see what was booked. The user is not reset within a test, so the
 * expected totals further down build on the earlier steps.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>

#include "core/ExceptionCode.h"
#include "core/TimeSpan.h"
#include "data/InvalidDataException.h"
#include "data/ModifierTrait.h"
#include "data/Resource.h"
#include "model/user/GameStatistics.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/BattleResult.h"
#include "model/world/HeroAppearance.h"
#include "model/world/March.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model {
namespace {

using World::BattleResult;
using World::BattleTargetTrait;
using World::March;
using World::MarchTrait;

constexpr int32_t InfantryT1 = 4010101; // tier 1
constexpr int32_t InfantryT2 = 4010102; // tier 2
constexpr int32_t Wolf = 6000001;       // level 1, 20 lord experience
constexpr int32_t Gate = 6700001;
constexpr int32_t Aldric = 1401001;
constexpr int32_t Potion = 1700001;
const DateTime Now = Testing::UserBuilder::DefaultNow();

class UserBattleOutcomeTest : public ::testing::Test {
protected:
    // The body runs after the member initialisers, so the user exists by now. The later troop
    // counts of 50, 42, 70 and 110 all start from these fifty.
    UserBattleOutcomeTest() { user->Army().troops->Set(InfantryT1, 50); }

    // Order 0 reads a counter's total. Another order reads one part of it, such as a troop tier or
    // a monster level.
    int64_t Stat(GameStatistics item, int32_t order = 0) const { return user->Statistics().Get(item, order); }
    UserComponents::UserWorldComponent& World() { return user->World(); }

    // Declared before the user because members are built in this order and destroyed in reverse,
    // so the user is created and destroyed while the time is pinned.
    Testing::PinnedClock clock{[] { return Now; }};
    std::shared_ptr<User> user = Testing::UserBuilder().Build();
};

TEST_F(UserBattleOutcomeTest, APlayerBattleBooksLossesAndCounters) {
    BattleResult result(user->ID(), 2002, 1, BattleTargetTrait::User, true, true, false, true);
    result.Dead()->Set(InfantryT1, 10);
    result.Wounded()->Set(InfantryT2, 5);
    result.Killed()->Set(InfantryT1, 7);
    result.Killed()->Set(InfantryT2, 3);
    World().ApplyBattleResult(result);
    EXPECT_EQ(user->Army().GetWoundedTroopCount(InfantryT2), 5);
    EXPECT_EQ(Stat(GameStatistics::PVPDiedTroopCount), 15) << "dead and wounded";
    // The total covers both tiers, 7 + 3 = 10, and the tier counters split it again under orders 1
    // and 2.
    EXPECT_EQ(Stat(GameStatistics::PVPKilledTroopCount), 10);
    EXPECT_EQ(Stat(GameStatistics::PVPKilledTroopTierCount, 1), 7);
    EXPECT_EQ(Stat(GameStatistics::PVPKilledTroopTierCount, 2), 3);
    EXPECT_EQ(Stat(GameStatistics::PVPAttackWin), 1);
    EXPECT_EQ(Stat(GameStatistics::PVPDefenseWin), 0);
    EXPECT_EQ(result.SpiritMaximum(), result.Spirit() == 0) << "nothing gained of nothing left";
    EXPECT_EQ(user->Army().GetTroopCount(InfantryT1), 50) << "the dead were out on the march";
}

TEST_F(UserBattleOutcomeTest, VictoriesAreBookedByTargetKind) {
    // A lost hunt books the wounded, nothing of the victory.
    BattleResult lost(user->ID(), Wolf, 1, BattleTargetTrait::Monster, false, true, false, false);
    lost.Wounded()->Set(InfantryT1, 4);
    World().ApplyBattleResult(lost);
    EXPECT_EQ(user->Army().GetWoundedTroopCount(InfantryT1), 4);
    EXPECT_EQ(World().GetMonsterKillCount(Wolf), 0);
    EXPECT_EQ(Stat(GameStatistics::DefeatedMonster), 0);
    EXPECT_EQ(Stat(GameStatistics::PVPDiedTroopCount), 0) << "not a player battle";

    // Starting from a known level lets the check below tell a level-up from a plain gain.
    user->General().level = 1;
    const int32_t exp = user->General().Exp();
    BattleResult won(user->ID(), Wolf, 1, BattleTargetTrait::Monster, true, true, false, false);
    World().ApplyBattleResult(won);
    EXPECT_EQ(World().GetMonsterKillCount(Wolf), 1);
    EXPECT_EQ(Stat(GameStatistics::DefeatedMonster), 1);
    EXPECT_EQ(Stat(GameStatistics::DefeatedMonster, 1), 1) << "by the monster's level";
    // The wolf's base of 20 goes through the user's own modifier, so the expected gain follows any
    // bonus the user holds.
    const int32_t gained = user->Status().GetFinalValue(ModifierTrait::IncreaseMonsterXPRate, 20);
    ASSERT_GT(gained, 0);
    // A gain that crosses a level boundary need not leave the old experience plus the gain, so a
    // higher level is accepted as well.
    EXPECT_TRUE(user->General().Level() > 1 || user->General().Exp() == exp + gained)
        << "the lord gains " << gained;

    BattleResult gate(user->ID(), Gate, 1, BattleTargetTrait::HellGate, true, true, false, false);
    gate.HellgateLevel = 2;
    gate.HellgateScore = 30;
    World().ApplyBattleResult(gate);
    EXPECT_EQ(Stat(GameStatistics::HuntHellgate), 1);
    EXPECT_EQ(World().GetHellGateClearCount(Gate), 0) << "not a first kill";
    EXPECT_EQ(Stat(GameStatistics::HellGatePoint), 30);
    EXPECT_EQ(Stat(GameStatistics::HellGate, 2), 1);
    // The same result is applied again with only this flag changed, so the flag alone explains the
    // clear count going from 0 to 1.
    gate.SetFirstKill(true);
    World().ApplyBattleResult(gate);
    EXPECT_EQ(World().GetHellGateClearCount(Gate), 1);

    BattleResult throne(user->ID(), 1, 1, BattleTargetTrait::Throne, true, true, false, false);
    throne.Items()->Set(Potion, 2);
    throne.SetRecoveryStamina(5);
    // Both values are read before the result is applied: stamina has to rise by exactly the 5
    // recovered, and the bleeding end has to stay as it was.
    const int32_t stamina = user->General().CurrentStamina();
    const DateTime bleeding = user->General().BleedingEndTime();
    World().ApplyBattleResult(throne);
    EXPECT_EQ(user->Inventory().GetItemCount(Potion), 2);
    EXPECT_EQ(user->General().CurrentStamina(), stamina + 5);
    EXPECT_EQ(user->General().BleedingEndTime(), bleeding) << "no bleeding in the result";
}

TEST_F(UserBattleOutcomeTest, ACityDefenceGivesTheSurvivorsBackAndALossPaysThePlunder) {
    user->Inventory().resource = Resource(1000, 1000, 0, 0);
    // The result is applied to a prepared defence, and the defending set has to be empty
    // afterwards.
    user->Army().PrepareCityDefender();
    BattleResult held(user->ID(), 2002, 0, BattleTargetTrait::User, true, false, true, true);
    held.TotalTroops()->Set(InfantryT1, 50);
    held.Wounded()->Set(InfantryT1, 5);
    held.Dead()->Set(InfantryT1, 3);
    // Plunder is set although the defence held, which shows that winning, not a missing amount,
    // spares the food.
    held.SetPlunderedResource(std::make_shared<Resource>(100, 0, 0, 0));
    World().ApplyBattleResult(held);
    // Fifty defended, 5 were wounded and 3 died, so 50 - 5 - 3 = 42 are home again.
    EXPECT_EQ(user->Army().GetTroopCount(InfantryT1), 42);
    EXPECT_TRUE(user->Army().DefendingTroops()->IsEmpty());
    EXPECT_EQ(user->Inventory().resource.Food(), 1000) << "a defence that held pays nothing";
    EXPECT_EQ(Stat(GameStatistics::PVPDefenseWin), 1);

    BattleResult lost(user->ID(), 2002, 0, BattleTargetTrait::User, false, false, true, true);
    lost.TotalTroops()->Set(InfantryT1, 10);
    lost.SetPlunderedResource(std::make_shared<Resource>(100, 50, 0, 0));
    World().ApplyBattleResult(lost);
    // The lost defence pays from the 1000 of each still held: 1000 - 100 food and 1000 - 50 wood.
    EXPECT_EQ(user->Inventory().resource.Food(), 900);
    EXPECT_EQ(user->Inventory().resource.Wood(), 950);
}

// Applying a result is all or nothing: a fault in one part must be found before another part is
// booked.
TEST_F(UserBattleOutcomeTest, ARefusedResultChangesNothing) {
    user->Inventory().resource = Resource(10, 0, 0, 0);
    // Stored under 1, which is also the third argument of the results below. The count at the end
    // of the loop shows that a refused result leaves the march in place.
    World().marches->Set(1, std::make_shared<March>());
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*shape)(BattleResult&);
        ExceptionCode code; // Unknown: a broken table, not a game code
    };
    const Case cases[] = {
        {"an unknown item", [](BattleResult& r) { r.Items()->Set(1799999, 1); },
         ExceptionCode::ItemInvalidID},
        {"a plunder above what is held",
         [](BattleResult& r) {
             // The shared result is already a lost one, so making the user the city's defender is
             // what makes the plunder due: 11 food against the 10 held.
             r.isCityDefender = true;
             r.SetPlunderedResource(std::make_shared<Resource>(11, 0, 0, 0));
         },
         ExceptionCode::GeneralInsufficientResource},
        {"a monster without a row",
         [](BattleResult& r) {
             r.targetTrait = BattleTargetTrait::Monster;
             // The shared result is lost, and a lost hunt books nothing of the victory, so the win
             // has to be switched on here.
             r.won = true;
             r.opponentID = 6099999;
         },
         ExceptionCode::Unknown},
        {"a defender troop without a row",
         [](BattleResult& r) {
             r.isCityDefender = true;
             r.TotalTroops()->Set(4999999, 1);
         },
         ExceptionCode::Unknown},
    };
    // The cases share one user with no reset between them, so anything a refused result leaves
    // behind also shows up in the cases after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Apart from what the case spoils, this result carries valid dead, wounded and a potion.
        // Those are the bookings that must not slip through before the refusal.
        BattleResult result(user->ID(), 2002, 1, BattleTargetTrait::User, false, true, false, true);
        result.Dead()->Set(InfantryT1, 10);
        result.Wounded()->Set(InfantryT1, 5);
        result.TotalTroops()->Set(InfantryT1, 20);
        result.Items()->Set(Potion, 1);
        c.shape(result);
        if (c.code == ExceptionCode::Unknown)
            EXPECT_THROW(World().ApplyBattleResult(result), InvalidDataException);
        else
            Testing::ExpectCode(c.code, [&] { World().ApplyBattleResult(result); });
        EXPECT_EQ(user->Army().GetWoundedTroopCount(InfantryT1), 0);
        EXPECT_EQ(user->Army().GetTroopCount(InfantryT1), 50);
        EXPECT_EQ(Stat(GameStatistics::PVPDiedTroopCount), 0);
        EXPECT_EQ(user->Inventory().GetItemCount(Potion), 0);
        EXPECT_EQ(user->Inventory().resource.Food(), 10);
        EXPECT_EQ(World().Marches().Count(), 1);
    }
}

TEST_F(UserBattleOutcomeTest, AMarchComesHomeWithItsTroopsHeroesAndCargo) {
    auto hero = std::make_shared<Hero>(Aldric, 1, 1, 0, user.get());
    // Set to marching so that the return has a status to put back to normal.
    hero->status = HeroStatus::Marching;
    user->Hero().Add(hero);
    // Registers a march of twenty infantry and one hero and returns the same object the world
    // component holds, so cargo added afterwards still counts on return. The twenty are not taken
    // from the troops at home, so each return adds to that count.
    const auto march = [&](int64_t id, MarchTrait trait, int32_t family) {
        auto m = std::make_shared<March>();
        m->SetID(id);
        m->SetTrait(trait);
        m->SetTileFamilyID(family);
        m->troops->Set(InfantryT1, 20);
        auto appearance = std::make_shared<World::HeroAppearance>();
        appearance->familyID = Aldric;
        m->heroes->Add(appearance);
        World().UpdateMarch(m);
        return m;
    };

    march(1, MarchTrait::Gathering, 6600001);
    World().ReturnMarch(1);
    EXPECT_EQ(user->Army().GetTroopCount(InfantryT1), 70);
    EXPECT_EQ(hero->StoredStatus(), HeroStatus::Normal);
    EXPECT_EQ(Stat(GameStatistics::GatheredFood), 0) << "an empty haul books nothing";
    EXPECT_EQ(World().GetMarch(int64_t{1}), nullptr);

    // Read after the first return, so the check below measures only the second march's cargo.
    const int32_t food = user->Inventory().resource.Food();
    auto gathering = march(2, MarchTrait::Gathering, 6600001);
    gathering->Resource()->SetFood(300);
    gathering->SetGold(4);
    const int32_t gold = user->Inventory().gold.free;
    World().ReturnMarch(2);
    EXPECT_EQ(user->Inventory().resource.Food(), food + 300);
    EXPECT_EQ(user->Inventory().gold.free, gold + 4);
    EXPECT_EQ(Stat(GameStatistics::GatheredFood), 300);
    EXPECT_EQ(Stat(GameStatistics::GatheredGold), 4);

    // Cargo from an attack on a user is booked as plundered, whereas the gathering marches above
    // book theirs as gathered.
    auto raid = march(3, MarchTrait::AttackUser, 0);
    raid->Resource()->SetWood(80);
    World().ReturnMarch(3);
    EXPECT_EQ(Stat(GameStatistics::PlunderedWood), 80);

    // An unknown id is ignored without an exception. The count stays at 50 + 3 x 20 = 110 from the
    // three real returns.
    World().ReturnMarch(99);
    EXPECT_EQ(user->Army().GetTroopCount(InfantryT1), 110) << "an unknown march changes nothing";

    // A march replaced by a newer copy.
    auto first = march(4, MarchTrait::AttackMonster, 0);
    // Carries the same id as the march before it, so it takes that one's place. Marches 1 to 3
    // left the map when they returned, which leaves a count of 1.
    auto newer = std::make_shared<March>();
    newer->SetID(4);
    World().UpdateMarch(newer);
    EXPECT_EQ(World().GetMarch(int64_t{4}), newer);
    EXPECT_EQ(World().Marches().Count(), 1);
}

} // namespace
} // namespace Tarnwick::Skarvo::Model
