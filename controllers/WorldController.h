#pragma once

// The client's copy of the shared world: the tiles of the areas around the place the player looks at (it is
// the only code that subscribes to map areas), the fixed tiles, the marches drawn on the map, the player's
// own marches and reinforcements, city moves, auto-hunt, the world queries and the incoming-march alerts.
// Main thread only, except subscribing to the two events.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/DateTime.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SafeEvent.h"
#include "core/SortedDictionary.h"
#include "data/TileFamily.h"
#include "data/ToastTrait.h"
#include "model/records/MarchAlert.h"
#include "model/world/Coordinate.h"
#include "model/world/MarchHolder.h"
#include "model/world/MarchParameter.h"
#include "model/world/WorldMap.h"

namespace Tarnwick::Skarvo::Model {
class Alliance;
class User;
class UserAppearance;
class PlayerInfo;
} // namespace Tarnwick::Skarvo::Model
namespace Tarnwick::Skarvo::Model::World {
class AreaHistory;
class AreaSubscription;
class BattleLog;
class BattleResult;
class DungeonEncounterLog;
class March;
class MarchAppearance;
class MarchExtraData;
struct MarchHistory;
class MarchTroopInfo;
class Tile;
} // namespace Tarnwick::Skarvo::Model::World

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

// An auto-hunt registration: the parameter of the hunting march and the monster kind hunted.
struct AutoHunt {
    std::shared_ptr<Model::World::MarchParameter> MarchParameter;
    int32_t TileFamilyID = 0;
};

class WorldController {
public:
    using MarchPtr = std::shared_ptr<Model::World::March>;
    using MarchCallback = std::function<void(MarchPtr)>;
    using CoordinateCallback = std::function<void(Model::World::Coordinate)>;
    using FixedTile = std::pair<Model::World::Coordinate, std::shared_ptr<const Model::TileFamily>>;
    // The debounce of a block change: 0.75 s.
    static constexpr int64_t SynchDelayTicks = 7'500'000;

    explicit WorldController(GameController& game);
    WorldController(const WorldController&) = delete;
    WorldController& operator=(const WorldController&) = delete;

    SafeEvent<MarchPtr> UpdateMarchHandler;
    SafeEvent<MarchPtr> UpdateReinforcementHandler;

    Model::World::WorldMap& Map() { return *map; }
    Model::World::MarchHolder& Holder() { return *marchHolder; }
    int32_t SubscriptionAreaID() const { return subscriptionAreaID; }
    int32_t NextSubscriptionAreaID() const { return nextSubscriptionAreaID; }
    const std::vector<FixedTile>& FixedTiles() const { return fixedTiles; }
    ReadOnlySortedDictionary<int64_t, std::shared_ptr<Model::World::MarchAppearance>> ShowingMarches() const {
        return showingMarches;
    }
    ReadOnlySortedDictionary<int64_t, std::shared_ptr<Model::MarchAlert>> Alerts() const { return alerts; }
    ReadOnlySortedDictionary<int64_t, std::shared_ptr<AutoHunt>> AutoHuntMarchs() const {
        return autoHuntMarchs;
    }

    // Area subscription.
    void SetWorldCenter(int32_t x, int32_t y);
    std::shared_ptr<Model::World::AreaSubscription> GetSubscription(int32_t areaID) const;
    std::vector<std::shared_ptr<Model::World::AreaSubscription>> GetSubscriptions(int32_t topLeftID) const;
    bool IsSubscribed(int32_t areaID) const;
    void StopSynchronize();
    int32_t AreaVersion(int32_t areaID) const;

    // Tiles.
    void UpdateArea(const std::shared_ptr<Model::World::AreaHistory>& history);
    void UpdateTile(Model::World::Coordinate coordinate, const std::shared_ptr<Model::World::Tile>& tile);
    void UpdateAfterTileChanged(Model::World::Coordinate coordinate,
                                const std::shared_ptr<Model::World::Tile>& tile);
    void ForceUpdateTile(const std::shared_ptr<Model::World::Tile>& tile);
    void UpdateWorldModel();

    // Fixed tiles.
    void GetFixedWorldTiles(const std::string& serverIdentifier);
    // Decodes one gzip stream of little-endian int32 groups (family id, count, tile ids) ending at family 0.
    // A damaged stream throws after keeping the pairs read so far (then unsorted).
    void ProcessWorldTiles(const std::string& serverIdentifier, const std::vector<uint8_t>& data);
    // The reading of ProcessWorldTiles alone: appends the pairs in stream order; throws as it does.
    static void ReadFixedTiles(const std::vector<uint8_t>& data, std::vector<FixedTile>& tiles);

    // Finder.
    void FindWorldObject(int32_t targetID, std::vector<int32_t> findHistory, CoordinateCallback callback);
    void FindTile(int32_t tileFamilyID, std::vector<int32_t> findHistory, CoordinateCallback callback);
    void FindMonsterReward(int32_t itemID, std::vector<int32_t> findHistory, CoordinateCallback callback);

    // Marches.
    void BeginMarch(Model::World::Coordinate destination,
                    std::shared_ptr<Model::World::MarchParameter> parameter, MarchCallback callback);
    void Leave(int64_t marchID, std::function<void()> action);
    void SendBack(int64_t marchID);
    void ClearGatherReports();
    void UpdateMarchExtraData(int64_t marchID, std::function<void()> afterProcess);
    void RemoveMarchApearance(int64_t marchID);
    bool AvailalbleMarching();

