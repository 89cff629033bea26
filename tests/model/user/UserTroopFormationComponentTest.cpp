/*
 * Covers a saved troop line-up and the component that stores line-ups by number. A formation
 * copies the troops and heroes it is built from, so later edits by the caller do not reach it, and
 * it finds its icon name by id. The component shares the formation objects themselves, and setting
 * a number that is in use replaces its entry.
 */
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "model/user/TroopFormation.h"
#include "model/user/User.h"
#include "model/user/UserTroopFormationComponent.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model::UserComponents {
namespace {

TEST(TroopFormationTest, ConstructorCopiesBothCollections) {
    std::map<int32_t, int32_t> troops{{2010203, 40}, {2010101, 15}};
    std::vector<int32_t> heroes{1401003, 1401001};
    const TroopFormation formation(3, troops, heroes);
    troops[2010101] = 999;
    troops[2010301] = 1;
    heroes.push_back(1401002);

    EXPECT_EQ(3, formation.IconID());
    ASSERT_EQ(2, formation.Troops().Count());
    EXPECT_EQ(15, formation.Troops()[2010101]);
    ASSERT_EQ(2, formation.Heroes().Count());
    EXPECT_EQ(1401003, formation.Heroes()[0]); // slot order kept
    EXPECT_EQ(1401001, formation.Heroes()[1]);

    const TroopFormation empty;
    EXPECT_EQ(0, empty.IconID());
    EXPECT_EQ(0, empty.Troops().Count());
    EXPECT_EQ(0, empty.Heroes().Count());
    EXPECT_EQ(5, TroopFormation::MaxFormationCount);
}

TEST(TroopFormationTest, IconNameFallsBackToTheFirstIcon) {
    TroopFormation formation;
    // A new formation has icon id 0, which falls back to the first entry of the icon list.
    EXPECT_EQ("Team_Lion", formation.GetIconName()); // the sample list starts with id 2
    formation.SetIconID(3);
    EXPECT_EQ("Team_Wolf", formation.GetIconName());
    formation.SetIconID(1);
    // Id 1 gives another name than the first entry, so the lookup goes by id and not by position.
    EXPECT_EQ("Team_Eagle", formation.GetIconName());
    formation.SetIconID(99);
    EXPECT_EQ("", formation.GetIconName());
}

TEST(UserTroopFormationComponentTest, SetFormationAddsOrReplaces) {
    const auto user = Testing::UserBuilder().Build();
    auto& formations = user->Formation();
    EXPECT_EQ(0, formations.Formations().Count());
    EXPECT_EQ(0, formations.Icons().Count());

    const auto first = std::make_shared<TroopFormation>(1, std::map<int32_t, int32_t>{{2010101, 5}},
                                                        std::vector<int32_t>{1401001});
    const auto second =
        std::make_shared<TroopFormation>(2, std::map<int32_t, int32_t>{}, std::vector<int32_t>{});
    formations.SetFormation(1, first);
    formations.SetFormation(4, first);
    // The same object sits under 1 and 4; replacing entry 1 must leave entry 4 alone and keep the
    // count at 2.
    formations.SetFormation(1, second);
    ASSERT_EQ(2, formations.Formations().Count());
    EXPECT_EQ(second, formations.Formations()[1]);
    EXPECT_EQ(first, formations.Formations()[4]);
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::UserComponents
