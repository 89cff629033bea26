/*
 * Stores tiles in lazily allocated areas and keeps the territory records in step with them. Apply
 * feeds server data through SetTile, which calls UpdateAllianceTerritory whenever a tile arrives
 * at or leaves its own coordinate. That method takes the old claim off the cells it covered, lays
 * the new one and passes the change in active cells to AddToSize. The queries further down read
 * the resulting records, so a marker has to be stored before its claim can show up in them.
 */
#include "model/world/WorldMap.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/StandardExceptions.h"
#include "data/AllianceBuilding.h"
#include "data/InvalidDataException.h"
#include "model/world/AllianceSite.h"
#include "model/world/AreaHistory.h"
#include "model/world/ElitePlantationTileDetail.h"
#include "model/world/TerritoryMarkerTileDetail.h"
#include "model/world/Tile.h"

namespace Tarnwick::Skarvo::Model::World {

namespace {

// Apply calls this for its coordinates before it changes a cell, so a bad one is refused while the
// map is still untouched.
void RequireOnMap(Coordinate coord, const char* what) {
    if (!WorldMap::Valid(coord))
        throw ArgumentOutOfRangeException(std::string(what) + " " + coord.ToString() + " lies off the map");
}

} // namespace

// 60 x 60 gives 3600 null area pointers. The vector keeps this size, and each area sits on the
// heap, so a reference to a cell stays valid while other areas are allocated.
WorldMap::WorldMap()
    : areas(static_cast<std::size_t>(AreaMaxCount)),
      territorySizeMap(std::make_shared<Dictionary<int32_t, int32_t>>()) {}

void WorldMap::ThrowOffMap(int32_t x, int32_t y) {
    throw ArgumentOutOfRangeException("Cell " + Coordinate(x, y).ToString() + " lies off the map");
}

// Reads return references, so an unallocated area needs these two lasting empty objects to refer
// to.
const std::shared_ptr<Tile> WorldMap::NoTile;
const WorldMap::TerritoryInfo WorldMap::Neutral;

// Info goes through here, so even asking for a writable territory record allocates the area; the
// const reads do not.
WorldMap::AreaCells& WorldMap::Area(std::size_t index) {
    auto& area = areas[index];
    if (!area) area = std::make_unique<AreaCells>();
    return *area;
}

std::size_t WorldMap::AllocatedAreaCount() const {
    return static_cast<std::size_t>(
        std::count_if(areas.begin(), areas.end(), [](const auto& area) { return area != nullptr; }));
}

void WorldMap::ForEachTile(const std::function<void(const std::shared_ptr<Tile>&)>& visit) const {
    for (std::size_t index = 0; index < areas.size(); ++index) {
        if (!areas[index]) continue;
        // Reverses Index: area 61 starts at (20, 20), and cell 45 in it lies 5 columns and 2 rows
        // further, at (25, 22).
        const int32_t left = static_cast<int32_t>(index % AreaMaxWidth) * AreaTileWidth;
        const int32_t top = static_cast<int32_t>(index / AreaMaxWidth) * AreaTileHeight;
        for (std::size_t cell = 0; cell < AreaCellCount; ++cell) {
            const auto& tile = areas[index]->tiles[cell];
            if (!tile) continue;
            const Coordinate at(left + static_cast<int32_t>(cell % AreaTileWidth),
                                top + static_cast<int32_t>(cell / AreaTileWidth));
            // A tile can be stored at a cell other than its own coordinate, for instance through
            // Set; such copies are passed over.
            if (tile->Coordinate() == at) visit(tile);
        }
    }
}

// Only a tile stored at its own coordinate anchors a claim. The comparisons with the old and new
// tile must come before the move, which empties the parameter, and the territory update after it,
// because the update reads the stored tile.
void WorldMap::SetTile(int32_t x, int32_t y, std::shared_ptr<Tile> tile) {
    const CellIndex at = Index(x, y);
    auto& area = areas[at.area];
    if (!area) {
        // Emptying a cell of an area never written to changes nothing: it stays unallocated.
        if (!tile) return;
        area = std::make_unique<AreaCells>();
    }
    auto& cell = area->tiles[at.cell];
    const Coordinate here(x, y);
    const bool anchor = tile && tile->Coordinate() == here;
    const bool wasAnchor = cell && cell->Coordinate() == here;
    // The alliance of the claim being replaced, read from the marker it belonged to (the anchor cell itself
    // may meanwhile be held by another alliance's overlapping claim).
    int32_t replacedAlliance = -1;
    // Storing the same tile object again leaves -1 here, since its present alliance may no longer
    // be the one the claim was counted for; the anchor record is used instead.
    if (wasAnchor && cell != tile && cell->Trait() == TileTrait::TerritoryMarker && cell->Territory())
        replacedAlliance = cell->Territory()->AllianceID();
    cell = std::move(tile);
    if (anchor || wasAnchor) UpdateAllianceTerritory(here, replacedAlliance);
}

void WorldMap::Apply(const std::shared_ptr<AreaHistory>& history) {
    if (!history) return;
    if (!ValidArea(history->AreaID()))
        throw ArgumentOutOfRangeException("Area " + std::to_string(history->AreaID()) + " lies off the map");

    // Check and set up everything first: only then does a cell change.
    if (const auto& whole = history->Whole()) {
        // Only being on the map is checked, not lying inside this area, so a listed tile may land
        // in a neighbouring one.
        for (const auto& tile : *whole) {
            if (!tile)
                throw InvalidDataException("Area " + std::to_string(history->AreaID()) + " lists no tile");
            RequireOnMap(tile->Coordinate(), "Tile");
        }
        // Setup may throw, so it finishes for the entire list before the first cell is emptied.
        for (const auto& tile : *whole)
            tile->Setup();

        // The area's stored cells are emptied one by one (so that their claims go); an area never written
        // to has none.
        if (const auto& area = areas[static_cast<std::size_t>(history->AreaID())]) {
            // For area 61, left is 61 % 60 * 20 = 20 and top is 61 / 60 * 20 = 20.
            const int32_t left = history->AreaID() % AreaMaxWidth * AreaTileWidth;
            const int32_t top = history->AreaID() / AreaMaxWidth % AreaMaxHeight * AreaTileHeight;
            for (std::size_t i = 0; i < AreaCellCount; ++i) {
                if (!area->tiles[i]) continue;
                SetTile(left + static_cast<int32_t>(i) % AreaTileWidth,
                        top + static_cast<int32_t>(i) / AreaTileWidth, nullptr);
            }
        }
        // If two listed tiles share a coordinate, the later one stays.
        for (const auto& tile : *whole)
            SetTile(tile->Coordinate().X, tile->Coordinate().Y, tile);
        // A whole area takes precedence: Diff is not looked at when both are present.
        return;
    }

    // A history with neither a whole list nor a diff changes nothing.
    const auto& diff = history->Diff();
    if (!diff) return;
    for (const auto& [coord, tile] : *diff)
        RequireOnMap(coord, "Changed cell");
    for (const auto& [coord, tile] : *diff) {
        // A null tile is valid here, unlike in a whole list: it means that the cell is to be
        // emptied.
        if (tile) tile->Setup();
    }
    // The key decides the cell, not the tile's own coordinate. Where the two differ, the tile is
    // stored but anchors no claim there.
    for (const auto& [coord, tile] : *diff)
        SetTile(coord.X, coord.Y, tile);
}

uint8_t WorldMap::GetTerritoryRectType(int32_t buildingID) {
    const auto building = AllianceBuilding::Get(buildingID);
    if (!building) return NoRect;
    switch (building->Trait()) {
    case AllianceBuildingTrait::Capital:
        return CapitalRect;
    case AllianceBuildingTrait::Flag:
        return FlagRect;
    default:
        return NoRect;
    }
}

// The right and bottom edges are exclusive, so they clamp to 1200 rather than 1199. A capital at
// (100, 100) covers 96 to 107 on both axes, 144 cells; a flag there covers 98 to 102, 25 cells. A
// flag at (1, 1) is cut to 0 to 3, 16 cells.
void WorldMap::GetTerritoryBoundary(Coordinate location, uint8_t rectType, Coordinate& leftTop,
                                    Coordinate& rightBottom) {
    // Worked out in 64 bits, so an anchor anywhere clamps instead of wrapping.
    const auto clamp = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, 0, Width)); };
    int64_t before = 0;
    int64_t after = 0;
    switch (rectType) {
    case CapitalRect:
        before = 4;
        after = 8;
        break;
    case FlagRect:
        before = 2;
        after = 3;
        break;
    default:
        // Two equal corners make every half-open loop over the square run zero times, so callers
        // need no separate test for a building without a claim.
        leftTop = Coordinate::Invalid();
        rightBottom = Coordinate::Invalid();
        return;
    }
    leftTop = Coordinate(clamp(int64_t{location.X} - before), clamp(int64_t{location.Y} - before));
    rightBottom = Coordinate(clamp(int64_t{location.X} + after), clamp(int64_t{location.Y} + after));
}

