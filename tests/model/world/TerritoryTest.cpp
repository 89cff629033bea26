/*
 * Checks how alliance markers placed on the world map turn into territory, and what the map
 * answers from it. Storing a marker on its own cell claims a square around it, and replacing or
 * clearing that cell takes the claim back. Each cell keeps its owner and counts of active and
 * suspended claims, while the map keeps a count of active cells per alliance; the cases mostly
 * check that the two stay in step. The last case turns to the marches that reinforce a throne
 * post.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "core/SortedDictionary.h"
#include "core/StandardExceptions.h"
#include "data/AllianceBuilding.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/world/AllianceSite.h"
#include "model/world/ElitePlantationTileDetail.h"
#include "model/world/March.h"
#include "model/world/TerritoryMarkerTileDetail.h"
#include "model/world/ThronePostTileDetail.h"
#include "model/world/Tile.h"
#include "model/world/WorldMap.h"
#include "tests/support/ModelTesting.h"

namespace Tarnwick::Skarvo::Model::World {
namespace {

// Sample alliance building families.
constexpr int32_t Capital = 5600101;
constexpr int32_t Addon = 5600201;
constexpr int32_t Flag = 5600701;

// Builds a marker tile that is ready to be placed. The detail has to be filled in before Setup
// runs, and the active flag decides whether its claim counts towards the alliance's size or only
// holds the cells. A capital covers 4 x 4 cells, the others one.
std::shared_ptr<Tile> Marker(Coordinate at, int32_t allianceID, int32_t buildingID, bool active) {
    auto tile = std::make_shared<Tile>(at, TileTrait::TerritoryMarker);
    tile->territory = std::make_shared<TileDetails::TerritoryMarkerTileDetail>();
    tile->territory->SetAllianceID(allianceID);
    tile->territory->SetBuildingID(buildingID);
    tile->territory->SetOnTerritory(active);
    tile->territory->SetTileSize(buildingID == Capital ? 4 : 1);
    tile->Setup();
    return tile;
}

// Stores the tile under its own coordinate, which makes that cell the anchor; only then does the
// map change any territory.
void Place(WorldMap& map, const std::shared_ptr<Tile>& tile) {
    map.Set(tile->Coordinate(), tile);
}

// Gives 0 both for an alliance that is not listed and for one listed with 0; a case that cares
// about the difference must look at the map itself.
int32_t SizeOf(const WorldMap& map, int32_t allianceID) {
    const int32_t* size = map.TerritorySizeMap().TryGet(allianceID);
    return size ? *size : 0;
}

// The cells of the map held by the alliance, and those held actively.
std::pair<int32_t, int32_t> CellsOf(const WorldMap& map, int32_t allianceID, Coordinate from, Coordinate to) {
    // Counts cell by cell from from up to but not including to, independently of the map's own
    // size count, so the two can be compared.
    int32_t held = 0;
    int32_t active = 0;
    for (int32_t y = from.Y; y < to.Y; ++y) {
        for (int32_t x = from.X; x < to.X; ++x) {
            if (map.GetTerritoryOwnerID(x, y) != allianceID) continue;
            ++held;
            if (map.IsActiveTerritory(x, y)) ++active;
        }
    }
    return {held, active};
}

// A flag reaches from 2 below its anchor up to, but not including, 3 above it; a capital from 4
// below to 8 above, which leaves 4 cells on each side of its 4 x 4 body. Each corner is then held
// between 0 and 1200: a capital at (2, 3) would start at (-2, -1) and starts at (0, 0) instead. A
// type without a square gives two invalid corners.
TEST(TerritoryTest, ClaimSquaresAreHalfOpenAndClampedAtTheMapsEdge) {
    struct Case {
        Coordinate anchor;
        uint8_t rect;
        Coordinate leftTop;
        Coordinate rightBottom;
    };
    const Case cases[] = {
        {Coordinate(100, 200), WorldMap::CapitalRect, Coordinate(96, 196), Coordinate(108, 208)}, // 12 x 12
        {Coordinate(100, 200), WorldMap::FlagRect, Coordinate(98, 198), Coordinate(103, 203)},    // 5 x 5
        {Coordinate(0, 0), WorldMap::FlagRect, Coordinate(0, 0), Coordinate(3, 3)},
        {Coordinate(1199, 1199), WorldMap::FlagRect, Coordinate(1197, 1197), Coordinate(1200, 1200)},
        {Coordinate(1196, 1196), WorldMap::CapitalRect, Coordinate(1192, 1192), Coordinate(1200, 1200)},
        {Coordinate(2, 3), WorldMap::CapitalRect, Coordinate(0, 0), Coordinate(10, 11)},
        {Coordinate(5, 5), WorldMap::NoRect, Coordinate::Invalid(), Coordinate::Invalid()},
    };
    for (const auto& c : cases) {
        Coordinate leftTop;
        Coordinate rightBottom;
        WorldMap::GetTerritoryBoundary(c.anchor, c.rect, leftTop, rightBottom);
        EXPECT_EQ(leftTop, c.leftTop) << c.anchor.ToString() << " type " << int(c.rect);
        EXPECT_EQ(rightBottom, c.rightBottom) << c.anchor.ToString() << " type " << int(c.rect);
    }
    EXPECT_EQ(WorldMap::GetTerritoryRectType(Capital), WorldMap::CapitalRect);
    EXPECT_EQ(WorldMap::GetTerritoryRectType(Flag), WorldMap::FlagRect);
    EXPECT_EQ(WorldMap::GetTerritoryRectType(Addon), WorldMap::NoRect);
    // A building id with no row is treated as one that claims nothing, not as an error.
    EXPECT_EQ(WorldMap::GetTerritoryRectType(123), WorldMap::NoRect);
}

TEST(TerritoryTest, PlacedClaimsCoverExactlyTheirSquareAtTheEdge) {
    WorldMap map;
    Place(map, Marker(Coordinate(0, 0), 7, Flag, true));
    Place(map, Marker(Coordinate(1196, 1196), 8, Capital, true));
    // At the corner only 3 of the flag's 5 columns and rows lie on the map, so 9 cells are left;
    // the capital keeps 8 x 8 = 64 of its 144.
    EXPECT_EQ(CellsOf(map, 7, Coordinate(0, 0), Coordinate(10, 10)), std::make_pair(9, 9));
    EXPECT_EQ(map.GetTerritoryOwnerID(2, 2), 7);
    EXPECT_EQ(map.GetTerritoryOwnerID(3, 2), 0);
    EXPECT_EQ(CellsOf(map, 8, Coordinate(1180, 1180), Coordinate(1200, 1200)), std::make_pair(64, 64));
    EXPECT_EQ(map.GetTerritoryOwnerID(1192, 1192), 8);
    EXPECT_EQ(map.GetTerritoryOwnerID(1191, 1192), 0);
    EXPECT_EQ(SizeOf(map, 7), 9);
    EXPECT_EQ(SizeOf(map, 8), 64);
    // Off the map the questions answer nothing rather than fail.
    EXPECT_EQ(map.GetTerritoryOwnerID(-1, 0), 0);
    EXPECT_FALSE(map.IsActiveTerritory(Coordinate(1200, 5)));
}

// The flags cover columns 48..52 and 50..54. Together that is 7 columns by 5 rows, 35 cells: a
// shared cell adds 1 to the size, however many claims lie on it. The count per cell is what lets
// one flag go without freeing the cells the other still holds.
TEST(TerritoryTest, ClaimsOfOneAllianceStackAndRemovingOneKeepsTheShare) {
    WorldMap map;
    Place(map, Marker(Coordinate(50, 50), 7, Flag, true));
    Place(map, Marker(Coordinate(52, 50), 7, Flag, true));
    // Columns 50..52 are shared.
    EXPECT_EQ(map.GetTerritoryInfo(51, 50).InfluencedOC, 2);
    EXPECT_EQ(map.GetTerritoryInfo(48, 50).InfluencedOC, 1);
    EXPECT_EQ(SizeOf(map, 7), 35);

    // Storing null on the anchor takes the claim back. Columns 53 and 54 become free, and 50..52
    // stay with the first flag.
    map.Set(Coordinate(52, 50), nullptr);
    EXPECT_EQ(map.GetTerritoryInfo(51, 50).InfluencedOC, 1);
    EXPECT_EQ(map.GetTerritoryOwnerID(53, 50), 0);
    EXPECT_EQ(SizeOf(map, 7), 25);
    map.Set(Coordinate(50, 50), nullptr);
    EXPECT_EQ(SizeOf(map, 7), 0);
    EXPECT_TRUE(map.TerritorySizeMap().ContainsKey(7)); // a count that fell to 0 stays listed
    EXPECT_TRUE(map.GetTerritoryInfo(50, 50).Neutral());
}

// The second flag covers columns 51..55 and shares 51..52 with the first. While it is suspended it
// owns 53..55 but adds nothing to the size. Once it is active those 15 cells are counted, 25 + 15
// = 40, and the shared ones are not counted twice.
TEST(TerritoryTest, ASuspendedClaimHoldsTheCellsWithoutCountingUntilItBecomesActive) {
    WorldMap map;
    Place(map, Marker(Coordinate(50, 50), 7, Flag, true));
    Place(map, Marker(Coordinate(53, 50), 7, Flag, false));
    EXPECT_EQ(map.GetTerritoryOwnerID(55, 50), 7);
    EXPECT_EQ(map.GetTerritoryInfo(55, 50).SuspendedOC, 1);
    EXPECT_FALSE(map.IsActiveTerritory(55, 50));
    EXPECT_EQ(SizeOf(map, 7), 25);

    // The same anchor, now active: only the cells not yet active are added (3 columns x 5 rows).
    Place(map, Marker(Coordinate(53, 50), 7, Flag, true));
    EXPECT_EQ(SizeOf(map, 7), 40);
    // The old suspended claim must be taken off when the new marker goes on, or the cell would
    // keep both.
    EXPECT_EQ(map.GetTerritoryInfo(55, 50).SuspendedOC, 0);
    EXPECT_TRUE(map.IsActiveTerritory(55, 50));

    // An identical marker changes nothing.
    Place(map, Marker(Coordinate(53, 50), 7, Flag, true));
    // Placing the same marker again must not raise the counts per cell; a later removal would then
    // leave cells claimed by nothing.
    EXPECT_EQ(SizeOf(map, 7), 40);
    EXPECT_EQ(map.GetTerritoryInfo(52, 50).InfluencedOC, 2);
}

// The later claim wins a disputed cell: 7 had 25 cells, loses columns 51..52 and keeps 15. The
// loser's size drops at that moment, so removing its flag later must leave those cells out, or
// they would be taken off twice.
TEST(TerritoryTest, ATakenOverCellLeavesTheLosersCountAndNoCounterUnderflows) {
    WorldMap map;
    Place(map, Marker(Coordinate(50, 50), 7, Flag, true));
    // Alliance 9's claim overlapping 7's (placement skipped the check) takes 2 x 5 cells over.
    Place(map, Marker(Coordinate(53, 50), 9, Flag, true));
    EXPECT_EQ(SizeOf(map, 9), 25);
    EXPECT_EQ(SizeOf(map, 7), 15);
    EXPECT_EQ(map.GetTerritoryOwnerID(51, 50), 9);

    // Removing 7's flag skips the cells 9 holds: 7 ends at 0, not below, and 9 keeps its cells.
    map.Set(Coordinate(50, 50), nullptr);
    EXPECT_EQ(SizeOf(map, 7), 0);
    EXPECT_EQ(SizeOf(map, 9), 25);
    EXPECT_EQ(map.GetTerritoryInfo(51, 50).InfluencedOC, 1);

    // A claim whose own anchor cell was taken over is still removed as its alliance's: 9's cells stay 9's.
    WorldMap overlap;
    Place(overlap, Marker(Coordinate(50, 50), 7, Flag, true));
    Place(overlap, Marker(Coordinate(52, 50), 9, Flag, true));
    // Makes sure the setup has really handed the anchor to 9. Going by the cell's owner, the
    // removal would now take cells from 9; the alliance has to come from the marker itself.
    ASSERT_EQ(overlap.GetTerritoryOwnerID(50, 50), 9);
    overlap.Set(Coordinate(50, 50), nullptr);
    EXPECT_EQ(SizeOf(overlap, 9), 25);
    EXPECT_EQ(overlap.GetTerritoryInfo(50, 50).InfluencedOC, 1);
    // Of 7's square, 9 took columns 50..52; the 10 cells left in 48..49 are given up here.
    EXPECT_EQ(SizeOf(overlap, 7), 0);

    // One alliance's marker replaced by another's at the same anchor moves the count between them.
    Place(map, Marker(Coordinate(53, 50), 11, Flag, true));
    // The old marker's alliance gives up its 25 cells before the new one takes them, so the same
    // land is never counted for both.
    EXPECT_EQ(SizeOf(map, 9), 0);
    EXPECT_EQ(SizeOf(map, 11), 25);
}

TEST(TerritoryTest, OnlyAnAnchorCellTouchesTerritory) {
    WorldMap map;
    // A marker stored away from its own cell, where nothing was anchored, claims nothing.
    map.Set(Coordinate(10, 10), Marker(Coordinate(30, 30), 7, Flag, true));
    EXPECT_EQ(map.GetTerritoryOwnerID(10, 10), 0);
    EXPECT_EQ(map.GetTerritoryOwnerID(30, 30), 0);
    // Another kind of tile on a marker's anchor removes the claim.
    Place(map, Marker(Coordinate(40, 40), 7, Flag, true));
    Place(map, std::make_shared<Tile>(Coordinate(40, 40), TileTrait::UserCity));
    EXPECT_EQ(map.GetTerritoryOwnerID(40, 40), 0);
    EXPECT_EQ(SizeOf(map, 7), 0);
}

// The flags cover columns 98..102 and 103..107, so the two alliances border each other without a
// gap. The number passed with a coordinate is the side of the square looked at: from (101, 100) a
// side of 2 covers only 7's cells, while a side of 4 reaches columns 101..104 and finds both
// owners.
TEST(TerritoryTest, PlacementAndOwnershipQuestions) {
    WorldMap map;
    Place(map, Marker(Coordinate(100, 100), 7, Flag, true));
    Place(map, Marker(Coordinate(105, 100), 9, Flag, true));
    // Cells (101..102) are 7's, (103..104) are 9's on row 100.
    EXPECT_EQ(map.GetMonsterTileOwnerAllianceID(Coordinate(101, 100), 2), 7);
    EXPECT_EQ(map.GetMonsterTileOwnerAllianceID(Coordinate(102, 100), 2), 7); // a tie: the first met wins
    EXPECT_EQ(map.GetMonsterTileOwnerAllianceID(Coordinate(103, 100), 2), 9);
    // No owner at all gives 0, which is also the owner id of a neutral cell.
    EXPECT_EQ(map.GetMonsterTileOwnerAllianceID(Coordinate(300, 300), 2), 0);
    EXPECT_EQ(map.GetOwnerAllianceIDs(Coordinate(101, 100), 4), (std::vector<int32_t>{7, 9}));

    struct Case {
        int32_t alliance;
        int32_t building;
        Coordinate at;
        bool free;
    };
    // A place is free when the building's whole square holds no cell of another alliance; its own
    // cells and open land do not matter. A flag at (102, 100) would cover columns 100..104 and
    // reach 9's 103. A capital at (110, 100) starts at column 106 and meets 9's last two columns.
    const Case cases[] = {
        {7, Flag, Coordinate(99, 100), true},    // only 7's own cells
        {7, Flag, Coordinate(102, 100), false},  // reaches 9's cells
        {11, Flag, Coordinate(200, 200), true},  // open land
        {11, Addon, Coordinate(102, 100), true}, // an add-on claims nothing
        {11, 123, Coordinate(102, 100), true},   // no row: nothing claimed
        {11, Capital, Coordinate(110, 100), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(map.CheckAllianceTerritory(c.alliance, c.building, c.at), c.free)
            << c.alliance << " " << c.building << " at " << c.at.ToString();
}

// The search starts from the alliance's list of sites, takes those with an active marker on the
// map and looks through each claim square for elite tiles. Both sides are needed: a flag on the
// map alone, or a site in the list alone, finds nothing.
TEST(TerritoryTest, EliteSitesAreThoseUnderTheAlliancesActiveMarkersEachListedOnce) {
    WorldMap map;
    Place(map, Marker(Coordinate(100, 100), 7, Flag, true));
    Place(map, Marker(Coordinate(103, 100), 7, Flag, true)); // columns 101..102 under both
    Place(map, Marker(Coordinate(200, 200), 7, Flag, false));
    auto elite = [&](Coordinate at, int32_t family) {
        auto tile = std::make_shared<Tile>(at, TileTrait::EliteResource);
        tile->SetFamilyID(family);
        Place(map, tile);
    };
    elite(Coordinate(101, 100), 6690001); // under both active flags
    elite(Coordinate(99, 99), 6690002);   // under the first alone
    elite(Coordinate(201, 200), 6690003); // under the suspended flag
    elite(Coordinate(150, 150), 6690004); // outside every claim
    // A tile of another kind inside an active claim, which must not be listed.
    Place(map, std::make_shared<Tile>(Coordinate(100, 101), TileTrait::UserCity));

    Model::Alliance alliance;
    using Sites = SortedDictionary<int32_t, std::shared_ptr<AllianceSite>>;
    // Has to stay a reference: the line below may create the dictionary, and the component must
    // see it.
    auto& sites = Testing::FieldOf<std::shared_ptr<Sites>>(alliance.Territory(), "sites");
    if (!sites) sites = std::make_shared<Sites>();
    sites->Set(1, std::make_shared<AllianceSite>(Flag, Coordinate(100, 100), 100));
    sites->Set(2, std::make_shared<AllianceSite>(Flag, Coordinate(103, 100), 100));
    sites->Set(3, std::make_shared<AllianceSite>(Flag, Coordinate(200, 200), 100));
    // An elite tile stands at this site's place, but it is not a marker, so the site adds nothing.
    sites->Set(4, std::make_shared<AllianceSite>(Flag, Coordinate(150, 150), 100)); // no marker there

    std::vector<std::pair<int32_t, Coordinate>> found;
    for (const auto& summary : map.GetElitePlantationTiles(alliance))
        found.emplace_back(summary.TileFamilyID(), summary.Coordinate());
    // Site by site, each claim square row by row.
    EXPECT_EQ(found, (std::vector<std::pair<int32_t, Coordinate>>{{6690002, Coordinate(99, 99)},
                                                                  {6690001, Coordinate(101, 100)}}));
}

// An unheld post fights nobody. Once 7 holds it, every id tried other than 7 is an opponent, even
// 0 for no alliance. The troop count is a stored number and not a sum made on reading, so it can
// differ from the marches until it is recounted.
TEST(TerritoryTest, AThronePostFightsOnlyAnotherHoldersMarchesAndRecountsOnSetup) {
    TileDetails::ThronePostTileDetail post;
    EXPECT_FALSE(post.ShouldFight(0));
    EXPECT_FALSE(post.ShouldFight(7));
    post.SetConqueredAllianceID(7);
    EXPECT_FALSE(post.ShouldFight(7));
    EXPECT_TRUE(post.ShouldFight(0));
    EXPECT_TRUE(post.ShouldFight(8));

    // A received copy keeps the server's count.
    post.SetCurrentReinforcementTroopCount(900);
    // With no reinforcements listed, Setup must leave the count alone; a plain recount would turn
    // the 900 into 0.
    post.Setup(nullptr);
    EXPECT_EQ(post.CurrentReinforcementTroopCount(), 900);

    auto march = std::make_shared<March>();
    march->SetID(11);
    march->troops = std::make_shared<March::TroopMap>();
    march->troops->Set(101, 300);
    post.SetCurrentReinforcementTroopCount(0);
    post.AddReinforcement(march);
    // A march id can be listed once only, and the refused second call must not add its 300 troops
    // again.
    EXPECT_THROW(post.AddReinforcement(march), ArgumentException);
    march->troops->Set(101, 200); // the march lost troops: the running count drifts until recounted
    // Removing an id that is not listed changes nothing, not even the drifted count.
    post.RemoveReinforcement(12);
    EXPECT_EQ(post.CurrentReinforcementTroopCount(), 300);
    post.UpdateTroopCount();
    EXPECT_EQ(post.CurrentReinforcementTroopCount(), 200);

    Tile tile(Coordinate(5, 5), TileTrait::ThronePost);
    // The tile gets a copy of the post, so the Reset further down clears the local post and not
    // the tile's. Setup links the copy back to its tile, and HasMarch then finds march 11 through
    // the reinforcements.
    tile.thronePost = std::make_shared<TileDetails::ThronePostTileDetail>(post);
    tile.Setup();
    EXPECT_TRUE(tile.HasMarch(11));
    EXPECT_FALSE(tile.HasMarch(12));
    EXPECT_EQ(tile.ThronePost()->Tile(), &tile);
    post.Reset();
    EXPECT_EQ(post.Reinforcements().Count(), 0);
    EXPECT_EQ(post.ConqueredAllianceID(), 0);
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::World
