#pragma once

// The scene of the world map: the view of the shared 1200 x 1200 map around the world camera, with the
// player's castle, the other castles, sites, monsters, dungeons, the hell gate and the throne as tile
// objects (WorldModel), the marches between them, and the world HUD over it all. Its creation holds the
// loading screen and makes the world model; its start loads the HUD, the "WorldMap" scene asset and the
// camera (over the castle, or over the tile another scene asked for), opens the scene to the controllers'
// events and sends the world centre. Each frame, after every other object, it moves the world model's
// centre to the camera (which moves the area subscription too), advances the march views, and refreshes
// the tile objects and the HUD's coordinates and compass only in frames in which the camera moved, the
// model changed or someone asked for it. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "core/DateTime.h"
#include "data/ModifierTrait.h"
#include "data/PlantationTrait.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"
#include "hud/HudScene.h"
#include "hud/HudSceneFx.h"
#include "model/world/Coordinate.h"
#include "model/world/MarchTrait.h"
#include "world/scene/WorldSceneContext.h"

namespace Tarnwick::Skarvo::Model::World {
class March;
class MarchAppearance;
class Tile;
} // namespace Tarnwick::Skarvo::Model::World

namespace Tarnwick::Skarvo::Client {

class AllianceTerritory;
class UIBookMarkListPopup;
class UICoordinateSearchPopup;
class UIWorldHUD;
class UIMarchBuffPopup;
class UIMarchQueue;
namespace Marches {
class UIMarchTroopOrganizer;
}
class PutDownModel;
class TileModel;
class WorldModel;

class WorldScene : public HudScene, public WorldSceneContext {
public:
    using Coordinate = Skarvo::Model::World::Coordinate;

    static constexpr const char* SceneAssetName = "WorldMap";
    static constexpr const char* CameraObjectName = "Main Camera";
    static constexpr std::int64_t QuestThrottleTicks = 3'000'000;

    WorldScene();
    ~WorldScene() override;

    // The tile the next world scene opens at instead of the castle; read and cleared by LoadCamera. Every
    // tile is a target, (0, 0) too: no value means none.
    static std::optional<Coordinate>& DefaultTilePosition();
    // The change back to the city, installed by the client where the city is.
    static std::function<void()>& ChangeToCity();

    // ---- the scene's hooks ----
    void Awake() override;
    Motor::Routine StartSequence() override;
    void LateUpdate() override;
    void LoadCamera() override;
    bool OnLoadHUD() override;
    void OnLoadCollector() override {}
    UIBaseHUD* HUD() const override;
    // The placement of the alliance's capital (other kinds are ignored) or of a first-level flag; it replaces
    // a castle move being placed.
    void OnPutDownAllianceBuildingCapital(
        const std::shared_ptr<const Skarvo::Model::AllianceBuilding>& building) override;
    void OnPutDownAllianceBuildingFlag() override;
    void OnWorldCameraMove(EventArgs<>& e) override;
    void Exit() override;
    void SetUnder() override;
    void Restore() override;
    void OnMainLayerRestored(void* sender, EventArgs<>& e) override;
    void OnMainLayerMinimized(void* sender, EventArgs<>& e) override;
    bool CheckReadyToFx() override { return ScreenUncovered(); }
    void Destroy() override;

    // ---- the world update ----
    void UpdateWorldModel();
    void UpdateQuest();
    // A tile the world controller changed: its object is brought in line at once.
    void UpdateAfterTileChanged(Coordinate coordinate);

