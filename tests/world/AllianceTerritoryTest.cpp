// The territory layer: grouping an alliance's capital and flags into areas, the look of each area's line
// (solid, dotted while a flag is built or cut off), the line asset by relation and the placement questions.
#include <cstdint>

#include <gtest/gtest.h>

#include "world/territory/AllianceTerritory.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::AllianceTerritory;
using Client::TerritoryMember;
using Model::AllianceBuildingTrait;
using Model::AllianceDiplomacyTrait;
using Model::World::Coordinate;

// Build times and refreshes are given relative to this fixed moment, so no result depends on the
// real clock.
const DateTime Now = DateTime(2026, 12, 29, 12, 0, 0);
// Only the addresses matter: they identify a member when it is removed or compared. An index must
// stay below 16.
int objects[16];

// Sites are on the connected territory unless told otherwise; passing false makes a cut-off one. A
// test that needs a flag under construction sets the complete time on the returned member.
TerritoryMember Site(int index, AllianceBuildingTrait trait, int32_t x, int32_t y, bool onTerritory = true) {
    TerritoryMember member;
    member.Object = &objects[index];
    member.Trait = trait;
    member.Location = {x, y};
    member.IsTileObject = true;
    member.OnTerritory = onTerritory;
    return member;
}

TEST(AllianceTerritoryTest, LineAssetByRelation) {
    struct Case {
        int32_t alliance;
        int32_t own;
        AllianceDiplomacyTrait relation;
        const char* path;
    };
    // In the first row the alliance is the viewer's own, so the Enemy relation is ignored. In the
    // last row the unlisted relation 9 falls back to the same path as the own alliance.
    const Case cases[] = {
        {7, 7, AllianceDiplomacyTrait::Enemy, "World_prefab/AllianceTerritory"},
        {8, 7, AllianceDiplomacyTrait::Enemy, "World_prefab/AllianceTerritoryHostility"},
        {8, 0, AllianceDiplomacyTrait::Neutral, "World_prefab/AllianceTerritoryNeutral"},
        {8, 7, AllianceDiplomacyTrait::Friendly, "World_prefab/AllianceTerritoryFriendly"},
        {8, 7, AllianceDiplomacyTrait::Union, "World_prefab/AllianceTerritoryAlliance"},
        {8, 7, static_cast<AllianceDiplomacyTrait>(9), "World_prefab/AllianceTerritory"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AllianceTerritory::GetPrefabPath(c.alliance, c.own, c.relation), c.path);
}

// A far flag off the connected territory starts an area of its own (one on it would join by its mark).
TEST(AllianceTerritoryTest, TouchingSitesFormOneAreaAndAFarFlagItsOwn) {
    // The capital at 100 covers columns 96 to 107 and the flag at 110 covers 108 to 112, so they
    // meet along a border without sharing a tile. That is enough for one area.
    AllianceTerritory territory(7);
    territory.Add(Site(0, AllianceBuildingTrait::Capital, 100, 100));
    territory.Add(Site(1, AllianceBuildingTrait::Flag, 110, 102));
    territory.Add(Site(2, AllianceBuildingTrait::Flag, 300, 300, false));
    // The areas are read after this call, which also hands them the line asset path.
    territory.Refresh(Now, "line");
    ASSERT_EQ(territory.Areas().size(), 2u);
    EXPECT_EQ(territory.Areas()[0].Area.ModelCount(), 2u);
    EXPECT_FALSE(territory.Areas()[0].Style.IsDisconnected);
    EXPECT_EQ(territory.Areas()[0].Style.PrefabPath, "line");
    EXPECT_EQ(territory.Areas()[1].Area.Vectors().size(), 4u);

    // A 2 x 2 city square counts as inside only when all four tiles are covered.
    EXPECT_TRUE(territory.IsInclude({96, 96}, 2));
    // Starting at 95 the square covers columns 95 and 96, and the capital's first column is 96, so
    // half of it lies outside.
    EXPECT_FALSE(territory.IsInclude({95, 96}, 2));
    // A square of size 0 has no tile to test and still answers false.
    EXPECT_FALSE(territory.IsInclude({96, 96}, 0));

    // Removing the far flag drops its area.
    territory.Remove(&objects[2]);
    // The areas are read without another Refresh, so the removal itself must bring the list up to
    // date.
    EXPECT_EQ(territory.Areas().size(), 1u);
}

TEST(AllianceTerritoryTest, AFlagUnderConstructionIsDottedUntilBuiltThenSolid) {
    AllianceTerritory territory(7);
    territory.Add(Site(0, AllianceBuildingTrait::Capital, 100, 100));
    TerritoryMember building = Site(1, AllianceBuildingTrait::Flag, 300, 300, false);
    // The flag stands far from the capital, so it gets an area of its own, whose line depends on
    // this time alone.
    building.BuildCompleteTime = Now.AddSeconds(30);
    territory.Add(building);
    territory.Refresh(Now, "line");
    ASSERT_EQ(territory.Areas().size(), 2u);
    // Taken by reference, so the updates below change the area's own style and not a copy.
    auto& style = territory.Areas()[1].Style;
    EXPECT_TRUE(style.IsDisconnected);
    EXPECT_FLOAT_EQ(style.WidthMultiplier, 0.2f);
    // 20 seconds of building remain, so the line stays dotted while its texture moves on by the
    // 0.5 passed here.
    style.Update(Now.AddSeconds(10), 0.5f);
    EXPECT_TRUE(style.IsDisconnected);
    EXPECT_FLOAT_EQ(style.TextureOffsetX, 0.5f);
    // Past the complete time the line turns solid by itself, keeping the narrow width.
    style.Update(Now.AddSeconds(31), 0.5f);
    EXPECT_FALSE(style.IsDisconnected);
    EXPECT_FLOAT_EQ(style.WidthMultiplier, 0.2f);
}

TEST(AllianceTerritoryTest, ACutOffFlagIsDottedAndTwoTouchingCutOffFlagsAreSolid) {
    AllianceTerritory alone(7);
    alone.Add(Site(0, AllianceBuildingTrait::Flag, 300, 300, false));
    alone.Refresh(Now, "line");
    ASSERT_EQ(alone.Areas().size(), 1u);
    EXPECT_TRUE(alone.Areas()[0].Style.IsDisconnected);

    AllianceTerritory pair(7);
    // The two flags cover columns 298 to 302 and 302 to 306. They overlap in column 302 and form
    // one area, which is solid although neither flag is on the connected territory.
    pair.Add(Site(0, AllianceBuildingTrait::Flag, 300, 300, false));
    pair.Add(Site(1, AllianceBuildingTrait::Flag, 304, 300, false));
    pair.Refresh(Now, "line");
    ASSERT_EQ(pair.Areas().size(), 1u);
    EXPECT_FALSE(pair.Areas()[0].Style.IsDisconnected);
}

TEST(AllianceTerritoryTest, AFlagBuiltBeforeTheCapitalStartsTheAreaTheCapitalJoins) {
    AllianceTerritory territory(7);
    // This flag covers 96 to 100 on both axes, inside the capital's square, and is added first, so
    // it founds the area.
    TerritoryMember building = Site(0, AllianceBuildingTrait::Flag, 98, 98, false);
    building.BuildCompleteTime = Now.AddSeconds(30);
    territory.Add(building);
    territory.Add(Site(1, AllianceBuildingTrait::Capital, 100, 100));
    // This flag borders the capital, yet an area with a member under construction takes no flag,
    // so it starts the second area.
    territory.Add(Site(2, AllianceBuildingTrait::Flag, 110, 100));
    territory.Refresh(Now, "line");
    ASSERT_EQ(territory.Areas().size(), 2u);
    EXPECT_EQ(territory.Areas()[0].Area.ModelCount(), 2u);
    // The capital's verdict comes last: solid.
    EXPECT_FALSE(territory.Areas()[0].Style.IsDisconnected);
}

// Places are reused, so the order of Models() is not the order of adding: the fourth member lands
// in place 0, and the third keeps place 2.
TEST(AllianceTerritoryTest, AMemberAddedAfterARemovalTakesTheFreedPlace) {
    AllianceTerritory territory(7);
    territory.Add(Site(0, AllianceBuildingTrait::Flag, 10, 10));
    territory.Add(Site(1, AllianceBuildingTrait::Flag, 20, 10));
    territory.Add(Site(2, AllianceBuildingTrait::Flag, 30, 10));
    territory.Remove(&objects[0]);
    territory.Add(Site(3, AllianceBuildingTrait::Flag, 40, 10));
    const auto members = territory.Models();
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0].Object, &objects[3]);
    EXPECT_EQ(members[2].Object, &objects[2]);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
