/*
 * Exercises alliance research against a small table built in memory: points that add up to a
 * level, the effects a level puts into the alliance's modifier status, the goal, lookups, category
 * counts and starting values. Level, Family, Category and Tree assemble the table from the bottom
 * up, and the fixture installs it before the alliance's Setup. A research id is its family's id
 * plus the level, so Gates + 2 is level 2 of Gates. ApplyProgress only records a pair, while
 * AddProgress can raise a level and with it the status and the leaflet.
 */
#include "model/alliance/AllianceResearchComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "data/AllianceResearch.h"
#include "data/ModifierTrait.h"
#include "model/alliance/Alliance.h"
#include "tests/support/ModelTesting.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Testing::CodeOf;

namespace {

constexpr int32_t Gates = 7101100;   // Development, levels 0..3, AllianceMemberCount +5 a level
constexpr int32_t Command = 7101200; // Development, levels 0..2
constexpr int32_t Council = 7102100; // Development, levels 0..2
constexpr int32_t Drills = 7201100;  // Battle, levels 0..1

// The effect is the total for the level and not a step: 5, 10 and 15 for levels 1 to 3. Level 0
// has no effect.
std::shared_ptr<AllianceResearch> Level(int32_t family, int32_t level, int32_t goal) {
    auto row = std::make_shared<AllianceResearch>();
    row->id = family + level;
    row->level = level;
    row->goalPoint = goal;
    if (level > 0) {
        auto effect = std::make_shared<AllianceResearchModifier>();
        effect->modifierTrait = ModifierTrait::AllianceMemberCount;
        effect->modifierValue = 5 * level;
        row->allianceResearchModifier = std::vector<std::shared_ptr<const AllianceResearchModifier>>{effect};
    }
    return row;
}

// The position in `goals` is the level, and the value is the points needed to reach it: {0, 50,
// 80, 100} gives levels 0 to 3, with 50 points from level 0 to level 1.
std::shared_ptr<AllianceResearchFamily> Family(int32_t id, std::vector<int32_t> goals,
                                               bool doubleStart = false) {
    auto family = std::make_shared<AllianceResearchFamily>();
    family->id = id;
    std::vector<std::shared_ptr<const AllianceResearch>> levels;
    for (std::size_t level = 0; level < goals.size(); ++level)
        levels.push_back(Level(id, static_cast<int32_t>(level), goals[level]));
    if (doubleStart) {
        auto second = Level(id, 0, 0);
        // The offset of 50 keeps the second start clear of the ids of the real levels.
        second->id = id + 50;
        levels.push_back(second);
    }
    family->allianceResearch = std::move(levels);
    return family;
}

// Puts the families into a single tier, since the tests need no more than one.
std::shared_ptr<AllianceResearchCategory>
Category(int32_t id, AllianceResearchCategoryTrait trait,
         std::vector<std::shared_ptr<const AllianceResearchFamily>> families) {
    auto tier = std::make_shared<AllianceResearchTier>();
    tier->id = id + 1000;
    tier->tier = 1;
    tier->allianceResearchFamily = std::move(families);
    auto category = std::make_shared<AllianceResearchCategory>();
    category->id = id;
    category->trait = trait;
    category->allianceResearchTier = std::vector<std::shared_ptr<const AllianceResearchTier>>{tier};
    return category;
}

// `doubleStart` touches only the Command family, which stands second, after an intact one.
std::vector<std::shared_ptr<AllianceResearchCategory>> Tree(bool doubleStart = false) {
    return {Category(7100000, AllianceResearchCategoryTrait::Development,
                     {Family(Gates, {0, 50, 80, 100}), Family(Command, {0, 10, 20}, doubleStart),
                      Family(Council, {0, 10, 20})}),
            Category(7200000, AllianceResearchCategoryTrait::Battle, {Family(Drills, {0, 10})})};
}

class AllianceResearchComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The table goes in before Setup, so the alliance is set up against these rows.
        tables.Replace<AllianceResearchCategory, AllianceResearch>(AllianceResearch::FileName, Tree());
        alliance.Setup();
    }
    AllianceComponents::AllianceResearchComponent& research() { return alliance.Research(); }

    // Declared before the alliance, so the table is still in place when the alliance is destroyed.
    Testing::ScopedTables tables;
    Alliance alliance;
};

} // namespace

