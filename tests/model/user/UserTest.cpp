#include <gtest/gtest.h>

#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model {
namespace {

TEST(UserTest, ObjectIdCountersAreIndependent) {
    User user;
    EXPECT_EQ(1, user.ReserveClientObjectID());
    EXPECT_EQ(2, user.ReserveClientObjectID());
    EXPECT_EQ(1, user.ReserveServerObjectID());
}

TEST(UserTest, BuilderSetsUp) {
    auto user = Testing::UserBuilder().Build();
    EXPECT_EQ(1001, user->ID());
    EXPECT_GE(user->City().CastleLevel(), 1);
}

} // namespace
} // namespace Tarnwick::Skarvo::Model
