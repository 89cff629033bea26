#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/DateTime.h"
#include "core/ExceptionCode.h"
#include "core/List.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "data/AllianceBuilding.h"
#include "data/Cost.h"
#include "data/Resource.h"
#include "data/ResourceType.h"
#include "model/alliance/AllianceComponent.h"
#include "model/alliance/HeroExecutionLog.h"
#include "model/common/SimpleQueue.h"
#include "model/world/AllianceSite.h"
#include "model/world/Coordinate.h"
#include "model/world/ElitePlantationTileDetail.h"

namespace Tarnwick::Skarvo::Model::AllianceComponents {

// The alliance's territory: the levels of its buildings, the buildings placed on the map (one capital and
// its flags), the capital and flag construction queues, the donations towards each family's next
// construction, which sites are joined to the capital; and the bank, the tax, the execution altar and the
// elite resource sites it holds. Every refused rule throws SkarvoException and changes nothing.
class AllianceTerritoryComponent : public AllianceComponent<AllianceTerritoryComponent> {
public:
    static constexpr std::string_view TypeName = "AllianceTerritoryComponent";
    static constexpr std::string_view ExecutionResetTimeKey = "magic.InitValue.ExecutionResetTime";
    using SiteMap = SortedDictionary<int32_t, std::shared_ptr<World::AllianceSite>>;
    using LevelMap = SortedDictionary<int32_t, int32_t>;
    using CostMap = SortedDictionary<int32_t, std::shared_ptr<Model::Cost>>;
    // Each log travels as a record of its own (written when present), so the map holds shared records.
    using ExecutionLogMap = SortedDictionary<int32_t, std::shared_ptr<HeroExecutionLog>>;
    using ElitePlantationList = List<World::TileDetails::ElitePlantationSummary>;

    AllianceTerritoryComponent();
    explicit AllianceTerritoryComponent(Model::Alliance& owner);

    ReadOnlySortedDictionary<int32_t, int32_t> BuildingLevels() const { return buildingLevels; }
    ReadOnlySortedDictionary<int32_t, std::shared_ptr<World::AllianceSite>> Sites() const { return sites; }
    int32_t NextSiteKey() const { return nextSiteKey; }
    int32_t CapitalSiteKey() const { return capitalSiteKey; }
    void SetCapitalSiteKey(int32_t value) { capitalSiteKey = value; }
    bool CapitalFinishedConstruction() const { return capitalFinishedConstruction; }
    void SetCapitalFinishedConstruction(bool value) { capitalFinishedConstruction = value; }
    const std::shared_ptr<Model::SimpleQueue>& MetroConstruction() const { return metroConstruction; }
    void SetMetroConstruction(std::shared_ptr<Model::SimpleQueue> value) {
        metroConstruction = std::move(value);
    }
    const std::shared_ptr<Model::SimpleQueue>& FlagConstruction() const { return flagConstruction; }
    void SetFlagConstruction(std::shared_ptr<Model::SimpleQueue> value) {
        flagConstruction = std::move(value);
    }
    ReadOnlySortedDictionary<int32_t, std::shared_ptr<Model::Cost>> PreparedCosts() const {
        return preparedCosts;
    }

    // The capital's site; null without a placed capital.
    std::shared_ptr<World::AllianceSite> CapitalSite() const;
    // Every site but the capital is a flag, including the one being built.
    int32_t FlagCount() const;
    // The alliance's total of AllianceMaxFlag.
    int32_t MaxFlagCount() const;
    // The level of the building's family; 0 when never built.
    int32_t GetLevel(int32_t buildingID) const;

