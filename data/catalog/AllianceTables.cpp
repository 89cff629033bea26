// Alliance territory buildings and flags, alliance research, emblem presets and the alliance screens'
// entries.

#include "data/AllianceBuilding.h"
#include "data/AllianceBuildingFamily.h"
#include "data/AllianceContent.h"
#include "data/AllianceFlag.h"
#include "data/AllianceFlagPreset.h"
#include "data/AllianceResearch.h"
#include "data/AllianceResearchCategory.h"
#include "data/TableTypes.h"
#include "data/catalog/CatalogParts.h"

namespace Tarnwick::Skarvo::Model::Catalog {

void RegisterAllianceTables(TableRegistry& registry) {
    registry.Register(MakeLoadingType<AllianceBuilding>());
    registry.Register(MakeRecordType<AllianceBuildingFamily>());
    RegisterTable<AllianceFlag>(registry);

    // Alliance research: the file holds the categories with their tiers, families and levels nested.
    registry.Register(MakeLoadingType<AllianceResearch>());
    registry.Register(MakeRecordType<AllianceResearchCategory>());

    RegisterTable<AllianceFlagPreset>(registry);
    RegisterTable<AllianceContent>(registry);
}

} // namespace Tarnwick::Skarvo::Model::Catalog
