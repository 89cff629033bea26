// The table types of data/ known to this build, joined from the catalogue parts of data/catalog/ (one file
// per small group of row types). A new row type registers in the part of its group, or in a new part listed
// here; the table list (TableRegistry::ClientDataFiles) already names every table.

#include "data/TableRegistry.h"
#include "data/catalog/CatalogParts.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using RegisterPart = void (*)(TableRegistry&);

constexpr RegisterPart kParts[] = {
    Catalog::RegisterCoreTables,      Catalog::RegisterPresentationTables, Catalog::RegisterHeroTables,
    Catalog::RegisterEquipmentTables, Catalog::RegisterShopTables,         Catalog::RegisterCityTables,
    Catalog::RegisterQuestTables,     Catalog::RegisterEventTables,        Catalog::RegisterGrowthTables,
    Catalog::RegisterMilitaryTables,  Catalog::RegisterAllianceTables,
};

} // namespace

void RegisterDataTables(TableRegistry& registry) {
    for (RegisterPart part : kParts)
        part(registry);
}

} // namespace Tarnwick::Skarvo::Model
