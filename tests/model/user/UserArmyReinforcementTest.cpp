/*
 * Covers reinforcement marches stored in a user's army under their march ID. AddReinforcement
 * insists on a new ID, UpdateReinforcement inserts or replaces, and both refuse null. The troop
 * total is summed over the stored marches, so each change to them shows up in the next read.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "core/StandardExceptions.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/world/March.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model {
namespace {

using World::March;

// Makes a march with an ID and a single troop entry, the two things these tests need: the ID
// becomes the key and the count feeds the total.
std::shared_ptr<March> Reinforcement(int64_t id, int32_t troopID, int32_t count) {
    auto march = std::make_shared<March>();
    march->SetID(id);
    march->troops->Set(troopID, count);
    return march;
}

class UserArmyReinforcementTest : public ::testing::Test {
protected:
    std::shared_ptr<User> user = Testing::UserBuilder().Build();
    UserComponents::UserArmyComponent& Army() const { return user->Army(); }
};

TEST_F(UserArmyReinforcementTest, AddRefusesARepeatedIdAndKeepsTheFirst) {
    // The ID lies above the 32-bit range, so keys must stay 64-bit all the way. The next march
    // uses ally + 1, which differs in the low half alone.
    const int64_t ally = (int64_t{2002} << 32) | 7;
    auto first = Reinforcement(ally, 4010101, 300);
    Army().AddReinforcement(first);
    Army().AddReinforcement(Reinforcement(ally + 1, 4010102, 200));
    EXPECT_EQ(Army().Reinforcements().Count(), 2);
    EXPECT_EQ(Army().TotalReinforcementTroopCount(), 500);

    EXPECT_THROW(Army().AddReinforcement(Reinforcement(ally, 4010101, 1)), ArgumentException);
    EXPECT_EQ(Army().Reinforcements()[ally], first);
    // The total remains 300 + 200; the refused march adds nothing, and its single troop does not
    // show up as 501.
    EXPECT_EQ(Army().TotalReinforcementTroopCount(), 500);

    EXPECT_THROW(Army().AddReinforcement(nullptr), ArgumentException);
    EXPECT_THROW(Army().UpdateReinforcement(nullptr), ArgumentException);
    EXPECT_EQ(Army().Reinforcements().Count(), 2);
}

TEST_F(UserArmyReinforcementTest, UpdateAddsOrReplacesUnderTheMarchId) {
    EXPECT_EQ(Army().TotalReinforcementTroopCount(), 0);
    Army().UpdateReinforcement(Reinforcement(11, 4010101, 40));
    // The replacement holds 25 + 5 = 30 troops, and the 40 of the old march must not linger in the
    // total.
    auto replaced = Reinforcement(11, 4010101, 25);
    replaced->troops->Set(4010201, 5);
    Army().UpdateReinforcement(replaced);
    Army().UpdateReinforcement(Reinforcement(12, 4010101, INT32_MAX));
    EXPECT_EQ(Army().Reinforcements().Count(), 2);
    EXPECT_EQ(Army().Reinforcements()[11], replaced);
    // The sum stops at the 32-bit range instead of wrapping.
    EXPECT_EQ(Army().TotalReinforcementTroopCount(), INT32_MAX);

    Army().RemoveReinforcement(12);
    // Once the huge march is gone the exact 30 is back, so the capped value is not carried over
    // between reads.
    EXPECT_EQ(Army().TotalReinforcementTroopCount(), 30);
    Army().ClearReinforcement();
    EXPECT_EQ(Army().TotalReinforcementTroopCount(), 0);
}

} // namespace
} // namespace Tarnwick::Skarvo::Model
