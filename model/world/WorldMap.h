#pragma once

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/Dictionary.h"
#include "core/ReadOnlyDictionary.h"
#include "model/world/Coordinate.h"
#include "model/world/MapAlliance.h"

namespace Tarnwick::Skarvo::Model::World {

class AreaHistory;
class Tile;
namespace TileDetails {
class ElitePlantationSummary;
}

// The client's copy of the shared world: a 1200 x 1200 grid holding the tile anchored at each cell (a tile
// larger than one cell is stored at its anchor only), cut into areas of 20 x 20 tiles, the unit in which the
// server sends the world and the client subscribes to it. Beside it, the alliance territory of every cell:
// which alliance's claims cover it and how many, kept up to date as marker tiles are stored. An area's cells
// are allocated when something is first stored in it: the map costs what the player has seen.
class WorldMap {
public:
    // The territory of one cell. RectType and Active belong to the claim anchored at the cell; the two
    // counters count the claims of the cell's alliance that cover it.
    struct TerritoryInfo {
        uint8_t RectType = 0;
        bool Active = false;
        uint8_t SuspendedOC = 0;
        uint8_t InfluencedOC = 0;
        int32_t AllianceID = 0;

        bool Neutral() const { return SuspendedOC == 0 && InfluencedOC == 0; }
        bool OnTerritory() const { return InfluencedOC != 0; }
    };

    // Kinds of claim square.
    static constexpr uint8_t NoRect = 0;
    static constexpr uint8_t CapitalRect = 1;
    static constexpr uint8_t FlagRect = 2;

    static constexpr int32_t Width = 1200;
    static constexpr int32_t Height = 1200;
    static constexpr int32_t AreaTileWidth = 20;
    static constexpr int32_t AreaTileHeight = 20;
    static constexpr int32_t AreaMaxWidth = (Width + AreaTileWidth - 1) / AreaTileWidth;
    static constexpr int32_t AreaMaxHeight = (Height + AreaTileHeight - 1) / AreaTileHeight;
    static constexpr int32_t AreaMaxCount = AreaMaxWidth * AreaMaxHeight;

    // Every cell empty.
    WorldMap();

    // The tile at row y, column x, or null. A cell off the map fails with ArgumentOutOfRangeException.
    const std::shared_ptr<Tile>& operator()(int32_t y, int32_t x) const { return TileAt(x, y); }
    const std::shared_ptr<Tile>& operator[](Coordinate coord) const { return (*this)(coord.Y, coord.X); }
    // Assignment through the indexers: SetTile at (coord.X, coord.Y).
    void Set(int32_t y, int32_t x, std::shared_ptr<Tile> tile) { SetTile(x, y, std::move(tile)); }
    void Set(Coordinate coord, std::shared_ptr<Tile> tile) { SetTile(coord.X, coord.Y, std::move(tile)); }
    // Stores a tile (or null) at a cell; off the map fails with ArgumentOutOfRangeException, changing
    // nothing.
    void SetTile(int32_t x, int32_t y, std::shared_ptr<Tile> tile);

    static constexpr bool Valid(int32_t x, int32_t y) { return x >= 0 && x < Width && y >= 0 && y < Height; }
    static constexpr bool Valid(Coordinate coord) { return Valid(coord.X, coord.Y); }
    static constexpr bool ValidArea(int32_t areaID) { return areaID >= 0 && areaID < AreaMaxCount; }

    // X / 20 + 60 x (Y / 20), row by row, divisions toward zero. Worked out in 64 bits so that any coordinate
    // gives a defined number; only coordinates on the map give an area (check with ValidArea).
    static constexpr int32_t GetAreaIndex(Coordinate coord) {
        const int64_t index =
            static_cast<int64_t>(coord.X) / AreaTileWidth +
            static_cast<int64_t>(AreaMaxWidth) * (static_cast<int64_t>(coord.Y) / AreaTileHeight);
        return index < INT32_MIN || index > INT32_MAX ? -1 : static_cast<int32_t>(index);
    }
    // The top-left area of the 2 x 2 block {id, id + 1, id + 60, id + 61} around a point (the point in its
    // middle 20 x 20 tiles away from the edges), kept inside the map.
    static constexpr int32_t GetSubscriptionAreaID(int32_t x, int32_t y) {
        const auto cell = [](int32_t v, int32_t size, int32_t count) {
            const int64_t n = (static_cast<int64_t>(v) - size / 2) / size;
            return static_cast<int32_t>(std::clamp<int64_t>(n, 0, count - 2));
        };
        return cell(x, AreaTileWidth, AreaMaxWidth) + AreaMaxWidth * cell(y, AreaTileHeight, AreaMaxHeight);
    }

    // Applies a server history (null does nothing): a whole area empties the area's 400 cells and stores
    // each listed tile, after its Setup, at its own coordinate; otherwise each changed cell of Diff gets its
    // tile (after Setup) or is emptied. The history is checked whole before the map changes: an area id off
    // the map, a coordinate off the map, a null tile in a whole list, or a tile whose Setup fails refuses it
    // with an exception and leaves every cell as it was.
    void Apply(const std::shared_ptr<AreaHistory>& history);

