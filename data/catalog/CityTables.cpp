// The city, its buildings and building slots.

#include "data/Building.h"
#include "data/BuildingFamily.h"
#include "data/BuildingInfoDesc.h"
#include "data/BuildingSlot.h"
#include "data/CityProperty.h"
#include "data/TableTypes.h"
#include "data/catalog/CatalogParts.h"

namespace Tarnwick::Skarvo::Model::Catalog {

// Building and BuildingFamily are registered as a pair, the first through MakeLoadingType and the
// second through MakeRecordType; the other three types take one RegisterTable call each. Keep both
// halves of the pair together.
void RegisterCityTables(TableRegistry& registry) {
    RegisterTable<CityProperty>(registry);
    registry.Register(MakeLoadingType<Building>());
    registry.Register(MakeRecordType<BuildingFamily>());
    RegisterTable<BuildingSlot>(registry);
    RegisterTable<BuildingInfoDesc>(registry);
}

} // namespace Tarnwick::Skarvo::Model::Catalog
