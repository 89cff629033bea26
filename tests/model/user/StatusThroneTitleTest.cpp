/*
 * Applies and clears throne titles on a built user and reads the status back in two ways: the
 * share one title holds for a trait, and the trait's total. Totals are compared with a value taken
 * before the first title, so the test does not depend on what the builder gives the user.
 */
#include <gtest/gtest.h>

#include "data/ModifierTrait.h"
#include "data/ThroneTitle.h"
#include "model/user/User.h"
#include "model/user/UserStatusComponent.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model::UserComponents {
namespace {

// Sample titles: 1 King (construction +100, research +100), 2 Buff (construction +50), 3 Debuff
// (construction -50).
TEST(StatusThroneTitleTest, TitlesEnterAndClearTheirSharesUnderTheirId) {
    ASSERT_EQ(1, ThroneTitle::KingsTitleID());
    ASSERT_EQ(1u, ThroneTitle::GetList(ThroneTitleCategory::Buff).size());

    auto user = Testing::UserBuilder().Build();
    auto& status = user->Status();
    const int32_t before = status.statusValue(ModifierTrait::SpeedupConstructionRate);

    status.UpdateThroneTitle(1);
    status.UpdateThroneTitle(3);
    EXPECT_EQ(100, status.FindStatusValue(ModifierTrait::SpeedupConstructionRate, 1));
    EXPECT_EQ(100, status.FindStatusValue(ModifierTrait::SpeedupResearchRate, 1));
    // King's 100 and the debuff's -50 both count, so the second title adds to the first instead of
    // replacing it.
    EXPECT_EQ(before + 50, status.statusValue(ModifierTrait::SpeedupConstructionRate));

    status.ClearThroneTitle(1);
    EXPECT_EQ(before - 50, status.statusValue(ModifierTrait::SpeedupConstructionRate));
    EXPECT_EQ(0, status.FindStatusValue(ModifierTrait::SpeedupResearchRate, 1));

    // A title without a row changes nothing.
    status.UpdateThroneTitle(99);
    status.ClearThroneTitle(99);
    EXPECT_EQ(before - 50, status.statusValue(ModifierTrait::SpeedupConstructionRate));
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::UserComponents
