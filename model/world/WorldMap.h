#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/world/Coordinate.h"

namespace Tarnwick::Skarvo::Model::World {

class AreaHistory;
class Tile;

// The client's copy of the shared world: a dense 1200 x 1200 grid holding the tile anchored at each cell
// (a tile larger than one cell is stored at its anchor only), cut into areas of 20 x 20 tiles, the unit in
// which the server sends the world and the client subscribes to it.
class WorldMap {
public:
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
    const std::shared_ptr<Tile>& operator()(int32_t y, int32_t x) const;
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

private:
    static std::size_t Index(int32_t x, int32_t y);
    // Row (Y) first, then column (X).
    std::vector<std::shared_ptr<Tile>> tiles;
};

} // namespace Tarnwick::Skarvo::Model::World
