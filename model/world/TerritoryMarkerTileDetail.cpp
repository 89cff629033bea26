/*
 * Mirrors one alliance building on the map, filled from the alliance's data when built and then
 * changed piece by piece. The marches stationed in it and their troop total are kept side by side:
 * adding, removing and clearing adjust both, and UpdateTroopCount derives the total afresh.
 * Construction is a pair of times, with the largest value in both meaning that nothing is being
 * built.
 */
#include "model/world/TerritoryMarkerTileDetail.h"

#include "data/AllianceBuilding.h"
#include "data/AllianceBuildingTrait.h"
#include "model/common/SimpleQueue.h"
#include "model/world/AllianceSite.h"
#include "model/world/March.h"

namespace Tarnwick::Skarvo::Model::World::TileDetails {

// Both maps exist from the start, since the other methods use them without a null test.
TerritoryMarkerTileDetail::TerritoryMarkerTileDetail()
    : addons(std::make_shared<AddonMap>()), reinforcements(std::make_shared<MarchMap>()) {}

TerritoryMarkerTileDetail::TerritoryMarkerTileDetail(World::Tile* tile, const MapAlliance& alliance,
                                                     int32_t siteKey)
    : TerritoryMarkerTileDetail() {
    const auto sites = alliance.MapSites();
    const auto& site = sites[siteKey];
    const auto building = site ? site->Building() : nullptr;
    const AllianceBuildingTrait trait = building ? building->Trait() : AllianceBuildingTrait::Invalid;
    tileSize = AllianceBuildingTraitExtension::GetTileSize(trait);

    allianceID = alliance.MapAllianceID();
    this->siteKey = siteKey;
    buildingID = site->BuildingID();
    durability = site->Durability();
    onTerritory = site->OnTerritory();

    // The capital takes the metro queue as it is and lists the building levels whose row is an
    // add-on. Another building takes the flag queue just when it targets this site: with siteKey 3
    // and a queue for site 5, both times stay at the largest value.
    if (trait == AllianceBuildingTrait::Capital) {
        if (const auto queue = alliance.MapMetroConstruction()) StartConstruction(*queue);
        for (const auto& [familyID, level] : alliance.MapBuildingLevels()) {
            const auto row = AllianceBuilding::Get(familyID, level);
            if (row && row->Trait() == AllianceBuildingTrait::Addon) addons->Set(familyID, level);
        }
    } else if (const auto queue = alliance.MapFlagConstruction(); queue && queue->TargetID() == siteKey) {
        StartConstruction(*queue);
    }

    const auto flag = alliance.MapFlag();
    UpdateFlagPreset(flag.shapeID, flag.colorID, flag.markID);
    Setup(tile);
}

void TerritoryMarkerTileDetail::Setup(World::Tile* owner) {
    tile = owner;
    // Fields lists the troop count but not the marches, so with an empty map the stored count is
    // kept instead of becoming 0.
    if (!reinforcements->IsEmpty()) UpdateTroopCount();
}

void TerritoryMarkerTileDetail::UpdateTroopCount() {
    int64_t sum = 0;
    for (const auto& [id, march] : *reinforcements) {
        if (march) sum += march->TotalTroopCount();
    }
    currentReinforcementTroopCount = static_cast<int32_t>(sum);
}

void TerritoryMarkerTileDetail::AddReinforcement(std::shared_ptr<March> march) {
    if (!march || reinforcements->ContainsKey(march->ID())) return;
    // The id is read before the march is moved into the map.
    const int64_t id = march->ID();
    currentReinforcementTroopCount += march->TotalTroopCount();
    reinforcements->Add(id, std::move(march));
}

void TerritoryMarkerTileDetail::RemoveReinforcement(int64_t marchID) {
    const auto* found = reinforcements->TryGet(marchID);
    if (!found) return;
    // Subtracts the march's present total, so a march whose troops change while stationed needs
    // UpdateTroopCount. This comes before Remove, because found points into the map.
    if (*found) currentReinforcementTroopCount -= (*found)->TotalTroopCount();
    reinforcements->Remove(marchID);
}

void TerritoryMarkerTileDetail::ClearReinforcements() {
    reinforcements->Clear();
    currentReinforcementTroopCount = 0;
}

void TerritoryMarkerTileDetail::StartConstruction(const Model::SimpleQueue& queue) {
    buildStartTime = queue.StartTime();
    buildCompleteTime = queue.EndTime();
}

void TerritoryMarkerTileDetail::CompleteConstruction() {
    buildStartTime = DateTime::MaxValue;
    buildCompleteTime = DateTime::MaxValue;
}

void TerritoryMarkerTileDetail::ShortenConstruction(int32_t amountTime) {
    // Widening before the minus keeps the negation from overflowing. With 90, an end of 12:00:00
    // becomes 11:58:30.
    buildCompleteTime = buildCompleteTime.AddSeconds(-static_cast<int64_t>(amountTime));
}

void TerritoryMarkerTileDetail::UpdateFlagPreset(int32_t shapeID, int32_t colorID, int32_t markID) {
    flagPresetShapeID = shapeID;
    flagPresetColorID = colorID;
    flagPresetMarkID = markID;
}

} // namespace Tarnwick::Skarvo::Model::World::TileDetails
