// Equipment, its values, recipes and qualities, and premade equipment.

#include "data/Equipment.h"
#include "data/EquipmentQuality.h"
#include "data/EquipmentRecipe.h"
#include "data/EquipmentValue.h"
#include "data/PremadeEquipment.h"
#include "data/TableTypes.h"
#include "data/catalog/CatalogParts.h"

namespace Tarnwick::Skarvo::Model::Catalog {

// All five types go through RegisterTable, with no separate loading and record types. A further
// equipment table needs its row header included above as well as a line here, since the template
// is instantiated in this part.
void RegisterEquipmentTables(TableRegistry& registry) {
    RegisterTable<Equipment>(registry);
    RegisterTable<EquipmentValue>(registry);
    RegisterTable<EquipmentRecipe>(registry);
    RegisterTable<EquipmentQuality>(registry);
    RegisterTable<PremadeEquipment>(registry);
}

} // namespace Tarnwick::Skarvo::Model::Catalog
