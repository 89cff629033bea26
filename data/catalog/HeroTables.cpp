// Heroes, their levels and skills.

#include "data/HeroFamily.h"
#include "data/HeroLevelData.h"
#include "data/SkillData.h"
#include "data/TableTypes.h"
#include "data/catalog/CatalogParts.h"

namespace Tarnwick::Skarvo::Model::Catalog {

// Three independent row types, each with its own RegisterTable call; skills are registered as a
// table of their own beside the heroes.
void RegisterHeroTables(TableRegistry& registry) {
    RegisterTable<HeroFamily>(registry);
    RegisterTable<HeroLevelData>(registry);
    RegisterTable<SkillData>(registry);
}

} // namespace Tarnwick::Skarvo::Model::Catalog
