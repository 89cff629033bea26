#include "model/world/WorldMap.h"

#include <string>

#include "core/StandardExceptions.h"
#include "data/InvalidDataException.h"
#include "model/world/AreaHistory.h"
#include "model/world/Tile.h"

namespace Tarnwick::Skarvo::Model::World {

namespace {

void RequireOnMap(Coordinate coord, const char* what) {
    if (!WorldMap::Valid(coord))
        throw ArgumentOutOfRangeException(std::string(what) + " " + coord.ToString() + " lies off the map");
}

} // namespace

WorldMap::WorldMap() : tiles(static_cast<std::size_t>(Width) * Height) {}

std::size_t WorldMap::Index(int32_t x, int32_t y) {
    if (!Valid(x, y))
        throw ArgumentOutOfRangeException("Cell " + Coordinate(x, y).ToString() + " lies off the map");
    return static_cast<std::size_t>(y) * Width + static_cast<std::size_t>(x);
}

const std::shared_ptr<Tile>& WorldMap::operator()(int32_t y, int32_t x) const {
    return tiles[Index(x, y)];
}

void WorldMap::SetTile(int32_t x, int32_t y, std::shared_ptr<Tile> tile) {
    tiles[Index(x, y)] = std::move(tile);
}

void WorldMap::Apply(const std::shared_ptr<AreaHistory>& history) {
    if (!history) return;
    if (!ValidArea(history->AreaID()))
        throw ArgumentOutOfRangeException("Area " + std::to_string(history->AreaID()) + " lies off the map");

    // Check and set up everything first: only then does a cell change.
    if (const auto& whole = history->Whole()) {
        for (const auto& tile : *whole) {
            if (!tile)
                throw InvalidDataException("Area " + std::to_string(history->AreaID()) + " lists no tile");
            RequireOnMap(tile->Coordinate(), "Tile");
        }
        for (const auto& tile : *whole)
            tile->Setup();

        const int32_t left = history->AreaID() % AreaMaxWidth * AreaTileWidth;
        const int32_t top = history->AreaID() / AreaMaxWidth % AreaMaxHeight * AreaTileHeight;
        for (int32_t y = top; y < top + AreaTileHeight; ++y) {
            for (int32_t x = left; x < left + AreaTileWidth; ++x)
                SetTile(x, y, nullptr);
        }
        for (const auto& tile : *whole)
            SetTile(tile->Coordinate().X, tile->Coordinate().Y, tile);
        return;
    }

    const auto& diff = history->Diff();
    if (!diff) return;
    for (const auto& [coord, tile] : *diff)
        RequireOnMap(coord, "Changed cell");
    for (const auto& [coord, tile] : *diff) {
        if (tile) tile->Setup();
    }
    for (const auto& [coord, tile] : *diff)
        SetTile(coord.X, coord.Y, tile);
}

} // namespace Tarnwick::Skarvo::Model::World
