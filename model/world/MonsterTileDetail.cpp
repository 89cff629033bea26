/*
 * Sets up a newly spawned monster from its tile family and that family's monster row, failing with
 * InvalidDataException if either is missing.
 */
#include "model/world/MonsterTileDetail.h"

#include <string>

#include "data/Gacha.h"
#include "data/InvalidDataException.h"
#include "data/Monster.h"
#include "data/TileFamily.h"
#include "model/world/Tile.h"

namespace Tarnwick::Skarvo::Model::World::TileDetails {

MonsterTileDetail::MonsterTileDetail(World::Tile* tile, DateTime createTime, IRandom& random)
    : updateTime(createTime.Ticks()), fixedItems(std::make_shared<ItemMap>()) {
    // A null tile and a tile without a family end in the same exception.
    const auto family = tile ? tile->Family() : nullptr;
    if (!family) throw InvalidDataException("A monster tile needs its tile family row");
    remainVanishTime = family->ResetCooltime();
    const auto monster = Monster::Get(family->MonsterID());
    if (!monster)
        throw InvalidDataException("Tile family " + std::to_string(family->ID()) + " names monster " +
                                   std::to_string(family->MonsterID()) + ", which has no row");
    Gacha::Generate(random, monster->FixedGachaID(), *fixedItems);
    // A reset cooltime of 0 in the family row is stored as -1, the mark for never vanishing; other
    // values stay as they are.
    if (remainVanishTime == 0) remainVanishTime = -1;
    Setup(tile);
}

} // namespace Tarnwick::Skarvo::Model::World::TileDetails
