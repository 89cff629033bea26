/*
 * Resolves the monster and item ids kept in a log entry to their table rows anew on each call.
 */
#include "model/world/DungeonEncounterLog.h"

#include "data/DungeonMonster.h"
#include "data/Item.h"

namespace Tarnwick::Skarvo::Model::World {

std::shared_ptr<const Model::DungeonMonster> DungeonEncounterLog::Monster() const {
    return Model::DungeonMonster::Get(monsterID);
}

std::shared_ptr<const Model::Item> DungeonEncounterLog::Item() const {
    return Model::Item::Get(itemID);
}

} // namespace Tarnwick::Skarvo::Model::World
