/*
 * Checks the payment records of one user: daily membership rewards, membership end times, package
 * purchases and special deals. The tests pass explicit times built by Day, so they do not depend
 * on the real clock, except where a package purchase is made without a time. Reward tests buy
 * first, then alternate between asking whether a reward is due and marking one as taken, because
 * each mark moves the next due day. The queries compare whole days for rewards but exact instants
 * for the membership itself.
 */
#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "model/user/User.h"
#include "model/user/UserPaymentComponent.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model::UserComponents {
namespace {

constexpr int32_t Monthly = 9100002;
constexpr int32_t Weekly = 9100001;

class UserPaymentComponentTest : public ::testing::Test {
protected:
    void SetUp() override { user = Testing::UserBuilder().Build(); }
    // The clock set through TimeHelper outlives the test that set it, so it is put back after each
    // test, also when an assertion has failed.
    void TearDown() override { TimeHelper::ResetUtcClock(); }

    UserPaymentComponent& Payment() { return user->Payment(); }
    // Day D + n at a time of day.
    static DateTime Day(int n, int hour = 12, int minute = 0) {
        // Day(0, 0) is midnight on 1 March 2026 and the hour defaults to noon, so Day(5) is 6
        // March at 12:00 and Day(30, 10) is 31 March at 10:00.
        return DateTime(2026, 3, 1).AddDays(n).AddHours(hour).AddMinutes(minute);
    }
    // Bought on day D at 15:00, ending D + 30 at 10:00.
    void BuyMonthly() { Payment().PurchaseMembership(Monthly, Day(30, 10), Day(0, 15)); }

