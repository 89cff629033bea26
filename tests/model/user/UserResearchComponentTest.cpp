/*
 * Exercises the research component of a user against the sample tree, from the check before a
 * study to the totals read afterwards. A level's id is its family id plus the level, so the family
 * id itself stands for level 0. CheckStudy takes the id currently held and returns the next
 * level's row, while AddResearch records a learned level and feeds the statistics and status
 * components. The tests therefore read those two components as well as the research component
 * itself. A last case fills the stored map directly and relies on Setup to rebuild the status
 * shares.
 */
#include <memory>

#include <gtest/gtest.h>

#include "core/ExceptionCode.h"
#include "data/ModifierTrait.h"
#include "data/ResearchCategoryTrait.h"
#include "model/user/User.h"
#include "model/user/UserResearchComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserStatusComponent.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model::UserComponents {
namespace {

// The sample research tree. Resource category 100000: family 101100 (levels 1-3, power 10/20/30, food
// production rate 50/100/150), family 101200 (two levels), tier-2 family 102100 (needs 3 levels in the
// category). Military category 300000: family 301100 (three levels).
constexpr int32_t FoodFamily = 101100;
constexpr int32_t WoodFamily = 101200;
constexpr int32_t TierTwoFamily = 102100;
constexpr int32_t MilitaryFamily = 301100;

using Testing::CodeOf;
using Testing::FieldOf;

class UserResearchComponentTest : public ::testing::Test {
protected:
    UserResearchComponent& Research() const { return user->Research(); }
    // Reads the amount held in the status component under this trait with the family id as its
    // source, which shows what AddResearch or Setup entered there.
    int32_t Share(ModifierTrait trait, int32_t family) const {
        return user->Status().FindStatusValue(trait, family);
    }

    // GoogleTest builds a new fixture for each test, so each one starts with its own user and
    // nothing learned.
    std::shared_ptr<User> user = Testing::UserBuilder().Build();
};

TEST_F(UserResearchComponentTest, UnlearnedFamilyStudiesLevelOne) {
    // With nothing learned the family id comes back, and that is the id CheckStudy expects for a
    // first study.
    EXPECT_EQ(Research().GetResearch(FoodFamily), FoodFamily);
    const auto next = Research().CheckStudy(FoodFamily);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->ID(), FoodFamily + 1);
    // Checking a study learns nothing: level and power are still 0 after the call.
    EXPECT_EQ(Research().TotalLevel(), 0);
    EXPECT_EQ(Research().Power(), 0);
}

TEST_F(UserResearchComponentTest, CheckStudyFailures) {
    // Level 2 goes in without level 1, as AddResearch does not insist on the preceding level.
    Research().AddResearch(FoodFamily + 2);
    // Not the level held (below it, level 0, an unknown id), and a tier needing 3 levels with 2 held.
    EXPECT_EQ(CodeOf([&] { Research().CheckStudy(FoodFamily + 1); }), ExceptionCode::ResearchInvalidID);
    EXPECT_EQ(CodeOf([&] { Research().CheckStudy(FoodFamily); }), ExceptionCode::ResearchInvalidID);
    EXPECT_EQ(CodeOf([&] { Research().CheckStudy(555501); }), ExceptionCode::ResearchInvalidID);
    EXPECT_EQ(CodeOf([&] { Research().CheckStudy(TierTwoFamily); }),
              ExceptionCode::ResearchPrerequisiteCountInvalid);
    // Levels of another category do not count toward it.
    Research().AddResearch(MilitaryFamily + 3);
    EXPECT_EQ(CodeOf([&] { Research().CheckStudy(TierTwoFamily); }),
              ExceptionCode::ResearchPrerequisiteCountInvalid);

    // Level 3 replaces level 2, so the category total rises from 2 to 3 and just meets the tier's
    // requirement.
    Research().AddResearch(FoodFamily + 3);
    // This id is the one held, so it passes the first check and fails only because the family ends
    // at level 3.
    EXPECT_EQ(CodeOf([&] { Research().CheckStudy(FoodFamily + 3); }), ExceptionCode::ResearchNextDataInvalid);
    EXPECT_EQ(Research().CheckStudy(TierTwoFamily)->ID(), TierTwoFamily + 1);
}