    // March notices.
    void UpdateMarch(const MarchPtr& march);
    void UpdateWorldMarch(const std::shared_ptr<Model::World::MarchAppearance>& appearance);
    void UpdateWorldMarches(const std::shared_ptr<Model::World::MarchHistory>& history);
    void ReturnMarch(int64_t marchID, const std::shared_ptr<Model::World::MarchExtraData>& extraData);
    void InstantReturnMarch(const MarchPtr& march,
                            const std::shared_ptr<Model::World::MarchExtraData>& extraData);
    void ProcessAfterReturn(int64_t marchID, const std::shared_ptr<Model::World::MarchExtraData>& extraData);
    void ProcessCityAttacked();
    void ProcessAfterBattle(const std::shared_ptr<Model::World::BattleResult>& result);
    void ApplyBattleResult(const Model::World::BattleResult& result);
    void ProcessWonMonster(int32_t monsterID, int32_t itemID, int32_t itemCount);
    void ProcessBanished(Model::World::Coordinate coordinate, DateTime eventTime);
    // Tells the server the city showed its banishment notice (no answer is awaited).
    void ShownBanishedPopup();
    void OnScoutSucceed();
    void AddReinforcement(const MarchPtr& march);
    void UpdateReinforcement(const MarchPtr& march);
    void LeaveReinforcement(int64_t marchID);

    // Rallies.
    void DeclareRally(Model::World::Coordinate destination,
                      std::shared_ptr<Model::World::MarchParameter> parameter, int32_t timeLimitIndex);
    void JoinRally(int64_t rallyMarchID, std::shared_ptr<Model::World::MarchParameter> parameter);
    void LeaveRally(int64_t rallyMarchID);
    void KickRally(int64_t rallyMarchID, int32_t targetUserID);
    void DisbandRally(int64_t rallyMarchID);

    // City moves.
    void MoveCity(Model::World::Coordinate coordinate);
    void MoveCityOnAllianceTerritory(Model::World::Coordinate coordinate);
    void MoveCityComplete(Model::World::Coordinate coordinate);
    void MovedCityRandomly(Model::World::Coordinate coordinate);

    // Auto-hunt.
    void AddAutoHunt(int64_t marchID, std::shared_ptr<AutoHunt> registration);
    void StopAutoHunt(int64_t marchID);
    bool CheckAutoHuntingMarch(const Model::World::MarchParameter& parameter);
    void TryAutoHunt(int32_t tileFamilyID, int64_t marchID);

    // Queries.
    void GetBattleLog(int64_t battleID,
                      std::function<void(std::shared_ptr<Model::World::BattleLog>)> callback);
    void GetUserAppearance(Model::World::Coordinate coordinate,
                           std::function<void(std::shared_ptr<Model::UserAppearance>)> afterProcess);
    void GetUserPlayerInfo(Model::World::Coordinate coordinate,
                           std::function<void(std::shared_ptr<Model::PlayerInfo>)> afterProcess);
    void GetUserPlayerInfo(int32_t userID,
                           std::function<void(std::shared_ptr<Model::PlayerInfo>)> afterProcess);
    void GetDungeonEncounterLog(
        int64_t marchID,
        std::function<void(std::shared_ptr<std::vector<std::shared_ptr<Model::World::DungeonEncounterLog>>>)>
            callback);
    void GetMarchTroopInfo(int64_t marchID,
                           std::function<void(std::shared_ptr<Model::World::MarchTroopInfo>)> callback);

    // Incoming-march alerts.
    void AddAlert(const std::vector<std::shared_ptr<Model::MarchAlert>>& list);
    void AlertIncomingMarch(const std::shared_ptr<Model::MarchAlert>& alert);
    void RemoveIncomingMarch(int64_t marchID);
    void IgnoreMarchAlert(int64_t marchID);
    void UpdateHudAlert();
    int32_t ValidAlertCount() const;
    int32_t GuardCastle() const;
    Model::MarchAlertTrait GetAlertMaximum() const;

private:
    Model::User& User() const;
    bool ValidAlert(const Model::MarchAlert& alert) const;
    void StartAlertQueue(const std::shared_ptr<Model::MarchAlert>& alert);
    void Toast(Model::ToastTrait kind, const std::string& target = std::string());
    std::shared_ptr<Model::Alliance> RequireAlliance() const;
    void RequireObelisk() const;

    GameController& game;
    std::unique_ptr<Model::World::WorldMap> map;
    std::unique_ptr<Model::World::MarchHolder> marchHolder;
    int32_t subscriptionAreaID = -1;
    int32_t nextSubscriptionAreaID = -1;
    DateTime nextSynchTime;
    SortedDictionary<int32_t, int32_t> areaVersions;
    std::vector<FixedTile> fixedTiles;
    std::shared_ptr<Model::World::MarchHolder::ShownMarches> showingMarches;
    std::shared_ptr<SortedDictionary<int64_t, std::shared_ptr<Model::MarchAlert>>> alerts;
    std::shared_ptr<SortedDictionary<int64_t, std::shared_ptr<AutoHunt>>> autoHuntMarchs;
    // The teleport sent and not confirmed yet: where to, and the price its confirmation pays.
    struct SentMove {
        Model::World::Coordinate location;
        bool territory = false;
    };
    std::optional<SentMove> sentMove;
    // The city stands at the coordinate now: the HUD scene hears of it.
    void CityMoved(Model::World::Coordinate coordinate);
    // The scheduler task of each alert's end, by march id.
    SortedDictionary<int64_t, int32_t> alertTasks;
};

} // namespace Tarnwick::Skarvo::Client::Controller