    // The flag queue for the flag family; the capital queue when it builds that family; else null.
    std::shared_ptr<Model::SimpleQueue> GetConstructionQueue(int32_t buildingFamilyID) const;
    bool IsConstructing(int32_t allianceBuildingFamilyID) const {
        return GetConstructionQueue(allianceBuildingFamilyID) != nullptr;
    }
    // 1 (the flag queue) for a flag building, 0 (the capital queue) for any other.
    static int32_t GetConstructionQueueIndex(const AllianceBuilding& building);
    // The largest time without a running construction of the building's family.
    DateTime GetBuildStartTime(int32_t buildingID) const;
    DateTime GetBuildEndTime(int32_t buildingID) const;
    int32_t GetConstructionTargetLevel(int32_t buildingFamilyID) const;
    // Null past the family's last level.
    std::shared_ptr<const AllianceBuilding> GetConstructionTargetBuilding(int32_t buildingFamilyID) const;
    // The capital site for a family that is not the flag's; the site of the flag being built for the flag
    // family (null when none).
    std::shared_ptr<World::AllianceSite> GetAllianceSite(int32_t buildingFamilyID) const;

    // The family's donations, created empty when it has none yet.
    std::shared_ptr<Model::Cost> GetCurrentCost(int32_t buildingFamilyID);
    void ClearPrepareCost(int32_t buildingFamilyID);
    void FullPreparedCost(int32_t buildingFamilyID, const Model::Cost& cost);
    // The next flag's cost for a flag (null when the flag table has no such row), the row's own otherwise.
    std::shared_ptr<const Model::Cost> GetNecessaryCost(const AllianceBuilding& building) const;
    int32_t GetNecessaryServing(const AllianceBuilding& building) const;
    // One repair donation of that resource; 4303 for a site that is neither capital nor flag.
    int32_t GetNecessaryRepairAmount(const World::AllianceSite& site, ResourceType resourceType) const;
    // The site's centre in half tiles and its reach: (2x, 2y) and 5 for a flag, (2x + 3, 2y + 3) and 12 for
    // the capital, nothing for any other.
    static void GetPivot(const World::AllianceSite& site, int32_t& centerX, int32_t& centerY,
                         int32_t& radius);

    // One member's donation of a resource: one serving, or exactly what is still missing.
    void Prepare(int32_t buildingID, ResourceType type, int32_t amount);
    // One member's donation of one item the cost still needs.
    void Prepare(int32_t buildingID, int32_t itemID);
    // Places the capital or a flag and starts its construction; the new site's key.
    int32_t Locate(int32_t buildingID, World::Coordinate location, DateTime now);
    // Starts the next construction of the capital or of an add-on; its end. A running capital
    // construction refuses either (4306).
    DateTime Upgrade(int32_t buildingID, DateTime now);
    // Completes the construction of the site; the capital's finished row, null for a flag.
    std::shared_ptr<const AllianceBuilding> Finish(int32_t siteKey);
    void Destroy(int32_t siteKey);
    // Empties every prepared cost but the flag family's (the entries stay): donations towards flags
    // survive the capital, the others are spent with it.
    void ClearPrepareForCapital();
    // One repair donation: one point of durability.
    void Repair(int32_t siteKey, ResourceType resourceType, int32_t amount);
    void UpdateDurability(const std::shared_ptr<World::AllianceSite>& site, int32_t durability);
    void UpdateDurability(int32_t siteKey, int32_t durablity);
    void ShortenConstruction(int32_t buildingFamilyID, int32_t amountTime);
    // Marks the capital and the finished flags joined to it through touching claim squares.
    void RefreshTerritory();
    void Setup();

    // Bank, tax, executions and elite sites.
    ExecutionLogMap& HeroExecutionLogs() { return *heroExecutionLogs; }
    const ExecutionLogMap& HeroExecutionLogs() const { return *heroExecutionLogs; }
    int32_t HeroExecutionPoint() const { return heroExecutionPoint; }
    const std::shared_ptr<Model::Resource>& Resource() const { return resource; }
    const std::shared_ptr<Model::SimpleQueue>& ActivateExecutionPointQueue() const {
        return activateExecutionPointQueue;
    }
    int32_t AccumulatedTaxGold() const { return accumulatedTaxGold; }
    const std::shared_ptr<Model::Resource>& AccumulatedTaxResource() const { return accumulatedTaxResource; }
    void SetAccumulatedTaxResource(std::shared_ptr<Model::Resource> value) {
        accumulatedTaxResource = value ? std::move(value) : std::make_shared<Model::Resource>();
    }
    ElitePlantationList& ElitePlantations() { return *elitePlantations; }
    const ElitePlantationList& ElitePlantations() const { return *elitePlantations; }
    void SetElitePlantations(ElitePlantationList value) { *elitePlantations = std::move(value); }
    // Seconds an altar activation lasts; the named constant, read on first use.
    int32_t ExecutionResetTime();
    void SetExecutionResetTime(int32_t value) { executionResetTime = value; }
    int32_t AlterLevel() const;
    bool HasAlter() const { return AlterLevel() > 0; }