TEST_F(UserResearchComponentTest, AddResearchRecordsPowerGainAndReplacesTheFamilyShare) {
    Research().AddResearch(FoodFamily + 1);
    EXPECT_EQ(Share(ModifierTrait::ProductionFoodRate, FoodFamily), 50);
    EXPECT_EQ(user->Statistics().Get(GameStatistics::IncreasedResearchPower), 10);

    Research().AddResearch(FoodFamily + 2);
    Research().AddResearch(FoodFamily + 3);
    // One share per family: level 3's amount, not the sum of the levels.
    EXPECT_EQ(Share(ModifierTrait::ProductionFoodRate, FoodFamily), 150);
    EXPECT_EQ(Research().GetResearch(FoodFamily), FoodFamily + 3);
    // 10 + (20 - 10) + (30 - 20): each level adds what it gains over the level below.
    EXPECT_EQ(user->Statistics().Get(GameStatistics::IncreasedResearchPower), 30);
    EXPECT_EQ(user->Statistics().Get(GameStatistics::IncreasedPower), 30);
    EXPECT_EQ(user->Statistics().Get(GameStatistics::MaxResearchPower), 30);
    EXPECT_EQ(Research().Power(), 30);
    // The three calls leave one entry, because the map is keyed by family.
    EXPECT_EQ(Research().Researches().Count(), 1);
}

TEST_F(UserResearchComponentTest, SumsCountLevelsOfTheLearnedLevels) {
    Research().AddResearch(FoodFamily + 3);
    Research().AddResearch(WoodFamily + 2);
    Research().AddResearch(MilitaryFamily + 1);
    // 3 food levels plus 2 wood levels; the military level stays out of this category.
    EXPECT_EQ(Research().GetTotalCount(100000), 5);
    EXPECT_EQ(Research().GetTotalCount(ResearchCategoryTrait::Resource), 5);
    EXPECT_EQ(Research().GetTotalCount(ResearchCategoryTrait::Military), 1);
    EXPECT_EQ(Research().GetTotalCount(ResearchCategoryTrait::Defense), 0);
    EXPECT_EQ(Research().TotalLevel(), 6);
    // Food level 3, wood level 2 and military level 1, each counted with the power of the level
    // held.
    EXPECT_EQ(Research().Power(), 30 + 20 + 20);
    // The amount of the level held per family whose modifier has the trait.
    EXPECT_EQ(Research().CalculateModifierValue(ModifierTrait::ProductionFoodRate), 150);
    EXPECT_EQ(Research().CalculateModifierValue(ModifierTrait::ProductionWoodRate), 100);
    EXPECT_EQ(Research().CalculateModifierValue(ModifierTrait::SpeedupResearchRate), 0);
}

TEST_F(UserResearchComponentTest, SetupReentersTheSharesOfALoadedTree) {
    auto loaded = Testing::UserBuilder().Loaded();
    auto& researches =
        FieldOf<std::shared_ptr<UserResearchComponent::ResearchMap>>(loaded->Research(), "researches");
    // Writing to the map bypasses AddResearch, so the shares checked below can only come from
    // Setup, which has to run after both entries are in place.
    researches->Set(FoodFamily, FoodFamily + 2);
    researches->Set(MilitaryFamily, MilitaryFamily + 3);
    loaded->Setup();
    EXPECT_EQ(loaded->Status().FindStatusValue(ModifierTrait::ProductionFoodRate, FoodFamily), 100);
    EXPECT_EQ(loaded->Status().FindStatusValue(ModifierTrait::EnchantAPAllRate, MilitaryFamily), 60);
    EXPECT_EQ(loaded->Research().Power(), 20 + 60);
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::UserComponents
