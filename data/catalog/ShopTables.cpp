// Gachas, gem restores, VIP, shop packages, purchases, memberships and special deals.

#include "data/Gacha.h"
#include "data/GemRestoreCost.h"
#include "data/IAP.h"
#include "data/Membership.h"
#include "data/Package.h"
#include "data/SpecialDeal.h"
#include "data/TableTypes.h"
#include "data/VipConsecutiveRewards.h"
#include "data/VipLevelData.h"
#include "data/catalog/CatalogParts.h"

namespace Tarnwick::Skarvo::Model::Catalog {

// Both VIP tables are registered here, but VipModifier has no line of its own: its bonuses are
// nested in the VipLevelData rows, in the VipLevelTrait field, and are not a separate table.
void RegisterShopTables(TableRegistry& registry) {
    RegisterTable<Gacha>(registry);
    RegisterTable<GemRestoreCost>(registry);
    RegisterTable<VipLevelData>(registry);
    RegisterTable<VipConsecutiveRewards>(registry);
    RegisterTable<Package>(registry);
    RegisterTable<IAP>(registry);
    RegisterTable<Membership>(registry);
    RegisterTable<SpecialDeal>(registry);
}

} // namespace Tarnwick::Skarvo::Model::Catalog
