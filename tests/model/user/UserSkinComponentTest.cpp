#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "core/TimeHelper.h"
#include "data/ModifierTrait.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserSkinComponent.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model::UserComponents {
namespace {

// Sample content: two skin families with rows for castle levels 1 to 5. Family A's level-n row grants
// ProductionFoodRate 20·n and trait 90 5·n.
constexpr int32_t FamilyA = 8800100;
constexpr int32_t FamilyB = 8800200;
constexpr int32_t CastleFamily = 1100100;
constexpr int32_t CastleKey = 50;
constexpr int32_t CastleSlot = 1;

using Testing::CodeOf;

class UserSkinComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = Testing::UserBuilder::DefaultNow();
        now = clock;
        user = Testing::UserBuilder().At(clock).Loaded();
        user->City().SetSlot(CastleSlot, CastleKey);
        SetCastleLevel(3);
    }

    void SetCastleLevel(int32_t level) { user->City().SetBuilding(CastleKey, CastleFamily + level); }
    UserSkinComponent& Skin() { return user->Skin(); }
    DateTime EndOf(int32_t family) { return Skin().CastleSkins()[family]; }

    DateTime clock; // the game clock, moved by tests
    DateTime now;   // the start of the test
    std::shared_ptr<User> user;
    Testing::PinnedClock pinned{[this] { return clock; }};
};

TEST_F(UserSkinComponentTest, ItemOnTheActiveFamilyExtendsAndOnAnotherStartsIt) {
    Skin().ActivateCastleSkin(FamilyA, 3600);
    EXPECT_EQ(FamilyA + 3, Skin().ActiveCastleSkinID());
    EXPECT_EQ(now.AddSeconds(3600), EndOf(FamilyA));

    // From the stored end, not from now.
    clock = now.AddSeconds(600);
    Skin().ActivateCastleSkin(FamilyA, 3600);
    EXPECT_EQ(now.AddSeconds(7200), EndOf(FamilyA));
    EXPECT_EQ(now.AddSeconds(7200), Skin().ActiveCastleSkinEndTime());

    Skin().ActivateCastleSkin(FamilyB, 3600);
    EXPECT_EQ(FamilyB + 3, Skin().ActiveCastleSkinID());
    EXPECT_EQ(clock.AddSeconds(3600), EndOf(FamilyB));
    EXPECT_EQ(now.AddSeconds(7200), EndOf(FamilyA)); // still owned, switched off
    EXPECT_TRUE(Skin().IsProceedSkin(FamilyA));
    EXPECT_FALSE(Skin().IsActivateSkin(FamilyA));
}

TEST_F(UserSkinComponentTest, ItemOnAnOwnedRunningInactiveFamilyRestartsItsTimeFromNow) {
    Skin().ActivateCastleSkin(FamilyA, 7200);
    Skin().ActivateCastleSkin(FamilyB, 3600);
    clock = now.AddSeconds(1000);

    Skin().ActivateCastleSkin(FamilyA, 1800);

    // Replaced, not extended: the 6200 seconds left are not added.
    EXPECT_EQ(FamilyA + 3, Skin().ActiveCastleSkinID());
    EXPECT_EQ(clock.AddSeconds(1800), EndOf(FamilyA));
    EXPECT_EQ(now.AddSeconds(3600), EndOf(FamilyB)); // the other family keeps its entry
}

TEST_F(UserSkinComponentTest, ItemOnAnEndedFamilyRestartsFromNow) {
    Skin().ActivateCastleSkin(FamilyA, 60);
    Skin().ActivateCastleSkin(FamilyB, 3600);
    clock = now.AddSeconds(61);

    Skin().ActivateCastleSkin(FamilyA, 100);

    EXPECT_EQ(clock.AddSeconds(100), EndOf(FamilyA));
    EXPECT_EQ(FamilyA + 3, Skin().ActiveCastleSkinID());
}

TEST_F(UserSkinComponentTest, MissingRowOrUnownedFamilyFailsAndChangesNothing) {
    SetCastleLevel(8); // the families stop at level 7
    EXPECT_EQ(ExceptionCode::CityInvalidCastleSkinID,
              CodeOf([&] { Skin().ActivateCastleSkin(FamilyA, 3600); }));
    EXPECT_EQ(ExceptionCode::CityInvalidCastleSkinID, CodeOf([&] { Skin().ActivateCastleSkin(FamilyA); }));
    EXPECT_EQ(0, Skin().ActiveCastleSkinID());
    EXPECT_EQ(0, Skin().CastleSkins().Count());
    EXPECT_EQ(ExceptionCode::CityInvalidCastleSkinID,
              CodeOf([&] { Skin().ExtendCastleSkin(FamilyA + 3, 60); }));

    // Switching on checks only the row, not ownership.
    SetCastleLevel(2);
    Skin().ActivateCastleSkin(FamilyB);
    EXPECT_EQ(FamilyB + 2, Skin().ActiveCastleSkinID());

    // The active running family is extended even where the castle level has no row.
    Skin().ActivateCastleSkin(FamilyA, 3600);
    SetCastleLevel(8);
    Skin().ActivateCastleSkin(FamilyA, 60);
    EXPECT_EQ(FamilyA + 2, Skin().ActiveCastleSkinID());
    EXPECT_EQ(now.AddSeconds(3660), EndOf(FamilyA));
}