    std::shared_ptr<User> user;
};

TEST_F(UserPaymentComponentTest, MembershipRewardIsDueOnceADayFromTheDayAfterPurchase) {
    BuyMonthly();
    // The purchase stores the midnight that follows it, not its own time: bought on D at 15:00,
    // the first reward is due from D + 1 at 00:00.
    EXPECT_EQ(Day(1, 0), Payment().MembershipRewarded()[Monthly]);
    EXPECT_FALSE(Payment().RewardableMembership(Monthly, Day(0, 23, 59)));
    EXPECT_TRUE(Payment().RewardableMembership(Monthly, Day(1, 0)));
    EXPECT_TRUE(Payment().HasRewardableMembership(Day(1, 0)));

    // A mark closes the calendar day, not the next 24 hours: taken at 08:00, the reward is due
    // again 16 hours later at midnight.
    Payment().MarkMembershipReward(Monthly, Day(1, 8));
    EXPECT_FALSE(Payment().RewardableMembership(Monthly, Day(1, 23, 59)));
    EXPECT_FALSE(Payment().HasRewardableMembership(Day(1, 23, 59)));
    EXPECT_TRUE(Payment().RewardableMembership(Monthly, Day(2, 0)));

    // A skipped day is not paid later: one reward on D + 5, the next on D + 6.
    Payment().MarkMembershipReward(Monthly, Day(2));
    EXPECT_TRUE(Payment().RewardableMembership(Monthly, Day(5)));
    Payment().MarkMembershipReward(Monthly, Day(5));
    EXPECT_FALSE(Payment().RewardableMembership(Monthly, Day(5, 23)));
    EXPECT_TRUE(Payment().RewardableMembership(Monthly, Day(6, 0)));
}

TEST_F(UserPaymentComponentTest, TheLastDayPaysAndNothingIsDueAfterIt) {
    BuyMonthly();
    // The end's whole day is a membership day, also after the end time of that day.
    Payment().MarkMembershipReward(Monthly, Day(29));
    // The membership ends at 10:00 on D + 30, so 09:00 lies before the end and 11:00 after it;
    // both still pay.
    EXPECT_TRUE(Payment().RewardableMembership(Monthly, Day(30, 9)));
    EXPECT_TRUE(Payment().RewardableMembership(Monthly, Day(30, 11)));
    Payment().MarkMembershipReward(Monthly, Day(30, 9));
    EXPECT_FALSE(Payment().RewardableMembership(Monthly, Day(31)));
    EXPECT_FALSE(Payment().RewardableMembership(Monthly, Day(40)));

    // Rewards that stopped at D + 29 leave the last day's reward due, also on D + 31 or later; once it
    // is taken, nothing more is due.
    BuyMonthly();
    Payment().MarkMembershipReward(Monthly, Day(29));
    EXPECT_TRUE(Payment().RewardableMembership(Monthly, Day(30, 23, 59)));
    EXPECT_TRUE(Payment().RewardableMembership(Monthly, Day(31, 0)));
    EXPECT_TRUE(Payment().RewardableMembership(Monthly, Day(45)));
    EXPECT_TRUE(Payment().HasRewardableMembership(Day(31, 0)));
    // The mark carries the time of taking, here long after the end. The next day would be D + 46,
    // which is past the last membership day, so the late reward is paid once only.
    Payment().MarkMembershipReward(Monthly, Day(45));
    EXPECT_FALSE(Payment().RewardableMembership(Monthly, Day(46)));
    EXPECT_FALSE(Payment().HasRewardableMembership(Day(46)));
}

TEST_F(UserPaymentComponentTest, RewardNeedsAPurchaseAndMarkingAnUnknownOneFails) {
    EXPECT_FALSE(Payment().RewardableMembership(Monthly, Day(1)));
    EXPECT_FALSE(Payment().HasRewardableMembership(Day(1)));
    EXPECT_THROW(Payment().MarkMembershipReward(Monthly, Day(1)), ArgumentException);
    // The failed mark must not leave an entry behind, or the user would seem to have a membership
    // that was never bought.
    EXPECT_EQ(0, Payment().MembershipRewarded().Count());

    // Of two memberships, one that is due is enough.
    BuyMonthly();
    Payment().PurchaseMembership(Weekly, Day(7, 15), Day(0, 15));
    // Only the monthly reward is taken on D + 3, so the weekly one alone keeps the combined query
    // true until it is marked too.
    Payment().MarkMembershipReward(Monthly, Day(3));
    EXPECT_TRUE(Payment().HasRewardableMembership(Day(3)));
    Payment().MarkMembershipReward(Weekly, Day(3));
    EXPECT_FALSE(Payment().HasRewardableMembership(Day(3)));
}

TEST_F(UserPaymentComponentTest, MembershipRunsUntilItsEndTime) {
    EXPECT_FALSE(Payment().PurchasedMembership(Monthly, Day(0)));
    BuyMonthly();
    // The end instant itself still belongs to the membership; a single tick later it is over.
    EXPECT_TRUE(Payment().PurchasedMembership(Monthly, Day(30, 10)));
    EXPECT_FALSE(Payment().PurchasedMembership(Monthly, Day(30, 10).AddTicks(1)));
}

TEST_F(UserPaymentComponentTest, PackagePurchaseRecordsTheTime) {
    const DateTime clock = Day(3, 7);
    // The purchase below is made without a time and takes it from this clock, so the clock has to
    // be set first.
    TimeHelper::SetUtcClock([clock] { return clock; });
    EXPECT_FALSE(Payment().PurchasedPackage(9000001));

    EXPECT_EQ(clock, Payment().PurchasePackage(9000001));
    EXPECT_EQ(clock, Payment().Packages()[9000001]);
    EXPECT_TRUE(Payment().PurchasedPackage(9000001));

    // A second purchase overwrites the time.
    EXPECT_EQ(Day(4), Payment().PurchasePackage(9000001, Day(4)));
    EXPECT_EQ(Day(4), Payment().Packages()[9000001]);
    EXPECT_FALSE(Payment().PurchasedPackage(9000002));
}

TEST_F(UserPaymentComponentTest, SpecialDealsAreForMembersAndCountPerSalePeriod) {
    EXPECT_FALSE(Payment().PurchasbleSpecialDeal(Day(1)));
    BuyMonthly();
    EXPECT_TRUE(Payment().PurchasbleSpecialDeal(Day(1)));
    // The end is exclusive here, unlike in PurchasedMembership, which still holds at the same
    // instant.
    EXPECT_FALSE(Payment().PurchasbleSpecialDeal(Day(30, 10))); // ended at that instant
    EXPECT_FALSE(Payment().PurchasbleSpecialDeal(Day(31)));

    EXPECT_FALSE(Payment().PurchasedSpecialDeal(5001, Day(2, 0)));
    Payment().PurchaseSpecialDeal(5001, Day(2, 0));
    EXPECT_TRUE(Payment().PurchasedSpecialDeal(5001, Day(2, 0)));
    // The time passed is compared with the purchase time: a deal bought at D + 2 counts for a
    // period starting at or before that moment, and not for one starting on D + 3.
    EXPECT_TRUE(Payment().PurchasedSpecialDeal(5001, Day(1, 0)));
    EXPECT_FALSE(Payment().PurchasedSpecialDeal(5001, Day(3, 0))); // bought in the previous period
    EXPECT_FALSE(Payment().PurchasedSpecialDeal(5002, Day(2, 0)));
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::UserComponents
