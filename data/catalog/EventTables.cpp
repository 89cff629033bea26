// Barter, the card game, attendance events and divine powers.

#include "data/AttendanceEvent.h"
#include "data/BarterItem.h"
#include "data/CardgameHand.h"
#include "data/CardgameReward.h"
#include "data/DivinePower.h"
#include "data/TableTypes.h"
#include "data/catalog/CatalogParts.h"

namespace Tarnwick::Skarvo::Model::Catalog {

void RegisterEventTables(TableRegistry& registry) {
    RegisterTable<BarterItem>(registry);
    RegisterTable<CardgameHand>(registry);
    RegisterTable<CardgameReward>(registry);
    RegisterTable<AttendanceEvent>(registry);
    RegisterTable<DivinePower>(registry);
}

} // namespace Tarnwick::Skarvo::Model::Catalog