    // Records an execution; true when it filled the points and started an activation. During an
    // activation nothing is recorded.
    bool AddHeroExcutionLog(int32_t heroFamilyID, int32_t heroLevel, int32_t heroRank, std::string ownerName,
                            std::string ownerAllianceName, std::string excutionerName, int32_t acquiredPoint);
    void AddTaxResource(const std::shared_ptr<const Model::Resource>& tax);
    // Wraps around at 32 bits as the resource sums do.
    void AddTaxGold(int32_t gold) {
        accumulatedTaxGold =
            static_cast<int32_t>(static_cast<uint32_t>(accumulatedTaxGold) + static_cast<uint32_t>(gold));
    }
    // Replaces the entry at the summary's coordinate, or appends it.
    void UpdateElitePlantation(World::TileDetails::ElitePlantationSummary summary);

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("buildingLevels", self.buildingLevels);
        v("sites", self.sites);
        v("nextSiteKey", self.nextSiteKey);
        v("capitalSiteKey", self.capitalSiteKey);
        v("capitalFinishedConstruction", self.capitalFinishedConstruction);
        v("preparedCosts", self.preparedCosts);
        v("metroConstruction", self.metroConstruction);
        v("flagConstruction", self.flagConstruction);
        v("heroExecutionLogs", self.heroExecutionLogs);
        v("heroExecutionPoint", self.heroExecutionPoint);
        v("resource", self.resource);
        v("activateExecutionPointQueue", self.activateExecutionPointQueue);
        v("accumulatedTaxGold", self.accumulatedTaxGold);
        v("accumulatedTaxResource", self.accumulatedTaxResource);
        v("ElitePlantations", self.elitePlantations);
    }

    std::shared_ptr<LevelMap> buildingLevels;
    std::shared_ptr<SiteMap> sites;
    int32_t nextSiteKey = 0;
    int32_t capitalSiteKey = 0;
    bool capitalFinishedConstruction = false;
    std::shared_ptr<CostMap> preparedCosts;
    std::shared_ptr<Model::SimpleQueue> metroConstruction;
    std::shared_ptr<Model::SimpleQueue> flagConstruction;
    std::shared_ptr<ExecutionLogMap> heroExecutionLogs;
    int32_t heroExecutionPoint = 0;
    std::shared_ptr<Model::Resource> resource;
    std::shared_ptr<Model::SimpleQueue> activateExecutionPointQueue;
    int32_t accumulatedTaxGold = 0;
    std::shared_ptr<Model::Resource> accumulatedTaxResource;
    std::shared_ptr<ElitePlantationList> elitePlantations;

private:
    // The target row of the building's family; `missing` when there is none.
    std::shared_ptr<const AllianceBuilding> RequireTarget(int32_t buildingID, ExceptionCode missing) const;
    std::shared_ptr<const Model::Cost> RequireNecessaryCost(const AllianceBuilding& building) const;
    bool IsFlag(const AllianceBuilding& building) const;
    // Writes the building's effects into the alliance status under its family.
    void ApplyEffects(const AllianceBuilding& building) const;
    std::shared_ptr<World::AllianceSite> RequireSite(int32_t siteKey) const;

    std::optional<int32_t> executionResetTime;
};

} // namespace Tarnwick::Skarvo::Model::AllianceComponents
