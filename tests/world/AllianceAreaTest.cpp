// The territory outline: footprints, the touch rule and the outline walk over flags and capitals, with the
// vertices written in tile-corner units (world x or z + 599.5).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "world/territory/AllianceArea.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::AllianceArea;
using Client::TerritoryMember;
using Model::AllianceBuildingTrait;
using Model::World::Coordinate;

const DateTime Now = DateTime(2026, 12, 29, 12, 0, 0);

// Member objects are told apart by address only.
int objects[64];

TerritoryMember Site(int index, AllianceBuildingTrait trait, Coordinate location) {
    TerritoryMember member;
    member.Object = &objects[index];
    member.Trait = trait;
    member.Location = location;
    member.IsTileObject = true;
    return member;
}
TerritoryMember Flag(int index, int32_t x, int32_t y) {
    return Site(index, AllianceBuildingTrait::Flag, {x, y});
}
TerritoryMember Capital(int index, int32_t x, int32_t y) {
    return Site(index, AllianceBuildingTrait::Capital, {x, y});
}

std::vector<std::pair<float, float>> Corners(AllianceArea& area) {
    std::vector<std::pair<float, float>> corners;
    for (const auto& point : area.Vectors()) {
        EXPECT_FLOAT_EQ(point.Y, 0.3f);
        corners.emplace_back(point.X + 599.5f, point.Z + 599.5f);
    }
    return corners;
}

struct OutlineCase {
    std::string name;
    std::vector<TerritoryMember> members;
    std::vector<std::pair<float, float>> expected;
};

TEST(AllianceAreaTest, OutlineWalkOfTheWorkedCases) {
    const std::vector<OutlineCase> cases = {
        {"one flag", {Flag(0, 10, 10)}, {{7.5f, 7.5f}, {12.5f, 7.5f}, {12.5f, 12.5f}, {7.5f, 12.5f}}},
        {"one capital", {Capital(0, 10, 10)}, {{5.5f, 5.5f}, {17.5f, 5.5f}, {17.5f, 17.5f}, {5.5f, 17.5f}}},
        {"flags side by side",
         {Flag(0, 10, 10), Flag(1, 15, 10)},
         {{7.5f, 7.5f}, {17.5f, 7.5f}, {17.5f, 12.5f}, {7.5f, 12.5f}}},
        {"overlapping flags",
         {Flag(0, 10, 10), Flag(1, 13, 12)},
         {{7.5f, 7.5f},
          {12.5f, 7.5f},
          {12.5f, 9.5f},
          {15.5f, 9.5f},
          {15.5f, 14.5f},
          {10.5f, 14.5f},
          {10.5f, 12.5f},
          {7.5f, 12.5f}}},
        {"flags meeting at a corner",
         {Flag(0, 10, 10), Flag(1, 15, 15)},
         {{7.5f, 7.5f},
          {12.5f, 7.5f},
          {12.5f, 12.5f},
          {17.5f, 12.5f},
          {17.5f, 17.5f},
          {12.5f, 17.5f},
          {12.5f, 12.5f},
          {7.5f, 12.5f}}},
        {"strip touching a square along one tile edge",
         {Flag(0, 3, 5), Flag(1, 6, 5), Flag(2, 10, 10)},
         {{0.5f, 2.5f},
          {8.5f, 2.5f},
          {8.5f, 7.5f},
          {12.5f, 7.5f},
          {12.5f, 12.5f},
          {7.5f, 12.5f},
          {7.5f, 7.5f},
          {0.5f, 7.5f}}},
        {"no member", {}, {}},
        {"a member without footprint", {Site(0, AllianceBuildingTrait::Addon, {10, 10})}, {}},
    };
    for (const OutlineCase& c : cases) {
        SCOPED_TRACE(c.name);
        AllianceArea area;
        for (const TerritoryMember& member : c.members)
            ASSERT_TRUE(area.Add(member, Now));
        EXPECT_EQ(Corners(area), c.expected);
    }
}

TEST(AllianceAreaTest, FootprintsCoverTheirSquaresSortedByRowThenColumn) {
    AllianceArea area;
    ASSERT_TRUE(area.Add(Capital(0, 10, 10), Now));
    ASSERT_EQ(area.Factors().size(), 144u);
    EXPECT_EQ(area.Factors().front(), Coordinate(6, 6));
    EXPECT_EQ(area.Factors()[1], Coordinate(7, 6));
    EXPECT_EQ(area.Factors().back(), Coordinate(17, 17));
    EXPECT_TRUE(area.Include({17, 6}));
    EXPECT_FALSE(area.Include({18, 6}));

    // A flag overlapping the capital adds only its tiles outside the square; removing it takes them away.
    ASSERT_TRUE(area.Add(Flag(1, 18, 10), Now));
    EXPECT_EQ(area.Factors().size(), 144u + 15u);
    area.Remove(&objects[1]);
    EXPECT_EQ(area.Factors().size(), 144u);
    EXPECT_EQ(area.ModelCount(), 1u);
}