// Alliance 0 stands for no owner and is not counted. The sum is formed in 64 bits and then
// clamped: 3 held with a delta of -5 stores 0.
void WorldMap::AddToSize(int32_t allianceID, int32_t delta) {
    if (allianceID == 0) return;
    const int32_t* held = territorySizeMap->TryGet(allianceID);
    const int64_t next = static_cast<int64_t>(held ? *held : 0) + delta;
    territorySizeMap->Set(
        allianceID, static_cast<int32_t>(std::clamp<int64_t>(next, 0, std::numeric_limits<int32_t>::max())));
}

// Without a known predecessor, the old alliance is taken from the anchor cell's record.
void WorldMap::UpdateAllianceTerritory(Coordinate coord) {
    UpdateAllianceTerritory(coord, -1);
}

// Works as a difference: read the old claim from the anchor record, read the new one from the
// stored tile, undo the first, apply the second, then write the anchor record. The old square is
// found from the recorded RectType, so that field must keep describing the claim last applied.
void WorldMap::UpdateAllianceTerritory(Coordinate coord, int32_t replacedAlliance) {
    const auto& tile = (*this)[coord];
    const bool marker = tile && tile->Trait() == TileTrait::TerritoryMarker && tile->Territory();
    // Neither a claim before nor one now: nothing changes (and nothing needs to be allocated).
    if (!marker && GetTerritoryInfo(coord.X, coord.Y).RectType == NoRect) return;
    // The old values are copied out because the loops below may change this very record: the
    // anchor cell lies inside its own square.
    TerritoryInfo& anchor = Info(coord.X, coord.Y);
    const uint8_t oldType = anchor.RectType;
    const bool oldActive = anchor.Active;
    // Without a claim anchored here the cell's alliance is a neighbour's, not this anchor's; with one, the
    // replaced marker names it when known.
    const int32_t oldAlliance = oldType == NoRect       ? 0
                                : replacedAlliance >= 0 ? replacedAlliance
                                                        : anchor.AllianceID;

    int32_t newAlliance = 0;
    uint8_t newType = NoRect;
    bool newActive = false;
    if (marker) {
        const auto& claim = *tile->Territory();
        newAlliance = claim.AllianceID();
        newType = GetTerritoryRectType(claim.BuildingID());
        newActive = claim.OnTerritory();
    }
    // Storing an equal claim again must stop here, so that its square is not gone through again
    // for nothing.
    if (newAlliance == oldAlliance && newType == oldType && newActive == oldActive) return;

    Coordinate leftTop;
    Coordinate rightBottom;
    int32_t removed = 0;
    if (oldType != NoRect) {
        GetTerritoryBoundary(coord, oldType, leftTop, rightBottom);
        for (int32_t y = leftTop.Y; y < rightBottom.Y; ++y) {
            for (int32_t x = leftTop.X; x < rightBottom.X; ++x) {
                TerritoryInfo& cell = Info(x, y);
                // Cells that another alliance has since taken over no longer carry this claim in
                // their counters, so they are left alone.
                if (cell.AllianceID != oldAlliance) continue;
                if (oldActive) {
                    // Only the last active claim to go frees the cell from the count: going from 2
                    // to 1 changes nothing, going from 1 to 0 takes one cell off. A lone active
                    // flag away from the edges ends with removed at -25.
                    if (cell.InfluencedOC > 0 && --cell.InfluencedOC == 0) --removed;
                } else if (cell.SuspendedOC > 0) {
                    --cell.SuspendedOC;
                }
                // The alliance id stays as long as any claim, active or suspended, still covers
                // the cell.
                if (cell.Neutral()) cell.AllianceID = 0;
            }
        }
    }

    int32_t added = 0;
    if (newType != NoRect) {
        GetTerritoryBoundary(coord, newType, leftTop, rightBottom);
        for (int32_t y = leftTop.Y; y < rightBottom.Y; ++y) {
            for (int32_t x = leftTop.X; x < rightBottom.X; ++x) {
                TerritoryInfo& cell = Info(x, y);
                if (cell.AllianceID != newAlliance) {
                    // The newer claim takes the cell over; the alliance that held it actively loses it.
                    if (cell.AllianceID != 0 && cell.InfluencedOC > 0) AddToSize(cell.AllianceID, -1);
                    ClearAllianceTerritory(x, y);
                    cell.AllianceID = newAlliance;
                }
                if (newActive) {
                    // Overlapping claims of one alliance count a cell once, at the step from 0 to
                    // 1. At 255 the counter stops instead of wrapping to 0, which would read as no
                    // claim.
                    if (cell.InfluencedOC < std::numeric_limits<uint8_t>::max() && ++cell.InfluencedOC == 1)
                        ++added;
                } else if (cell.SuspendedOC < std::numeric_limits<uint8_t>::max()) {
                    ++cell.SuspendedOC;
                }
            }
        }
    }

    // Written last, once both squares are done, so that the next update can undo exactly this
    // claim.
    anchor.Active = newActive;
    anchor.RectType = newType;
    // Each alliance's count moves by its own cells: a marker replaced by another alliance's at the same
    // anchor takes the old cells off the old alliance and gives the new ones to the new.
    if (oldAlliance != 0 || newAlliance != 0) {
        // The net change is applied in one step, so clamping at 0 cannot distort it halfway. An
        // active flag turned suspended on open ground gives -25 + 0; one replaced by the same
        // alliance's active capital gives -25 + 144 = 119.
        if (oldAlliance == newAlliance) {
            AddToSize(oldAlliance, removed + added);
        } else {
            if (oldAlliance != 0) AddToSize(oldAlliance, removed);
            if (newAlliance != 0) AddToSize(newAlliance, added);
        }
    }
}

