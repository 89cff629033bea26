// Barter, the card game, attendance events, divine powers and competitions.

#include "data/AttendanceEvent.h"
#include "data/BarterItem.h"
#include "data/CardgameHand.h"
#include "data/CardgameReward.h"
#include "data/Competition.h"
#include "data/DivinePower.h"
#include "data/TableTypes.h"
#include "data/catalog/CatalogParts.h"

namespace Tarnwick::Skarvo::Model::Catalog {

// Each of the six types is registered by a single RegisterTable call. The calls pass nothing but
// the registry, so whatever distinguishes one table from another has to come from the row type
// named as template argument.
void RegisterEventTables(TableRegistry& registry) {
    RegisterTable<BarterItem>(registry);
    RegisterTable<CardgameHand>(registry);
    RegisterTable<CardgameReward>(registry);
    RegisterTable<AttendanceEvent>(registry);
    RegisterTable<DivinePower>(registry);
    RegisterTable<Competition>(registry);
}

} // namespace Tarnwick::Skarvo::Model::Catalog
