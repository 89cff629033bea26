#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/TimeHelper.h"
#include "data/ModifierTrait.h"
#include "model/alliance/AllianceMember.h"
#include "model/user/SimpleQueue.h"
#include "model/user/User.h"
#include "model/user/UserAppearance.h"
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

    UserAppearance appearance(*user);
    EXPECT_EQ(42, appearance.UserID());
    EXPECT_EQ("Lord", appearance.Name());
    EXPECT_EQ(7, appearance.LordLevel());
    EXPECT_EQ(9400002, appearance.LordIconIndex());
    EXPECT_EQ(user->City().CastleLevel(), appearance.castleLevel);
    EXPECT_EQ(user->TotalPower(), appearance.Power());
    EXPECT_FALSE(appearance.Apply(*user));

    appearance.SetThroneTitleID(3);
    user->General().SetLevel(8);
    EXPECT_TRUE(appearance.Apply(*user));
    EXPECT_FALSE(appearance.Apply(*user));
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
    UserAppearance appearance(*user);
    EXPECT_EQ(user->Buff().GetShieldTime(), appearance.ShieldEndTime);
    EXPECT_EQ(now.AddHours(1), appearance.FogEndTime);

    user->Buff().AddCityBuff(ModifierTrait::FogOfWar, std::make_shared<SimpleQueue>(0, now, now.AddHours(2)));
    EXPECT_TRUE(appearance.Apply(*user));
    EXPECT_EQ(now.AddHours(2), appearance.FogEndTime);
}

TEST(UserAppearanceTest, FirstApplyOnAnEmptyAppearanceChangesIt) {
    const auto user = Testing::UserBuilder().Build();
    UserAppearance appearance;
    EXPECT_TRUE(appearance.Apply(*user));
    EXPECT_FALSE(appearance.Apply(*user));
    EXPECT_EQ(0, appearance.UserID());
}

TEST(UserAppearanceTest, WithoutAUserEverythingStaysZero) {
    const UserAppearance appearance(static_cast<const User*>(nullptr));
    EXPECT_EQ(0, appearance.UserID());
    EXPECT_EQ(0, appearance.castleUpgradeFinishTime);
}

TEST(UserAppearanceTest, CastleLevelCountsAFinishedUpgrade) {
    const DateTime end(2026, 4, 1, 12, 0, 0);
    UserAppearance appearance;
    appearance.castleLevel = 5;
    appearance.castleUpgradeFinishTime = TimeHelper::ToShort(end);
    EXPECT_EQ(5, appearance.GetCastleLevel(end.AddSeconds(-1)));
    EXPECT_EQ(6, appearance.GetCastleLevel(end));
    appearance.castleUpgradeFinishTime = UserAppearance::NoUpgrade;
    EXPECT_EQ(5, appearance.GetCastleLevel(DateTime::MaxValue.AddSeconds(-1)));
}

TEST(UserAppearanceTest, FromAnAllianceMemberCopiesWhatTheAllianceLists) {
    AllianceMember member(41, std::string("Aldric"), 12, 8, 52000, AllianceMemberGrade::Elder, 9400003);
    member.SetCityLocation(World::Coordinate(300, 412));
    const UserAppearance appearance(member);
    EXPECT_EQ(41, appearance.UserID());
    EXPECT_EQ(std::optional<std::string>("Aldric"), appearance.Name());
    EXPECT_EQ(12, appearance.LordLevel());
    EXPECT_EQ(8, appearance.castleLevel);
    EXPECT_EQ(9400003, appearance.LordIconIndex());
    EXPECT_EQ(52000, appearance.Power());
    EXPECT_EQ(0, appearance.AllianceID());
    EXPECT_FALSE(appearance.Vip());
    EXPECT_EQ(DateTime(), appearance.BleedingEndTime());
    // A member record knows no castle upgrade: the level shown is the member's own.
    EXPECT_EQ(8, appearance.GetCastleLevel(DateTime(2026, 4, 1, 12, 0, 0)));
}

} // namespace
} // namespace Tarnwick::Skarvo::Model