bool WorldMap::CheckAllianceTerritory(int32_t allianceID, Coordinate leftTop, Coordinate rightBottom) const {
    for (int32_t y = leftTop.Y; y < rightBottom.Y; ++y) {
        for (int32_t x = leftTop.X; x < rightBottom.X; ++x) {
            // Suspended claims block too, because the alliance id alone decides here. The corners
            // are not clamped: reaching a cell off the map throws, unless a foreign cell was met
            // earlier.
            const int32_t owner = TerritoryAt(x, y).AllianceID;
            if (owner != 0 && owner != allianceID) return false;
        }
    }
    return true;
}

bool WorldMap::CheckAllianceTerritory(int32_t allianceID, int32_t buildingID, Coordinate location) const {
    Coordinate leftTop;
    Coordinate rightBottom;
    GetTerritoryBoundary(location, GetTerritoryRectType(buildingID), leftTop, rightBottom);
    return CheckAllianceTerritory(allianceID, leftTop, rightBottom);
}

std::vector<int32_t> WorldMap::GetOwnerAllianceIDs(Coordinate leftTop, Coordinate rightBottom) const {
    std::vector<int32_t> owners;
    for (int32_t y = leftTop.Y; y < rightBottom.Y; ++y) {
        for (int32_t x = leftTop.X; x < rightBottom.X; ++x) {
            const TerritoryInfo& cell = TerritoryAt(x, y);
            // Unlike CheckAllianceTerritory, this needs an active claim; a cell with only
            // suspended claims names no owner. The linear search keeps the order of first meeting,
            // row by row.
            if (cell.AllianceID != 0 && cell.InfluencedOC > 0 &&
                std::find(owners.begin(), owners.end(), cell.AllianceID) == owners.end())
                owners.push_back(cell.AllianceID);
        }
    }
    return owners;
}

