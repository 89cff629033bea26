/*
 * Pins the static table that maps an event to the set of parameters its record may carry. The
 * tests check sample rows and set sizes, then scan the event numbers to count rows with certain
 * parameters. An event may have no row at all, which is kept apart from a row that lacks a
 * parameter.
 */
#include "model/trail/TrailEventExtension.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Tarnwick::Skarvo::Model;
using E = TrailEvent;
using P = UserParameter;

TEST(TrailEventExtensionTest, DescribesTheParametersOfEachEvent) {
    EXPECT_EQ(TrailEventExtension::Parameters().Count(), 73);
    EXPECT_TRUE(TrailEventExtension::ContainsParameter(E::User_QuestComplete, P::Quest));
    EXPECT_FALSE(TrailEventExtension::ContainsParameter(E::User_QuestComplete, P::UserCastleLevel));
    EXPECT_EQ(TrailEventExtension::Parameters()[E::MarchEnd].size(), 1u);
    EXPECT_TRUE(TrailEventExtension::ContainsParameter(E::MarchEnd, P::MarchId));
    EXPECT_TRUE(TrailEventExtension::ContainsParameter(E::User_AccessDisconnect, P::Country));
    EXPECT_EQ(TrailEventExtension::Parameters()[E::User_BattleEnd],
              TrailEventExtension::Parameters()[E::User_BattleStart]);
    EXPECT_EQ(TrailEventExtension::Parameters()[E::MarchInfo].size(), 16u);
    EXPECT_EQ(TrailEventExtension::Parameters()[E::User_CashShopBuy].size(), 15u);
}

TEST(TrailEventExtensionTest, AnEventWithoutARowIsAMissingKeyNotFalse) {
    // The row is looked up first and its absence throws. False is the answer only where a row
    // exists but lacks the parameter, as with User_QuestComplete and UserCastleLevel above.
    EXPECT_THROW(TrailEventExtension::ContainsParameter(E::User_TroopGain, P::TroopGain), std::out_of_range);
    EXPECT_THROW(TrailEventExtension::ContainsParameter(E::Invalid, P::Quest), std::out_of_range);
}

TEST(TrailEventExtensionTest, OnlyTheGiftAndServerMoveRowsListTheCommonTexts) {
    int withCastle = 0;
    int withoutLevel = 0;
    for (int32_t value = 0; value <= 91; ++value) {
        const auto event = static_cast<E>(value);
        // The try sits inside the loop so that an event without a row is skipped and the scan goes
        // on. An empty set in its place would wrongly count as lacking UserLevel.
        try {
            const auto& set = TrailEventExtension::Parameters()[event];
            if (set.contains(P::UserCastleLevel) && set.contains(P::AllianceId)) ++withCastle;
            if (!set.contains(P::UserLevel)) ++withoutLevel;
        } catch (const std::out_of_range&) {
        }
    }
    EXPECT_EQ(withCastle, 2);
    EXPECT_EQ(withoutLevel, 9);
    EXPECT_EQ(ToString(E::User_ServerMove), "User_ServerMove");
    EXPECT_EQ(UserParameterExtension::GetJsonKey(P::Receipt_key), "Receipt_key");
    EXPECT_EQ(static_cast<int32_t>(P::ServerNameGoal), 201);
}
