// Troops, monsters, dungeons, hell gates, world tiles, happenings and the march list's rows.

#include "data/Dungeon.h"
#include "data/DungeonMonster.h"
#include "data/Happening.h"
#include "data/HellGate.h"
#include "data/MarchQueueFamily.h"
#include "data/Monster.h"
#include "data/TableTypes.h"
#include "data/TileFamily.h"
#include "data/Troop.h"
#include "data/TroopFamily.h"
#include "data/catalog/CatalogParts.h"

namespace Tarnwick::Skarvo::Model::Catalog {

// Troops and the march list are each split into a loading type and a record type; the six types
// between them need one call each.
void RegisterMilitaryTables(TableRegistry& registry) {
    registry.Register(MakeLoadingType<Troop>());
    registry.Register(MakeRecordType<TroopFamily>());
    RegisterTable<Monster>(registry);
    RegisterTable<Dungeon>(registry);
    RegisterTable<DungeonMonster>(registry);
    RegisterTable<HellGate>(registry);
    RegisterTable<TileFamily>(registry);
    RegisterTable<Happening>(registry);
    // The loading type here is MarchQueueTable, although the header list names only
    // MarchQueueFamily, so the two names must not be mixed up.
    registry.Register(MakeLoadingType<MarchQueueTable>());
    registry.Register(MakeRecordType<MarchQueueFamily>());
}

} // namespace Tarnwick::Skarvo::Model::Catalog
