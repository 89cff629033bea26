#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "core/Dictionary.h"
#include "core/List.h"
#include "model/world/Coordinate.h"

namespace Tarnwick::Skarvo::Model::World {

class Tile;

// What the server sends for an area's tiles: the whole area (Whole) or the changed cells (Diff: a tile to
// store, or null to clear the cell), with the area's tile version after it. WorldMap::Apply applies it;
// Whole wins when both are present.
class AreaHistory {
public:
    static constexpr std::string_view TypeName = "AreaHistory";
    using TileList = List<std::shared_ptr<Tile>>;
    using TileDiff = Dictionary<Coordinate, std::shared_ptr<Tile>>;

    AreaHistory() = default;
    AreaHistory(int32_t areaID, int32_t version, std::shared_ptr<TileList> wholeTiles)
        : areaID(areaID), version(version), whole(std::move(wholeTiles)) {}
    AreaHistory(int32_t areaID, int32_t version, std::shared_ptr<TileDiff> differentTiles)
        : areaID(areaID), version(version), diff(std::move(differentTiles)) {}

    int32_t AreaID() const { return areaID; }
    void SetAreaID(int32_t value) { areaID = value; }
    int32_t Version() const { return version; }
    void SetVersion(int32_t value) { version = value; }
    const std::shared_ptr<TileDiff>& Diff() const { return diff; }
    void SetDiff(std::shared_ptr<TileDiff> value) { diff = std::move(value); }
    const std::shared_ptr<TileList>& Whole() const { return whole; }
    void SetWhole(std::shared_ptr<TileList> value) { whole = std::move(value); }

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("AreaID", self.areaID);
        v("Version", self.version);
        v("Diff", self.diff);
        v("Whole", self.whole);
    }

    int32_t areaID = 0;
    int32_t version = 0;
    std::shared_ptr<TileDiff> diff;
    std::shared_ptr<TileList> whole;
};

} // namespace Tarnwick::Skarvo::Model::World
