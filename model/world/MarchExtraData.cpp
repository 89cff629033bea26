/*
 * Books dungeon encounter logs under the time they happened, refusing a null log before the map is
 * touched.
 */
#include "model/world/MarchExtraData.h"

#include <utility>

#include "core/StandardExceptions.h"

namespace Tarnwick::Skarvo::Model::World {

void MarchExtraData::AddDungeonEncounter(DateTime encounteredTime, std::shared_ptr<DungeonEncounterLog> log) {
    if (!log) throw ArgumentException("log: no encounter to book");
    encounterLogs->Add(encounteredTime, std::move(log));
}

} // namespace Tarnwick::Skarvo::Model::World