std::vector<int32_t> WorldMap::GetOwnerAllianceIDs(Coordinate location, int32_t size) const {
    // The far corner is exclusive: size 3 at (10, 10) covers 10 to 12 on both axes.
    return GetOwnerAllianceIDs(location, Coordinate(location.X + size, location.Y + size));
}

int32_t WorldMap::GetMonsterTileOwnerAllianceID(Coordinate location, int32_t size) const {
    // Alliances in the order first met, with their cell counts.
    std::vector<std::pair<int32_t, int32_t>> counts;
    for (int32_t y = location.Y; y < location.Y + size; ++y) {
        for (int32_t x = location.X; x < location.X + size; ++x) {
            const TerritoryInfo& cell = TerritoryAt(x, y);
            if (cell.AllianceID == 0 || cell.InfluencedOC == 0) continue;
            auto it = std::find_if(counts.begin(), counts.end(),
                                   [&](const auto& entry) { return entry.first == cell.AllianceID; });
            if (it == counts.end())
                counts.emplace_back(cell.AllianceID, 1);
            else
                ++it->second;
        }
    }
    int32_t best = 0;
    int32_t bestCount = 0;
    for (const auto& [alliance, count] : counts) {
        // The strict comparison lets the first alliance met win a tie: counts of 2 and 2 keep the
        // earlier one. With no actively held cell, best stays 0.
        if (count > bestCount) {
            best = alliance;
            bestCount = count;
        }
    }
    return best;
}