// From 90 points, 10 more reach the goal of 100 exactly and 25 more pass it; both end at level 3
// with 0 points, so the surplus of 15 is lost. 9 more stop at 99, and 0 changes nothing.
TEST_F(AllianceResearchComponentTest, AContributionLevelsUpAtTheGoalAndKeepsNothingBeyond) {
    struct Case {
        int32_t points;
        AllianceResearchProgress expected;
    };
    // Level 2 with 90 points; level 3 needs 100.
    const std::vector<Case> cases = {
        {10, {Gates + 3, 0}}, {25, {Gates + 3, 0}}, {9, {Gates + 2, 99}}, {0, {Gates + 2, 90}}};
    for (const auto& c : cases) {
        // A new alliance per row, so that no row starts from the progress of the one before.
        Alliance fresh;
        fresh.Setup();
        fresh.Research().ApplyProgress({Gates + 2, 90});
        fresh.Research().AddProgress(Gates + 2, c.points);
        EXPECT_EQ(fresh.Research()[Gates], c.expected) << c.points;
    }
}

TEST_F(AllianceResearchComponentTest, ALevelUpAppliesItsEffectsClearsTheGoalAndRefreshesTheCard) {
    // Reads the card before any research, so the 5 expected later shows that the level-up
    // refreshed it.
    EXPECT_EQ(alliance.Leaflet().MaxMemberCount, 0);
    research().SetGoal(Drills + 1);    // a goal on another family
    research().AddProgress(Gates, 30); // no entry yet: starts at the given row
    EXPECT_EQ(research()[Gates], AllianceResearchProgress(Gates, 30));
    // Points alone leave the goal in place; the level-up below clears it, although it names
    // another family.
    EXPECT_EQ(research().GoalResearchID(), Drills + 1);
    research().AddProgress(Gates, 30); // 60 of 50: level 1, 10 dropped
    EXPECT_EQ(research()[Gates], AllianceResearchProgress(Gates + 1, 0));
    EXPECT_EQ(research().GoalResearchID(), 0);
    EXPECT_EQ(alliance.Status()[ModifierTrait::AllianceMemberCount], 5);
    EXPECT_EQ(alliance.Leaflet().MaxMemberCount, 5);

    // One level per call, even for far more than the goal.
    research().AddProgress(Gates + 1, 10000);
    // 10000 points would cover the 80 for level 2 and the 100 for level 3, yet only level 2 is
    // taken and the rest is dropped.
    EXPECT_EQ(research()[Gates], AllianceResearchProgress(Gates + 2, 0));
    // The new level's share replaces the older one under the family.
    EXPECT_EQ(alliance.Status()[ModifierTrait::AllianceMemberCount], 10);
}

// With no next level to reach, neither points nor goal change, and the call does not throw.
TEST_F(AllianceResearchComponentTest, AtTheLastLevelAContributionTakesNothing) {
    research().ApplyProgress({Gates + 3, 0});
    research().SetGoal(Gates + 3);
    research().AddProgress(Gates + 3, 40);
    EXPECT_EQ(research()[Gates], AllianceResearchProgress(Gates + 3, 0));
    EXPECT_EQ(research().GoalResearchID(), Gates + 3);
    // Zero despite level 3: the level was set through ApplyProgress, which leaves the status
    // alone.
    EXPECT_EQ(alliance.Status()[ModifierTrait::AllianceMemberCount], 0);
}

