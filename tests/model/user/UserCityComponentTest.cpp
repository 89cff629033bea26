#include "model/user/UserCityComponent.h"

#include <gtest/gtest.h>

#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "data/Building.h"
#include "data/Modifier.h"
#include "model/user/CityQueue.h"
#include "model/user/User.h"
#include "model/user/UserResearchComponent.h"
#include "model/user/UserStatusComponent.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model::UserComponents {
namespace {

// Sample content: the castle family and its default slot, two resource families and their slots.
constexpr int32_t CastleFamily = 1100100;
constexpr int32_t AcademyFamily = 1101300;
constexpr int32_t FarmFamily = 1120100;    // Resource, ProductionFoodValue / ProductionFoodRate
constexpr int32_t SawmillFamily = 1120200; // Resource
constexpr int32_t CastleSlot = 1;
constexpr int32_t FirstResourceSlot = 21;

using Testing::CodeOf;

std::shared_ptr<CityQueue> QueueOn(int32_t key, int32_t start = 0, int32_t time = 100) {
    return std::make_shared<CityQueue>(key * 10, key, start, std::make_shared<Cost>(time, 0, 0, 0, 0), 0);
}

class UserCityComponentTest : public ::testing::Test {
protected:
    void SetUp() override { user = Testing::UserBuilder().Build(); }

    UserCityComponent& City() { return user->City(); }

    // A building placed the way the construction flow does it, then raised to `level`.
    int32_t Build(int32_t slotID, int32_t familyID, int32_t level) {
        const int32_t key = user->ReserveClientObjectID();
        City().SetSlot(slotID, key);
        City().SetBuilding(key, familyID);
        for (int32_t i = 0; i < level; ++i)
            City().Upgrade(key);
        return key;
    }
    void RaiseCastleTo(int32_t level) {
        while (City().CastleLevel() < level)
            City().Upgrade(City().CastleBuildingKey());
    }

