#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/DateTime.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "data/TrackedObject.h"
#include "model/world/MapAlliance.h"

namespace Tarnwick::Skarvo::Model {
class SimpleQueue;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Model::World {
class March;
class Tile;
} // namespace Tarnwick::Skarvo::Model::World

namespace Tarnwick::Skarvo::Model::World::TileDetails {

// An alliance building standing on the map (the capital or a flag): which alliance and site it is, its
// building and durability, a construction in progress, whether its claim is active, the capital's add-ons,
// the alliance's emblem and the marches stationed in it.
class TerritoryMarkerTileDetail : public Model::TrackedObject<TerritoryMarkerTileDetail> {
public:
    static constexpr std::string_view TypeName = "TerritoryMarkerTileDetail";
    using AddonMap = SortedDictionary<int32_t, int32_t>;
    using MarchMap = SortedDictionary<int64_t, std::shared_ptr<March>>;

    TerritoryMarkerTileDetail();
    // Built from the alliance's site of that key (a missing key fails with KeyNotFoundException; a site whose
    // building is neither capital nor flag with ArgumentException).
    TerritoryMarkerTileDetail(World::Tile* tile, const MapAlliance& alliance, int32_t siteKey);

    // Links the tile; with marches stationed, recounts their troops.
    void Setup(World::Tile* owner);
    World::Tile* Tile() const { return tile; }

    int32_t TileSize() const { return tileSize; }
    void SetTileSize(int32_t value) { tileSize = value; }
    int32_t AllianceID() const { return allianceID; }
    void SetAllianceID(int32_t value) { allianceID = value; }
    int32_t SiteKey() const { return siteKey; }
    void SetSiteKey(int32_t value) { siteKey = value; }
    int32_t BuildingID() const { return buildingID; }
    void SetBuildingID(int32_t value) { buildingID = value; }
    ReadOnlySortedDictionary<int32_t, int32_t> Addons() const { return addons; }
    void SetAddons(AddonMap value) { *addons = std::move(value); }
    int32_t Durability() const { return durability; }
    void SetDurability(int32_t value) { durability = value; }
    DateTime BuildCompleteTime() const { return buildCompleteTime; }
    void SetBuildCompleteTime(DateTime value) { buildCompleteTime = value; }
    DateTime BuildStartTime() const { return buildStartTime; }
    void SetBuildStartTime(DateTime value) { buildStartTime = value; }
    bool OnTerritory() const { return onTerritory; }
    void SetOnTerritory(bool value) { onTerritory = value; }
    int32_t CurrentReinforcementTroopCount() const { return currentReinforcementTroopCount; }
    void SetCurrentReinforcementTroopCount(int32_t value) { currentReinforcementTroopCount = value; }
    int32_t FlagPresetShapeID() const { return flagPresetShapeID; }
    void SetFlagPresetShapeID(int32_t value) { flagPresetShapeID = value; }
    int32_t FlagPresetColorID() const { return flagPresetColorID; }
    void SetFlagPresetColorID(int32_t value) { flagPresetColorID = value; }
    int32_t FlagPresetMarkID() const { return flagPresetMarkID; }
    void SetFlagPresetMarkID(int32_t value) { flagPresetMarkID = value; }
    ReadOnlySortedDictionary<int64_t, std::shared_ptr<March>> Reinforcements() const {
        return reinforcements;
    }
    bool HasReinforcement(int64_t marchID) const { return reinforcements->ContainsKey(marchID); }

    // The sum of the stationed marches' troops.
    void UpdateTroopCount();
    // Stations a march not yet stationed (a null march or one already there changes nothing).
    void AddReinforcement(std::shared_ptr<March> march);
    // Takes a stationed march off with its troops; an id not stationed changes nothing.
    void RemoveReinforcement(int64_t marchID);
    void ClearReinforcements();

    // The construction's start and end from its queue.
    void StartConstruction(const Model::SimpleQueue& queue);
    // No construction: both times the largest value.
    void CompleteConstruction();
    // The end moves amountTime seconds earlier; the start stays.
    void ShortenConstruction(int32_t amountTime);
    void UpdateFlagPreset(int32_t shapeID, int32_t colorID, int32_t markID);

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("TileSize", self.tileSize);
        v("AllianceID", self.allianceID);
        v("SiteKey", self.siteKey);
        v("BuildingID", self.buildingID);
        v("Addons", self.addons);
        v("Durability", self.durability);
        v("BuildCompleteTime", self.buildCompleteTime);
        v("BuildStartTime", self.buildStartTime);
        v("OnTerritory", self.onTerritory);
        v("CurrentReinforcementTroopCount", self.currentReinforcementTroopCount);
        v("FlagPresetShapeID", self.flagPresetShapeID);
        v("FlagPresetColorID", self.flagPresetColorID);
        v("FlagPresetMarkID", self.flagPresetMarkID);
    }

    World::Tile* tile = nullptr;
    int32_t tileSize = 0;
    int32_t allianceID = 0;
    int32_t siteKey = 0;
    int32_t buildingID = 0;
    std::shared_ptr<AddonMap> addons;
    int32_t durability = 0;
    DateTime buildCompleteTime = DateTime::MaxValue;
    DateTime buildStartTime = DateTime::MaxValue;
    bool onTerritory = false;
    int32_t currentReinforcementTroopCount = 0;
    int32_t flagPresetShapeID = 0;
    int32_t flagPresetColorID = 0;
    int32_t flagPresetMarkID = 0;
    std::shared_ptr<MarchMap> reinforcements;
};

} // namespace Tarnwick::Skarvo::Model::World::TileDetails
