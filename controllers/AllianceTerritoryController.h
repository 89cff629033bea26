#pragma once

// The alliance territory controller: the members' work on the alliance's buildings (donations towards the
// next construction, placing the capital and the flags, upgrades, destruction, repairs, the preparation
// points and the alliance bank) and the territory's server notices, applied to the current alliance's
// territory. Donations, recharges and bank moves change the model at once; placements, upgrades and
// destruction change it when the server's notice arrives. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/DateTime.h"
#include "data/ResourceType.h"
#include "model/alliance/AllianceMemberGrade.h"
#include "model/world/Coordinate.h"

namespace Tarnwick::Skarvo::Model {
class Alliance;
class Resource;
class User;
} // namespace Tarnwick::Skarvo::Model
namespace Tarnwick::Skarvo::Model::World::TileDetails {
class ElitePlantationSummary;
}

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

// Implemented by the world scene: the territory outline of an alliance, and the view of a site that is
// about to be removed.
class IAllianceTerritoryHandler {
public:
    virtual ~IAllianceTerritoryHandler() = default;
    virtual void RefreshAllianceTerritory(int32_t allianceID) = 0;
    virtual void DestroyAlliaceBuilding(int32_t siteKey) = 0;
};

// Implemented by the HUD scenes: the open territory screens read the territory again.
class IAllinaceTerritoryUIHandler {
public:
    virtual ~IAllinaceTerritoryUIHandler() = default;
    virtual void RefershAllianceTerritoryUI() = 0;
};

class AllianceTerritoryController {
public:
    using ElitePlantations = std::vector<Model::World::TileDetails::ElitePlantationSummary>;

    explicit AllianceTerritoryController(GameController& game);
    AllianceTerritoryController(const AllianceTerritoryController&) = delete;
    AllianceTerritoryController& operator=(const AllianceTerritoryController&) = delete;

    GameController& Game() const { return game; }
    // The player's alliance; null outside one.
    const std::shared_ptr<Model::Alliance>& Alliance() const;

    // The alliance controller's grade check: AllianceNotMember (4002) outside an alliance or without an
    // own member record, AllianceAccessDenied (4012) below `grade`.
    void CheckMember(Model::AllianceMemberGrade grade) const;

    // Donations towards a building's next construction: one serving of a resource (or exactly what is
    // still missing), or one item the cost still needs; each answers what was given (the resource amount,
    // or 1 item). A donor without a preparation point is refused (4251) before anything changes. `refresh`
    // also runs before a refusal of a full or priceless cost.
    int32_t Prepare(int32_t buildingID, Model::ResourceType resourceType, std::function<void()> refresh);
    int32_t Prepare(int32_t buildingID, int32_t itemID, std::function<void()> refresh);
    // Places the capital or a flag; the placement arrives as the notice. `callback` receives the reply.
    void Locate(int32_t buildingID, Model::World::Coordinate location, std::function<void(bool)> callback);
    void Upgrade(int32_t buildingID);
    // Asks for confirmation first; only the confirmation sends.
    void Destroy(int32_t siteKey, std::function<void()> updater);
    void RepairCapital(int32_t buildingKey, Model::ResourceType resourceType, int32_t amount,
                       std::function<void()> completeAction);
    void RepairFlag(int32_t buildingKey, Model::ResourceType resourceType, int32_t amount,
                    std::function<void()> completeAction);
    // Refills the points for gold: refused while they are full (4253) or the gold is short (1005), before
    // anything is sent.
    void RechargePreparationPoint();
    void DepositResourceToBank(const Model::Resource& resource);
    void WithdrawResourceToBank(const Model::Resource& resource);

    // Notices (the shortening also serves the speed-up item on an alliance construction).
    void ProcessPrepareResource(int32_t buildingID, Model::ResourceType resourceType, int32_t amount);
    void ProcessPrepareItem(int32_t buildingID, int32_t itemID);
    void ProcessLocateBuilding(int32_t buildingID, Model::World::Coordinate location, DateTime eventTime);
    void ProcessUpgradeBuilding(int32_t buildingID, DateTime eventTime);
    void ProcessDestroyBuilding(int32_t siteKey);
    void ProcessConstructionComplete(int32_t siteKey);
    void ProcessShorten(int32_t buildingFamilyID, int32_t amountTime);
    void ProcessUpdateDurability(int32_t siteKey, int32_t durability);
    void ProcessRefreshElitePlantation(const ElitePlantations& summaries);
    void ProcessUpdateElitePlantation(const Model::World::TileDetails::ElitePlantationSummary& summary);

private:
    Model::User& User() const;
    Model::Alliance& RequireAlliance() const;
    // Master for the capital's family, Manager for every other.
    void CheckBuildingGrade(int32_t buildingID) const;
    void Repair(int32_t buildingKey, Model::ResourceType resourceType, int32_t amount, bool capital,
                std::function<void()> completeAction);
    void ProcessRepair(int32_t buildingKey, Model::ResourceType resourceType, int32_t amount);
    void RefreshTerritory() const;
    void RefreshTerritoryUI() const;

    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
