/*
 * Checks that exception codes convert between number and name in both directions and that numbers
 * without a member count as undefined. The first test walks the enum's own member list, so it
 * follows whatever EnumMembers reports. The other two pin chosen numbers and spellings, which have
 * to change together with the enum.
 */
#include "core/ExceptionCode.h"

#include <gtest/gtest.h>

#include <string>

using namespace Tarnwick::Skarvo;

TEST(ExceptionCodeTest, EveryMemberRoundTripsThroughItsName) {
    for (const auto& member : EnumMembers(ExceptionCode{})) {
        EXPECT_TRUE(IsDefined(static_cast<int32_t>(member.value))) << member.name;
        // Two members sharing one number would fail here, since ToString can give only one name
        // for a number.
        EXPECT_EQ(ToString(member.value), member.name);
        EXPECT_EQ(ParseExceptionCode(member.name), member.value);
    }
}

TEST(ExceptionCodeTest, BlockEdgesAndNumbersBetweenBlocks) {
    for (int32_t member :
         {0, 100, 104, 200, 201, 1000, 1024, 1025, 1512, 1518, 2551, 4029, 4253, 6003, 7000, 7011}) {
        EXPECT_TRUE(IsDefined(member)) << member;
    }
    // Most gaps sit right beside a member, such as 1026 after 1025, to catch a block that is one
    // too long.
    for (int32_t gap :
         {-1, 1, 99, 105, 202, 999, 1026, 1119, 2000, 2509, 2552, 4030, 7012, 9999, INT32_MAX, INT32_MIN}) {
        EXPECT_FALSE(IsDefined(gap)) << gap;
    }
}

TEST(ExceptionCodeTest, NamesBothWays) {
    EXPECT_EQ(ToString(ExceptionCode::GeneralInsufficientResource), "GeneralInsufficientResource");
    EXPECT_EQ(static_cast<int32_t>(ExceptionCode::GeneralInsufficientResource), 1004);
    EXPECT_EQ(static_cast<int32_t>(ExceptionCode::BattleReplayExpired), 6003);
    EXPECT_EQ(static_cast<int32_t>(ExceptionCode::LordInvalidIconIndex), 1512);
    EXPECT_EQ(static_cast<int32_t>(ExceptionCode::PaymentFromLumoStamp), 7011);
    EXPECT_EQ(ToString(static_cast<ExceptionCode>(9999)), "9999");
    EXPECT_EQ(ToString(static_cast<ExceptionCode>(-5)), "-5");

    EXPECT_EQ(TryParseExceptionCode("AllianceNotMember"), ExceptionCode::AllianceNotMember);
    EXPECT_EQ(TryParseExceptionCode("alliancenotmember"), std::nullopt); // exact spelling only
    // Digits are refused although 1004 is a member, so the decimal text ToString gives for an
    // undefined number does not parse back.
    EXPECT_EQ(TryParseExceptionCode("1004"), std::nullopt);
    EXPECT_EQ(ParseExceptionCode("NoSuchCode"), ExceptionCode::Unknown);
    EXPECT_EQ(ParseExceptionCode(""), ExceptionCode::Unknown);
}