    // Active cells per alliance; an alliance whose count fell to 0 stays listed.
    ReadOnlyDictionary<int32_t, int32_t> TerritorySizeMap() const { return territorySizeMap; }
    // The territory record of a cell; off the map fails with ArgumentOutOfRangeException.
    const TerritoryInfo& GetTerritoryInfo(int32_t x, int32_t y) const {
        const CellIndex at = Index(x, y);
        const auto& area = areas[at.area];
        return area ? area->territory[at.cell] : Neutral;
    }

    // Recomputes the claim anchored at a cell from the tile stored there. A cell taken over by another
    // alliance's claim leaves its former alliance's count; no counter drops below 0.
    void UpdateAllianceTerritory(Coordinate coord);
    // Every cell of the half-open rectangle is free or the alliance's own.
    bool CheckAllianceTerritory(int32_t allianceID, Coordinate leftTop, Coordinate rightBottom) const;
    // The same over the square the building would claim at `location`; a building that claims none passes.
    bool CheckAllianceTerritory(int32_t allianceID, int32_t buildingID, Coordinate location) const;
    // The distinct alliances actively holding a cell of the rectangle, in the order first met.
    std::vector<int32_t> GetOwnerAllianceIDs(Coordinate leftTop, Coordinate rightBottom) const;
    std::vector<int32_t> GetOwnerAllianceIDs(Coordinate location, int32_t size) const;
    // The alliance actively holding the most cells of the square (the first met on a tie); 0 for none.
    int32_t GetMonsterTileOwnerAllianceID(Coordinate location, int32_t size) const;
    // The elite resource sites inside the active claims of the alliance's sites, one per coordinate.
    std::vector<TileDetails::ElitePlantationSummary>
    GetElitePlantationTiles(const MapAlliance& alliance) const;
    // Empties a cell's alliance and counters; its anchor fields stay.
    void ClearAllianceTerritory(int32_t x, int32_t y);
    // Empties the claim squares of every site of the alliance. A site whose location holds no tile stops
    // with InvalidOperationException, the sites before it already cleared.
    void ClearAllianceTerritory(const MapAlliance& alliance);
    // 0 off the map.
    int32_t GetTerritoryOwnerID(Coordinate coord) const { return GetTerritoryOwnerID(coord.X, coord.Y); }
    int32_t GetTerritoryOwnerID(int32_t x, int32_t y) const;
    // False off the map.
    bool IsActiveTerritory(Coordinate location) const { return IsActiveTerritory(location.X, location.Y); }
    bool IsActiveTerritory(int32_t x, int32_t y) const;

    // 1 for a capital, 2 for a flag, 0 for an add-on or a building id without a row.
    static uint8_t GetTerritoryRectType(int32_t buildingID);
    // The half-open square a claim of that kind anchored at `location` covers, clamped to the map;
    // Coordinate::Invalid() twice for any other kind.
    static void GetTerritoryBoundary(Coordinate location, uint8_t rectType, Coordinate& leftTop,
                                     Coordinate& rightBottom);

    // How many areas have their cells allocated.
    std::size_t AllocatedAreaCount() const;
    // Every tile the map holds, once each (at the cell of its own coordinate), area by area.
    void ForEachTile(const std::function<void(const std::shared_ptr<Tile>&)>& visit) const;

private:
    static constexpr std::size_t AreaCellCount = static_cast<std::size_t>(AreaTileWidth) * AreaTileHeight;
    // The cells of one area, row by row.
    struct AreaCells {
        std::array<std::shared_ptr<Tile>, AreaCellCount> tiles;
        std::array<TerritoryInfo, AreaCellCount> territory;
    };
    struct CellIndex {
        std::size_t area;
        std::size_t cell;
    };
    // Off the map fails with ArgumentOutOfRangeException.
    static CellIndex Index(int32_t x, int32_t y) {
        if (!Valid(x, y)) ThrowOffMap(x, y);
        const auto ux = static_cast<uint32_t>(x), uy = static_cast<uint32_t>(y);
        return {ux / AreaTileWidth + AreaMaxWidth * (uy / AreaTileHeight),
                uy % AreaTileHeight * AreaTileWidth + ux % AreaTileWidth};
    }
    [[noreturn]] static void ThrowOffMap(int32_t x, int32_t y);
    // What a cell holds; an area never written to reads as empty cells.
    const std::shared_ptr<Tile>& TileAt(int32_t x, int32_t y) const {
        const CellIndex at = Index(x, y);
        const auto& area = areas[at.area];
        return area ? area->tiles[at.cell] : NoTile;
    }
    static const std::shared_ptr<Tile> NoTile;
    static const TerritoryInfo Neutral;
    const TerritoryInfo& TerritoryAt(int32_t x, int32_t y) const { return GetTerritoryInfo(x, y); }
    // For writing: the cell's area is allocated first.
    AreaCells& Area(std::size_t area);
    TerritoryInfo& Info(int32_t x, int32_t y) {
        const CellIndex at = Index(x, y);
        return Area(at.area).territory[at.cell];
    }
    // replacedAlliance: the alliance of the marker the cell held before, -1 when not known.
    void UpdateAllianceTerritory(Coordinate coord, int32_t replacedAlliance);
    void AddToSize(int32_t allianceID, int32_t delta);
    // By area id (GetAreaIndex); null for an area nothing was stored in.
    std::vector<std::unique_ptr<AreaCells>> areas;
    std::shared_ptr<Dictionary<int32_t, int32_t>> territorySizeMap;
};

} // namespace Tarnwick::Skarvo::Model::World
