/*
 * Pins the arithmetic of a map of 1200 x 1200 cells cut into 60 x 60 areas, and the ways tiles get
 * into it. Set and SetTile write single cells, while Apply takes an AreaHistory that holds a whole
 * area or a diff, sets up its tiles and stores them. Argument order differs and is easy to swap:
 * the call operator and the two-number Set take the row (y) first, SetTile and Coordinate take x
 * first. A history is applied completely or refused with the map unchanged.
 */
#include "model/world/WorldMap.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "core/StandardExceptions.h"
#include "data/InvalidDataException.h"
#include "model/common/UserAppearance.h"
#include "model/world/AreaHistory.h"
#include "model/world/Tile.h"

namespace Tarnwick::Skarvo::Model::World {
namespace {

constexpr int32_t MonsterFamily = 6600101; // sample monster tile family

std::shared_ptr<Tile> City(int32_t x, int32_t y, int32_t userID = 7) {
    auto owner = std::make_shared<UserAppearance>();
    owner->userID = userID;
    // As the codec leaves it: the detail filled, not yet linked back.
    auto tile = std::make_shared<Tile>(Coordinate(x, y), TileTrait::UserCity);
    tile->userCity = std::make_shared<TileDetails::UserCityTileDetail>(nullptr, owner);
    return tile;
}

// Tiles go in unchecked, null included, so that a test can also build a history that Apply must
// refuse.
std::shared_ptr<AreaHistory> Whole(int32_t areaID, std::initializer_list<std::shared_ptr<Tile>> tiles) {
    auto list = std::make_shared<AreaHistory::TileList>();
    for (const auto& tile : tiles)
        list->Add(tile);
    return std::make_shared<AreaHistory>(areaID, 5, list);
}

// A cell paired with null is emptied by the diff; a cell that is not listed keeps its tile.
std::shared_ptr<AreaHistory> Diff(int32_t areaID,
                                  std::initializer_list<std::pair<Coordinate, std::shared_ptr<Tile>>> cells) {
    auto diff = std::make_shared<AreaHistory::TileDiff>();
    for (const auto& [coord, tile] : cells)
        diff->Set(coord, tile);
    return std::make_shared<AreaHistory>(areaID, 6, diff);
}

TEST(WorldMapTest, AreaIdsAtTheEdgesAndCorners) {
    struct Case {
        Coordinate at;
        int32_t area;
    };
    // An area is 20 x 20 cells, numbered x / 20 + 60 * (y / 20). The last corner gives 59 + 60 *
    // 59 = 3599, and (0, 20) is the first cell of the second row of areas, 60.
    for (const Case c : {Case{{0, 0}, 0}, Case{{19, 19}, 0}, Case{{20, 0}, 1}, Case{{0, 20}, 60},
                         Case{{1199, 0}, 59}, Case{{0, 1199}, 3540}, Case{{1199, 1199}, 3599}})
        EXPECT_EQ(WorldMap::GetAreaIndex(c.at), c.area) << c.at.ToString();

    // The 2 x 2 block around a point, kept inside the map at the edges.
    for (const Case c : {Case{{0, 0}, 0}, Case{{29, 29}, 0}, Case{{30, 30}, 61}, Case{{1199, 1199}, 3538},
                         Case{{1199, 0}, 58}, Case{{0, 1199}, 3480}, Case{{-50, 5000}, 3480}})
        EXPECT_EQ(WorldMap::GetSubscriptionAreaID(c.at.X, c.at.Y), c.area) << c.at.ToString();

    // Every point of the map lies in one of its block's four areas.
    for (const Coordinate at : {Coordinate(0, 0), Coordinate(10, 10), Coordinate(29, 30), Coordinate(611, 17),
                                Coordinate(1189, 1190), Coordinate(1199, 1199), Coordinate(0, 1199)}) {
        // The block starts one area earlier until the point passes the middle of its own: 29 gives
        // column (29 - 10) / 20 = 0, 30 gives 1. Column and row stop at 58 so that a second one
        // fits beside them, which makes 58 + 60 * 58 = 3538 the last block.
        const int32_t block = WorldMap::GetSubscriptionAreaID(at.X, at.Y);
        const int32_t area = WorldMap::GetAreaIndex(at);
        // The offsets are the block's own area, the one beside it (1), the one a row further (60)
        // and the diagonal one (61).
        EXPECT_TRUE(area == block || area == block + 1 || area == block + 60 || area == block + 61)
            << at.ToString();
        EXPECT_TRUE(WorldMap::ValidArea(block + 61)) << at.ToString();
    }
    EXPECT_FALSE(WorldMap::ValidArea(3600));
    // An x of 1200 counts as column 60, so the sum is 60 + 60 * 59 = 3600, one past the last area.
    EXPECT_FALSE(WorldMap::ValidArea(WorldMap::GetAreaIndex(Coordinate(1200, 1199))));

    EXPECT_EQ(Tile::GetID(0, 1), 1200);
    // 1199 + 1200 * 1199; GetCoordinate has to undo the same sum.
    EXPECT_EQ(Tile::GetID(1199, 1199), 1'439'999);
    EXPECT_EQ(Tile::GetCoordinate(Tile::GetID(1199, 0)), Coordinate(1199, 0));
    EXPECT_EQ(Tile::GetCoordinate(1'439'999), Coordinate(1199, 1199));
    EXPECT_FALSE(WorldMap::Valid(-1, 0));
    EXPECT_FALSE(WorldMap::Valid(0, 1200));
    EXPECT_TRUE(WorldMap::Valid(1199, 0));
}

TEST(WorldMapTest, CellsAreReadRowFirstAndNothingIsWrittenOffTheMap) {
    WorldMap map;
    const auto tile = City(5, 9);
    // Row 9, column 5 is the cell of Coordinate(5, 9). The swapped read further down finds
    // nothing, which would fail if either side mixed up the order.
    map.Set(9, 5, tile);
    EXPECT_EQ(map(9, 5), tile);
    EXPECT_EQ(map[Coordinate(5, 9)], tile);
    EXPECT_EQ(map(5, 9), nullptr);
    map.Set(Coordinate(5, 9), nullptr);
    EXPECT_EQ(map(9, 5), nullptr);

    // An empty cell reads as null, but a cell off the map throws, for reads and writes alike.
    EXPECT_THROW(map(1200, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(map[Coordinate(-1, 3)], ArgumentOutOfRangeException);
    EXPECT_THROW(map.SetTile(1200, 0, tile), ArgumentOutOfRangeException);
}

// The map allocates an area's cells when something is first stored there: a fresh map, emptied cells and
// reads (tiles and territory) allocate nothing; each corner of the map is its own area.
TEST(WorldMapTest, AreasAreAllocatedWhenFirstWrittenTo) {
    WorldMap map;
    EXPECT_EQ(map.AllocatedAreaCount(), 0u);
    map.SetTile(0, 0, nullptr);
    map.Apply(Whole(61, {}));
    EXPECT_EQ(map(1199, 1199), nullptr);
    EXPECT_EQ(map.GetTerritoryInfo(600, 600).AllianceID, 0);
    EXPECT_FALSE(map.IsActiveTerritory(600, 600));
    EXPECT_EQ(map.AllocatedAreaCount(), 0u);
    for (const auto& [x, y] : {std::pair{0, 0}, {1199, 0}, {0, 1199}, {1199, 1199}, {19, 19}})
        map.SetTile(x, y, City(x, y));
    EXPECT_EQ(map.AllocatedAreaCount(), 4u) << "(19, 19) shares the first area";
    EXPECT_NE(map(1199, 1199), nullptr);
    EXPECT_NE(map(19, 19), nullptr);
    // Its neighbour's write allocated this area, yet an untouched cell in it still reads as null.
    EXPECT_EQ(map(18, 19), nullptr);
}

// A site that covers several cells (a castle of 2 x 2) is visited once, at its own coordinate, whichever
// cells hold it (the minimap draws each tile it is given).
TEST(WorldMapTest, EachTileIsVisitedOnceEvenOverSeveralCells) {
    WorldMap map;
    const auto castle = City(21, 21);
    // One shared tile fills four cells, so a visit per cell would report it four times.
    for (const auto& [x, y] : {std::pair{21, 21}, {22, 21}, {21, 22}, {22, 22}})
        map.SetTile(x, y, castle);
    map.SetTile(40, 20, City(40, 20));
    std::vector<Coordinate> visited;
    map.ForEachTile([&](const std::shared_ptr<Tile>& tile) { visited.push_back(tile->Coordinate()); });
    // The order counts too: the castle in area 61 comes before the tile in area 62. A scan by rows
    // across the map would meet (40, 20) first, as its y is smaller.
    EXPECT_EQ(visited, (std::vector<Coordinate>{Coordinate(21, 21), Coordinate(40, 20)}));
}

TEST(WorldMapTest, AWholeAreaReplacesTheAreaAndADiffChangesOnlyItsCells) {
    WorldMap map;
    const int32_t area = 61; // x 20..39, y 20..39
    map.SetTile(21, 21, City(21, 21));
    map.SetTile(40, 20, City(40, 20)); // the next area
    const auto kept = City(30, 30);
    // The whole list empties the area before filling it, so the city at (21, 21) goes although
    // nothing names it, while (40, 20) in area 62 stays.
    map.Apply(Whole(area, {kept, City(39, 39)}));
    EXPECT_EQ(map(21, 21), nullptr);
    EXPECT_EQ(map(30, 30), kept);
    EXPECT_NE(map(39, 39), nullptr);
    EXPECT_NE(map(20, 40), nullptr);
    // Setup linked the detail and kept the kind of a family-less tile.
    EXPECT_EQ(kept->UserCity()->Tile(), kept.get());
    EXPECT_EQ(kept->OccupiedUserID(), 7);

    const auto added = City(25, 25, 8);
    // The diff clears one cell and fills another; (30, 30) is not mentioned and must still hold
    // the same object.
    map.Apply(Diff(area, {{Coordinate(39, 39), nullptr}, {Coordinate(25, 25), added}}));
    EXPECT_EQ(map(39, 39), nullptr);
    EXPECT_EQ(map(25, 25), added);
    EXPECT_EQ(map(30, 30), kept);

    // An empty list is a valid whole area and clears it.
    map.Apply(Whole(area, {}));
    EXPECT_EQ(map(30, 30), nullptr);
    EXPECT_EQ(map(25, 25), nullptr);
    EXPECT_NE(map(20, 40), nullptr);

    // Whole wins over Diff; a tile outside its area is stored at its own cell all the same.
    auto both = Whole(area, {City(100, 100)});
    both->SetDiff(Diff(area, {{Coordinate(22, 22), City(22, 22)}})->Diff());
    map.Apply(both);
    EXPECT_EQ(map(22, 22), nullptr);
    EXPECT_NE(map(100, 100), nullptr);
    // A null history is ignored without an exception.
    map.Apply(nullptr);
}

TEST(WorldMapTest, ARefusedHistoryLeavesTheMapAsItWas) {
    auto broken = std::make_shared<Tile>(Coordinate(22, 22), TileTrait::UserCity); // no city detail
    auto unknownFamily = std::make_shared<Tile>();
    unknownFamily->location = Coordinate(23, 23);
    unknownFamily->familyID = 6699999;
    auto monsterWithoutDetail = std::make_shared<Tile>(Coordinate(24, 24), MonsterFamily);

    struct Case {
        const char* what;
        std::shared_ptr<AreaHistory> history;
    };
    // The histories are built outside the expectation, so only Apply may throw. Several pair a
    // valid change at (21, 21) with a bad entry: applying entries one by one would already have
    // changed that cell when the bad one is met. The area numbers -1 and 3600 lie just outside the
    // range 0 to 3599.
    const Case cases[] = {
        {"area below the map", Whole(-1, {City(21, 21)})},
        {"area past the map", Diff(3600, {{Coordinate(21, 21), nullptr}})},
        {"whole tile off the map", Whole(61, {City(21, 21), City(1200, 5)})},
        {"null tile in a whole list", Whole(61, {City(21, 21), nullptr})},
        {"diff cell off the map", Diff(61, {{Coordinate(21, 21), nullptr}, {Coordinate(5, -1), nullptr}})},
        {"tile without its detail", Whole(61, {City(21, 21), broken})},
        {"family without a row",
         Diff(61, {{Coordinate(21, 21), nullptr}, {Coordinate(23, 23), unknownFamily}})},
        {"monster without its detail", Whole(61, {monsterWithoutDetail})},
    };
    for (const auto& c : cases) {
        // A fresh map for each case keeps one failure from spoiling the next.
        WorldMap map;
        const auto before = City(21, 21);
        map.SetTile(21, 21, before);
        map.SetTile(30, 30, City(30, 30));
        EXPECT_ANY_THROW(map.Apply(c.history)) << c.what;
        // This compares the object, not its contents, so replacing it with another city at the
        // same place would be noticed. The tile at (30, 30) shows that the area was not cleared
        // ahead of the checks.
        EXPECT_EQ(map(21, 21), before) << c.what;
        EXPECT_NE(map(30, 30), nullptr) << c.what;
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::World
