/*
 * Flattens a march and its target tile into one record that the alliance can list without holding
 * either object. The constructor takes the owner side from the march and the target side from the
 * tile; the two methods derive their results from the stored fields.
 */
#include "model/alliance/AllianceMarchInfo.h"

#include "model/world/March.h"
#include "model/world/TerritoryMarkerTileDetail.h"
#include "model/world/Tile.h"

namespace Tarnwick::Skarvo::Model {

AllianceMarchInfo::AllianceMarchInfo(const World::March& march, const World::Tile& tile,
                                     int32_t maxReinforcementCount)
    : MarchID(march.ID()), RallyHostMarchID(march.RallyHostMarchID()), Status(march.Status()),
      Trait(march.Trait()), EndTime(march.EndTime()), Origin(march.Origin()),
      MaxReinforcementCount(maxReinforcementCount), heroes(std::make_shared<HeroList>()),
      troops(std::make_shared<TroopMap>()) {
    // Without an owner appearance the name stays absent and the ids stay 0.
    if (const auto& owner = march.UserAppearance()) {
        MarchOwnerName = owner->Name();
        MarchOwnerAllianceID = owner->AllianceID();
        MarchOwnerIconIndex = owner->LordIconIndex();
    }
    TileOwnerName = tile.TargetName();
    TileOwnerAllianceID = tile.OccupiedAllianceID();
    const auto settler = tile.Settler();
    TileOwnerIconIndex = settler ? settler->LordIconIndex() : 0;
    Destination = tile.Coordinate();
    // A territory's building id takes precedence over the tile's own family id.
    TileFamilyID = tile.Territory() ? tile.Territory()->BuildingID() : tile.FamilyID();
    for (const auto& hero : march.Heroes())
        heroes->Add(hero);
    for (const auto& [troop, count] : march.Troops())
        troops->Set(troop, count);
    // Rally stays null for a march that has no rally host.
    if (RallyHostMarchID != 0) Rally = march.Rally();
}

int32_t AllianceMarchInfo::UserID() const {
    return World::March::GetUserID(MarchID);
}

int32_t AllianceMarchInfo::TroopCount() const {
    int64_t sum = 0;
    // A default-built record has no troop map until the codec fills it, and counts as zero troops.
    if (troops) {
        for (const auto& [troop, count] : *troops)
            sum += count;
    }
    return static_cast<int32_t>(sum);
}

} // namespace Tarnwick::Skarvo::Model
