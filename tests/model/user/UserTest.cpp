/*
 * Pins down the behaviour of the player object as a whole: id counters, clock conversions, links
 * to its components, validity, total power, tutorial pricing and creation. Cases that need only
 * counters, clock or links use a bare User; the others take a set-up one from the builder, because
 * power and prices depend on the city and the tutorial phase. Creation is run with a random source
 * that returns the lowest value, so its outcome is repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>

#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "data/BuildingSlot.h"
#include "data/BuildingSlotCategory.h"
#include "data/Cost.h"
#include "model/user/User.h"
#include "model/user/UserAccountComponent.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserSkinComponent.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model {
namespace {

TEST(UserTest, ObjectIdCountersAreIndependent) {
    User user;
    EXPECT_EQ(1, user.ReserveClientObjectID());
    EXPECT_EQ(2, user.ReserveClientObjectID());
    // The server counter still starts at 1 after two client reservations. ClientObjectID then
    // reads the last id handed out without taking a new one.
    EXPECT_EQ(1, user.ReserveServerObjectID());
    EXPECT_EQ(2, user.ClientObjectID());
}

TEST(UserTest, ClockFormsTruncateTowardZero) {
    User user;
    user.SetNow(DateTime(TimeHelper::Pivot));
    EXPECT_EQ(0, user.DetailTime());
    EXPECT_EQ(0, user.Time());

    // One millisecond before the pivot is -1 in milliseconds, but -1 / 1000 truncates to 0
    // seconds; rounding down would give -1.
    user.SetNow(DateTime(TimeHelper::Pivot - TimeSpan::TicksPerMillisecond));
    EXPECT_EQ(-1, user.DetailTime());
    EXPECT_EQ(0, user.Time());

    user.SetNow(
        DateTime(TimeHelper::Pivot + 90 * TimeSpan::TicksPerSecond + 999 * TimeSpan::TicksPerMillisecond));
    EXPECT_EQ(90'999, user.DetailTime());
    EXPECT_EQ(90, user.Time());
    // Date counts whole days from tick zero, not from the pivot as the other two do.
    EXPECT_EQ(TimeHelper::Pivot / TimeSpan::TicksPerDay, user.Date());
}

TEST(UserTest, ValidNeedsAUser) {
    EXPECT_FALSE(User::Valid(static_cast<const User*>(nullptr)));
    EXPECT_FALSE(User::Valid(std::shared_ptr<User>()));
}

TEST(UserTest, ComponentsPointBackToTheirUser) {
    User user;
    EXPECT_EQ(&user, &user.City().GetUser());
    EXPECT_EQ(&user, &user.Skin().GetUser());

    // This component is built without a user, so SetComponent has to rebind it as well as swap it
    // in.
    auto decoded = std::make_shared<UserComponents::UserCityComponent>();
    user.SetComponent(decoded);
    EXPECT_EQ(decoded.get(), &user.City());
    EXPECT_EQ(&user, &user.City().GetUser());
}

TEST(UserTest, ValidNeedsAnActiveAccount) {
    auto user = Testing::UserBuilder().Build();
    user->Account().SetActive(true);
    EXPECT_TRUE(User::Valid(user));
    user->Account().Disable(false);
    EXPECT_FALSE(User::Valid(user));
}

// Army and marching power enter the total divided by ten, truncated; the other parts enter whole.
TEST(UserTest, TotalPowerAddsATenthOfTheArmy) {
    auto user = Testing::UserBuilder().Build();
    const int64_t base = user->TotalPower();
    EXPECT_EQ(user->City().Power(), base);
    constexpr int32_t PowerOneTroop = 4010101;
    struct Case {
        int32_t troops;
        int64_t added;
    };
    int32_t held = 0;
    for (const Case c : {Case{15, 1}, Case{19, 1}, Case{20, 2}, Case{1'000'000'000, 100'000'000}}) {
        // AddTroops takes a difference, so the steps are 15, 4, 1 and 999,999,980. Going from 15
        // to 19 adds nothing because 19 / 10 is still 1.
        user->Army().AddTroops(PowerOneTroop, c.troops - held);
        held = c.troops;
        EXPECT_EQ(base + c.added, user->TotalPower()) << c.troops << " troops";
    }
}

TEST(UserTest, ShortenCashIsFreeDuringTheTutorial) {
    auto user = Testing::UserBuilder().Build();
    user->General().SetTutorialPhase(User::MaxTutorialPhase - 1);
    EXPECT_EQ(0, user->GetShortenCash(3600, 0));
    user->General().SetTutorialPhase(User::MaxTutorialPhase);
    EXPECT_EQ(Cost::GetShortenCash(3600, 0), user->GetShortenCash(3600, 0));
    // Without this check the comparison above would also hold if both prices were 0.
    EXPECT_GT(user->GetShortenCash(3600, 0), 0);
}

// Draws the lowest value every time: enough for starting values that pick offers.
class LowestRandom final : public IRandom {
public:
    int32_t Next() override { return 0; }
    int32_t Next(int32_t maxValue) override { return 0; }
    int32_t Next(int32_t minValue, int32_t maxValue) override { return minValue; }
    double NextDouble() override { return 0.0; }
    void NextBytes(std::span<uint8_t> buffer) override {
        std::fill(buffer.begin(), buffer.end(), uint8_t{0});
    }
};

// Create sets up before the starting values, so the default buildings are placed once.
TEST(UserTest, CreatePlacesEachDefaultBuildingOnce) {
    LowestRandom random;
    auto user = User::Create(random);
    // Counted from the table, so a new default building needs no change here.
    int32_t defaults = 0;
    for (const auto& slot : BuildingSlot::All())
        if (slot->Category() == BuildingSlotCategory::Default) ++defaults;
    EXPECT_EQ(defaults, user->City().Slots().Count());
    EXPECT_EQ(defaults, user->City().Buildings().Count());
    EXPECT_TRUE(User::Valid(user));
}

TEST(UserTest, BuilderSetsUp) {
    auto user = Testing::UserBuilder().Build();
    EXPECT_EQ(1001, user->ID());
    EXPECT_GE(user->City().CastleLevel(), 1);
}

} // namespace
} // namespace Tarnwick::Skarvo::Model