    // ---- navigation ----
    void OnClickMoveToCity();
    void OnFocusOnHome();
    void OnFindAndClick(Coordinate coordinate);
    void MoveToWorldWithCoordinate(Coordinate coordinate);
    // A watchtower row's coordinate: the view moves there and the watchtower list closes.
    void OnNavigateFromMarchAlert(Coordinate coordinate) override;
    void OnClickedThroneAlarm(void* sender, EventArgs<Skarvo::Model::World::ThroneStateTrait>& e) override;
    // Puts the camera over the tile (keeping its height).
    void MoveCameraTo(Coordinate tile);
    // The coordinate search (made on first use under the popup layer): its confirm moves the view there.
    void OpenCoordinateSearch();
    UICoordinateSearchPopup* CoordinateSearchPopup() const { return coordinateSearchPopup.Get(); }
    // The bookmark list (made on first use under the popup layer): a row's jump moves the view there.
    void OpenBookmarkList();
    UIBookMarkListPopup* BookmarkListPopup() const { return bookmarkListPopup.Get(); }

    // ---- marches ----
    // The march composer for a target (made on first use under the popup layer); its set-out sends the
    // march through the world controller.
    void OpenMarchComposer(const std::string& targetName, Coordinate target,
                           Skarvo::Model::World::MarchTrait trait);
    Marches::UIMarchTroopOrganizer* MarchComposer();
    UIMarchBuffPopup* MarchBuffPopup();
    // The march list's taps: a row moves the view to its march; an action button speeds up or returns.
    void OnClickMarchQueue(UIMarchQueue* row);
    void OnClickMarchShortcut(UIMarchQueue* row);
    // ---- selection, context menus and their handlers (WorldSceneContext.cpp) ----
    // A tap the world camera's ray cast hit: a tile object or a march opens its menu, else the empty tile
    // under the ray opens the empty-tile menu (unless the tap closed a menu).
    void OnClickSceneObject(Motor::GameObject* touched);
    void OnClickTileModel(TileModel* model);
    // A march's figure group with the march it shows.
    void OnClickMarch(::Model* figureGroup,
                      const std::shared_ptr<Skarvo::Model::World::MarchAppearance>& march);
    void OpenContextMenu(int32_t contextID, ::Model* target, bool isMarch,
                         std::shared_ptr<Skarvo::Model::World::MarchAppearance> march = nullptr);
    // A closed menu or a tap on empty floor.
    void CloseContext();
    UIWorldModelContextMenu* WorldModelContextMenu() const { return openMenu.Get(); }
    UIWorldModelContextMenu* ContextMenuLayout(int32_t buttons) const;

    void OnClickAttack(::Model* target);
    void OnClickAttackUser(TileModel* target);
    void OnClickRally(::Model* target);
    void OnClickReinforce(::Model* target);
    void OnClickScout(::Model* target);
    void BeginScout(Coordinate location);
    void OnClickGather(::Model* target);
    bool Gatherable(Skarvo::Model::PlantationTrait trait);
    // The diplomacy check of attacks, rallies and scouts: false when it stopped (a popup is shown; a
    // friendly target's popup runs `continuation` on its OK).
    bool CheckCanMarchToDestination(const Skarvo::Model::World::Tile& tile,
                                    const std::function<void()>& continuation);

    bool ValidateTeleportCity();
    void OnClickTeleportCity(::Model* target);
    void OnClickTeleportTerritroy(::Model* target);
    void OnClickTeleportCityConfirm(::Model* target);
    void OnClickTeleportTerritoryConfirm(::Model* target);
    // Checks a teleport from the preview and what it costs; true when it may be sent. Nothing is paid here:
    // the move is paid when the server confirms it.
    bool ConfirmTeleportCity(::Model* target, Skarvo::Model::ModifierTrait itemModifier, const char* costKey);
    void CancelConstructAllianceBuilding(::Model* target);
    // Builds the placed alliance building where its preview stands ("Territory/Locate").
    void ConstructAllianceBuilding(::Model* target);
    // The server moved the city ("World/MoveCity"): a teleport waiting for it is paid now.
    void MoveCityComplete(Coordinate coordinate) override;
    // Actions on running marches: the target is the march's figure group (the open menu holds its march),
    // or for a withdrawal the tile the march went to.
    void OnClickWithdraw(::Model* target);
    void OnClickMarchAcc(::Model* target);
    void OnClickMarchReturn(::Model* target);
    void OnClickAutoHuntCancel(::Model* target);
    void OnClickTroopInformation(::Model* target);
    void OnClickEnterToCity(::Model* target);
    void OnClickLordInfo(::Model* target);
    // Dungeons and the hell gate.
    void OnClickDungeonInfo(::Model* target);
    void OnClickExploreDungeon(::Model* target);
    void OnClickDungeonExpedition(::Model* target);
    void OnClickHellGateInfo(::Model* target);
    // A resource site's information popup (normal or elite).
    void OnClickWorldBuildingInformation(::Model* target);
    // Selects the object shown at a tile as a tap would.
    void OnForceClick(Coordinate coordinate);
    // A pushed tile change: a menu over a tile object that is gone closes.
    void CheckContextMenu(Coordinate coordinate, const std::shared_ptr<Skarvo::Model::World::Tile>& tile);
    // A march's view finished: every menu showing it closes.
    void CloseMenusOfMarch(int64_t marchID);
    void AllianceJoinedOrCreated(std::int32_t allianceID) override;
    void LeaveAlliance(std::int32_t allianceID) override;
    // The castle preview of a teleport, while one is placed.
    PutDownModel* TeleportPreview() const { return teleportPreview.Get(); }

