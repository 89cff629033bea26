/*
 * Drives a user's statistics ledger through its public calls and reads the result back by numeric
 * key. Calls such as Train or PlayCardGameHand turn one event into one or more keys, some adding
 * to a counter and others keeping a maximum, and Convert derives a key from a kind, trait or id.
 * The tests mix named GameStatistics keys with raw numbers, so they also pin the key layout
 * itself. A new user is built for each test, and counts of written keys are taken relative to what
 * that user already held.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/StandardExceptions.h"
#include "data/Building.h"
#include "data/Research.h"
#include "data/Resource.h"
#include "data/Troop.h"
#include "model/user/User.h"
#include "model/user/UserStatisticsComponent.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model {
namespace {

using UserComponents::UserStatisticsComponent;

class UserStatisticsComponentTest : public ::testing::Test {
protected:
    std::shared_ptr<User> user = Testing::UserBuilder().Build();
    // The component belongs to the user, so the shared pointer above must be declared first and
    // keep the user alive; baseline in turn reads through this reference, so the three members
    // depend on their order.
    UserStatisticsComponent& statistics = user->Statistics();
    // Setting up the city may already have recorded something.
    const int32_t baseline = statistics.values->Count();

    // Keys written by the test.
    int32_t Stored() const { return statistics.values->Count() - baseline; }
};

TEST_F(UserStatisticsComponentTest, KeyZeroIsNeverWrittenAndAbsentKeysReadZero) {
    EXPECT_EQ(0, statistics.Get(GameStatistics::Scouted));
    statistics.Increase(0, 5);
    statistics.SetMax(0, 5);
    // Storing needs a value above the current one, and an absent key counts as 0, so -3 leaves no
    // entry behind.
    statistics.SetMax(GameStatistics::MaxPower, -3); // not above the absent 0
    statistics.IncreaseBelow(0, 3);
    EXPECT_EQ(0, Stored());
}

TEST_F(UserStatisticsComponentTest, CountersAre64Bit) {
    statistics.Increase(GameStatistics::UsedGold, 2'000'000'000);
    // UseGold adds to the same counter as the line above: 2e9 + 2e9 = 4e9, which is beyond the
    // 32-bit maximum of 2,147,483,647.
    statistics.UseGold(2'000'000'000);
    EXPECT_EQ(4'000'000'000LL, statistics.GetUsedGold());
    statistics.SetMax(GameStatistics::MaxTroopPower, 5'000'000'000LL);
    EXPECT_EQ(5'000'000'000LL, statistics.Get(GameStatistics::MaxTroopPower));
}

TEST_F(UserStatisticsComponentTest, SetMaxKeepsTheLarger) {
    statistics.SetMax(GameStatistics::MaxProductionFood, 50);
    statistics.SetMax(GameStatistics::MaxProductionFood, 40);
    EXPECT_EQ(50, statistics.Get(GameStatistics::MaxProductionFood));
    statistics.SetMax(GameStatistics::MaxProductionFood, 60);
    EXPECT_EQ(60, statistics.Get(GameStatistics::MaxProductionFood));
}

TEST_F(UserStatisticsComponentTest, ThresholdFamilies) {
    // A value of 2 adds one to each key from 1100 up to 1100 + 2, so 1103 stays 0. A key therefore
    // answers how often at least that value was reached.
    statistics.Equip(2);
    EXPECT_EQ(1, statistics.Get(1100));
    EXPECT_EQ(1, statistics.Get(1101));
    EXPECT_EQ(1, statistics.Get(1102));
    EXPECT_EQ(0, statistics.Get(1103));

    // The three families have their own bases, 3000, 3100 and 3200, with the argument as the
    // offset. Release(0) reaches just the base key 3100, which is why 3101 reads 0.
    statistics.Capture(1);
    statistics.Release(0);
    statistics.Excute(2);
    EXPECT_EQ(1, statistics.Get(3001));
    EXPECT_EQ(1, statistics.Get(3100));
    EXPECT_EQ(0, statistics.Get(3101));
    EXPECT_EQ(1, statistics.Get(3202));
}

TEST_F(UserStatisticsComponentTest, CardGameHandCountsEveryRankItReaches) {
    // Key 230 counts hands played. A hand of rank r also counts in the keys from 231 + r up to
    // 240, so rank 7 touches 238, 239 and 240, four keys with the total.
    statistics.PlayCardGameHand(7);
    EXPECT_EQ(1, statistics.Get(230));
    EXPECT_EQ(0, statistics.Get(237));
    EXPECT_EQ(1, statistics.Get(238));
    EXPECT_EQ(1, statistics.Get(239));
    EXPECT_EQ(1, statistics.Get(240));
    EXPECT_EQ(4, Stored());

    // Rank 12 would begin at 243, past the last key 240, so just the total in 230 rises and no new
    // key appears.
    statistics.PlayCardGameHand(12);
    EXPECT_EQ(2, statistics.Get(230));
    EXPECT_EQ(4, Stored());

    statistics.PlayCardGameHand(0);
    EXPECT_EQ(1, statistics.Get(231));
    EXPECT_EQ(2, statistics.Get(240)); // the rank-12 hand is not counted
}

TEST_F(UserStatisticsComponentTest, TrainCountsTierCategorySoldiersAndPower) {
    const auto cavalry = Troop::Get(4010202); // cavalry, tier 2, power 3
    ASSERT_TRUE(cavalry);
    // One batch feeds several keys: the overall count, the tier (2000 + 2), the category, category
    // with tier (2202) and the soldier count. Power is 100 x 3 / 10 = 30, added to both the total
    // and the troop power.
    statistics.Train(*cavalry, 100);
    EXPECT_EQ(100, statistics.Get(GameStatistics::Trained));
    EXPECT_EQ(100, statistics.Get(2002));
    EXPECT_EQ(100, statistics.Get(GameStatistics::TrainedCavalry));
    EXPECT_EQ(100, statistics.Get(2202));
    EXPECT_EQ(100, statistics.Get(GameStatistics::TrainedSoldier));
    EXPECT_EQ(30, statistics.Get(GameStatistics::IncreasedPower));
    EXPECT_EQ(30, statistics.Get(GameStatistics::IncreasedTroopPower));
    EXPECT_EQ(100, statistics.GetTrainCount(*cavalry));
    EXPECT_EQ(100, statistics.GetTrainCount(TroopCategory::Cavalry, 2));
    EXPECT_EQ(0, statistics.GetTrainCount(TroopCategory::Monster, 2));
}

TEST_F(UserStatisticsComponentTest, TrainPowerDoesNotWrapForLargeBatches) {
    const auto cavalry = Troop::Get(4010202);
    ASSERT_TRUE(cavalry);
    // The product 3e9 does not fit in 32 bits, so it must be computed in 64 bits before the
    // division by 10 brings it to 300,000,000.
    statistics.Train(*cavalry, 1'000'000'000); // 3e9 power points before the division
    EXPECT_EQ(300'000'000, statistics.Get(GameStatistics::IncreasedPower));
}

TEST_F(UserStatisticsComponentTest, ConversionsByKind) {
    EXPECT_EQ(0, UserStatisticsComponent::Convert(TroopCategory::Invalid, 1));
    EXPECT_EQ(2501, UserStatisticsComponent::Convert(TroopCategory::Golem, 1));
    EXPECT_EQ(2601, UserStatisticsComponent::Convert(TroopCategory::Dragon, 1));
    // Gold has a production key as a plantation trait, whereas the resource value 5 below is
    // refused with an exception.
    EXPECT_EQ(105, UserStatisticsComponent::Convert(GameStatistics::MaxProduction, PlantationTrait::Gold));
    EXPECT_THROW(
        UserStatisticsComponent::Convert(GameStatistics::MaxProduction, static_cast<ResourceType>(5)),
        ArgumentException);
    EXPECT_THROW(UserStatisticsComponent::Convert(GameStatistics::Gathered, PlantationTrait::Dungeon),
                 ArgumentException);
    EXPECT_THROW(UserStatisticsComponent::Convert(GameStatistics::Gathered, ResourceType::Invalid),
                 ArgumentException);

    // Calling front() on an empty list is undefined, so the test stops here if the research table
    // has no rows.
    ASSERT_FALSE(Research::All().empty());
    // The id alone selects the kind: a building gives 151, a research 152, a troop 153, and an id
    // of no kind gives 0, the key that is not written.
    EXPECT_EQ(151, UserStatisticsComponent::Convert(GameStatistics::MaxPower, 1100101));
    EXPECT_EQ(152, UserStatisticsComponent::Convert(GameStatistics::MaxPower, Research::All().front()->ID()));
    EXPECT_EQ(153, UserStatisticsComponent::Convert(GameStatistics::MaxPower, 4010101));
    EXPECT_EQ(0, UserStatisticsComponent::Convert(GameStatistics::MaxPower, 12345));
}

TEST_F(UserStatisticsComponentTest, PowerByKind) {
    ASSERT_TRUE(Building::Get(1100101));
    statistics.IncreasePower(1100101, 7);
    statistics.IncreasePower(4010101, 5);
    statistics.IncreasePower(12345, 2); // no kind: only the total
    // The total takes all three amounts, 7 + 5 + 2 = 14, while each kind holds its own share.
    EXPECT_EQ(14, statistics.Get(GameStatistics::IncreasedPower));
    EXPECT_EQ(7, statistics.Get(GameStatistics::IncreasedBuildingPower));
    EXPECT_EQ(5, statistics.Get(GameStatistics::IncreasedTroopPower));
    EXPECT_EQ(0, statistics.Get(GameStatistics::IncreasedResearchPower));
}

TEST_F(UserStatisticsComponentTest, SetMaxPowerRaisesTheTotalMaximumEvenWhenTheKindStays) {
    statistics.SetMax(GameStatistics::MaxBuildingPower, 1000);
    // The 10 is compared with the building maximum and loses to 1000. The overall maximum is taken
    // from the user's TotalPower, not from the argument, and is updated regardless.
    statistics.SetMaxPower(1100101, 10);
    EXPECT_EQ(1000, statistics.Get(GameStatistics::MaxBuildingPower));
    EXPECT_EQ(user->TotalPower(), statistics.Get(GameStatistics::MaxPower));
}

TEST_F(UserStatisticsComponentTest, ResourceFamilies) {
    // Invalid is ignored without an entry, but a value outside the known resources throws.
    statistics.SetMaxProductionResource(ResourceType::Invalid, 9);
    EXPECT_EQ(0, Stored());
    EXPECT_THROW(statistics.SetMaxProductionResource(static_cast<ResourceType>(5), 9), ArgumentException);
    statistics.SetMaxProductionResource(ResourceType::Mana, 9);
    EXPECT_EQ(9, statistics.GetMaxProductionResource(ResourceType::Mana));

    statistics.CollectResource(ResourceType::Wood, 4);
    statistics.CollectResource(ResourceType::Wood, 4);
    EXPECT_EQ(8, statistics.GetCollectedResource(ResourceType::Wood));

    // The amounts are in the order food, wood, iron, mana, and gold is passed separately. An elite
    // gathering counts in both the plain and the elite family, as the food and gold reads show.
    const auto load = std::make_shared<Resource>(10, 0, 3, 0);
    statistics.GatherElitePlantation(load, 7);
    EXPECT_EQ(10, statistics.GetGatherdPlantation(PlantationTrait::Food));
    EXPECT_EQ(3, statistics.GetGatherdElitePlantation(PlantationTrait::Iron));
    EXPECT_EQ(7, statistics.GetGatherdPlantation(PlantationTrait::Gold));
    EXPECT_EQ(7, statistics.GetGatherdElitePlantation(PlantationTrait::Gold));
    statistics.GatherPlantation(std::make_shared<Resource>(), 0); // empty: nothing
    EXPECT_EQ(10, statistics.GetGatherdPlantation(PlantationTrait::Food));

    statistics.PlunderResource(std::make_shared<Resource>(0, 0, 0, 6));
    EXPECT_EQ(6, statistics.GetPlunderedResource(ResourceType::Mana));
    EXPECT_EQ(0, statistics.GetPlunderedResource(ResourceType::Invalid));
}

TEST_F(UserStatisticsComponentTest, StartedMaximaPerClass) {
    // The key is 100000 + 101100 / 100 = 101011. The value is a maximum, so starting level 3 later
    // leaves 4 in place.
    statistics.StartResearch(101100, 4);
    EXPECT_EQ(4, statistics.Get(100000 + 1011));
    statistics.StartResearch(101100, 3);
    EXPECT_EQ(4, statistics.Get(100000 + 1011));

    statistics.StartConstruction(1110100, 5); // class (family / 100) mod 1000 = 101
    EXPECT_EQ(5, statistics.Get(4101));
    statistics.StartRankUpHeroID(1401001, 3); // class id mod 10000 = 1001
    EXPECT_EQ(3, statistics.Get(11001));

    // The monster's level, not its id, picks the key: 5000 + 3. This one is a counter, unlike the
    // maxima above.
    statistics.StartHuntMonsterID(6000003); // a level-3 monster
    statistics.StartHuntMonsterID(999);     // no monster row: nothing
    EXPECT_EQ(1, statistics.Get(5003));
    // The level 2 defeat counts in the total and in 1000 + 2; the hellgate of level 1 counts in
    // 6000 + 1.
    statistics.DefeatMonster(2);
    statistics.DestroyHellgate(1);
    EXPECT_EQ(1, statistics.Get(GameStatistics::DefeatedMonster));
    EXPECT_EQ(1, statistics.Get(1002));
    EXPECT_EQ(1, statistics.Get(6001));
}

} // namespace
} // namespace Tarnwick::Skarvo::Model
