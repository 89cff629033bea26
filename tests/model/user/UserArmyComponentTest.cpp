/*
 * Exercises a user's troops at home, wounded, in training, defending the city and sent as
 * reinforcements, against a small troop table whose powers make the sums easy to follow. Power and
 * the golem and marching counts depend on the troop rows, so a held ID without a row makes them
 * throw. Troops move between the home map and the defender map: preparing a defence empties the
 * first into the second, cancelling brings them back, and finishing drops them. Some tests write
 * to the maps directly to reach states that the checked methods would refuse.
 */
#include "model/user/UserArmyComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "data/InvalidDataException.h"
#include "data/Troop.h"
#include "model/user/GameStatistics.h"
#include "model/user/User.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserWorldComponent.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model::UserComponents {
namespace {

using TierList = std::optional<std::vector<std::shared_ptr<const Troop>>>;

// Builds a row in which just the ID and power vary. Tests derive their expected army power from
// that power, so changing one in SetUp changes the sums below.
std::shared_ptr<Troop> TroopRow(int32_t id, int32_t power) {
    auto troop = std::make_shared<Troop>();
    troop->id = id;
    troop->tier = 1;
    troop->power = power;
    troop->cost = std::make_shared<Cost>(10, 10, 10, 0, 0);
    return troop;
}

// Wraps the tier rows in a family, which carries the category and trait. The list is taken by
// value and moved in, so the caller's temporary is not copied again.
std::shared_ptr<TroopFamily> Family(int32_t id, TroopCategory category, TroopTrait trait, TierList troops) {
    auto family = std::make_shared<TroopFamily>();
    family->id = id;
    family->category = category;
    family->trait = trait;
    family->tierTroops = std::move(troops);
    return family;
}

// The starting troops of a new lord (powers 1, 2, 3, 4) and a golem of power 10.
constexpr int32_t Golem = 2206001;

// Gives each test a fresh user on top of the replaced troop table. The table guard is a member, so
// it lives as long as the fixture and covers the whole test body.
class UserArmyComponentTest : public ::testing::Test {
protected:
    Testing::ScopedTables tables; // the sample tables back for the other tests of the process
    void SetUp() override {
        // The table is replaced before the user is built, so the user never meets the sample
        // troops. The golem family is the odd one out, by category and trait, which lets the tests
        // tell golems from marching troops.
        tables.Replace<TroopFamily, Troop>("Troop",
                                           {Family(2201000, TroopCategory::Infantry, TroopTrait::Soldier,
                                                   TierList::value_type{TroopRow(2201001, 1)}),
                                            Family(2202000, TroopCategory::Cavalry, TroopTrait::Soldier,
                                                   TierList::value_type{TroopRow(2202001, 2)}),
                                            Family(2203000, TroopCategory::Gunner, TroopTrait::Soldier,
                                                   TierList::value_type{TroopRow(2203001, 3)}),
                                            Family(2204000, TroopCategory::Mages, TroopTrait::Soldier,
                                                   TierList::value_type{TroopRow(2204001, 4)}),
                                            Family(2206000, TroopCategory::Golem, TroopTrait::Golem,
                                                   TierList::value_type{TroopRow(Golem, 10)})});
        user = Testing::UserBuilder().Build();
    }

    UserArmyComponent& Army() const { return user->Army(); }

