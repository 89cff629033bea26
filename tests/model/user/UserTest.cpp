#include <gtest/gtest.h>

#include <memory>

#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserSkinComponent.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model {
namespace {

TEST(UserTest, ObjectIdCountersAreIndependent) {
    User user;
    EXPECT_EQ(1, user.ReserveClientObjectID());
    EXPECT_EQ(2, user.ReserveClientObjectID());
    EXPECT_EQ(1, user.ReserveServerObjectID());
    EXPECT_EQ(2, user.ClientObjectID());
}

TEST(UserTest, ClockFormsTruncateTowardZero) {
    User user;
    user.SetNow(DateTime(TimeHelper::Pivot));
    EXPECT_EQ(0, user.DetailTime());
    EXPECT_EQ(0, user.Time());

    user.SetNow(DateTime(TimeHelper::Pivot - TimeSpan::TicksPerMillisecond));
    EXPECT_EQ(-1, user.DetailTime());
    EXPECT_EQ(0, user.Time());

    user.SetNow(
        DateTime(TimeHelper::Pivot + 90 * TimeSpan::TicksPerSecond + 999 * TimeSpan::TicksPerMillisecond));
    EXPECT_EQ(90'999, user.DetailTime());
    EXPECT_EQ(90, user.Time());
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

    auto decoded = std::make_shared<UserComponents::UserCityComponent>();
    user.SetComponent(decoded);
    EXPECT_EQ(decoded.get(), &user.City());
    EXPECT_EQ(&user, &user.City().GetUser());
}

TEST(UserTest, BuilderSetsUp) {
    auto user = Testing::UserBuilder().Build();
    EXPECT_EQ(1001, user->ID());
    EXPECT_GE(user->City().CastleLevel(), 1);
}

} // namespace
} // namespace Tarnwick::Skarvo::Model
