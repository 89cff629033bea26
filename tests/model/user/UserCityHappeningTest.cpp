#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/TimeHelper.h"
#include "data/Happening.h"
#include "data/HappeningReward.h"
#include "data/MagicValue.h"
#include "data/Resource.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/TableFixture.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model::UserComponents {
namespace {

// Sample happenings: 1 every 60 min from castle level 2; 2 every 120 min from level 1; 3 every 240 min
// from level 3.
constexpr int32_t Hourly = 1;
constexpr int32_t FromLevelOne = 2;
constexpr int32_t FromLevelThree = 3;

using Testing::CodeOf;

// Happening times run on the game clock, which the fixture pins.
class UserCityHappeningTest : public ::testing::Test {
protected:
    void SetUp() override {
        latency = TimeHelper::Latency();
        TimeHelper::SetLatency(TimeSpan(0));
        user = Testing::UserBuilder().Build();
    }
    void TearDown() override { TimeHelper::SetLatency(latency); }

    UserCityComponent& City() { return user->City(); }
    void At(int32_t hour, int32_t minute, int32_t second = 0) {
        clock = DateTime(2026, 3, 2, hour, minute, second);
    }
    void RaiseCastleTo(int32_t level) {
        while (City().CastleLevel() < level)
            City().Upgrade(City().CastleBuildingKey());
    }

    DateTime clock = DateTime(2026, 3, 2, 9, 0, 0);
    TimeSpan latency;
    std::shared_ptr<User> user;
    Testing::PinnedClock pinned{[this] { return clock; }};
};

TEST_F(UserCityHappeningTest, AppearsOncePerPeriodAfterTheInitialTime) {
    RaiseCastleTo(2);
    // Without an initial time nothing shows.
    EXPECT_EQ(City().GetLastHappeningSpawnedTime(Hourly), DateTime::MinValue);
    EXPECT_FALSE(City().IsHappeningActive(Hourly));

    City().SetHappeningInitialTime(DateTime(2026, 3, 2, 9, 0, 0));
    At(9, 59);
    EXPECT_EQ(City().GetLastHappeningSpawnedTime(Hourly), DateTime::MinValue);
    EXPECT_FALSE(City().IsHappeningActive(Hourly));
    EXPECT_EQ(CodeOf([&] { City().CompleteHappening(Hourly); }), ExceptionCode::HappeningInactiveEvent);

    At(10, 0);
    EXPECT_EQ(City().GetLastHappeningSpawnedTime(Hourly), DateTime(2026, 3, 2, 10, 0, 0));
    EXPECT_TRUE(City().IsHappeningActive(Hourly));

    At(10, 5);
    const int32_t foodBefore = user->Inventory().Resource().Food();
    const auto reward = City().CompleteHappening(Hourly);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->Resource()->Food(), 500); // the castle-level-2 step
    EXPECT_EQ(user->Inventory().Resource().Food(), foodBefore + 500);
    EXPECT_EQ(City().HappeningLastCompleteTimes()[Hourly], DateTime(2026, 3, 2, 10, 5, 0));
    EXPECT_FALSE(City().IsHappeningActive(Hourly));

    At(10, 59, 59);
    EXPECT_FALSE(City().IsHappeningActive(Hourly));
    At(11, 0);
    EXPECT_TRUE(City().IsHappeningActive(Hourly));
    // An initial time in the future shows nothing.
    City().SetHappeningInitialTime(DateTime(2026, 3, 2, 12, 0, 0));
    EXPECT_EQ(City().GetLastHappeningSpawnedTime(Hourly), DateTime::MinValue);
}

TEST_F(UserCityHappeningTest, CastleBelowTheFirstStepKeepsItLockedEvenInAnActivePeriod) {
    City().SetHappeningInitialTime(DateTime(2026, 3, 2, 9, 0, 0));
    At(13, 0);
    EXPECT_FALSE(City().IsHappeningActive(Hourly)); // castle 1, first step at 2
    EXPECT_EQ(CodeOf([&] { City().CompleteHappening(Hourly); }),
              ExceptionCode::HappeningCastleLevelUnsatisfied);
    EXPECT_EQ(City().GetHappeningReward(Hourly), nullptr);
    EXPECT_FALSE(City().HappeningLastCompleteTimes().ContainsKey(Hourly));

    EXPECT_TRUE(City().IsHappeningActive(FromLevelOne));
    EXPECT_EQ(CodeOf([&] { City().CompleteHappening(99); }), ExceptionCode::HappeningInvalidID);
    EXPECT_FALSE(City().IsHappeningActive(99));
    EXPECT_EQ(City().GetHappeningReward(99), nullptr);
    EXPECT_EQ(City().GetHappeningRandomNumber(99), 0);

    // At castle 3 the later step of happening 2 applies.
    RaiseCastleTo(3);
    EXPECT_EQ(City().GetHappeningReward(FromLevelOne)->Resource()->Wood(), 2000);
    EXPECT_TRUE(City().IsHappeningActive(FromLevelThree));
}