    std::shared_ptr<User> user;
};

TEST_F(UserArmyComponentTest, NewLordStartsWithFourTroopsOf250) {
    Army().SetStartingValues();
    ASSERT_EQ(Army().Troops().Count(), 4);
    for (const int32_t id : {2201001, 2202001, 2203001, 2204001})
        EXPECT_EQ(Army().GetTroopCount(id), 250) << id;
    // The four powers add up to 10, so 250 of each troop give 2500.
    EXPECT_EQ(Army().Power(), 250 * (1 + 2 + 3 + 4));
    EXPECT_EQ(Army().TotalTroopCount(), 1000);
    EXPECT_EQ(Army().AvailalbleMarchingTroopsCount(), 1000);
    EXPECT_EQ(Army().TotalGolemCount(), 0);
}

TEST_F(UserArmyComponentTest, GolemsCountApartFromMarchingTroops) {
    Army().AddTroops(2201001, 7);
    Army().AddTroops(Golem, 3);
    // A second batch adds to the first, 3 + 2 = 5, instead of replacing it.
    Army().AddTroops(Golem, 2);
    EXPECT_EQ(Army().GetTroopCount(Golem), 5);
    EXPECT_EQ(Army().TotalGolemCount(), 5);
    EXPECT_EQ(Army().AvailalbleMarchingTroopsCount(), 7);
    EXPECT_EQ(Army().TotalTroopCount(), 12);
    // Golems stay out of the marching count of 7 but do add to power: 7 x 1 + 5 x 10 = 57.
    EXPECT_EQ(Army().Power(), 7 + 5 * 10);
}

TEST_F(UserArmyComponentTest, AddTroopsRecordsTheHighestArmyPower) {
    Army().AddTroops(2204001, 10);
    // Ten troops of power 4 make 40. After they are removed, five troops of power 1 make an army
    // of just 5, which must not overwrite the record.
    EXPECT_EQ(user->Statistics().Get(GameStatistics::MaxTroopPower), 40);
    Army().RemoveTroops(2204001, 10);
    Army().AddTroops(2201001, 5);
    // A maximum: the weaker army after the loss does not lower it.
    EXPECT_EQ(user->Statistics().Get(GameStatistics::MaxTroopPower), 40);
}

TEST_F(UserArmyComponentTest, PowerIsSixtyFourBitForLargeArmies) {
    // 400,000,000 x 10 plus 400,000,000 x 4 is 5,600,000,000, beyond the 32-bit range, so the sum
    // has to be formed in 64 bits. The LL suffix does the same for the expected value.
    Army().troops->Set(Golem, 400'000'000);
    Army().troops->Set(2204001, 400'000'000);
    EXPECT_EQ(Army().Power(), 400'000'000LL * 14);
    // Counts saturate rather than wrap.
    Army().troops->Set(2201001, 2'000'000'000);
    // The true total is 2,800,000,000, so the 32-bit result stops at its maximum, 2,147,483,647.
    EXPECT_EQ(Army().TotalTroopCount(), 2'147'483'647);
}

TEST_F(UserArmyComponentTest, HeldTroopWithoutRowFailsClearly) {
    // The entry is written straight into the map because AddTroops refuses an ID without a row, as
    // the end of this test shows.
    Army().troops->Set(999, 1);
    EXPECT_THROW(Army().Power(), InvalidDataException);
    EXPECT_THROW(Army().TotalGolemCount(), InvalidDataException);
    EXPECT_THROW(Army().AvailalbleMarchingTroopsCount(), InvalidDataException);
    // Adding a troop without a row leaves the army as it was.
    Army().troops->Clear();
    // The row has to be looked up before the map is touched; otherwise a failed call would leave
    // an entry behind that makes later power reads throw.
    EXPECT_THROW(Army().AddTroops(998, 5), InvalidDataException);
    EXPECT_EQ(Army().Troops().Count(), 0);
}

TEST_F(UserArmyComponentTest, RemoveTroopsChecksInOrder) {
    Army().SetStartingValues();
    struct Case {
        int32_t troopID;
        int32_t count;
        ExceptionCode code;
    };
    // A count below 1 is refused before the held count is looked at.
    for (const Case& c :
         {Case{555, 0, ExceptionCode::TroopInvalidCount}, Case{2201001, -1, ExceptionCode::TroopInvalidCount},
          Case{555, 1, ExceptionCode::TroopEmpty}, Case{2201001, 251, ExceptionCode::TroopInvalidCount}}) {
        // Two cases pin the order of checks: 555 is not held, yet a count of 0 reports the bad
        // count, and only a valid count of 1 gets as far as TroopEmpty. Asking for 251 of 250 held
        // troops is a bad count again.
        try {
            Army().RemoveTroops(c.troopID, c.count);
            ADD_FAILURE() << c.troopID << " x " << c.count << " was removed";
        } catch (const SkarvoException& e) {
            EXPECT_EQ(e.Code(), c.code) << c.troopID << " x " << c.count;
        }
    }
    // The refused calls, 251 included, must not have taken a part of the troops.
    EXPECT_EQ(Army().GetTroopCount(2201001), 250);

    Army().RemoveTroops(2201001, 250);
    // Removing the last troop keeps the key with a count of 0, so code that walks the map must
    // expect zero entries.
    EXPECT_TRUE(Army().Troops().ContainsKey(2201001));
    EXPECT_EQ(Army().GetTroopCount(2201001), 0);
    // An emptied entry is not held any more: TroopEmpty, not TroopInvalidCount.
    try {
        Army().RemoveTroops(2201001, 1);
        ADD_FAILURE() << "removed from an empty entry";
    } catch (const SkarvoException& e) {
        EXPECT_EQ(e.Code(), ExceptionCode::TroopEmpty);
    }
}

TEST_F(UserArmyComponentTest, WoundedCountsAreUncheckedAndOnlyPositiveOnesAdd) {
    Army().AddWoundedTroops(2201001, 10);
    Army().AddWoundedTroops(2201001, 5);
    Army().AddWoundedTroops(2202001, 4);
    Army().RemoveWoundedTroops(2202001, 6);
    // This troop was never wounded, so the removal itself creates an entry of -1.
    Army().RemoveWoundedTroops(2203001, 1);
    EXPECT_EQ(Army().GetWoundedTroopCount(2201001), 15);
    EXPECT_EQ(Army().GetWoundedTroopCount(2202001), -2);
    EXPECT_EQ(Army().GetWoundedTroopCount(2203001), -1);
    EXPECT_EQ(Army().GetWoundedTroopCount(2204001), 0);
    // The total skips the negative entries: it is 15, where a plain sum would give 15 - 2 - 1 =
    // 12.
    EXPECT_EQ(Army().TotalWoundedTroopCount(), 15);
}

TEST_F(UserArmyComponentTest, TrainingsAreStoredReplacedAndRemovedByBuilding) {
    auto first = std::make_shared<CityQueue>(1, 2201001, 10, 100, nullptr, 0, false);
    auto second = std::make_shared<CityQueue>(2, 2202001, 5, 200, nullptr, 0, false);
    Army().AddTraining(7, first);
    // Building 7 already has a queue, and the later one takes its place without an error.
    Army().AddTraining(7, second);
    Army().AddTraining(3, first);
    ASSERT_EQ(Army().Trainings().Count(), 2);
    EXPECT_EQ(Army().Trainings()[7], second);
    // Building 3 was added last but comes first, because the map is ordered by building ID.
    EXPECT_EQ(Army().Trainings().begin()->first, 3);
    Army().RemoveTraining(7);
    // Removing an unknown building is harmless and leaves the other entry alone.
    Army().RemoveTraining(99);
    EXPECT_EQ(Army().Trainings().Count(), 1);
    EXPECT_FALSE(Army().Trainings().ContainsKey(7));
}

TEST_F(UserArmyComponentTest, CityDefenceMovesTroopsOutAndBack) {
    Army().SetStartingValues();
    Army().AddTroops(Golem, 2);
    const auto defenders = Army().PrepareCityDefender();
    EXPECT_EQ(Army().Troops().Count(), 0);
    EXPECT_EQ(Army().Power(), 0);
    // The four starting troops and the golems give five entries. The returned pointer shares the
    // component's own defender map, which is why later calls show through it.
    EXPECT_EQ(defenders->Count(), 5);
    EXPECT_EQ((*defenders)[2203001], 250);

    // A second call finds nobody at home and hands out the same map.
    EXPECT_EQ(Army().PrepareCityDefender(), defenders);
    EXPECT_EQ(defenders->Count(), 5);
    EXPECT_EQ((*defenders)[Golem], 2);

    // Troops trained during the attack join those coming back.
    Army().AddTroops(2201001, 3);
    Army().CancelDefendingCity();
    EXPECT_TRUE(defenders->IsEmpty());
    // The return adds to what is at home, 3 + 250 = 253, so the total becomes 1000 + 2 + 3 = 1005.
    // The shared map is emptied in place, not swapped for a new one.
    EXPECT_EQ(Army().GetTroopCount(2201001), 253);
    EXPECT_EQ(Army().GetTroopCount(Golem), 2);
    EXPECT_EQ(Army().TotalTroopCount(), 1005);

    // Nothing to cancel: nothing changes.
    Army().CancelDefendingCity();
    EXPECT_EQ(Army().TotalTroopCount(), 1005);

    // A finished battle drops the defenders; survivors come back through the battle result.
    Army().PrepareCityDefender();
    Army().FinishDefendingCity();
    EXPECT_TRUE(Army().DefendingTroops()->IsEmpty());
    // Compare the 1005 after cancelling: finishing sends nobody home, so calling it in place of a
    // cancel would lose the whole army.
    EXPECT_EQ(Army().TotalTroopCount(), 0);
}

TEST_F(UserArmyComponentTest, ReinforcementsStartEmptyAndClear) {
    EXPECT_EQ(Army().Reinforcements().Count(), 0);
    // Null marches are enough here, since counting, removing and clearing work on the keys.
    Army().reinforcements->Set(42, nullptr);
    Army().reinforcements->Set(7, nullptr);
    Army().RemoveReinforcement(42);
    // An ID that is not held is ignored, so one entry, 7, is left.
    Army().RemoveReinforcement(1);
    EXPECT_EQ(Army().Reinforcements().Count(), 1);
    Army().ClearReinforcement();
    EXPECT_EQ(Army().Reinforcements().Count(), 0);
}

TEST_F(UserArmyComponentTest, ItemBuffsOtherThanShieldsAlwaysApply) {
    EXPECT_TRUE(Army().ApplicableItemBuff(ModifierTrait::FogOfWar));
    EXPECT_TRUE(Army().ApplicableItemBuff(ModifierTrait::ProtectCity));
    EXPECT_TRUE(Army().ApplicableItemBuff(ModifierTrait::BeginnerProtectCity));
    // An empty march entry is no busy march.
    user->World().marches->Set(1, nullptr);
    EXPECT_TRUE(Army().ApplicableItemBuff(ModifierTrait::FogOfWar));
    EXPECT_TRUE(Army().ApplicableItemBuff(ModifierTrait::ProtectCity));
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::UserComponents
