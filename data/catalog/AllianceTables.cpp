// Alliance territory buildings and flags.

#include "data/AllianceBuilding.h"
#include "data/AllianceBuildingFamily.h"
#include "data/AllianceFlag.h"
#include "data/TableTypes.h"
#include "data/catalog/CatalogParts.h"

namespace Tarnwick::Skarvo::Model::Catalog {

void RegisterAllianceTables(TableRegistry& registry) {
    registry.Register(MakeLoadingType<AllianceBuilding>());
    registry.Register(MakeRecordType<AllianceBuildingFamily>());
    RegisterTable<AllianceFlag>(registry);
}

} // namespace Tarnwick::Skarvo::Model::Catalog
