/*
 * Checks the appearance snapshot that is copied out of a user and later refreshed from it. From
 * builds a new snapshot, and Apply brings an existing one up to date and returns whether anything
 * in it changed, so a repeated Apply on an unchanged user returns false. The shield and fog times
 * come from the city buffs, while the castle level is worked out from a stored level and an
 * upgrade finish time at the moment of asking.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/TimeHelper.h"
#include "data/ModifierTrait.h"
#include "model/common/SimpleQueue.h"
#include "model/user/User.h"
#include "model/user/UserAppearanceExtension.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model {
namespace {

TEST(UserAppearanceTest, CopiesFromTheUserAndReportsChanges) {
    const auto user = Testing::UserBuilder().WithID(42).Build();
    user->General().SetName("Lord");
    user->General().SetLevel(7);
    user->General().SetIconIndex(9400002);

    UserAppearance appearance = UserAppearanceExtension::From(*user);
    EXPECT_EQ(42, appearance.UserID());
    EXPECT_EQ("Lord", appearance.Name());
    EXPECT_EQ(7, appearance.LordLevel());
    EXPECT_EQ(9400002, appearance.LordIconIndex());
    EXPECT_EQ(user->City().CastleLevel(), appearance.castleLevel);
    EXPECT_EQ(user->TotalPower(), appearance.Power());
    EXPECT_FALSE(UserAppearanceExtension::Apply(appearance, *user));

    // The title is set on the snapshot and not on the user, so it must survive the next Apply,
    // which still has to pick up the new level 8.
    appearance.SetThroneTitleID(3);
    user->General().SetLevel(8);
    EXPECT_TRUE(UserAppearanceExtension::Apply(appearance, *user));
    EXPECT_FALSE(UserAppearanceExtension::Apply(appearance, *user));
    EXPECT_EQ(8, appearance.LordLevel());
    EXPECT_EQ(3, appearance.ThroneTitleID());
    EXPECT_EQ(42, appearance.UserID());
}

TEST(UserAppearanceTest, ShieldAndFogComeFromTheCityBuffs) {
    const auto user = Testing::UserBuilder().Build();
    const DateTime now = user->Now();
    user->Buff().AddCityBuff(ModifierTrait::ProtectCity,
                             std::make_shared<SimpleQueue>(0, now, now.AddHours(3)));
    user->Buff().AddCityBuff(ModifierTrait::FogOfWar, std::make_shared<SimpleQueue>(0, now, now.AddHours(1)));
    UserAppearance appearance = UserAppearanceExtension::From(*user);
    // The expected shield end is read from the buff component, whereas the fog end is compared
    // with the end of the queue itself, one hour from now.
    EXPECT_EQ(user->Buff().GetShieldTime(), appearance.ShieldEndTime);
    EXPECT_EQ(now.AddHours(1), appearance.FogEndTime);

    // Adding the same trait again puts the longer fog in force, so the end moves from one hour to
    // two.
    user->Buff().AddCityBuff(ModifierTrait::FogOfWar, std::make_shared<SimpleQueue>(0, now, now.AddHours(2)));
    EXPECT_TRUE(UserAppearanceExtension::Apply(appearance, *user));
    EXPECT_EQ(now.AddHours(2), appearance.FogEndTime);
}

TEST(UserAppearanceTest, FirstApplyOnAnEmptyAppearanceChangesIt) {
    const auto user = Testing::UserBuilder().Build();
    UserAppearance appearance;
    EXPECT_TRUE(UserAppearanceExtension::Apply(appearance, *user));
    EXPECT_FALSE(UserAppearanceExtension::Apply(appearance, *user));
    // Apply leaves the ID at 0 here; the 42 in the first test was put there by From.
    EXPECT_EQ(0, appearance.UserID());
}

TEST(UserAppearanceTest, WithoutAUserEverythingStaysZero) {
    const UserAppearance appearance = UserAppearanceExtension::From(nullptr);
    EXPECT_EQ(0, appearance.UserID());
    EXPECT_EQ(0, appearance.castleUpgradeFinishTime);
}

TEST(UserAppearanceTest, CastleLevelCountsAFinishedUpgrade) {
    const DateTime end(2026, 4, 1, 12, 0, 0);
    UserAppearance appearance;
    appearance.castleLevel = 5;
    appearance.castleUpgradeFinishTime = TimeHelper::ToShort(end);
    // The finish time is inclusive: one second before it the level is 5, and exactly at it 5 + 1 =
    // 6.
    EXPECT_EQ(5, appearance.GetCastleLevel(end.AddSeconds(-1)));
    EXPECT_EQ(6, appearance.GetCastleLevel(end));
    // NoUpgrade must never count as a finish time that has passed, even at the far end of the
    // DateTime range.
    appearance.castleUpgradeFinishTime = UserAppearance::NoUpgrade;
    EXPECT_EQ(5, appearance.GetCastleLevel(DateTime::MaxValue.AddSeconds(-1)));
}

} // namespace
} // namespace Tarnwick::Skarvo::Model
