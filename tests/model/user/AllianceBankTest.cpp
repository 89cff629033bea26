/*
 * Checks that the alliance bank refuses a bundle with a negative part in both directions, deposit
 * and withdrawal. A valid deposit of 100 food comes first, so the savings have something to lose
 * when the refused calls follow.
 */
#include <gtest/gtest.h>

#include "core/StandardExceptions.h"
#include "data/Resource.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model::UserComponents {
namespace {

// A negative part would run a deposit backwards (stock created, savings drained); it is refused whole.
TEST(AllianceBankTest, NegativePartsAreRefusedAndChangeNothing) {
    auto user = Testing::UserBuilder().Build();
    auto& inventory = user->Inventory();
    auto& alliance = user->Alliance();
    inventory.IncreaseResource(Resource(500, 500, 0, 0));
    alliance.DepositSavingResource(Resource(100, 0, 0, 0));
    // Both snapshots are taken after the valid deposit, so a later difference can come from the
    // refused calls alone.
    const Resource stock = inventory.Resource();
    const int32_t today = alliance.DailyDepositAmount();

    Resource negative;
    negative.food = -50;
    EXPECT_THROW(alliance.DepositSavingResource(negative), ArgumentException);
    EXPECT_THROW(alliance.WithdrawSavingResource(negative), ArgumentException);
    EXPECT_EQ(stock.Food(), inventory.Resource().Food());
    EXPECT_EQ(100, alliance.SavingResource().Food());
    EXPECT_EQ(today, alliance.DailyDepositAmount());
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::UserComponents