TEST_F(UserCityHappeningTest, RandomNumberIsFixedPerAppearanceAndNeverNegative) {
    // Never completed: (0 + 3) x 3 = 9, whose hash is 9.
    EXPECT_EQ(City().GetHappeningRandomNumber(FromLevelThree), 9);
    EXPECT_EQ(City().GetHappeningRandomNumber(FromLevelOne), 4);

    RaiseCastleTo(3);
    City().SetHappeningInitialTime(DateTime(2026, 3, 2, 0, 0, 0));
    At(9, 0);
    City().CompleteHappening(FromLevelThree);
    const int64_t ticks = DateTime(2026, 3, 2, 9, 0, 0).Ticks();
    const uint64_t x = (static_cast<uint64_t>(ticks) + 3) * 3;
    int32_t hash = static_cast<int32_t>(static_cast<uint32_t>(x) ^ static_cast<uint32_t>(x >> 32));
    hash = hash < 0 ? -hash : hash;
    EXPECT_EQ(City().GetHappeningRandomNumber(FromLevelThree), hash);
    EXPECT_NE(hash, 9);
    EXPECT_GE(hash, 0);
}

TEST_F(UserCityHappeningTest, WakeupQueueIsReplacedByEachStartAndDroppedAtCompletion) {
    EXPECT_EQ(City().WakeupQueue(), nullptr);
    City().StartWakeup();
    const auto first = City().WakeupQueue();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->QueueID(), user->ClientObjectID());
    EXPECT_EQ(first->StartTime(), user->Time());
    EXPECT_EQ(first->TargetID(), City().WakeupTroopID());
    EXPECT_EQ(first->Count(), City().WakeupTroopCount());
    EXPECT_EQ(first->Work(), City().WakeupTime());
    EXPECT_EQ(first->WorkSpeed(), 1000);
    EXPECT_FALSE(first->isdemolition);

    City().StartWakeup();
    ASSERT_NE(City().WakeupQueue(), first);
    EXPECT_EQ(City().WakeupQueue()->QueueID(), first->QueueID() + 1);
    City().CompleteWakeup();
    EXPECT_EQ(City().WakeupQueue(), nullptr);
}

// Rows the sample table lacks (a period of 0, three reward steps), loaded for one test; the sample table
// comes back afterwards.
class UserCityHappeningRowsTest : public UserCityHappeningTest {
protected:
    struct SampleReload {
        ~SampleReload() { Happening::LoadData(Happening::FileName); }
    };

    static std::shared_ptr<HappeningReward> Step(int32_t castleLevel, int32_t gold) {
        auto step = std::make_shared<HappeningReward>();
        step->castleLevel = castleLevel;
        auto reward = std::make_shared<Reward>();
        reward->gold = gold;
        step->reward = reward;
        return step;
    }
    static std::shared_ptr<Happening> Row(int32_t id, int32_t eventTime, std::vector<int32_t> levels) {
        auto row = std::make_shared<Happening>();
        row->id = id;
        row->name = TranslatedText::Of("happening." + std::to_string(id), std::nullopt);
        row->eventTime = eventTime;
        for (int32_t level : levels)
            row->happeningReward.push_back(Step(level, level * 10));
        return row;
    }

    SampleReload reload;
    Testing::ScopedMemoryLoader loader;
};

TEST_F(UserCityHappeningRowsTest, PeriodZeroReturnsThirtySecondsAfterEachCompletion) {
    loader->PutRows<Happening>(Happening::FileName, {Row(7, 0, {1}), Row(8, 60, {1, 5, 10})});
    Happening::LoadData(Happening::FileName);

    City().SetHappeningInitialTime(DateTime(2026, 3, 2, 9, 0, 0));
    At(10, 0);
    EXPECT_EQ(City().GetLastHappeningSpawnedTime(7), DateTime(2026, 3, 2, 10, 0, 0));
    City().CompleteHappening(7);
    At(10, 0, 29);
    EXPECT_FALSE(City().IsHappeningActive(7));
    At(10, 0, 30);
    EXPECT_TRUE(City().IsHappeningActive(7));

    // Steps at castle levels 1, 5 and 10: a level-7 castle takes the level-5 step.
    City().SetBuilding(City().CastleBuildingKey(), 1100107);
    ASSERT_EQ(City().CastleLevel(), 7);
    EXPECT_EQ(City().GetHappeningReward(8)->Gold(), 50);
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::UserComponents
