/*
 * Checks the data side of the guidance without a screen: how table rows become target sequences,
 * how a goal and its key become a hint, and how a shot turns a target, the hint and the user's
 * city into the name to look for. It also covers the exceptions that replace one scenario by
 * another. Rows go in through Guidance::LoadData and come back by goal or by scenario trait. That
 * table is shared, so the tests that load it use the fixture that empties it.
 */
#include <gtest/gtest.h>

#include "data/Guidance.h"
#include "model/user/UserCityComponent.h"
#include "tests/support/UserBuilder.h"
#include "tutorial/GuidanceHint.h"
#include "tutorial/GuidanceProcessor.h"
#include "tutorial/GuidanceShot.h"

namespace Tarnwick::Skarvo::Client {
namespace {

using Model::GoalTrait;
using Model::Guidance;
using Model::GuidanceScenarioTrait;
using Model::GuidanceTarget;
using Model::GuidanceTargetTrait;

// Without exceptions the field stays unset, which differs from an empty list.
std::shared_ptr<Guidance> Row(GuidanceScenarioTrait kind,
                              std::vector<GuidanceScenarioTrait> exceptions = {}) {
    auto row = std::make_shared<Guidance>();
    row->scenarioTrait = kind;
    if (!exceptions.empty()) row->exception = exceptions;
    return row;
}

std::shared_ptr<GuidanceTarget> Target(GuidanceTargetTrait trait, std::string value) {
    return std::make_shared<GuidanceTarget>(trait, std::move(value));
}

// Loading an empty list is what clears the table, as each load takes the place of the one before.
class GuidanceTableTest : public ::testing::Test {
protected:
    void TearDown() override { Guidance::LoadData(std::vector<std::shared_ptr<Guidance>>{}); }
};

TEST_F(GuidanceTableTest, SequenceStartsWithTheSceneSwitchAndPacksThePresentTargets) {
    // Only targets 2 and 4 are set. The sequence closes the gaps and puts the scene switch in
    // front, so its size is 1 + 2 = 3 and positions in it don't match the numbers of the row's
    // fields.
    auto gaps = Row(GuidanceScenarioTrait::UpgradeBuilding);
    gaps->guidanceTarget2 = Target(GuidanceTargetTrait::Building, "");
    gaps->guidanceTarget4 = Target(GuidanceTargetTrait::Context, "Upgrade");
    auto none = Row(GuidanceScenarioTrait::HeroCount);
    // Spelled differently from its goal (PlayCardGame): no sequence, no goal.
    auto unmatched = Row(GuidanceScenarioTrait::PlayCardgame);
    unmatched->guidanceTarget1 = Target(GuidanceTargetTrait::Button, "Cards");
    Guidance::LoadData({gaps, none, unmatched});

    auto upgrade = Guidance::Get(GoalTrait::UpgradeBuilding);
    ASSERT_TRUE(upgrade);
    const auto& sequence = *upgrade->TargetSequence();
    ASSERT_EQ(sequence.size(), 3u);
    EXPECT_EQ(sequence[0].Name(), "ButtonWorld");
    EXPECT_EQ(sequence[1].Name(), "Building");
    EXPECT_EQ(sequence[2].Name(), "ContextUpgrade");

    ASSERT_TRUE(Guidance::Get(GoalTrait::HeroCount));
    // A row without targets still has the scene switch, so its sequence is never empty.
    EXPECT_EQ(Guidance::Get(GoalTrait::HeroCount)->TargetSequence()->size(), 1u);

    EXPECT_FALSE(Guidance::Get(GoalTrait::PlayCardGame));
    // The row stays reachable by its scenario trait, but without a matching goal its sequence is
    // missing altogether, so callers have to test for it before use.
    ASSERT_TRUE(Guidance::Get(GuidanceScenarioTrait::PlayCardgame));
    EXPECT_FALSE(Guidance::Get(GuidanceScenarioTrait::PlayCardgame)->TargetSequence());
    EXPECT_EQ(Guidance::MatchGoalTrait(GuidanceScenarioTrait::ExceptionSlotFull),
              GoalTrait::ExceptionSlotFull);
}

TEST(GuidanceNameTest, TraitNameAndValueJoinWithNothingBetween) {
    EXPECT_EQ(GuidanceTarget::GetName(GuidanceTargetTrait::Collector, "Food"), "CollectorFood");
    EXPECT_EQ(GuidanceTarget::GetName(GuidanceTargetTrait::Slot, "12"), "Slot12");
    // A missing value leaves just the trait's name.
    EXPECT_EQ(GuidanceTarget(GuidanceTargetTrait::Button, std::nullopt).Name(), "Button");
}

TEST(GuidanceHintTest, TrainingFamiliesByTroopCategory) {
    struct Case {
        std::int32_t key;
        std::int32_t family;
        Model::TroopCategory category;
    };
    // Keys 5, 6 and 7 each choose a family and a category, and 0 gives the same as 7. Key 8 shows
    // that the two are set apart: the family falls back to the infantry one while the category is
    // Invalid.
    for (const Case& c :
         {Case{7, 1110100, Model::TroopCategory::Infantry}, Case{6, 1100600, Model::TroopCategory::Golem},
          Case{5, 1102100, Model::TroopCategory::Dragon}, Case{0, 1110100, Model::TroopCategory::Infantry},
          Case{8, 1110100, Model::TroopCategory::Invalid}}) {
        const GuidanceHint hint(GoalTrait::TrainTroop, c.key, nullptr);
        EXPECT_EQ(hint.BuildingFamilyID, c.family) << "key " << c.key;
        EXPECT_EQ(hint.TroopCategory, c.category) << "key " << c.key;
    }
    // The key's meaning depends on the goal: 5 matches no resource here and leaves both ids at 0,
    // while for GatherPlantation below the same 5 means gold.
    const GuidanceHint noResource(GoalTrait::HourlyProductionRss, 5, nullptr);
    EXPECT_EQ(noResource.BuildingFamilyID, 0);
    EXPECT_EQ(noResource.BuildingKey, 0);
    EXPECT_EQ(GuidanceHint(GoalTrait::HourlyProductionRss, 2, nullptr).BuildingFamilyID, 1120200);
    // The family is the id with its last two digits set to zero: 1200345 becomes 1200300.
    EXPECT_EQ(GuidanceHint(GoalTrait::ResearchID, 1200345, nullptr).ResearchFamilyID, 1200300);
    EXPECT_EQ(GuidanceHint(GoalTrait::GatherPlantation, 5, nullptr).WorldObjectTrait,
              Model::WorldObjectTrait::Gold);
}

TEST(GuidanceShotTest, ResolvesTargetsWithTheHintAndTheCity) {
    auto user = Testing::UserBuilder().Loaded();
    auto& city = user->City();
    // Three buildings of one family, whose last two digits are their levels: 3, 5 and 5. "Max" has
    // to pick level 5, and the tie goes to slot 32, not 33.
    city.SetBuilding(31, 1120103);
    city.SetBuilding(32, 1120105);
    city.SetBuilding(33, 1120105);
    GuidanceHint hint(GoalTrait::UpgradeBuilding, 1120101, user.get());

    EXPECT_EQ(
        GuidanceShot(GuidanceTarget(GuidanceTargetTrait::Building, "Max"), hint, user.get()).TargetName(),
        "Building32");
    EXPECT_EQ(GuidanceShot(GuidanceTarget(GuidanceTargetTrait::Slot, "12"), hint, user.get()).TargetName(),
              "Slot12");
    // A value that isn't a number reads as slot 0 and doesn't fail.
    EXPECT_EQ(GuidanceShot(GuidanceTarget(GuidanceTargetTrait::Slot, "x"), hint, user.get()).TargetName(),
              "Slot0");

    struct Case {
        Model::TroopCategory category;
        GuidanceTargetTrait trait;
        std::string value;
        std::string name;
    };
    // An empty context takes its name from the hint's category, where Golem has a name of its own
    // and Cavalry the general one. For the landing target, "Dragon" is a category's name and wins
    // over the hint, while "Horses" is not, so the hint's Cavalry is used.
    for (const Case& c :
         {Case{Model::TroopCategory::Golem, GuidanceTargetTrait::Context, "", "ContextTrainGolem"},
          Case{Model::TroopCategory::Cavalry, GuidanceTargetTrait::Context, "", "ContextTrainTroop"},
          Case{Model::TroopCategory::Cavalry, GuidanceTargetTrait::LandingTroopMax, "Dragon",
               "LandingTroopMaxDragon"},
          Case{Model::TroopCategory::Cavalry, GuidanceTargetTrait::LandingTroopMax, "Horses",
               "LandingTroopMaxCavalry"}}) {
        GuidanceHint troops;
        troops.TroopCategory = c.category;
        EXPECT_EQ(GuidanceShot(GuidanceTarget(c.trait, c.value), troops, nullptr).TargetName(), c.name)
            << c.name;
    }
    // Some targets can't be resolved; Target() is then empty, also for a trait made from a bare
    // number.
    EXPECT_FALSE(
        GuidanceShot(GuidanceTarget(GuidanceTargetTrait::TreatmentTroop, "x"), hint, nullptr).Target());
    EXPECT_FALSE(
        GuidanceShot(GuidanceTarget(static_cast<GuidanceTargetTrait>(99), "x"), hint, nullptr).Target());
}

TEST_F(GuidanceTableTest, ExceptionsReplaceTheScenarioAndStopAtARepeat) {
    auto user = Testing::UserBuilder().Loaded();
    const GuidanceHint hint(GoalTrait::UpgradeBuilding, 1109901, user.get()); // a family the city lacks
    auto upgrade =
        Row(GuidanceScenarioTrait::UpgradeBuilding, {GuidanceScenarioTrait::ExceptionNothingBuilding});
    auto nothing = Row(GuidanceScenarioTrait::ExceptionNothingBuilding);
    Guidance::LoadData({upgrade, nothing});
    // The city has no building of the hint's family, so the exception listed by the upgrade row
    // applies. That row lists none of its own, so the walk ends there and returns it.
    auto result = GuidanceProcessor::CheckException(
        GoalTrait::UpgradeBuilding, Guidance::Get(GoalTrait::UpgradeBuilding), hint, user.get());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->ScenarioTrait(), GuidanceScenarioTrait::ExceptionNothingBuilding);

    // A scenario naming itself used to recurse until the stack gave out.
    auto self = Row(GuidanceScenarioTrait::ExceptionNothingBuilding,
                    {GuidanceScenarioTrait::ExceptionNothingBuilding});
    // The walk goes from the upgrade row to the exception, whose own list leads back to itself.
    // The repeat ends it with an empty result, not with the last scenario reached.
    Guidance::LoadData({upgrade, self});
    EXPECT_FALSE(GuidanceProcessor::CheckException(
        GoalTrait::UpgradeBuilding, Guidance::Get(GoalTrait::UpgradeBuilding), hint, user.get()));
    // Without a scenario to start from, the result is empty too.
    EXPECT_FALSE(GuidanceProcessor::CheckException(GoalTrait::UpgradeBuilding, nullptr, hint, user.get()));
}

} // namespace
} // namespace Tarnwick::Skarvo::Client
