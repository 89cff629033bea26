/*
 * Checks the record of one production building: how its amount grows with game time, how it is
 * banked when the level changes, and how it is collected with a tax. A record reads its owner's
 * clock, boosts and city, so the tests steer it by moving the user's time and status values.
 * RefreshFactors takes the rate and capacity from a level row, CurrentAmount adds the production
 * since the last update to the stored amount, and Collect hands it to the inventory and the
 * statistics. Times are whole seconds, and the record's own times are set when it is built, so the
 * clock has to be right before that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "data/Building.h"
#include "data/MagicValue.h"
#include "data/Modifier.h"
#include "data/TableRegistry.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserProductionBuilding.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserStatusComponent.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/TableFixture.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model {
namespace {

DateTime AtSecond(int32_t second) {
    // Game seconds count from the pivot. The cast makes the product 64 bits wide, since ticks soon
    // exceed the range of a 32-bit number.
    return DateTime(TimeHelper::Pivot + static_cast<int64_t>(second) * TimeSpan::TicksPerSecond);
}

// A level row carrying up to five effects.
std::shared_ptr<Building> Row(std::vector<std::pair<ModifierTrait, int32_t>> effects) {
    auto row = std::make_shared<Building>();
    // The two arrays run in parallel, so effect i fills trait i and value i. More than five
    // effects would write past their ends; unused places keep the row's defaults.
    ModifierTrait* traits[] = {&row->modifier01, &row->modifier02, &row->modifier03, &row->modifier04,
                               &row->modifier05};
    int32_t* values[] = {&row->modifier01Value, &row->modifier02Value, &row->modifier03Value,
                         &row->modifier04Value, &row->modifier05Value};
    for (std::size_t i = 0; i < effects.size(); ++i) {
        *traits[i] = effects[i].first;
        *values[i] = effects[i].second;
    }
    return row;
}

// Sets a field the way the decoder does, through the field list.
void SetField(UserProductionBuilding& building, std::string_view field, int32_t value) {
    // The name has to be one of the listed fields, and the type has to match the field's own, here
    // a 32-bit integer.
    Testing::FieldOf<int32_t>(building, field) = value;
}
void SetStoredAmount(UserProductionBuilding& building, int32_t amount) {
    SetField(building, "storedAmount", amount);
}

// A rate row for an economy trait.
std::shared_ptr<Modifier> RateRow(ModifierTrait trait) {
    auto row = Testing::ModifierRow(trait, CalculateUnit::Rate);
    row->category = ModifierCategory::Economy;
    return row;
}

class UserProductionBuildingTest : public ::testing::Test {
protected:
    static constexpr int32_t Start = 1000;
    static constexpr int32_t Key = 41;

    std::shared_ptr<User> user = Testing::UserBuilder().At(AtSecond(Start)).Loaded();

    void SetTime(int32_t second) { user->SetNow(AtSecond(second)); }
    // A food record with the given base rate per hour and capacity, no boosts.
    std::shared_ptr<UserProductionBuilding> Farm(int32_t rate, int32_t capacity) {
        // The record takes the user's current time as its update time, so a test that needs
        // another start has to call SetTime before this.
        auto farm = std::make_shared<UserProductionBuilding>(*user, Key);
        farm->RefreshFactors(*Row(
            {{ModifierTrait::ProductionFoodValue, rate}, {ModifierTrait::MaxStorageFoodValue, capacity}}));
        return farm;
    }
};

TEST_F(UserProductionBuildingTest, NewRecordStartsNowEmptyAndUnset) {
    UserProductionBuilding building(*user, Key);
    EXPECT_EQ(Key, building.BuildingKey());
    EXPECT_EQ(Start, building.UpdateTime());
    EXPECT_EQ(Start, building.CollectedTime());
    EXPECT_FALSE(building.IsSetup());
    EXPECT_EQ(ModifierTrait::None, building.ProductionTrait());
    EXPECT_EQ(ResourceType::Invalid, building.ResourceType());
    // Two hours pass to show that a record without a production trait yields nothing, however long
    // it waits.
    SetTime(Start + 7200);
    EXPECT_EQ(0, building.ProductionRate());
    EXPECT_EQ(0, building.CurrentAmount());
}

TEST_F(UserProductionBuildingTest, SetupTakesTheTimesOfTheRecordTheCityHoldsUnderTheKey) {
    auto held = std::make_shared<UserProductionBuilding>(*user, Key);
    SetField(*held, "updateTime", 500);
    SetField(*held, "collectedTime", 400);
    // From here the city holds this record under the key, and a record built later with the same
    // key finds it there.
    user->City().productionBuildings->Add(Key, held);

    const UserProductionBuilding replacement(*user, Key);
    EXPECT_EQ(500, replacement.UpdateTime());
    EXPECT_EQ(400, replacement.CollectedTime());
    // Nothing is held under the next key, so this record starts at the current time instead.
    const UserProductionBuilding elsewhere(*user, Key + 1);
    EXPECT_EQ(Start, elsewhere.UpdateTime());
    EXPECT_EQ(Start, elsewhere.CollectedTime());

    // After loading, the record found is the record itself: only the owner and key are set.
    SetTime(Start + 50);
    held->Setup(*user, Key);
    EXPECT_EQ(500, held->UpdateTime());
    EXPECT_EQ(400, held->CollectedTime());
}

TEST_F(UserProductionBuildingTest, FactorsComeFromTheLevelAndALevelWithoutStorageKeepsTheCapacity) {
    UserProductionBuilding building(*user, Key);
    // The construction effect comes first on purpose of the order: effects that are neither
    // production nor storage are passed over wherever they stand.
    building.RefreshFactors(*Row({{ModifierTrait::SpeedupConstructionRate, 5},
                                  {ModifierTrait::ProductionWoodValue, 360},
                                  {ModifierTrait::MaxStorageWoodValue, 5000}}));
    EXPECT_TRUE(building.IsSetup());
    EXPECT_EQ(360, building.BaseProductionRate());
    EXPECT_EQ(5000, building.Capacity());
    EXPECT_EQ(ResourceType::Wood, building.ResourceType());
    EXPECT_EQ(ModifierTrait::ProductionWoodValue, building.ProductionTrait());

    // An hour at 360, then the next level banks that hour before its own rate applies.
    SetTime(Start + 3600);
    building.RefreshFactors(*Row({{ModifierTrait::ProductionWoodValue, 720}}));
    // The hour is banked at the old rate of 360, and the update time moves along with it, so that
    // hour cannot be counted again at 720.
    EXPECT_EQ(360, building.StoredAmount());
    EXPECT_EQ(Start + 3600, building.UpdateTime());
    EXPECT_EQ(720, building.BaseProductionRate());
    EXPECT_EQ(5000, building.Capacity());
    SetTime(Start + 7200);
    // 360 banked plus one hour at 720 makes 1080; applying the new rate to both hours would give
    // 1440.
    EXPECT_EQ(1080, building.CurrentAmount());
}

TEST_F(UserProductionBuildingTest, EachResourceFollowsItsProductionTrait) {
    const std::pair<ModifierTrait, ResourceType> cases[] = {
        {ModifierTrait::ProductionFoodValue, ResourceType::Food},
        {ModifierTrait::ProductionWoodValue, ResourceType::Wood},
        {ModifierTrait::ProductionIronValue, ResourceType::Iron},
        {ModifierTrait::ProductionManaValue, ResourceType::Mana},
    };
    // In the same order as the cases above, so that index i gives the storage trait that belongs
    // to production trait i.
    const ModifierTrait storage[] = {ModifierTrait::MaxStorageFoodValue, ModifierTrait::MaxStorageWoodValue,
                                     ModifierTrait::MaxStorageIronValue, ModifierTrait::MaxStorageManaValue};
    for (std::size_t i = 0; i < 4; ++i) {
        UserProductionBuilding building(*user, Key);
        // The capacities run from 20 to 23, different for each resource, so a value left over from
        // another one would not pass.
        building.RefreshFactors(*Row({{cases[i].first, 10}, {storage[i], 20 + static_cast<int32_t>(i)}}));
        EXPECT_EQ(cases[i].second, building.ResourceType());
        EXPECT_EQ(20 + static_cast<int32_t>(i), building.Capacity());
    }
}

TEST_F(UserProductionBuildingTest, AmountGrowsWithTheSecondsUpToTheCapacity) {
    struct Case {
        int32_t capacity;
        int32_t elapsed;
        int32_t amount;
    };
    // At 3600 per hour one unit comes in each second: 36000 seconds give 36000 under a capacity of
    // 50000, but only 20000 under one of 20000.
    const Case cases[] = {
        {50000, 0, 0}, {50000, 1, 1}, {50000, 36000, 36000}, {20000, 36000, 20000}, {50000, 1799, 1799},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elapsed);
        // Each case needs its farm to start at the same second, so the clock goes back before the
        // farm is built.
        SetTime(Start);
        const auto farm = Farm(3600, c.capacity);
        SetTime(Start + c.elapsed);
        EXPECT_EQ(3600, farm->ProductionRate());
        EXPECT_EQ(c.amount, farm->CurrentAmount());
    }
}

TEST_F(UserProductionBuildingTest, BankedAmountReadsCappedAndStaysWithoutProduction) {
    UserProductionBuilding building(*user, Key);
    SetStoredAmount(building, 50);
    EXPECT_EQ(0, building.CurrentAmount()); // no storage effect read yet: capacity 0

    building.SetCapacity(100);
    SetTime(Start + 3600);
    // The cap limits what is read, not what is stored: the 50 that read as 0 under no capacity are
    // back once there is room.
    EXPECT_EQ(50, building.CurrentAmount());
    SetStoredAmount(building, 9000);
    EXPECT_EQ(100, building.CurrentAmount());
}

TEST_F(UserProductionBuildingTest, RateAddsTheTraitsBoostThenTheGeneralRate) {
    const auto farm = Farm(1000, 100000);
    // Boosts are in thousandths: 500 adds half, so 1000 becomes 1500.
    user->Status().UpdateValue(ModifierTrait::ProductionFoodRate, 7, 500);
    EXPECT_EQ(1500, farm->ProductionRate());

    // The general rate scales the result once more.
    Testing::ScopedTables rows;
    rows.Extend<Modifier>("Modifier", {RateRow(ModifierTrait::ProductionAllRate)});
    user->Status().UpdateValue(ModifierTrait::ProductionAllRate, 7, 100);
    // The general rate of 100 thousandths applies to the boosted value, 1500 * 1.1 = 1650. Adding
    // both boosts first would give 1600.
    EXPECT_EQ(1650, farm->ProductionRate());
}

TEST_F(UserProductionBuildingTest, BankingMovesOncePerSecondAndANewRateCountsFromTheBank) {
    const auto farm = Farm(3600, 100000);
    SetTime(Start + 100);
    farm->RefreshValues();
    // 3600 per hour is one per second, so 100 seconds bank 100.
    EXPECT_EQ(100, farm->StoredAmount());
    EXPECT_EQ(Start + 100, farm->UpdateTime());
    farm->RefreshValues(); // the same second: nothing moves
    EXPECT_EQ(100, farm->StoredAmount());
    EXPECT_EQ(Start + 100, farm->UpdateTime());

    // A boost of 1000 thousandths doubles the rate to 7200 per hour, which is 2 per second.
    // Without the bank above, the first 100 seconds would be counted at the new rate too and the
    // amount would read 400.
    user->Status().UpdateValue(ModifierTrait::ProductionFoodRate, 1, 1000);
    SetTime(Start + 200);
    EXPECT_EQ(300, farm->CurrentAmount()); // 100 banked + 100 s at 7200 per hour
}

TEST_F(UserProductionBuildingTest, CollectWithholdsTheTaxRoundedUpAndEmptiesTheRecord) {
    struct Case {
        int32_t taxRate;
        int32_t tax;
    };
    // The rate is a percentage of the 95 stored: 10 percent is 9.5 and rounds up to 10, and 100
    // percent leaves nothing for the user.
    const Case cases[] = {{10, 10}, {0, 0}, {100, 95}};
    // The statistics belong to the user and add up over the cases, while each building is new. The
    // running total goes 85, 180, 180, because the tax is never counted as collected.
    int64_t given = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taxRate);
        UserProductionBuilding building(*user, Key);
        building.SetResourceType(ResourceType::Iron);
        building.SetCapacity(1000);
        SetStoredAmount(building, 95);
        // Read anew for each case, since the inventory keeps what earlier cases paid in.
        const int32_t ironBefore = user->Inventory().Resource().GetValue(ResourceType::Iron);
        SetTime(Start + 50);

        EXPECT_EQ(c.tax, building.Collect(c.taxRate));
        given += 95 - c.tax;
        EXPECT_EQ(ironBefore + 95 - c.tax, user->Inventory().Resource().GetValue(ResourceType::Iron));
        EXPECT_EQ(given, user->Statistics().GetCollectedResource(ResourceType::Iron));
        EXPECT_EQ(0, building.CurrentAmount());
        // Collecting moves both times to the current second, so the next amount and the next
        // pop-up wait start from here.
        EXPECT_EQ(Start + 50, building.UpdateTime());
        EXPECT_EQ(Start + 50, building.CollectedTime());
        // The next building must start at Start again; otherwise its times would already be Start
        // + 50 and the checks would pass even if Collect did not move them.
        SetTime(Start);
    }
}

TEST_F(UserProductionBuildingTest, CollectableOnceThePopUpTimeHasPassed) {
    const int32_t popUp = UserProductionBuilding::ResourcePopUpTimeValue();
    ASSERT_EQ(600, popUp); // the sample constant
    UserProductionBuilding building(*user, Key);
    // The wait runs from the collected time, which is Start for a new record: 1000 + 599 is too
    // early, and 1000 + 600 is the first second that counts.
    EXPECT_FALSE(building.Collectable(Start + popUp - 1));
    EXPECT_TRUE(building.Collectable(Start + popUp));
}

TEST_F(UserProductionBuildingTest, PopUpTimeIsReadOnceAndAgainAfterEachConstruction) {
    ASSERT_EQ(600, UserProductionBuilding::ResourcePopUpTimeValue());
    {
        // The replacement rows are served only while this loader exists, so the load has to happen
        // inside the block.
        Testing::ScopedMemoryLoader loader;
        loader->PutRows<MagicValue>(
            "magicValue", {Testing::Magic(std::string(UserProductionBuilding::ResourcePopUpTimeKey), 30)});
        MagicValue::LoadData("magicValue");
    }
    // The table now says 30, but the value read earlier is shared by the class and does not follow
    // a reload by itself.
    EXPECT_EQ(600, UserProductionBuilding::ResourcePopUpTimeValue()); // kept
    // Building any record, even one without an owner, makes the next call read the table again.
    UserProductionBuilding fresh;
    EXPECT_EQ(30, UserProductionBuilding::ResourcePopUpTimeValue());

    MagicValue::LoadData("magicValue"); // the sample table again
    // Reloading alone would leave 30 in place for the tests that follow; this construction makes
    // the class take up 600 again.
    UserProductionBuilding again(*user, Key);
    EXPECT_EQ(600, UserProductionBuilding::ResourcePopUpTimeValue());
}

TEST_F(UserProductionBuildingTest, RefreshingWithoutABuildingAtTheKeyFails) {
    UserProductionBuilding building(*user, 987654);
    try {
        // Without an argument the level row is looked up through the building at the record's key,
        // and none stands at this one.
        building.RefreshFactors();
        FAIL() << "no building stands at the key";
    } catch (const SkarvoException& ex) {
        EXPECT_EQ(ExceptionCode::CityInvalidBuildingKey, ex.Code());
    }
    // The failure comes before any factor is set, so the record stays unset.
    EXPECT_FALSE(building.IsSetup());
}

TEST_F(UserProductionBuildingTest, OnlyTheServersFieldsAreListed) {
    UserProductionBuilding building;
    // The order of the names counts too. The outer parentheses keep the commas inside the braces
    // from being read as separate macro arguments.
    EXPECT_EQ((std::vector<std::string>{"storedAmount", "updateTime", "collectedTime"}),
              Testing::FieldNamesOf(building));
}

} // namespace
} // namespace Tarnwick::Skarvo::Model