    std::shared_ptr<User> user;
};

TEST_F(UserCityComponentTest, SetupPlacesTheDefaultBuildingsOnceAndPushesTheirModifiers) {
    // Slots 1-6 are the Default slots: each gets a new key and its family's first level.
    const auto slots = City().Slots();
    ASSERT_EQ(slots.Count(), 6);
    const int32_t expected[] = {1100101, 1101301, 1110101, 1010301, 1010401, 1100401};
    for (int32_t slotID = 1; slotID <= 6; ++slotID)
        EXPECT_EQ(City().Buildings()[slots[slotID]], expected[slotID - 1]);
    EXPECT_EQ(City().CastleLevel(), 1);
    EXPECT_EQ(City().Power(), 10 + 6 + 6 + 5 + 4 + 5);
    // The castle's level-1 modifier is in the ledger under the castle's key.
    EXPECT_EQ(user->Status().FindStatusValue(static_cast<ModifierTrait>(102), City().CastleBuildingKey()),
              1000);

    // A second Setup and the starting values add nothing twice.
    const int32_t reserved = user->ClientObjectID();
    user->Setup();
    City().SetStartingValues();
    EXPECT_EQ(user->ClientObjectID(), reserved);
    EXPECT_EQ(City().Buildings().Count(), 6);
    EXPECT_EQ(City().OpenedProductionBuildingSlotsCount(), 2); // City row 1
}

TEST(UserCityStartTest, StartingValuesPlaceDefaultBuildingsAndOpenResourceSlots) {
    auto fresh = Testing::UserBuilder().Loaded();
    EXPECT_EQ(fresh->City().EffectCastleLevel(), 1);
    EXPECT_EQ(fresh->City().OpenedProductionBuildingSlotsCount(), 0);
    fresh->City().SetStartingValues();
    EXPECT_EQ(fresh->City().Buildings().Count(), 6);
    EXPECT_EQ(fresh->City().OpenedProductionBuildingSlotsCount(), 2);
}

TEST(UserCityLoadTest, SetupOfADecodedCityKeepsTheRecordsAndPushesEveryLevel) {
    // As the decoder leaves it: maps filled, the record's user and key not yet set.
    auto user = Testing::UserBuilder().Loaded();
    user->SetClientObjectID(40);
    auto& city = user->City();
    city.slots->Add(FirstResourceSlot, 40);
    city.buildings->Add(40, 1120102);
    auto record = std::make_shared<UserProductionBuilding>();
    city.productionBuildings->Add(40, record);

    user->Setup();
    EXPECT_EQ(city.ProductionBuildings()[40], record);
    EXPECT_EQ(record->BuildingKey(), 40);
    EXPECT_EQ(record->CollectedTime(), 0); // a login does not restart production
    EXPECT_EQ(user->Status().FindStatusValue(ModifierTrait::ProductionFoodValue, 40), 400);
    // The default buildings take the next keys.
    EXPECT_EQ(city.Slots()[CastleSlot], 41);
    EXPECT_EQ(city.Buildings().Count(), 7);
}

TEST(UserCityLoadTest, SetupKeepsWhatADecodedRecordStoredAndWhen) {
    // Two decoded farms, each with 500 stored an hour ago: level 2 makes 400 an hour, holds 10000, and
    // pushes a food production rate of 40 per mille (the trait whose update banks every record); a study
    // of the academy adds 50 per mille more. The set-up enters those rates again: what the server banked
    // and when stays, and the hour counts at the full rate, as on the server's copy.
    auto user = Testing::UserBuilder().Loaded();
    user->SetClientObjectID(41);
    auto& city = user->City();
    const int32_t hourAgo = user->Time() - 3600;
    std::vector<std::shared_ptr<UserProductionBuilding>> records;
    for (const int32_t key : {40, 41}) {
        city.slots->Add(FirstResourceSlot + key - 40, key);
        city.buildings->Add(key, 1120102);
        auto record = std::make_shared<UserProductionBuilding>();
        Testing::FieldOf<int32_t>(*record, "storedAmount") = 500;
        Testing::FieldOf<int32_t>(*record, "updateTime") = hourAgo;
        Testing::FieldOf<int32_t>(*record, "collectedTime") = hourAgo;
        city.productionBuildings->Add(key, record);
        records.push_back(record);
    }
    user->Research().AddResearch(101101);

    user->Setup();
    for (const auto& record : records) {
        EXPECT_EQ(record->StoredAmount(), 500);
        EXPECT_EQ(record->UpdateTime(), hourAgo);
        // 400 at 80 + 50 per mille: 452.
        EXPECT_EQ(record->CurrentAmount(), 500 + 452);
    }
    // A second set-up a minute on, whose records read their factors already, banks nothing either.
    user->SetNow(user->Now() + TimeSpan::FromMinutes(1));
    user->Setup();
    EXPECT_EQ(records[0]->UpdateTime(), hourAgo);
    EXPECT_EQ(records[1]->StoredAmount(), 500);
    // After the set-up a rate change banks again.
    const int32_t made = records[0]->CurrentAmount();
    EXPECT_GT(made, 500 + 452);
    user->Status().UpdateValue(ModifierTrait::ProductionFoodRate, 7, 0);
    EXPECT_EQ(records[0]->UpdateTime(), user->Time());
    EXPECT_EQ(records[0]->StoredAmount(), made);
}

TEST(UserCityCastleTest, EmptyCastleSlotReadsLevelOneAndAFoundKeyIsCached) {
    auto user = Testing::UserBuilder().Loaded();
    auto& city = user->City();
    EXPECT_EQ(city.CastleBuildingKey(), 0);
    EXPECT_EQ(city.CastleLevel(), 1);
    EXPECT_EQ(city.CastleUpgradeFinishTime(), DateTime::MaxValue);

    // An empty slot is not cached, so the castle is found once it stands.
    city.SetSlot(CastleSlot, 50);
    city.SetBuilding(50, 1100103);
    EXPECT_EQ(city.CastleBuildingKey(), 50);
    EXPECT_EQ(city.CastleLevel(), 3);

    // Found once, the key is not looked up again.
    city.ClearSlot(CastleSlot);
    city.SetSlot(CastleSlot, 60);
    city.SetBuilding(60, 1100105);
    EXPECT_EQ(city.CastleBuildingKey(), 50);
    EXPECT_EQ(city.CastleLevel(), 3);
}

TEST_F(UserCityComponentTest, ConstructionQueuesAreLimitedToTwoAndNeverReplaceARunningOne) {
    const int32_t castle = City().CastleBuildingKey();
    const int32_t academy = City().Slots()[2];
    const int32_t barracks = City().Slots()[3];

    auto first = QueueOn(castle, user->Time(), 1200);
    City().AddQueue(first);
    EXPECT_FALSE(City().ConstructionQueueFull());
    EXPECT_EQ(City().CastleUpgradeFinishTime(), TimeHelper::ToDateTime(user->Time() + 1200));

    // A second job on a key that already runs one would drop the first: refused, the first stays.
    EXPECT_EQ(CodeOf([&] { City().AddQueue(QueueOn(castle)); }), ExceptionCode::CityConstructionNotFinished);
    EXPECT_EQ(City().Constructions()[castle], first);

    EXPECT_EQ(CodeOf([&] { City().AddQueue(QueueOn(999)); }), ExceptionCode::CityInvalidBuildingKey);
    City().AddQueue(QueueOn(academy));
    EXPECT_TRUE(City().ConstructionQueueFull());
    // Full is checked first, even for the key that runs already.
    EXPECT_EQ(CodeOf([&] { City().AddQueue(QueueOn(barracks)); }), ExceptionCode::CityConstructionQueueFull);
    EXPECT_EQ(CodeOf([&] { City().AddQueue(QueueOn(castle)); }), ExceptionCode::CityConstructionQueueFull);
    EXPECT_EQ(City().Constructions().Count(), 2);

    City().RemoveQueue(castle);
    EXPECT_EQ(CodeOf([&] { City().RemoveQueue(castle); }), ExceptionCode::CityInvalidConstructionQueue);
    EXPECT_EQ(City().CastleUpgradeFinishTime(), DateTime::MaxValue);
    City().AddQueue(QueueOn(barracks));
    EXPECT_THROW(City().AddQueue(nullptr), ArgumentException);
}

TEST_F(UserCityComponentTest, SlotRulesAndEmptySlotSearch) {
    EXPECT_THROW(City().SetSlot(CastleSlot, 77), ArgumentException);
    EXPECT_EQ(City().Slots()[CastleSlot], City().CastleBuildingKey());
    EXPECT_EQ(CodeOf([&] { City().ClearSlot(40); }), ExceptionCode::CityInvalidSlotID);
    EXPECT_EQ(City().FindSlotID(City().CastleBuildingKey()), CastleSlot);
    EXPECT_EQ(City().FindSlotID(12345), 0);

    // Castle level 1: resource slots 21 and 22 are open, 23 opens at level 2; of the City slots only 13
    // (the hall of heroes' plot) is open, 11 opens at level 2.
    EXPECT_EQ(City().GetEmptySlotID(BuildingSlotCategory::City), 13);
    EXPECT_EQ(City().GetEmptySlotID(BuildingSlotCategory::Resource), 21);
    City().SetSlot(21, 0); // a slot mapped to key 0 holds nothing
    EXPECT_EQ(City().GetEmptySlotID(BuildingSlotCategory::Resource), 21);
    City().ClearSlot(21);
    Build(21, FarmFamily, 1);
    Build(22, FarmFamily, 1);
    EXPECT_EQ(City().GetEmptySlotID(BuildingSlotCategory::Resource), 0);
    RaiseCastleTo(2);
    EXPECT_EQ(City().GetEmptySlotID(BuildingSlotCategory::Resource), 23);
    EXPECT_EQ(City().GetEmptySlotID(BuildingSlotCategory::City), 11);
}

TEST_F(UserCityComponentTest, SetBuildingKeepsTheFamily) {
    City().SetBuilding(500, 1120102);
    City().SetBuilding(500, 1120103);
    EXPECT_EQ(City().Buildings()[500], 1120103);
    try {
        City().SetBuilding(500, 1120201);
        FAIL() << "a different family was accepted";
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Can't overwrite with a different building family! (Parameter 'buildingID')");
    }
    EXPECT_EQ(City().Buildings()[500], 1120103);
    EXPECT_EQ(CodeOf([&] { City().GetBuilding(501); }), ExceptionCode::CityInvalidBuildingKey);
    // A key whose id has no row gives no row.
    City().SetBuilding(502, 1120199);
    EXPECT_EQ(City().GetBuilding(502), nullptr);
    EXPECT_EQ(CodeOf([&] { City().Upgrade(502); }), ExceptionCode::CityInvalidBuildingKey);
    EXPECT_EQ(CodeOf([&] { City().AddQueue(QueueOn(502)); }), ExceptionCode::CityInvalidBuildingKey);
}

TEST_F(UserCityComponentTest, UpgradeMovesALevelAndItsModifiers) {
    const int32_t castle = City().CastleBuildingKey();
    City().Upgrade(castle);
    EXPECT_EQ(City().CastleLevel(), 2);
    EXPECT_EQ(City().Power(), 20 + 6 + 6 + 5 + 4 + 5);
    EXPECT_EQ(user->Status().FindStatusValue(static_cast<ModifierTrait>(102), castle), 2000);
    EXPECT_EQ(user->Status().FindStatusValue(ModifierTrait::SpeedupConstructionRate, castle), 20);

    RaiseCastleTo(7);
    const int32_t before = user->ClientObjectID();
    EXPECT_EQ(CodeOf([&] { City().Upgrade(castle); }), ExceptionCode::CityBuildingMaxLevel);
    EXPECT_EQ(City().Buildings()[castle], 1100107);
    EXPECT_EQ(user->ClientObjectID(), before);
    EXPECT_EQ(CodeOf([&] { City().Upgrade(9999); }), ExceptionCode::CityInvalidBuildingKey);
}

TEST_F(UserCityComponentTest, ResourceBuildingLifeKeepsItsRecordAndLedgerInStep) {
    // Construction: level 0 counts as not built.
    const int32_t key = Build(FirstResourceSlot, FarmFamily, 0);
    EXPECT_EQ(City().GetTotalCount(FarmFamily), 0);
    EXPECT_EQ(City().GetCurrentLevel(FarmFamily), 0);
    EXPECT_EQ(City().GetKeyMaxLevel(FarmFamily), 0);
    EXPECT_FALSE(City().ProductionBuildings().ContainsKey(key));

    City().Upgrade(key);
    ASSERT_TRUE(City().ProductionBuildings().ContainsKey(key));
    auto record = City().ProductionBuildings()[key];
    EXPECT_EQ(record->ResourceType(), ResourceType::Food);
    EXPECT_EQ(user->Status().FindStatusValue(ModifierTrait::ProductionFoodValue, key), 200);
    EXPECT_EQ(City().GetTotalCount(FarmFamily), 1);

    // An hour later the next level starts empty at the new time (what was not collected is dropped).
    const int32_t builtAt = record->CollectedTime();
    user->SetNow(user->Now().AddHours(1));
    City().Upgrade(key);
    EXPECT_EQ(record->CollectedTime(), builtAt + 3600);
    EXPECT_EQ(City().ProductionBuildings()[key], record);
    EXPECT_EQ(record->CurrentAmount(), 0);
    EXPECT_EQ(record->CollectedTime(), user->Time());
    EXPECT_EQ(user->Status().FindStatusValue(ModifierTrait::ProductionFoodValue, key), 400);

    // Removal clears the shares and the record.
    City().ClearSlot(City().FindSlotID(key));
    City().ClearBuilding(key);
    EXPECT_FALSE(City().Buildings().ContainsKey(key));
    EXPECT_FALSE(City().ProductionBuildings().ContainsKey(key));
    EXPECT_EQ(user->Status().FindStatusValue(ModifierTrait::ProductionFoodValue, key), 0);
    EXPECT_EQ(user->Status().FindStatusValue(ModifierTrait::ProductionFoodRate, key), 0);
    City().ClearBuilding(key); // nothing stands there any more: no effect
}

TEST_F(UserCityComponentTest, CancelledConstructionLeavesNoTrace) {
    const int32_t key = Build(FirstResourceSlot, SawmillFamily, 0);
    City().AddQueue(QueueOn(key));
    City().RemoveQueue(key);
    City().ClearSlot(City().FindSlotID(key));
    City().ClearBuilding(key);
    EXPECT_EQ(City().FindSlotID(key), 0);
    EXPECT_EQ(City().GetKeyAny(SawmillFamily), 0);
    EXPECT_EQ(City().GetEmptySlotID(BuildingSlotCategory::Resource), FirstResourceSlot);
}

TEST_F(UserCityComponentTest, LevelQuestionsOverAFamily) {
    RaiseCastleTo(2);
    const int32_t low = Build(21, FarmFamily, 1);
    const int32_t high = Build(22, FarmFamily, 3);
    const int32_t tied = Build(23, FarmFamily, 1);

    EXPECT_EQ(City().GetTotalCount(FarmFamily), 3);
    EXPECT_EQ(CodeOf([&] { City().GetTotalCount(1120101); }), ExceptionCode::CityInvalidBuildingFamily);
    EXPECT_EQ(City().GetCurrentLevel(1120101), 3); // any id of the family asks for the family
    EXPECT_EQ(City().GetCurrentLevel(FarmFamily), 3);
    EXPECT_EQ(City().GetCurrentLevel(SawmillFamily), 0);
    EXPECT_EQ(City().GetCurrentLevel(4242400), 0); // no row
    EXPECT_EQ(City().GetKeyMaxLevel(FarmFamily), high);
    EXPECT_EQ(City().GetKeyMinLevel(FarmFamily), low); // first key wins the tie with `tied`
    EXPECT_EQ(City().GetKeyAny(FarmFamily), low);
    EXPECT_EQ(City().GetKeys(FarmFamily), (std::vector<int32_t>{low, high, tied}));
    EXPECT_EQ(City().GetKeyAny(SawmillFamily), 0);

    // Nothing of the family is below castle level 2 once the low farms reach it.
    City().Upgrade(low);
    City().Upgrade(tied);
    EXPECT_EQ(City().GetKeyMinLevel(FarmFamily), 0);
    EXPECT_EQ(City().GetKeyMinLevel(SawmillFamily), 0);

    // A Default family reads its fixed slot.
    EXPECT_EQ(City().GetCurrentLevel(CastleFamily), 2);
    EXPECT_EQ(City().GetCurrentLevel(BuildingTrait::Castle), 2);
    EXPECT_EQ(City().GetCurrentLevel(1101303), 1);
    City().ClearSlot(2);
    EXPECT_EQ(City().GetCurrentLevel(AcademyFamily), 0);
}

TEST_F(UserCityComponentTest, PrerequisitesAndUnlocks) {
    EXPECT_TRUE(City().IsSatisfied(nullptr));
    EXPECT_TRUE(City().IsSatisfied(std::make_shared<Prerequisite>()));
    EXPECT_TRUE(City().IsSatisfied(std::make_shared<Prerequisite>(std::vector<int32_t>{1100101, 1101301})));
    const auto needsCastle2AndFarm = std::make_shared<Prerequisite>(std::vector<int32_t>{1100102, 1120101});
    EXPECT_FALSE(City().IsSatisfied(needsCastle2AndFarm));
    RaiseCastleTo(2);
    EXPECT_FALSE(City().IsSatisfied(needsCastle2AndFarm));
    Build(FirstResourceSlot, FarmFamily, 2);
    EXPECT_TRUE(City().IsSatisfied(needsCastle2AndFarm));
    EXPECT_TRUE(City().HasBuilding(1120102));
    EXPECT_FALSE(City().HasBuilding(1120103));

    auto fresh = Testing::UserBuilder().Build();
    EXPECT_TRUE(fresh->City().Unlocked(BuildingTrait::Castle));
    EXPECT_FALSE(fresh->City().Unlocked(BuildingTrait::Watchtower)); // unlocks at 2
    EXPECT_TRUE(City().Unlocked(BuildingTrait::Watchtower));
    EXPECT_EQ(City().GetCurrentLevel(BuildingTrait::Watchtower), 1);
}

TEST_F(UserCityComponentTest, DefaultModifierValueSumsEveryBuilding) {
    Modifier castleDefence;
    castleDefence.trait = static_cast<ModifierTrait>(102);
    EXPECT_EQ(City().CalculateDefaultModifierValue(castleDefence), 1000);
    Modifier foodRate;
    foodRate.trait = ModifierTrait::ProductionFoodRate;
    EXPECT_EQ(City().CalculateDefaultModifierValue(foodRate), 0);
    Build(21, FarmFamily, 1);
    Build(22, FarmFamily, 2);
    City().SetBuilding(900, 1120199); // no row: adds nothing
    EXPECT_EQ(City().CalculateDefaultModifierValue(foodRate), 20 + 40);
}

TEST_F(UserCityComponentTest, ResourceSlotsFollowTheCastle) {
    EXPECT_EQ(CodeOf([&] { City().OpenProductionBuildingSlots(2); }),
              ExceptionCode::CityNotSatisfiedSlotsOpenCastleLevel);
    City().OpenProductionBuildingSlots(1);
    EXPECT_TRUE(City().ConstructibleProductionBuilding());
    Build(21, FarmFamily, 1);
    Build(22, SawmillFamily, 1);
    EXPECT_FALSE(City().ConstructibleProductionBuilding()); // 2 of 2

    RaiseCastleTo(5);
    City().OpenProductionBuildingSlots(3);
    EXPECT_EQ(City().OpenedProductionBuildingSlotsCount(), 4);
    EXPECT_TRUE(City().ConstructibleProductionBuilding());
    // Level 7 is the last City row; a castle above it finds none.
    City().SetBuilding(City().CastleBuildingKey(), 1100108);
    EXPECT_EQ(CodeOf([&] { City().OpenProductionBuildingSlots(8); }), ExceptionCode::CityInvalidProperty);
    EXPECT_EQ(City().OpenedProductionBuildingSlotsCount(), 4);
}

TEST_F(UserCityComponentTest, CollectableBuildingComesFirstOtherwiseTheLastOfTheType) {
    EXPECT_EQ(City().GetCollectableOrAnyBuilding(ResourceType::Food), nullptr);
    const int32_t first = Build(21, FarmFamily, 1);
    user->SetNow(user->Now().AddSeconds(300));
    const int32_t second = Build(22, FarmFamily, 1);
    EXPECT_EQ(City().GetCollectableOrAnyBuilding(ResourceType::Wood), nullptr);

    // Neither has waited the pop-up time (600 s): the last farm.
    EXPECT_EQ(City().GetCollectableOrAnyBuilding(ResourceType::Food)->BuildingKey(), second);
    // The first has now.
    user->SetNow(user->Now().AddSeconds(300));
    EXPECT_EQ(City().GetCollectableOrAnyBuilding(ResourceType::Food)->BuildingKey(), first);
}

TEST_F(UserCityComponentTest, CostsTakeTheSpeedAndDiscountsWithoutTouchingTheTable) {
    const auto farm2 = Building::Get(1120102); // 240 s, 600 wood
    auto plain = City().GetConstructCost(*farm2);
    EXPECT_EQ(plain->Time(), 240);
    EXPECT_EQ(plain->Resource()->Wood(), 600);

    RaiseCastleTo(2); // SpeedupConstructionRate 20
    user->Status().UpdateValue(ModifierTrait::DecreaseWoodCityBuildingValue, 7, 250);
    user->Status().UpdateValue(ModifierTrait::DecreaseFoodCityBuildingValue, 7, 5000);
    auto reduced = City().GetConstructCost(*farm2);
    EXPECT_EQ(reduced->Time(), 236); // 240 x 1000 / 1020 = 235.3, rounded up
    EXPECT_EQ(reduced->Resource()->Wood(), 350);
    EXPECT_EQ(reduced->Resource()->Food(), 0); // never below 0
    EXPECT_EQ(farm2->Cost()->Time(), 240);
    EXPECT_EQ(farm2->Cost()->Resource()->Wood(), 600);

    // The upgrade price is the next level's.
    const auto farm1 = Building::Get(1120101);
    auto upgrade = City().GetUpgradeCost(*farm1);
    EXPECT_EQ(upgrade->Resource()->Wood(), 350);
    EXPECT_THROW(City().GetUpgradeCost(*Building::Get(1120103)), ArgumentException);      // no next level
    EXPECT_THROW(City().GetConstructCost(*Building::Get(FarmFamily)), ArgumentException); // level 0: no price
}

TEST_F(UserCityComponentTest, FreeConstructionTimeIsTheNamedConstantWithoutVip) {
    EXPECT_EQ(City().GetFreeConstructionSecond(), 300);
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::UserComponents