TEST_F(UserSkinComponentTest, ValueFollowsTheActiveRowWhileItsFamilyRuns) {
    EXPECT_EQ(0, Skin().GetValue(ModifierTrait::ProductionFoodRate)); // no active skin

    Skin().ActivateCastleSkin(FamilyA, 3600);
    EXPECT_EQ(60, Skin().GetValue(ModifierTrait::ProductionFoodRate));
    EXPECT_EQ(15, Skin().GetValue(static_cast<ModifierTrait>(90)));
    EXPECT_EQ(0, Skin().GetValue(ModifierTrait::SpeedupConstructionRate));

    // At the end second the family still runs; after it the value is gone but the entry stays.
    clock = now.AddSeconds(3600);
    EXPECT_EQ(60, Skin().GetValue(ModifierTrait::ProductionFoodRate));
    clock = clock.AddTicks(1);
    EXPECT_EQ(0, Skin().GetValue(ModifierTrait::ProductionFoodRate));
    EXPECT_FALSE(Skin().IsProceedActiveCastleSkin());
    EXPECT_EQ(FamilyA + 3, Skin().ActiveCastleSkinID());
    EXPECT_EQ(now.AddSeconds(3600), Skin().ActiveCastleSkinEndTime());

    Skin().Refresh();
    EXPECT_EQ(0, Skin().ActiveCastleSkinID());
    EXPECT_FALSE(Skin().CastleSkins().ContainsKey(FamilyA));
}

TEST_F(UserSkinComponentTest, SwitchingOffKeepsARunningFamilyAndForgetsAnEndedOne) {
    Skin().ActivateCastleSkin(FamilyA, 3600);
    Skin().Refresh(); // running: stays on
    EXPECT_EQ(FamilyA + 3, Skin().ActiveCastleSkinID());
    Skin().DeactivateCastle();
    EXPECT_EQ(0, Skin().ActiveCastleSkinID());
    EXPECT_TRUE(Skin().CastleSkins().ContainsKey(FamilyA));
    Skin().DeactivateCastle(); // nothing active: nothing happens
    EXPECT_TRUE(Skin().CastleSkins().ContainsKey(FamilyA));

    Skin().ActivateCastleSkin(FamilyA);
    clock = now.AddSeconds(3601);
    Skin().DeactivateCastle();
    EXPECT_EQ(0, Skin().ActiveCastleSkinID());
    EXPECT_FALSE(Skin().CastleSkins().ContainsKey(FamilyA));
}

TEST_F(UserSkinComponentTest, ConstructionMovesTheSkinUpToTheCastleLevel) {
    Skin().ActivateCastleSkin(FamilyA, 3600);
    SetCastleLevel(7);
    Skin().BuildingLevelUp();
    EXPECT_EQ(FamilyA + 7, Skin().ActiveCastleSkinID());
    EXPECT_EQ(140, Skin().GetValue(ModifierTrait::ProductionFoodRate));

    // No row for level 8: the level-7 skin stays.
    SetCastleLevel(8);
    Skin().BuildingLevelUp();
    EXPECT_EQ(FamilyA + 7, Skin().ActiveCastleSkinID());

    // Ran out: switched off and forgotten.
    clock = now.AddSeconds(3601);
    Skin().BuildingLevelUp();
    EXPECT_EQ(0, Skin().ActiveCastleSkinID());
    EXPECT_EQ(0, Skin().CastleSkins().Count());
}

TEST_F(UserSkinComponentTest, EndTimeOfAnActiveSkinWithoutAnEntryIsTheSmallest) {
    Skin().SetActiveCastleSkinID(FamilyA + 1);
    EXPECT_EQ(DateTime::MinValue, Skin().ActiveCastleSkinEndTime());
    EXPECT_FALSE(Skin().IsProceedActiveCastleSkin());
    EXPECT_EQ(0, Skin().GetValue(ModifierTrait::ProductionFoodRate));
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::UserComponents
