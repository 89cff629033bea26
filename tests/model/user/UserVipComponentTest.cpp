#include <cstdint>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "core/TimeHelper.h"
#include "data/ModifierTrait.h"
#include "model/common/SimpleQueue.h"
#include "model/user/User.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserVipComponent.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model::UserComponents {
namespace {

// Sample content: VIP level points 0, 100, 300, 700, 1500 … 25000 (level 10 is the top); streak rewards
// 50, 60, 70, 80, 100, 120, 150 for days 1 to 7; the activation item lasts one day.
class UserVipComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = Testing::UserBuilder::DefaultNow();
        user = Testing::UserBuilder().At(clock).Build();
    }

    UserVipComponent& Vip() { return user->Vip(); }
    std::shared_ptr<SimpleQueue> Activation() { return user->Buff().Item(ModifierTrait::ActivateVip); }
    // Midnight of the test's day plus a time of day.
    DateTime Today(int hour, int minute) const { return clock.Date().AddHours(hour).AddMinutes(minute); }

    DateTime clock;
    std::shared_ptr<User> user;
    Testing::PinnedClock pinned{[this] { return clock; }};
};

TEST_F(UserVipComponentTest, AttendanceCountsCalendarDaysOfTheGameClock) {
    struct Case {
        const char* name;
        DateTime last;
        int32_t count;
        int32_t expectedCount;
        int32_t expectedPoints;
    };
    const DateTime yesterdayLate = Today(0, 0).AddMinutes(-1);
    const Case cases[] = {
        {"yesterday 23:59 continues the streak", yesterdayLate, 3, 4, 80},
        {"two days ago 23:59 restarts it", yesterdayLate.AddDays(-1), 3, 1, 50},
        {"the last row holds on the eighth day", yesterdayLate, 7, 7, 150},
        {"never counted starts at day one", DateTime::MinValue, 0, 1, 50},
        // A negative day count (the clock went back) continues the streak; less than a day back is today.
        {"a last attendance two days ahead continues", Today(12, 0).AddDays(2), 2, 3, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock = Today(0, 1);
        Vip().SetLevel(10); // the top: no buff, points only
        Vip().SetExp(30000);
        Vip().SetLastAttendanceTime(c.last);
        Vip().SetConsecutivelyAttendanceCount(c.count);

        Vip().CheckAttendance();

        EXPECT_EQ(c.expectedCount, Vip().ConsecutivelyAttendanceCount());
        EXPECT_EQ(30000 + c.expectedPoints, Vip().Exp());
        EXPECT_EQ(clock, Vip().LastAttendanceTime());
    }
}

TEST_F(UserVipComponentTest, SecondAttendanceOnTheSameDayOnlyChecksTheLevel) {
    Vip().SetLastAttendanceTime(Today(0, 1));
    Vip().SetConsecutivelyAttendanceCount(2);
    Vip().SetExp(100);
    clock = Today(23, 59);

    Vip().CheckAttendance();

    EXPECT_EQ(2, Vip().ConsecutivelyAttendanceCount());
    EXPECT_EQ(100, Vip().Exp());
    EXPECT_EQ(Today(0, 1), Vip().LastAttendanceTime());
    EXPECT_EQ(2, Vip().Level()); // levels 1 (0 points) and 2 (100) reached by the re-check
}

TEST_F(UserVipComponentTest, ResetLetsTheNextAttendanceContinueOrRestartTheStreak) {
    Vip().SetLastAttendanceTime(Today(8, 0));
    Vip().SetConsecutivelyAttendanceCount(4);
    Vip().Reset(false);
    EXPECT_EQ(clock.AddDays(-1), Vip().LastAttendanceTime());
    Vip().CheckAttendance();
    EXPECT_EQ(5, Vip().ConsecutivelyAttendanceCount());

    Vip().Reset(true);
    EXPECT_EQ(DateTime::MinValue, Vip().LastAttendanceTime());
    Vip().CheckAttendance();
    EXPECT_EQ(1, Vip().ConsecutivelyAttendanceCount());
}

TEST_F(UserVipComponentTest, EachLevelGainedStartsOrExtendsTheActivationByADay) {
    const DateTime now = user->Now();
    Vip().SetLevel(1);

    // Two thresholds at once: the buff starts, then the second level extends it.
    Vip().AddVipExp(300);
    EXPECT_EQ(3, Vip().Level());
    EXPECT_EQ(300, Vip().Exp()); // points are never spent
    auto queue = Activation();
    ASSERT_NE(nullptr, queue);
    EXPECT_EQ(UserVipComponent::VipItemID, queue->TargetID());
    EXPECT_EQ(now, queue->StartTime());
    EXPECT_EQ(now.AddDays(2), queue->EndTime());

    // A running buff is extended from its end.
    Vip().AddVipExp(400);
    EXPECT_EQ(4, Vip().Level());
    EXPECT_EQ(queue, Activation());
    EXPECT_EQ(now.AddDays(3), queue->EndTime());

    // A finished one (at User::Now, the model clock) is replaced by a new day from now.
    user->SetNow(now.AddDays(3));
    Vip().AddVipExp(800);
    EXPECT_EQ(5, Vip().Level());
    ASSERT_NE(queue, Activation());
    EXPECT_EQ(now.AddDays(3), Activation()->StartTime());
    EXPECT_EQ(now.AddDays(4), Activation()->EndTime());

    // Below the next threshold nothing changes.
    Vip().AddVipExp(1);
    EXPECT_EQ(5, Vip().Level());
    EXPECT_EQ(now.AddDays(4), Activation()->EndTime());
}

TEST_F(UserVipComponentTest, AtTheTopLevelPointsStillAccumulate) {
    Vip().SetLevel(10);
    Vip().SetExp(25000);
    EXPECT_FALSE(Vip().CanLevelUp());
    Vip().AddVipExp(1000);
    EXPECT_EQ(26000, Vip().Exp());
    EXPECT_EQ(10, Vip().Level());
    EXPECT_EQ(nullptr, Activation());

    // A huge grant holds at the largest count instead of wrapping.
    Vip().AddVipExp(std::numeric_limits<int32_t>::max());
    EXPECT_EQ(std::numeric_limits<int32_t>::max(), Vip().Exp());
}

TEST_F(UserVipComponentTest, BonusesCountOnlyWhileTheActivationRunsOnTheGameClock) {
    Vip().SetLevel(3); // SpeedupConstructionRate 100 (the highest of levels 1-3), SpeedupResearchRate 50
    EXPECT_FALSE(Vip().IsActive());
    EXPECT_EQ(0, Vip().GetValue(ModifierTrait::SpeedupConstructionRate));
    EXPECT_TRUE(Vip().IsAvailableBuff(ModifierTrait::SpeedupConstructionRate));
    EXPECT_FALSE(Vip().IsEnabledBuff(ModifierTrait::SpeedupConstructionRate));
    EXPECT_FALSE(Vip().IsAvailableBuff(ModifierTrait::EnchantAPAllRate)); // from level 5

    user->Buff().AddCityBuff(
        ModifierTrait::ActivateVip,
        std::make_shared<SimpleQueue>(UserVipComponent::VipItemID, clock, clock.AddHours(1)));
    EXPECT_TRUE(Vip().IsActive());
    EXPECT_EQ(100, Vip().GetValue(ModifierTrait::SpeedupConstructionRate));
    EXPECT_EQ(50, Vip().GetValue(ModifierTrait::SpeedupResearchRate));
    EXPECT_TRUE(Vip().IsEnabledBuff(ModifierTrait::SpeedupResearchRate));
    EXPECT_EQ(0, Vip().GetValue(ModifierTrait::EnchantAPAllRate));
    EXPECT_FALSE(Vip().IsEnabledBuff(ModifierTrait::EnchantAPAllRate));

    // The game clock decides, not the model clock.
    clock = clock.AddHours(2);
    EXPECT_FALSE(Vip().IsActive());
    EXPECT_EQ(0, Vip().GetValue(ModifierTrait::SpeedupConstructionRate));
    EXPECT_TRUE(Vip().IsAvailableBuff(ModifierTrait::SpeedupConstructionRate));
    EXPECT_FALSE(Vip().IsEnabledBuff(ModifierTrait::SpeedupConstructionRate));
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::UserComponents