TEST(AllianceAreaTest, TouchRuleByDistanceAndBorder) {
    struct Case {
        const char* name;
        Coordinate second;
        bool withBorder;
        bool withoutBorder;
    };
    const Case cases[] = {
        {"six apart", {16, 10}, false, false},
        {"five apart", {15, 10}, true, false},
        {"five apart on both axes", {15, 15}, true, false},
        {"four apart", {14, 10}, true, true},
        {"six apart diagonally", {16, 16}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllianceArea area;
        ASSERT_TRUE(area.Add(Flag(0, 10, 10), Now));
        const TerritoryMember second = Flag(1, c.second.X, c.second.Y);
        EXPECT_EQ(area.IsOverlapped(second, true, Now), c.withBorder);
        EXPECT_EQ(area.IsOverlapped(second, false, Now), c.withoutBorder);
        EXPECT_EQ(area.Add(second, Now), c.withBorder);
        EXPECT_EQ(area.ModelCount(), c.withBorder ? 2u : 1u);
    }
}

TEST(AllianceAreaTest, ConstructionAndConnectedTerritoryDecideForFlags) {
    const DateTime later = Now.AddSeconds(60);

    // A flag under construction joins no area, however close.
    AllianceArea area;
    ASSERT_TRUE(area.Add(Flag(0, 10, 10), Now));
    TerritoryMember building = Flag(1, 12, 10);
    building.BuildCompleteTime = later;
    EXPECT_FALSE(area.IsOverlapped(building, true, Now));
    EXPECT_FALSE(area.Add(building, Now));
    // Once its construction ended (the time is no longer after now) it touches again.
    EXPECT_TRUE(area.IsOverlapped(building, true, later));

    // An area whose member is under construction takes no flag.
    AllianceArea constructing;
    ASSERT_TRUE(constructing.Add(building, Now));
    EXPECT_TRUE(constructing.IsConstructing(Now));
    EXPECT_FALSE(constructing.Add(Flag(2, 11, 10), Now));
    // ...but a capital beside it joins by its rectangle alone.
    EXPECT_TRUE(constructing.Add(Capital(3, 8, 8), Now));

    // Against an area on the connected territory a flag answers with its own mark, without geometry.
    AllianceArea connected;
    TerritoryMember onTerritory = Flag(4, 10, 10);
    onTerritory.OnTerritory = true;
    ASSERT_TRUE(connected.Add(onTerritory, Now));
    TerritoryMember far = Flag(5, 500, 500);
    far.OnTerritory = true;
    EXPECT_TRUE(connected.IsOverlapped(far, true, Now));
    TerritoryMember near = Flag(6, 12, 10);
    EXPECT_FALSE(connected.IsOverlapped(near, true, Now));

    // The placement preview counts for neither construction nor connection.
    AllianceArea preview;
    TerritoryMember put = Flag(7, 10, 10);
    put.IsTileObject = false;
    put.OnTerritory = true;
    put.BuildCompleteTime = later;
    ASSERT_TRUE(preview.Add(put, Now));
    EXPECT_FALSE(preview.IsConstructing(Now));
    EXPECT_FALSE(preview.IsOnTerritory());
}

TEST(AllianceAreaTest, OutlineIsRecomputedAfterAChange) {
    AllianceArea area;
    ASSERT_TRUE(area.Add(Flag(0, 10, 10), Now));
    EXPECT_EQ(area.Vectors().size(), 4u);
    ASSERT_TRUE(area.Add(Flag(1, 13, 12), Now));
    EXPECT_EQ(area.Vectors().size(), 8u);
    area.Remove(&objects[1]);
    EXPECT_EQ(area.Vectors().size(), 4u);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

namespace Tarnwick::Skarvo::Testing {
namespace {

// Some tile shapes (here an L of five tiles) lead the walk round a loop that never meets its start again:
// it stops at its bound and draws nothing instead of hanging the frame. Footprint areas close as before.
TEST(AllianceAreaTest, WalkThatNeverClosesStopsAtItsBound) {
    Client::AllianceArea area;
    for (Coordinate tile :
         {Coordinate(1, 0), Coordinate(2, 0), Coordinate(3, 0), Coordinate(2, 1), Coordinate(3, 1)})
        area.Add(tile);
    EXPECT_TRUE(area.Vectors().empty());
    EXPECT_TRUE(area.WalkAborted());

    Client::AllianceArea square;
    ASSERT_TRUE(square.Add(Flag(0, 10, 10), Now));
    EXPECT_EQ(square.Vectors().size(), 4u);
    EXPECT_FALSE(square.WalkAborted());
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
