#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/DateTime.h"
#include "core/IRandom.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "data/TrackedObject.h"

namespace Tarnwick::Skarvo::Model::World {
class Tile;
}

namespace Tarnwick::Skarvo::Model::World::TileDetails {

// A spawned monster on the map: when it was last updated, how long it has before it vanishes and the items
// it is sure to drop.
class MonsterTileDetail : public Model::TrackedObject<MonsterTileDetail> {
public:
    static constexpr std::string_view TypeName = "MonsterTileDetail";
    using ItemMap = SortedDictionary<int32_t, int32_t>;

    MonsterTileDetail() : fixedItems(std::make_shared<ItemMap>()) {}
    // A new monster on `tile` (which must have its family): the family's vanish time (-1 for a monster that
    // never vanishes) and one fixed drop drawn from the gacha of the family's monster row.
    MonsterTileDetail(World::Tile* tile, DateTime createTime, IRandom& random);

    void Setup(World::Tile* owner) { tile = owner; }
    World::Tile* Tile() const { return tile; }

    DateTime UpdateTime() const { return DateTime(updateTime); }
    void SetUpdateTime(DateTime value) { updateTime = value.Ticks(); }
    int32_t RemainVanishTime() const { return remainVanishTime; }
    void SetRemainVanishTime(int32_t value) { remainVanishTime = value; }
    DateTime VanishTime() const { return DateTime::MaxValue; }
    ReadOnlySortedDictionary<int32_t, int32_t> FixedItems() const { return fixedItems; }

    // A copy with its own item map, so the copy's drops never change the original's.
    std::shared_ptr<MonsterTileDetail> Clone() const {
        auto copy = std::make_shared<MonsterTileDetail>(*this);
        copy->fixedItems = std::make_shared<ItemMap>(*fixedItems);
        return copy;
    }

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("updateTime", self.updateTime);
        v("remainVanishTime", self.remainVanishTime);
        v("fixedItems", self.fixedItems);
    }

    // 100-nanosecond ticks, as the server stores them.
    int64_t updateTime = 0;
    int32_t remainVanishTime = 0;
    std::shared_ptr<ItemMap> fixedItems;

private:
    World::Tile* tile = nullptr;
};

} // namespace Tarnwick::Skarvo::Model::World::TileDetails