TEST_F(AllianceResearchComponentTest, RefusedContributionsChangeNothing) {
    research().ApplyProgress({Gates + 1, 20});
    // An id missing from the table has an ExceptionCode, a negative amount a standard exception.
    // Neither may leave an entry behind.
    EXPECT_EQ(CodeOf([&] { research().AddProgress(7109900, 10); }), ExceptionCode::AllianceResearchInvalidID);
    EXPECT_THROW(research().AddProgress(Gates + 1, -5), std::out_of_range);
    EXPECT_EQ(research().Researches().Count(), 1);
    EXPECT_EQ(research()[Gates], AllianceResearchProgress(Gates + 1, 20));

    // A level-up needs the alliance it reaches; a component without one refuses before changing.
    AllianceComponents::AllianceResearchComponent detached;
    detached.ApplyProgress({Gates + 2, 90});
    // 90 + 10 reaches the goal, so this call needs the alliance. The 90 points must survive the
    // exception.
    EXPECT_THROW(detached.AddProgress(Gates + 2, 10), std::logic_error);
    EXPECT_EQ(detached[Gates], AllianceResearchProgress(Gates + 2, 90));
}

TEST_F(AllianceResearchComponentTest, LookupsAndCategoryCounts) {
    // Without an entry the family's id is returned, which is also the id of its level 0.
    EXPECT_EQ(research().GetResearchID(Gates), Gates);
    EXPECT_EQ(research().GetPoint(Gates), 0);
    research().ApplyProgress({0, 44}); // an empty research id reads as the family's start
    EXPECT_EQ(research().GetResearchID(0), 0);
    // The stored 44 is not reported, because the pair names no research.
    EXPECT_EQ(research().GetPoint(0), 0);

    research().ApplyProgress({Gates + 3, 7});
    research().ApplyProgress({Command, 0});
    research().ApplyProgress({Council + 2, 3});
    research().ApplyProgress({Drills + 1, 0});
    EXPECT_EQ(research().GetPoint(Gates), 7);
    // The count adds up levels, not points or families: Gates 3, Command 0 and Council 2 make 5.
    // Drills belongs to the other category.
    EXPECT_EQ(research().GetTotalCount(AllianceResearchCategoryTrait::Development), 5);
    EXPECT_EQ(research().GetTotalCount(7100000), 5);
    EXPECT_EQ(research().GetTotalCount(7200000), 1);
    EXPECT_EQ(research().GetTotalCount(7300000), 0); // no such category
    EXPECT_EQ(research().GetTotalCount(9900000), 0); // a digit outside the slots

    Prerequisite five;
    five.SetTargetID(7100000);
    five.SetCount(5);
    Prerequisite six = five;
    six.SetCount(6);
    // Reaching the required count is enough: 5 of 5 passes, 5 of 6 does not.
    EXPECT_TRUE(research().Satisfied(five));
    EXPECT_FALSE(research().Satisfied(six));

    // ApplyProgress files a research absent from the table under family 0.
    research().ApplyProgress({7109999, 1});
    // This takes the place of the pair with 44 points stored under family 0 earlier.
    EXPECT_EQ(research()[0], AllianceResearchProgress(7109999, 1));
}

TEST_F(AllianceResearchComponentTest, ServerPairsReachTheStatusOnlyThroughSetup) {
    research().ApplyProgress({Gates + 3, 0});
    EXPECT_EQ(alliance.Status()[ModifierTrait::AllianceMemberCount], 0);
    // Setup applies the effects of the recorded levels: three times 5.
    research().Setup();
    EXPECT_EQ(alliance.Status()[ModifierTrait::AllianceMemberCount], 15);
}

TEST_F(AllianceResearchComponentTest, StartingValuesAndATableWithTwoStartsPerFamily) {
    research().SetStartingValues();
    // One entry for each of the four families in the table, at level 0 with no points.
    EXPECT_EQ(research().Researches().Count(), 4);
    EXPECT_EQ(research()[Command], AllianceResearchProgress(Command, 0));
    EXPECT_THROW(research().SetStartingValues(), std::logic_error); // the families are present already
    EXPECT_EQ(research().Researches().Count(), 4);

    // Installed on top of the fixture's table; here Command has two rows of level 0.
    Testing::ScopedTables broken;
    broken.Replace<AllianceResearchCategory, AllianceResearch>(AllianceResearch::FileName, Tree(true));
    Alliance fresh;
    EXPECT_THROW(fresh.Research().SetStartingValues(), std::logic_error);
    // Gates precedes the faulty family and has a proper start, yet it is not stored either: the
    // call adds every family or none.
    EXPECT_EQ(fresh.Research().Researches().Count(), 0);
}
