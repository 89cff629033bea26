/*
 * Builds one AllianceMember and checks that the UserAppearance made from it carries its id, name,
 * levels, icon and power, and shows plain defaults for the rest: alliance id 0, no VIP and a
 * default bleeding end time.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/DateTime.h"
#include "model/alliance/AllianceMember.h"
#include "model/common/UserAppearance.h"

namespace Tarnwick::Skarvo::Model {
namespace {

TEST(AllianceMemberAppearanceTest, CopiesWhatTheAllianceLists) {
    // Lord level 12 and castle level 8 differ on purpose, so swapped arguments would show.
    AllianceMember member(41, std::string("Aldric"), 12, 8, 52000, AllianceMemberGrade::Elder, 9400003);
    member.SetCityLocation(World::Coordinate(300, 412));
    const UserAppearance appearance = member.Appearance();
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
