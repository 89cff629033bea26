// Talents, city buffs, throne titles, research and castle skins.

#include "data/CastleSkin.h"
#include "data/CastleSkinFamily.h"
#include "data/CityBuff.h"
#include "data/Research.h"
#include "data/ResearchCategory.h"
#include "data/TableTypes.h"
#include "data/Talent.h"
#include "data/TalentCategory.h"
#include "data/ThroneTitle.h"
#include "data/catalog/CatalogParts.h"

namespace Tarnwick::Skarvo::Model::Catalog {

// Talents, research and castle skins each take two registrations, one loading type and one record
// type, while city buffs and throne titles take one call each.
void RegisterGrowthTables(TableRegistry& registry) {
    registry.Register(MakeLoadingType<Talent>());
    registry.Register(MakeRecordType<TalentCategory>());
    RegisterTable<CityBuff>(registry);
    RegisterTable<ThroneTitle>(registry);
    // Research is the loading type and ResearchCategory the record type; dropping either line
    // would leave half of the pair unregistered.
    registry.Register(MakeLoadingType<Research>());
    registry.Register(MakeRecordType<ResearchCategory>());
    registry.Register(MakeLoadingType<CastleSkin>());
    registry.Register(MakeRecordType<CastleSkinFamily>());
}

} // namespace Tarnwick::Skarvo::Model::Catalog