    // ---- alliance territories ----
    // The territory of each alliance whose capital or flags are on the map (made on first use).
    AllianceTerritory* GetAllianceTerritory(int32_t allianceID) const;
    const std::map<int32_t, std::unique_ptr<AllianceTerritory>>& AllianceTerritories() const {
        return territories;
    }

    // ---- what the scene shows ----
    WorldModel* GetWorldModel() const { return worldModel.Get(); }
    UIWorldHUD* WorldHUD() const { return worldHUD.Get(); }
    HudSceneFx* SceneFx() const { return sceneFx.get(); }
    Coordinate CurrentLocation() const { return currentLocation; }
    int32_t QuestCount() const { return questCount; }
    // Tile-object refreshes so far (frames that ran the full update).
    int64_t RefreshCount() const { return refreshCount; }
    // Set by anyone who wants the next frame to refresh every tile object.
    bool needUpdate = false;

    // The signed angle in degrees between two vectors, negative when the cross product's y is negative...
    // positive otherwise, as the compass turns.
    static float GetAngleBetween3DVector(Motor::Vector3 a, Motor::Vector3 b);

private:
    void InstallPresenterHooks(bool install);
    // A capital or flag object bound to its tile or returned to its pool: its territory follows.
    void OnBoundWorldTileData(void* sender);
    void OnEnteredPoolWorldTileModel(void* sender);
    void RefreshTerritory(AllianceTerritory& territory);

    void InstallContextMenus();
    void ComingSoon(::Model* target);
    void EndPlacement();
    // The castle's preview for a teleport, with its placement menu.
    void StartLocateCity(bool inTerritory);
    void StartConstruction(const std::shared_ptr<const Skarvo::Model::AllianceBuilding>& building);
    void CloseMenuOfAlliance(int32_t allianceID);
    std::shared_ptr<Skarvo::Model::World::March> OwnMarchOfMenu(::Model* target) const;

    Motor::Ref<WorldModel> worldModel;
    Motor::Ref<UIWorldHUD> worldHUD;
    Motor::Ref<UICoordinateSearchPopup> coordinateSearchPopup;
    Motor::Ref<UIBookMarkListPopup> bookmarkListPopup;
    Motor::Ref<Marches::UIMarchTroopOrganizer> marchComposer;
    Motor::Ref<UIMarchBuffPopup> marchBuffPopup;
    std::map<int32_t, std::unique_ptr<AllianceTerritory>> territories;
    // The alliance each capital or flag object was last added under.
    std::map<const void*, int32_t> territoryOf;
    std::unique_ptr<HudSceneFx> sceneFx;
    Coordinate currentLocation;
    int32_t questCount = -1;
    DateTime lastUpdateTime = DateTime::MinValue;
    bool firstQuest = true;
    int64_t refreshCount = 0;
};

} // namespace Tarnwick::Skarvo::Client