std::vector<TileDetails::ElitePlantationSummary>
WorldMap::GetElitePlantationTiles(const MapAlliance& alliance) const {
    std::vector<TileDetails::ElitePlantationSummary> found;
    for (const auto& [key, site] : alliance.MapSites()) {
        // The indexer throws for a cell off the map, so a bad location has to be skipped before it
        // is used.
        if (!site || !Valid(site->Location())) continue;
        const auto& marker = (*this)[site->Location()];
        if (!marker || marker->Trait() != TileTrait::TerritoryMarker || !marker->Territory()) continue;
        const Coordinate anchor = marker->Coordinate();
        // Active belongs to the claim anchored at this cell, so a suspended claim is skipped
        // whole, even where other claims of the alliance cover the same ground.
        if (!Valid(anchor) || !TerritoryAt(anchor.X, anchor.Y).Active) continue;
        Coordinate leftTop;
        Coordinate rightBottom;
        GetTerritoryBoundary(anchor, GetTerritoryRectType(marker->Territory()->BuildingID()), leftTop,
                             rightBottom);
        for (int32_t y = leftTop.Y; y < rightBottom.Y; ++y) {
            for (int32_t x = leftTop.X; x < rightBottom.X; ++x) {
                const auto& tile = (*this)(y, x);
                if (!tile || tile->Trait() != TileTrait::EliteResource) continue;
                const Coordinate at = tile->Coordinate();
                // Squares of neighbouring sites can overlap, so the same resource tile may be met
                // more than once; its own coordinate identifies it.
                if (std::any_of(found.begin(), found.end(),
                                [&](const auto& summary) { return summary.Coordinate() == at; }))
                    continue;
                found.emplace_back(tile->FamilyID(), at, tile->ElitePlantation());
            }
        }
    }
    return found;
}

// Leaves the alliance's total alone; a caller that takes over an actively held cell must adjust it
// first, while the counters can still be read.
void WorldMap::ClearAllianceTerritory(int32_t x, int32_t y) {
    TerritoryInfo& cell = Info(x, y);
    cell.AllianceID = 0;
    cell.SuspendedOC = 0;
    cell.InfluencedOC = 0;
}

void WorldMap::ClearAllianceTerritory(const MapAlliance& alliance) {
    for (const auto& [key, site] : alliance.MapSites()) {
        // A null site and a location off the map both end up as a null tile, so the one test below
        // covers them along with an empty cell.
        const auto& tile = site && Valid(site->Location()) ? (*this)[site->Location()] : nullptr;
        if (!tile)
            throw InvalidOperationException("Site " + std::to_string(key) + " of alliance " +
                                            std::to_string(alliance.MapAllianceID()) +
                                            " has no tile on the map");
        const int32_t buildingID = tile->Territory() ? tile->Territory()->BuildingID() : 0;
        Coordinate leftTop;
        Coordinate rightBottom;
        // The square is laid around the tile's own coordinate, as when the claim was applied, and
        // not around the site's location. Every cell in it is emptied, whichever alliance holds
        // it.
        GetTerritoryBoundary(tile->Coordinate(), GetTerritoryRectType(buildingID), leftTop, rightBottom);
        for (int32_t y = leftTop.Y; y < rightBottom.Y; ++y) {
            for (int32_t x = leftTop.X; x < rightBottom.X; ++x)
                ClearAllianceTerritory(x, y);
        }
    }
}

// Suspended claims count here: a cell covered only by them still returns its alliance, while
// IsActiveTerritory returns false for it.
int32_t WorldMap::GetTerritoryOwnerID(int32_t x, int32_t y) const {
    return Valid(x, y) ? TerritoryAt(x, y).AllianceID : 0;
}

bool WorldMap::IsActiveTerritory(int32_t x, int32_t y) const {
    // The range test comes first because TerritoryAt throws for a cell off the map.
    return Valid(x, y) && TerritoryAt(x, y).InfluencedOC > 0;
}

} // namespace Tarnwick::Skarvo::Model::World
